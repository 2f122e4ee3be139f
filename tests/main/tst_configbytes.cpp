// Config.QIV as the window and the configuration dialog write it back after reading it: the
// files of the tests' tables, read from disk and written through the text file writer, byte for
// byte against the files these rules wrote when the tables were made.
#include "ConfigData.h"
#include "ConfigRules.h"
#include "WindowConfigValues.h"

#include <QTest>

namespace {

// No such folder: the folder rules fall back to its standard folders.
const QString ProgramDir = QStringLiteral("/nonexistent-qiv-program-folder/");

QStringList windowWrites(const QStringList &lines)
{
    return windowconfig::compose(keptByWindow(windowconfig::read(lines, ProgramDir)));
}

// What the dialog writes when it is left with OK and nothing changed.
QStringList dialogWrites(const QStringList &lines)
{
    using namespace configrules;
    return compose(read(lines, ProgramDir, Settings()).settings, QStringLiteral("V 1.55"));
}

} // namespace

class TestConfigBytes : public QObject {
    Q_OBJECT
private slots:
    void writtenBack_data();
    void writtenBack();
};

void TestConfigBytes::writtenBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("writer");
    // The window's start file of the window tests, the window's and the dialog's rule tables,
    // the dialog tests' file, the file that replaces a missing one, the fuzz seeds, and names
    // and targets outside ASCII.
    for (const char *file : {"window-start", "window-rules", "dialog-rules", "dialog-fixture", "new-file",
                             "seed-window", "seed-dialog", "seed-damaged", "code-page"}) {
        for (const char *writer : {"window", "dialog"})
            QTest::addRow("%s by the %s", file, writer) << QString::fromLatin1(file) << QString::fromLatin1(writer);
    }
}

void TestConfigBytes::writtenBack()
{
    QFETCH(QString, file);
    QFETCH(QString, writer);
    const platform::ReadResult in = platform::readAnsiLines(configDataFile(file));
    QCOMPARE(in.status, platform::ReadStatus::Ok);
    const QStringList out = writer == QLatin1String("window") ? windowWrites(in.lines) : dialogWrites(in.lines);
    const platform::BytesRead expected = platform::readFileBytes(configDataFile(file + QLatin1Char('.') + writer));
    QCOMPARE(expected.status, platform::ReadStatus::Ok);
    QCOMPARE(bytesWritten(out), expected.bytes);
}

QTEST_APPLESS_MAIN(TestConfigBytes)
#include "tst_configbytes.moc"
