// Scaling to the screen and the fixed layout pass that places the frame around the pages.
#include "Form1.h"
#include "ProgramFolder.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

void centreOnTabRow(QWidget *w, const QWidget *tabs)
{
    w->move(w->x(), tabs->y() + (tabs->height() - w->height()) / 2);
}

} // namespace

void TForm1::creationScaling()
{
    const int w = platform::screenSize().width();
    // The window is laid out for 1280 x 1024; other screens are handled with the zoom steps.
    setMaximumHeight(TabSet1->y() + TabSet1->height() + 30);
    setMaximumWidth(control<QWidget>(QStringLiteral("ImageLogo"))->x() + 100);
    struct Limit {
        const char *item;
        int atMost;
    };
    for (const Limit &limit : {Limit{"Prozent50", 1024}, Limit{"Prozent62", 960}, Limit{"Prozent75", 800},
                               Limit{"Prozent80", 640}, Limit{"Prozent90", 640}}) {
        if (w <= limit.atMost)
            control<QAction>(QLatin1String(limit.item))->setEnabled(false);
    }
}

void TForm1::ZoomGroupClick(QObject *sender)
{
    Log(QStringLiteral("(Zoom Group Click)"));
    if (st.StartupPhase) {
        Save(sender);
        st.BaseScreenWidth = st.ZoomScreenWidth;
        st.BaseScreenHeight = st.ZoomScreenHeight;
        if (st.ZoomIndex == QLatin1String("5"))
            control<QAction>(QStringLiteral("Prozent100"))->setChecked(true);
        Log(QStringLiteral("(ZoomIndex = ") + st.ZoomIndex);
        Log(QStringLiteral("(ScreenWidth2 = ") + QString::number(st.ZoomScreenWidth));
        Log(QStringLiteral("(ScreenHeight2 = ") + QString::number(st.ZoomScreenHeight));
        st.SiteButtonWidth = 75;
        ScaleBoth();
        NewPos();
    }
    Log(QStringLiteral("(Zoom Group End)"));
}

void TForm1::ScaleBoth()
{
    Log(QStringLiteral("(Scale Both)"));
    move(20, 20);
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        button->setGeometry(SitePanel->x() + st.SiteButtonOffset, button->y(), st.SiteButtonWidth, button->height());

    QWidget *logo = control<QWidget>(QStringLiteral("ImageLogo"));
    QWidget *logoBig = control<QWidget>(QStringLiteral("ImageLogoBig"));
    QWidget *logoSmall = control<QWidget>(QStringLiteral("ImageLogoSmall"));
    QWidget *logoMini = control<QWidget>(QStringLiteral("ImageLogoMini"));
    QWidget *configUp = control<QWidget>(QStringLiteral("ImageConfigUp"));
    QWidget *configDown = control<QWidget>(QStringLiteral("ImageConfigDown"));
    QWidget *panelConfig = control<QWidget>(QStringLiteral("PanelConfig"));
    QWidget *findButton = control<QWidget>(QStringLiteral("ImageFindButton"));
    QWidget *findMini = control<QWidget>(QStringLiteral("ImageFindButtonMini"));
    logo->show();
    logoBig->hide();
    logoSmall->hide();
    logoMini->hide();
    configUp->show();
    configDown->show();
    panelConfig->resize(88, 25);
    findButton->show();
    findButton->resize(50, 25);
    findMini->resize(50, 25);
    const int panelTop = SitePanel->y();
    if (panelTop < 90) {
        logo->hide();
        (panelTop > 70 ? logoSmall : logoMini)->show();
        configUp->hide();
        configDown->hide();
        panelConfig->resize(44, 13);
        findButton->hide();
        findButton->resize(25, 13);
        findMini->resize(25, 13);
    }

    Notebook1->move(30, 30);
    PanelHide->move(30, 30);
    TabSet1->move(30, Notebook1->height() + 29);
    ScrollBar1->move(Notebook1->x() + 1, TabSet1->y() - ScrollBar1->height() - 3);
    for (QWidget *l : {logo, logoBig, logoSmall, logoMini})
        l->setGeometry(Notebook1->width() + 60, 0, 150, 78);
    const int height = TabSet1->y() + TabSet1->height() + 30;
    setMaximumSize(logo->x() + 100, height);
    QWidget *panelMenue = control<QWidget>(QStringLiteral("PanelMenue"));
    panelMenue->resize(18, 11);
    control<QWidget>(QStringLiteral("ImageMenue"))->resize(18, 11);
    resize(logo->x() + 100, height);
    control<QWidget>(QStringLiteral("ImageMin"))->setGeometry(logo->x() + 60, 2, 19, 19);
    control<QWidget>(QStringLiteral("ImageX"))->setGeometry(logo->x() + 79, 2, 19, 19);
    const TUxColorButton *site1 = Site(1);
    SitePanel->move((75 - site1->width()) / 2 + logo->x() - 3, SitePanel->y());
    for (const char *name : {"ImageSaveButton", "ImageSaving"}) {
        QWidget *w = control<QWidget>(QLatin1String(name));
        w->resize(88, 25);
        w->move((100 - w->width()) / 2 + logo->x() + 1, w->y());
        centreOnTabRow(w, TabSet1);
    }
    centreOnTabRow(panelConfig, TabSet1);
    centreOnTabRow(findButton, TabSet1);
    findMini->move(findMini->x(), findButton->y());

    QWidget *right = control<QWidget>(QStringLiteral("ImageRight"));
    const int maxHeight = maximumHeight();
    control<QWidget>(QStringLiteral("ImageLeft"))->setGeometry(0, (height - 900) / 2, 30, 900);
    right->setGeometry(Notebook1->width() + 30, (height - 900) / 2, 180, 900);
    const int frameLeft = (logo->x() - 1100) / 2;
    control<QWidget>(QStringLiteral("ImageTop"))->setGeometry(frameLeft, 0, logo->x() - frameLeft, 30);
    control<QWidget>(QStringLiteral("ImageDown"))
        ->setGeometry(frameLeft, TabSet1->y() + TabSet1->height(), logo->x() - frameLeft, 30);
    control<QWidget>(QStringLiteral("ImageTopLeft"))->setGeometry(0, 0, 100, 100);
    control<QWidget>(QStringLiteral("ImageTopRight"))->setGeometry(right->x() - 70, 0, 100, 100);
    control<QWidget>(QStringLiteral("ImageDownLeft"))->setGeometry(0, maxHeight - 100, 100, 100);
    QWidget *downRight = control<QWidget>(QStringLiteral("ImageDownRight"));
    downRight->setGeometry(right->x() - 220, maxHeight - 100, 400, 100);

    TabSet1->resize(configDown->isVisibleTo(this) ? downRight->x() - 30 : downRight->x() + 70, TabSet1->height());
    GaugeProgress->setGeometry(downRight->x() + 25, maxHeight - 18, 100, 16);
    centreOnTabRow(EditFind, TabSet1);
    for (QWidget *w : {findMini, findButton})
        w->move(EditFind->x() + EditFind->width() + 5, w->y());
    panelConfig->move((TabSet1->x() + TabSet1->width() + EditFind->x() - panelConfig->width()) / 2,
                      panelConfig->y());
}
