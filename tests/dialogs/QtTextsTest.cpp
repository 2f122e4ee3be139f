// Qt's own dialogs inside the library speak the caller's language: the folder browser of the
// Skins page and the buttons of Qt's boxes. The English call comes first: Qt's German texts,
// once a German call has brought them, stay for the rest of the process.
#include "ConfigFixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>

namespace {

struct BrowserTexts {
    QString lookIn;
    QString cancel;
};

// Opens the skin folder browser of a configuration dialog in the language and reads it.
BrowserTexts folderBrowser(const QString &language)
{
    ConfigFixture f;
    f.writeConfig(fullFile());
    BrowserTexts seen;
    f.configIt(
        [&](QWidget *dialog) {
            driveNextDialog(dialog, [&](QWidget *browser) {
                QVERIFY(qobject_cast<QFileDialog *>(browser));
                seen.lookIn = browser->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
                seen.cancel = browser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
            });
            button(dialog, "SelectSkin")->click();
            closeBy(dialog, Close::Cancel);
        },
        QStringLiteral("Skins"), language);
    return seen;
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::setScreenSizeForTest(QSize(1280, 1024)); }
    void englishCallKeepsQtEnglish();
    void germanCallMakesQtGerman();
};

void QtTextsTest::englishCallKeepsQtEnglish()
{
    const BrowserTexts seen = folderBrowser(QStringLiteral("English"));
    QCOMPARE(seen.lookIn, QStringLiteral("Look in:"));
    QCOMPARE(seen.cancel, QStringLiteral("Cancel"));
}

void QtTextsTest::germanCallMakesQtGerman()
{
    const BrowserTexts seen = folderBrowser(QStringLiteral("Deutsch"));
    QCOMPARE(seen.lookIn, QStringLiteral("Suchen in:"));
    QCOMPARE(seen.cancel, QStringLiteral("Abbrechen"));
    // The standard buttons of every Qt box from now on.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
}

QTEST_MAIN(QtTextsTest)
#include "QtTextsTest.moc"
