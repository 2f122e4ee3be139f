// The about box: its texts per language through the export, and its links on the box itself.
#include "BoundaryText.h"
#include "Makers.h"
#include "ModalDriver.h"
#include "Shell.h"
#include "ShowAbout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using dialogs::TAboutBox;
using platform::ShellAction;

namespace {

// Converts the Qt strings into the text types the export takes. ModalDriver hands the modal dialog
// to drive while ShowAbout blocks.
void callShowAbout(const QString &language, const QString &version, const QString &browserMode,
                   const std::function<void(QWidget *)> &drive)
{
    const QByteArray lang = boundary::toText(language);
    const QivShortText versionText = boundary::toShort(version);
    const QivShortText mode = boundary::toShort(browserMode);
    ModalDriver driver(drive);
    ShowAbout(lang.constData(), &versionText, &mode, false);
    // Only warns, so the caller's own check notices when drive never ran.
    if (!driver.ran())
        qWarning("ShowAbout showed no dialog");
}

// Looks for a label first and then a button. "<missing>" makes an absent control show up as a
// failed comparison.
QString text(QWidget *box, const char *name)
{
    if (auto *label = box->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    if (auto *button = box->findChild<QPushButton *>(QLatin1String(name)))
        return button->text();
    return QStringLiteral("<missing>");
}

// Reads the palette's Text colour, which the links change on hover.
QColor textColour(QWidget *box, const char *name)
{
    return box->findChild<QLineEdit *>(QLatin1String(name))->palette().color(QPalette::Text);
}

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

} // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void textsFollowLanguage_data();
    void textsFollowLanguage();
    void linksShowTheMakersAddresses();
    void linksTurnRedAndBlue();
    void clicksOpenAddresses_data();
    void clicksOpenAddresses();
};

void AboutTest::textsFollowLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("label4");
    QTest::addColumn<bool>("germanCredits");

    const QString englishProduct = QStringLiteral("Product Name:");
    const QString englishComments = QStringLiteral("Comments:");
    const QString englishLabel2 =
        QStringLiteral("Copy It, If You Like It. Please Mail Us Your Comments And Bug-Reports:");
    const QString englishLabel4 = QStringLiteral("Look for a new Update of QIV and new Skins and Plugins at:");
    // Only "Deutsch" in exactly this case gives German texts; this German product name has no
    // colon.
    QTest::newRow("Deutsch") << "Deutsch" << "Produktname" << "Kommentar:"
                             << "Kopiere es, so oft Du willst. Wenn Du Fehler entdeckst, dann eMail uns:"
                             << "Hier gibt es neue Updates von QIV, neue Skins und neue Plugins:" << true;
    QTest::newRow("English") << "English" << englishProduct << englishComments << englishLabel2 << englishLabel4
                             << false;
    // Lowercase "deutsch" falls back to the English texts, so matching the language name is
    // case-sensitive.
    QTest::newRow("deutsch") << "deutsch" << englishProduct << englishComments << englishLabel2 << englishLabel4
                             << false;
}

void AboutTest::textsFollowLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, productName);
    QFETCH(QString, comments);
    QFETCH(QString, label2);
    QFETCH(QString, label4);
    QFETCH(bool, germanCredits);

    bool checked = false;
    callShowAbout(language, QStringLiteral("V 1.55"), QStringLiteral("1"), [&](QWidget *box) {
        // These checks run inside the dialog's modal loop. A failing QVERIFY or QCOMPARE returns
        // from the lambda early, before checked is set.
        QVERIFY(qobject_cast<TAboutBox *>(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("About QIV"));
        QCOMPARE(box->size(), QSize(396, 478));
        QCOMPARE(text(box, "ProductName"), productName);
        QCOMPARE(text(box, "Label5"), QStringLiteral("QIV"));
        QCOMPARE(text(box, "Version"), QStringLiteral("Version:"));
        QCOMPARE(text(box, "LabelVersion"), QStringLiteral("V 1.55"));
        QCOMPARE(text(box, "Comments"), comments);
        QCOMPARE(text(box, "Label1"), QString());
        QCOMPARE(text(box, "Label2"), label2);
        QCOMPARE(text(box, "Label4"), label4);
        QCOMPARE(text(box, "OKButton"), QStringLiteral("OK"));
        // The credits and the logo's hint are German only for "Deutsch".
        const bool german = text(box, "Copyright").contains(QStringLiteral("Programmierer"))
                            && text(box, "Label6").contains(QStringLiteral("vom"))
                            && box->findChild<QLabel *>(QStringLiteral("Image2"))->toolTip().contains(
                                QStringLiteral("Programmiert"));
        QCOMPARE(german, germanCredits);
        // All three labels must be 220 wide and wrap their words.
        for (const char *name : {"Label1", "Label2", "Label4"}) {
            auto *label = box->findChild<QLabel *>(QLatin1String(name));
            QCOMPARE(label->width(), 220);
            QVERIFY(label->wordWrap());
        }
        checked = true;
        // Return closes the box, which lets ShowAbout return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // False if drive never ran or stopped at a failed check.
    QVERIFY(checked);
}

void AboutTest::linksShowTheMakersAddresses()
{
    TAboutBox box;
    // fill sets up the box directly, without going through the export.
    box.fill(dialogs::DialogLanguage::German, QStringLiteral("V 1.55"), QStringLiteral("1"));
    const QList<QPair<const char *, const char *>> links{{"MailTosk", makers::ProgrammerMailAddress},
                                                         {"MailVib", makers::DesignerMailAddress},
                                                         {"GoHome", makers::HomePageAddress}};
    for (const auto &[name, address] : links) {
        auto *link = box.findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY(link);
        QCOMPARE(link->text(), QLatin1String(address));
        QVERIFY(link->isReadOnly());
        // The links must not be reachable with Tab.
        QVERIFY(!(link->focusPolicy() & Qt::TabFocus));
        QCOMPARE(link->parentWidget()->objectName(), QStringLiteral("Panel1"));
        // The whole address is visible.
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));
        // Every link starts blue.
        QCOMPARE(textColour(&box, name), Blue);
    }
}

void AboutTest::linksTurnRedAndBlue()
{
    TAboutBox box;
    box.fill(dialogs::DialogLanguage::German, QStringLiteral("V 1.55"), QStringLiteral("1"));
    // The box is shown and exposed so that mouse moves produce hover events.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *panel = box.findChild<QWidget *>(QStringLiteral("Panel1"));
    // QTest::mouseMove without a position moves to the widget's centre.
    auto moveOnto = [&](const char *name) { QTest::mouseMove(box.findChild<QWidget *>(QLatin1String(name))); };
    auto colours = [&] {
        QStringList out;
        for (const char *name : {"MailTosk", "MailVib", "GoHome"})
            out << (textColour(&box, name) == Red ? "red" : textColour(&box, name) == Blue ? "blue" : "other");
        return out;
    };
    using L = QStringList;

    moveOnto("MailTosk");
    // Hovering a link turns it red.
    QCOMPARE(colours(), L({"red", "blue", "blue"}));
    // From one link directly onto the next: both stay red.
    moveOnto("MailVib");
    QCOMPARE(colours(), L({"red", "red", "blue"}));
    // A label on the panel is not the bare panel.
    moveOnto("Label4");
    // Hovering a label on the panel turns no link back to blue.
    QCOMPARE(colours(), L({"red", "red", "blue"}));
    moveOnto("GoHome");
    QCOMPARE(colours(), L({"red", "red", "red"}));
    // The bare panel, right of the links.
    QTest::mouseMove(panel, QPoint(panel->width() - 8, 230));
    QCOMPARE(colours(), L({"blue", "blue", "blue"}));
    moveOnto("MailTosk");
    // The bare panel also resets the links after hovering a link directly, not only after a row of
    // hovers.
    QTest::mouseMove(panel, QPoint(panel->width() - 8, 380));
    QCOMPARE(colours(), L({"blue", "blue", "blue"}));
}

void AboutTest::clicksOpenAddresses_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("browserMode");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("address");

    const QString home = QString::fromLatin1(makers::HomePageUrl);
    const QString programmer = QStringLiteral("mailto:") + QLatin1String(makers::ProgrammerMailAddress);
    const QString designer = QStringLiteral("mailto:") + QLatin1String(makers::DesignerMailAddress);
    // -1 marks the rows where the click must make no shell call.
    const int open = int(ShellAction::Open), navigate = int(ShellAction::BrowserNavigate), none = -1;
    // Browser mode "1" opens the address, "0" navigates a browser to it, and an empty mode does
    // neither.
    QTest::newRow("home page") << "GoHome" << "1" << open << home;
    QTest::newRow("home page, browser") << "GoHome" << "0" << navigate << home;
    // Clicking the logo opens the home page just as the home-page link does.
    QTest::newRow("logo") << "Image2" << "1" << open << home;
    QTest::newRow("programmer") << "MailTosk" << "1" << open << programmer;
    QTest::newRow("designer, browser") << "MailVib" << "0" << navigate << designer;
    QTest::newRow("no browser mode") << "MailTosk" << "" << none << QString();
    QTest::newRow("a label") << "Label2" << "1" << none << QString();
    QTest::newRow("the panel") << "Panel1" << "1" << none << QString();
}

void AboutTest::clicksOpenAddresses()
{
    QFETCH(QString, control);
    QFETCH(QString, browserMode);
    QFETCH(int, action);
    QFETCH(QString, address);

    TAboutBox box;
    box.fill(dialogs::DialogLanguage::German, QStringLiteral("V 1.55"), browserMode);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    platform::ShellTestHook shell;
    // Clicks at (2, 2), near the control's top-left corner.
    QTest::mouseClick(box.findChild<QWidget *>(control), Qt::LeftButton, {}, QPoint(2, 2));

    // For the rows with no action, any recorded shell call is a failure.
    if (action < 0) {
        QVERIFY(shell.calls().isEmpty());
        return;
    }
    // Exactly one call is expected, with the row's action and address.
    QCOMPARE(shell.calls().size(), 1);
    QCOMPARE(int(shell.calls().first().action), action);
    QCOMPARE(shell.calls().first().target, address);
}

// Expands to a main function that creates the application and runs the private slots.
QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
