// Scaling to the screen and to the zoom steps, the fixed layout pass that follows each
// scaling, and the size that the window keeps.
#include "Form1.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "ScreenScaling.h"
#include "TabSet.h"
#include "UxColorButton.h"
#include "WindowControl.h"

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

const char *const zoomItems[] = {"Prozent50", "Prozent62", "Prozent75", "Prozent80",
                                 "Prozent90", "Prozent100", "Prozent110"};

// Controls of the design carry names; the parts that Qt builds inside a control do not, or
// carry Qt's own.
bool isDesignControl(const QWidget *w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

void scaleFont(QWidget *w, int m, int d)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = w->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, screenscaling::scaleValue(font.pixelSize(), m, d)));
    else if (font.pointSize() > 0)
        font.setPointSize(qMax(1, screenscaling::scaleValue(font.pointSize(), m, d)));
    w->setFont(font);
}

void scaleChildren(QWidget *parent, int m, int d)
{
    // The pages of the notebook follow the notebook; their controls are scaled.
    const bool pagesOf = qobject_cast<QStackedWidget *>(parent) != nullptr;
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || !isDesignControl(w))
            continue;
        if (!pagesOf)
            w->setGeometry(screenscaling::scaleRect(w->geometry(), m, d));
        scaleFont(w, m, d);
        scaleChildren(w, m, d);
    }
}

void setFontPixels(QWidget *w, int pixels)
{
    QFont font = w->font();
    font.setPixelSize(qMax(1, pixels));
    w->setFont(font);
}

} // namespace

void TForm1::scaleBy(int m, int d)
{
    if (m == d || d == 0)
        return;
    scaleChildren(this, m, d);
    scaleFont(this, m, d);
    resize(screenscaling::scaleValue(width(), m, d), screenscaling::scaleValue(height(), m, d));
}

void TForm1::creationScaling()
{
    const QSize screen = platform::screenSize();
    const int w = screen.width();
    if (screenscaling::creationScales(screen)) {
        const screenscaling::CreationValues v =
            screenscaling::creationValues(w, st.SiteButtonOffset, st.SelectedSiteButtonOffset);
        st.SiteButtonWidth = v.siteButtonWidth;
        st.SiteButtonOffset = v.siteButtonOffset;
        st.SelectedSiteButtonOffset = v.selectedSiteButtonOffset;
        scaleBy(w, screenscaling::DesignScreenWidth);
        if (zoomsteps::wideScreen(w))
            st.SiteButtonWidth = 100;
        ScaleBoth();
    } else {
        setMaximumHeight(TabSet1->y() + TabSet1->height() + 30);
        setMaximumWidth(control<QWidget>(QStringLiteral("ImageLogo"))->x() + 100);
    }
    // Every screen wide enough for the wide site buttons, not only one exactly 1600 wide.
    if (zoomsteps::wideScreen(w)) {
        const int logoLeft = control<QWidget>(QStringLiteral("ImageLogo"))->x();
        setMaximumWidth(maximumWidth() + 50);
        resize(logoLeft + 150, height());
        SitePanel->move((120 - Site(1)->width()) / 2 + logoLeft - 3, SitePanel->y());
        control<QWidget>(QStringLiteral("ImageMin"))->move(logoLeft + 110, 6);
        control<QWidget>(QStringLiteral("ImageX"))->move(logoLeft + 129, 6);
    }
    // Greyed by the screen width, and also every step whose window would not fit the screen.
    for (int tag = 0; tag < screenscaling::ZoomStepCount; ++tag) {
        if (!zoomsteps::stepOffered(screen, tag))
            control<QAction>(QLatin1String(zoomItems[tag]))->setEnabled(false);
    }
}

void TForm1::setZoomCheckMarks(const QString &zoomIndex)
{
    if (!zoomsteps::virtualScreen(zoomIndex, platform::screenSize().width()))
        return;
    const int tag = zoomIndex.toInt();
    control<QAction>(QLatin1String(zoomItems[tag]))->setChecked(true);
    // "110%" is no radio item of the group: the mark of "100%" goes by hand.
    if (tag == 6)
        control<QAction>(QStringLiteral("Prozent100"))->setChecked(false);
}

void TForm1::mnuProzentClick(QAction *item)
{
    // The menu's own toggle is undone: the marks show the step in force until the restart.
    for (const char *name : zoomItems)
        control<QAction>(QLatin1String(name))->setChecked(false);
    setZoomCheckMarks(st.ZoomIndex);
    const QString inForce = st.ZoomIndex;
    const bool restarts = !st.StartupPhase;
    st.ZoomIndex = QString::number(item->property("tag").toInt());
    ZoomGroupClick(item);
    // A restart that did not happen leaves the step in force, so that no later write of
    // Config.QIV takes the new one unseen.
    if (restarts && !exitRequested())
        st.ZoomIndex = inForce;
}

void TForm1::ZoomGroupClick(QObject *sender)
{
    Log(QStringLiteral("(Zoom Group Click)"));
    const QSize screen = platform::screenSize();
    if (st.StartupPhase) {
        Save(sender);
        st.BaseScreenWidth = st.ZoomScreenWidth;
        st.BaseScreenHeight = st.ZoomScreenHeight;
        // A step whose window would be larger than the screen gives way to the largest that fits.
        st.ZoomIndex = zoomsteps::fittingZoomIndex(screen, st.ZoomIndex);
        if (const auto virtualScreen = zoomsteps::virtualScreen(st.ZoomIndex, screen.width())) {
            setZoomCheckMarks(st.ZoomIndex);
            st.ZoomScreenWidth = virtualScreen->width();
            st.ZoomScreenHeight = virtualScreen->height();
        }
        Log(QStringLiteral("(ZoomIndex = ") + st.ZoomIndex);
        Log(QStringLiteral("(ScreenWidth2 = ") + QString::number(st.ZoomScreenWidth));
        Log(QStringLiteral("(ScreenHeight2 = ") + QString::number(st.ZoomScreenHeight));
        st.SiteButtonWidth = screenscaling::zoomSiteButtonWidth(st.ZoomIndex, st.ZoomScreenWidth, screen.width());
        scaleBy(st.ZoomScreenWidth, st.BaseScreenWidth);
        ScaleBoth();
        NewPos();
    } else {
        // A step chosen while the program runs takes effect in a new start: the restart saves,
        // writes Config.QIV with the new step and the position 20, 20, and the new instance
        // applies the step during its own start-up.
        const QPoint place = pos();
        hide();
        move(20, 20);
        // A restart that did not happen leaves this one running: it comes back where it was.
        if (!Restart()) {
            move(place);
            show();
        }
    }
    Log(QStringLiteral("(Zoom Group End)"));
}

void TForm1::ScaleBoth()
{
    Log(QStringLiteral("(Scale Both)"));
    screenscaling::LayoutInput in;
    in.screenWidth = platform::screenSize().width();
    in.notebook = Notebook1->size();
    in.tabSetHeight = TabSet1->height();
    in.scrollBarHeight = ScrollBar1->height();
    in.sitePanelTop = SitePanel->y();
    in.sitePanelLeft = SitePanel->x();
    in.siteButtonWidth = st.SiteButtonWidth;
    in.siteButtonOffset = st.SiteButtonOffset;
    in.editFind = EditFind->geometry();
    const screenscaling::Layout l = screenscaling::layoutPass(in);

    const auto place = [this](const char *name, const QRect &rect) {
        control<QWidget>(QLatin1String(name))->setGeometry(rect);
    };
    move(l.windowPos);
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        button->setGeometry(l.siteButtonLeft, button->y(), l.siteButtonWidth, button->height());

    using screenscaling::Logo;
    const std::pair<const char *, Logo> logos[] = {
        {"ImageLogo", Logo::Normal}, {"ImageLogoBig", Logo::Big}, {"ImageLogoSmall", Logo::Small}, {"ImageLogoMini", Logo::Mini}};
    for (const auto &[name, variant] : logos) {
        place(name, l.logoRect);
        control<QWidget>(QLatin1String(name))->setVisible(variant == l.logo);
    }
    // Hiding the big configuration pictures uncovers the small ones beneath them.
    for (const char *name : {"ImageConfigUp", "ImageConfigDown"})
        control<QWidget>(QLatin1String(name))->setVisible(l.bigConfigPictures);
    control<QWidget>(QStringLiteral("ImageFindButton"))->setVisible(l.findButtonShown);

    Notebook1->move(l.notebook);
    PanelHide->move(l.notebook);
    TabSet1->setGeometry(l.tabSet);
    TabSet1->setCellHeight(l.tabSetFontCellHeight);
    ScrollBar1->move(l.scrollBar);
    setMaximumSize(l.maximum);
    for (const char *name : {"PanelMenue", "ImageMenue"})
        control<QWidget>(QLatin1String(name))->resize(18, 11);
    resize(l.window);
    SitePanel->move(l.sitePanelLeft, SitePanel->y());
    const std::pair<const char *, QRect> places[] = {
        {"ImageMin", l.imageMin},           {"ImageX", l.imageX},
        {"ImageSaveButton", l.saveButton},  {"ImageSaving", l.saveButton},
        {"PanelConfig", l.panelConfig},     {"ImageFindButton", l.findButton},
        {"ImageFindButtonMini", l.findButtonMini}, {"ImageLeft", l.imageLeft},
        {"ImageRight", l.imageRight},       {"ImageTop", l.imageTop},
        {"ImageDown", l.imageDown},         {"ImageTopLeft", l.imageTopLeft},
        {"ImageTopRight", l.imageTopRight}, {"ImageDownLeft", l.imageDownLeft},
        {"ImageDownRight", l.imageDownRight}};
    for (const auto &[name, rect] : places)
        place(name, rect);
    GaugeProgress->setGeometry(l.gauge);
    setFontPixels(EditFind, Rich(1)->font().pixelSize());
    EditFind->setGeometry(l.editFind);
    setFontPixels(GaugeProgress, EditFind->font().pixelSize());
    keepCalendarAboveScrollBar();
}

QSize TForm1::layoutSize() const
{
    return zoomsteps::windowSize(Notebook1->size(), TabSet1->height(), platform::screenSize().width());
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize()
{
    Log(QStringLiteral("Form Resize"));
    st.WindowLeft = x();
    st.WindowTop = y();
    // The size follows the layout only; the position stays.
    if (size() != layoutSize())
        resize(layoutSize());
    move(st.WindowLeft, st.WindowTop);
    if (trayHoldsTheWindow())
        platform::setTaskbarButtonShown(this, false);
}
