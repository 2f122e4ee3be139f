// The main window looked at as a user sees it, on five screens at every zoom step that the screen
// offers, with each skin and each field font: every text whole in its control, nothing outside
// the window, and nothing lying under a control that the design does not put over it.
// QIV_WINDOWCHECK_SCREEN ("1024x768") keeps the rows of one screen, so that the screens can run
// side by side.
#include "FormFixture.h"
#include "CalendarRules.h"
#include "Picture.h"
#include "TabSet.h"
#include "ScreenScaling.h"
#include "UxColorButton.h"
#include "WindowAudit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

windowaudit::Rules mainWindowRules()
{
    windowaudit::Rules rules;
    // The frame and the panels behind the fields are the ground that everything lies on.
    // The shading strips lie along the edges of the fields and panels they shade.
    rules.backgrounds = {"ImageLeft", "ImageRight", "ImageTop", "ImageDown", "ImageTopLeft", "ImageTopRight",
                         "ImageDownLeft", "ImageDownRight", "PanelHide", "PanelM*", "Edit[0-9]*"};
    rules.over = {
        // The window buttons stand in the logo's top right corner.
        {"ImageMin", "ImageLogo*"},
        {"ImageX", "ImageLogo*"},
        // The site buttons go down from the logo column's top; at the small zoom steps the
        // logo reaches down to them.
        {"Site*", "ImageLogo*"},
        // The released configuration pictures lie over the pressed ones, the big over the small.
        {"ImageConfig*", "ImageConfig*"},
        {"ImageFindButton", "ImageFindButtonMini"},
        {"ImageSaving", "ImageSaveButton"},
        // The calendar's buttons and strips around and on its grid, the panel over its field.
        {"Monat*", "Calendar1"},
        {"Today", "Calendar1"},
        {"Edit8", "Calendar1"},
        {"Edit10", "Calendar1"},
        {"Edit10", "Monat*"},
        {"Calendar1", "Rich*"},
        {"Monat*", "Rich*"},
        {"Today", "Rich*"},
        {"Edit8", "Rich*"},
        {"Edit10", "Rich*"},
        // The page scroll bar lies on the notebook's lower edge and the lower edges of the fields
        // there, never over the calendar; the tabs hang from it.
        {"ScrollBar1", "Rich*"},
        {"ScrollBar1", "PanelM*"},
        {"Notebook1", "TabSet1"},
        {"PanelHide", "TabSet1"},
    };
    rules.exactOver = {{"ScrollBar1", "Notebook1"}, {"ScrollBar1", "Page*"}};
    // The logo pictures are as wide as the logo column of the wide screens' window; a narrower
    // window shows their first 100 pixels, where the logo itself is drawn.
    rules.reachBeyond = {"ImageLogo*"};
    rules.captionOf = [](const QWidget *w) -> std::optional<std::pair<QString, QRect>> {
        const auto *button = qobject_cast<const TUxColorButton *>(w);
        if (!button)
            return std::nullopt;
        const int margin = button->marginHorizontal();
        return std::make_pair(button->caption(), QRect(margin, 0, button->width() - 2 * margin, button->height()));
    };
    // The tab row shows its tabs, and its scroll buttons when the tabs do not fit.
    rules.shownPart = [](const QWidget *w) -> std::optional<QRect> {
        const auto *tabs = qobject_cast<const controls::TabSet *>(w);
        if (!tabs)
            return std::nullopt;
        QRect shown;
        for (int i = 0; i < tabs->count(); ++i)
            shown |= tabs->tabRect(i) & tabs->rect();
        for (const QWidget *scroll : tabs->findChildren<QWidget *>()) {
            if (scroll->isVisible())
                shown |= scroll->geometry();
        }
        return shown;
    };
    return rules;
}

// The month whose caption is the widest in the month button's font.
int widestMonth(const QFont &font, int year)
{
    int widest = 1;
    const QFontMetrics metrics(font);
    for (int month = 1; month <= 12; ++month) {
        const auto width = [&](int m) {
            return metrics.horizontalAdvance(calendarrules::monthLabel(m) + QString::number(year));
        };
        if (width(month) > width(widest))
            widest = month;
    }
    return widest;
}

} // namespace

class TestWindowCheck : public QObject {
    Q_OBJECT
private slots:
    void everyStepLooksFinished_data();
    void everyStepLooksFinished();
    void findButtonShowsNoColourOfItsOwn();
};

void TestWindowCheck::everyStepLooksFinished_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("font");
    const QString only = qEnvironmentVariable("QIV_WINDOWCHECK_SCREEN");
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1200), QSize(1920, 1080)}) {
        const QString name = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        if (!only.isEmpty() && only != name)
            continue;
        for (int step = 0; step < screenscaling::ZoomStepCount; ++step) {
            if (!zoomsteps::stepOffered(screen, step))
                continue;
            for (const char *skin : {"-", "Graphit", "Ozean"}) {
                for (const char *font : {"Times New Roman", "Arial", "Tahoma"}) {
                    QTest::addRow("%s step %d, skin %s, %s", qPrintable(name), step, skin, font)
                        << screen << QString::number(step) << QString::fromLatin1(skin) << QString::fromLatin1(font);
                }
            }
        }
    }
}

void TestWindowCheck::everyStepLooksFinished()
{
    QFETCH(QSize, screen);
    QFETCH(QString, zoom);
    QFETCH(QString, skin);
    QFETCH(QString, font);
    FormFixture f;
    platform::setScreenSizeForTest(screen);
    // Names of sites as users give them, some as wide as the buttons.
    f.writeConfig(QStringLiteral("1"), {"ToDo", "Notizen", "Geburtstage", QStringLiteral("Passwörter"), "Einkaufsliste",
                                        "Arbeit", "Termine"});
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    config[22] = zoom;
    config[28] = skin == QLatin1String("-") ? skin : QStringLiteral(QIV_SKINS_DIR "/") + skin;
    config[32] = font;
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config));
    sitefile::SiteContent site{QStringList(28), {"Notizen", "Links", "Ideen", "Liste", "Archiv", "Sonstiges"}, {},
                               true, true, {{QStringLiteral("Milch")}}};
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), sitefile::compose(site)));
    TForm1 *form = f.start();
    QVERIFY(form);

    // Text in the search box brings up the find buttons.
    auto *find = form->control<QLineEdit>(QStringLiteral("EditFind"));
    find->setFocus();
    QTest::keyClicks(find, QStringLiteral("Milch"));
    // The month button shows its widest caption of the year.
    auto *month = form->control<QPushButton>(QStringLiteral("Monat"));
    const QString widest = calendarrules::monthLabel(widestMonth(month->font(), form->st.TodayYear));
    for (int step = 0; step < 12 && !month->text().startsWith(widest); ++step)
        form->MonatRechtsClick();
    QVERIFY(month->text().startsWith(widest));

    const windowaudit::Rules rules = mainWindowRules();
    QStringList seen, found;
    for (int page = 0; page < 6; ++page) {
        form->control<QWidget>(QStringLiteral("ScrollBar1"))->setProperty("value", page);
        for (const QString &problem : windowaudit::audit(form, rules)) {
            if (!seen.contains(problem))
                found << problem + QStringLiteral(" (page %1)").arg(page + 1);
            seen << problem;
        }
    }
    if (!found.isEmpty())
        qWarning().noquote() << found.join(QLatin1Char('\n'));
    QVERIFY(found.isEmpty());
}

// "Go!" is a picture one pixel narrower than its control: beside it the window shows what lies
// beneath, not a colour of the control's own.
void TestWindowCheck::findButtonShowsNoColourOfItsOwn()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    auto *find = form->control<QLineEdit>(QStringLiteral("EditFind"));
    QWidget *go = form->control<QWidget>(QStringLiteral("ImageFindButton"));
    QTest::keyClicks(find, QStringLiteral("Milch"));
    QVERIFY(go->isVisible());
    const auto *picture = qobject_cast<platform::Picture *>(go);
    QCOMPARE(picture->picture().width(), go->width() - 1);
    const QRect beside(go->x() + go->width() - 1, go->y(), 1, go->height());
    const QImage shown = form->grab(beside).toImage();
    go->hide();
    form->control<QWidget>(QStringLiteral("ImageFindButtonMini"))->hide();
    QCOMPARE(form->grab(beside).toImage(), shown);
}

QTEST_MAIN(TestWindowCheck)
#include "tst_windowcheck.moc"
