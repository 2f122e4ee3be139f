// The window's design: every control with its name and its design values at 1280 x 1024.
#include "Form1.h"
#include "FieldPlaces.h"
#include "LogView.h"
#include "MonthGrid.h"
#include "NoteFields.h"
#include "NoteField.h"
#include "ScreenScaling.h"
#include "TabSet.h"
#include "SiteButtonDesign.h"
#include "UxColorButton.h"

#include <QLocale>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace {

QFont pixelFont(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Edit fields keep white faces and black text whatever their parents are filled with; a field
// without the focus shows its selection grey, so that the one being typed into stands out.
void editColours(QWidget *w)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    w->setPalette(palette);
}

void fillColour(QWidget *w, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

QWidget *panel(QWidget *parent, const QString &name, const QRect &rect, const QColor &colour)
{
    auto *p = new QWidget(parent);
    p->setObjectName(name);
    p->setGeometry(rect);
    fillColour(p, colour);
    return p;
}

platform::Picture *picture(QWidget *parent, const QString &name, const QRect &rect, const QColor &colour)
{
    auto *p = new platform::Picture(parent);
    p->setObjectName(name);
    p->setGeometry(rect);
    fillColour(p, colour);
    return p;
}

QTimer *timer(QObject *parent, const QString &name, int interval, bool singleShot = false)
{
    auto *t = new QTimer(parent);
    t->setObjectName(name);
    t->setInterval(interval);
    t->setSingleShot(singleShot);
    return t;
}

} // namespace

void TForm1::buildDesign()
{
    // The design pictures live in a static library; nothing else refers to them.
    Q_INIT_RESOURCE(design);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QIV"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    fillColour(this, Qt::black);
    setGeometry(20, 20, 1129, 851);

    // Pages and their fields.
    PanelHide = panel(this, QStringLiteral("PanelHide"), {30, 30, 969, 743}, QColor(0xC0, 0xC0, 0xC0));
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(screenscaling::design::Notebook1);
    fillColour(Notebook1, QColor(0xC0, 0xC0, 0xC0));
    QList<QWidget *> pages;
    for (int i = 0; i < 6; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("Page%1").arg(i + 1));
        Notebook1->addWidget(page);
        pages << page;
    }
    Notebook1->hide();

    const QColor stripShades[] = {QColor(0x80, 0x80, 0x80), QColor(0xA0, 0xA0, 0xA0), QColor(0x90, 0x90, 0x90)};
    for (const fieldplaces::Strip &s : fieldplaces::strips()) {
        // A strip is a bare coloured face: it never holds text nor takes input.
        panel(pages[s.page], QStringLiteral("Edit%1").arg(s.number), s.rect, stripShades[s.number % 3])->setEnabled(false);
    }
    const QRect panelsM[] = {{5, 100, 306, 250}, {334, 100, 306, 250}, {663, 100, 306, 250},
                             {5, 395, 476, 332}, {493, 395, 476, 332}};
    for (int i = 0; i < 5; ++i)
        panel(pages[0], QStringLiteral("PanelM%1").arg(i + 1), panelsM[i], QColor(0x9C, 0xB4, 0xC8));

    for (const fieldplaces::FieldPlace &f : fieldplaces::headings()) {
        auto *field = new controls::NoteField(pages[f.page]);
        field->setObjectName(QStringLiteral("de%1").arg(f.number));
        field->setGeometry(f.rect);
        field->setMaxLength(f.maxLength);
        field->setWantReturns(false);
        field->setWantTabs(false);
        field->setAnsiOnly(true);
        field->setWordWrap(false);
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const bool title = notefields::titleHeadingOfPage(f.page) == field->objectName();
        field->setFont(pixelFont(st.FieldFontName, title ? 28 : 20, title));
        editColours(field);
    }
    for (const fieldplaces::FieldPlace &f : fieldplaces::texts()) {
        auto *field = new controls::NoteField(pages[f.page]);
        field->setObjectName(QStringLiteral("Rich%1").arg(f.number));
        field->setGeometry(f.rect);
        field->setAnsiOnly(true);
        field->setFont(pixelFont(st.FieldFontName, 17));
        editColours(field);
    }
    // The first text field of a page lies above the other fields of its page.
    for (int n : {1, 7, 12, 17, 22})
        Rich(n)->raise();

    ErrorLog = new controls::LogView(pages[5]);
    ErrorLog->setObjectName(QStringLiteral("ErrorLog"));
    ErrorLog->setGeometry(969 - 220 - 4, 0, 220, 600);
    // The log lives only in memory; its oldest lines go once it is this long.
    ErrorLog->setMaximumBlockCount(LogLineLimit);
    ErrorLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    ErrorLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ErrorLog->setFont(pixelFont(QStringLiteral("Arial"), 13, true));
    ErrorLog->hide();
    auto *scratch = new QLineEdit(QStringLiteral("SiteIndex"), pages[5]);
    scratch->setObjectName(QStringLiteral("TextToEdit"));
    scratch->hide();

    // Calendar panel on the first page, above the fields.
    // It starts on the current date, with Monday first.
    Calendar1 = new controls::MonthGrid(pages[0]);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setAccessibleName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(798, 587, 171, 136);
    Calendar1->setFocusPolicy(Qt::NoFocus);
    // German day names, as the rest of the window.
    Calendar1->setLocale(QLocale(QLocale::German, QLocale::Germany));
    Calendar1->setFont(pixelFont(st.FieldFontName, 11));
    fillColour(Calendar1, QColor(0xD5, 0xD5, 0xD5));
    // The buttons carry fonts of their own, so that the scaling shrinks their captions with them;
    // the narrow arrow buttons a smaller one, which still fits them at the smallest step.
    auto button = [&](const QString &name, const QString &caption, const QRect &rect, const QFont &font) {
        auto *b = new QPushButton(caption, pages[0]);
        b->setObjectName(name);
        b->setGeometry(rect);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(font);
        return b;
    };
    const QFont arrows = pixelFont(font().family(), 10);
    button(QStringLiteral("Monat"), QString(), {826, 564, 115, 25}, pixelFont(st.FieldFontName, 12));
    button(QStringLiteral("MonatLinks"), QStringLiteral("<<"), {799, 564, 27, 25}, arrows);
    button(QStringLiteral("MonatRechts"), QStringLiteral(">>"), {941, 564, 27, 25}, arrows);
    button(QStringLiteral("Today"), QStringLiteral("T"), {945, 705, 22, 16}, pixelFont(st.FieldFontName, 12))->raise();
    for (const char *name : {"Edit8", "Edit10"})
        control<QWidget>(QLatin1String(name))->raise();
    // The panel is shown in the design; a site's file may hide it.
    KalenderEin();

    // Tabs and the page scroll bar.
    TabSet1 = new controls::TabSet(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setGeometry(screenscaling::design::TabSet1);
    // The tabs first, then their look and font: each change measures all tabs again.
    for (int i = 0; i < 6; ++i)
        TabSet1->addTab(QStringLiteral(" - "));
    TabSet1->setFont(pixelFont(QStringLiteral("Arial Narrow"), 23));
    TabSet1->setStyleSheet(QStringLiteral("QTabBar::tab { background: white; color: black; padding: 2px 12px; }"
                                          "QTabBar::tab:selected { background: silver; }"));
    TabSet1->setTabIndex(0);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(screenscaling::design::ScrollBar1);
    ScrollBar1->setRange(0, 5);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);

    // Site buttons and their x reference.
    SitePanel = panel(this, QStringLiteral("SitePanel"), screenscaling::design::SitePanel, Qt::black);
    SitePanel->hide();
    for (int n = 1; n <= 20; ++n)
        applySiteButtonDesign(*new TUxColorButton(this), n);

    // Frame, logo and window buttons; the layout pass places them.
    // The corners lie over the borders, all of them under the pages.
    const QColor frame(0x30, 0x30, 0x38);
    for (const char *name : {"ImageDownRight", "ImageDownLeft", "ImageTopRight", "ImageTopLeft", "ImageRight",
                             "ImageLeft", "ImageDown", "ImageTop"})
        picture(this, QLatin1String(name), {0, 0, 30, 30}, frame)->lower();
    PanelHide->raise();
    Notebook1->raise();
    // The page scroll bar lies on the notebook's lower edge.
    ScrollBar1->raise();
    for (const char *name : {"ImageLogo", "ImageLogoBig", "ImageLogoSmall", "ImageLogoMini"}) {
        auto *logo = picture(this, QLatin1String(name), {1029, 0, 150, 78}, QColor(0x20, 0x20, 0x28));
        if (QLatin1String(name) != QLatin1String("ImageLogo"))
            logo->hide();
    }
    // At the small zoom steps the logo reaches down to the first site buttons: they lie over it,
    // so that the open site's button is always seen.
    for (int n = 1; TUxColorButton *siteButton = Site(n); ++n)
        siteButton->raise();
    picture(this, QStringLiteral("ImageMin"), {1089, 2, 19, 19}, QColor(0x70, 0x70, 0x78));
    picture(this, QStringLiteral("ImageX"), {1108, 2, 19, 19}, QColor(0x90, 0x30, 0x30));
    auto *saveButton = picture(this, QStringLiteral("ImageSaveButton"), {1036, 784, 88, 25}, QColor(0x40, 0x80, 0x40));
    saveButton->hide();
    auto *saving = picture(this, QStringLiteral("ImageSaving"), {1036, 784, 88, 25}, QColor(0x80, 0x80, 0x40));
    saving->hide();

    auto *panelConfig = panel(this, QStringLiteral("PanelConfig"), {900, 784, 88, 25}, QColor(0x50, 0x50, 0x58));
    picture(panelConfig, QStringLiteral("ImageConfigDownMini"), {0, 0, 205, 105}, QColor(0x58, 0x58, 0x60));
    picture(panelConfig, QStringLiteral("ImageConfigUpMini"), {0, 0, 205, 105}, QColor(0x60, 0x60, 0x68));
    picture(panelConfig, QStringLiteral("ImageConfigDown"), {0, 0, 256, 60}, QColor(0x68, 0x68, 0x70));
    picture(panelConfig, QStringLiteral("ImageConfigUp"), {0, 0, 256, 60}, QColor(0x70, 0x70, 0x78));
    auto *panelMenue = panel(this, QStringLiteral("PanelMenue"), {5, 5, 18, 11}, QColor(0x60, 0x60, 0x68));
    picture(panelMenue, QStringLiteral("ImageMenue"), {0, 0, 18, 11}, QColor(0x80, 0x80, 0x88));

    EditFind = new QLineEdit(this);
    EditFind->setObjectName(QStringLiteral("EditFind"));
    EditFind->setGeometry(screenscaling::design::EditFind);
    EditFind->setFont(pixelFont(QStringLiteral("Arial"), 17));
    editColours(EditFind);
    // The small find button lies under the big one, which covers it where the big one shows.
    picture(this, QStringLiteral("ImageFindButtonMini"), {935, 784, 25, 13}, QColor(0x50, 0x70, 0x50))->hide();
    picture(this, QStringLiteral("ImageFindButton"), {935, 784, 50, 25}, QColor(0x50, 0x70, 0x50))->hide();
    GaugeProgress = new QProgressBar(this);
    GaugeProgress->setObjectName(QStringLiteral("GaugeProgress"));
    GaugeProgress->setRange(0, 20);
    GaugeProgress->setValue(0);
    GaugeProgress->hide();

    TimerAnwendung = timer(this, QStringLiteral("TimerAnwendung"), 1, true);
    TimerSaveImage = timer(this, QStringLiteral("TimerSaveImage"), 1000);
    TimerDoubleClick = timer(this, QStringLiteral("TimerDoubleClick"), 1000);
    TimerMonatTime = timer(this, QStringLiteral("TimerMonatTime"), 3500);

    buildMenus();
    // Every control is made: one walk over them serves all look-ups by name from here on.
    m_controls.rememberAll();
    showDesignPictures();
}
