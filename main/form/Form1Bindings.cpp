// The event bindings of the window's design and those that the creation adds.
#include "Form1.h"
#include "RichEdit.h"
#include "TabSet.h"
#include "UxColorButton.h"
#include "WindowControl.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

void TForm1::bindEvents()
{
    auto picture = [this](const char *name) { return control<platform::Picture>(QLatin1String(name)); };
    auto action = [this](const char *name) { return control<QAction>(QLatin1String(name)); };

    for (int n = 1; platform::RichEdit *field = Rich(n); ++n)
        connect(field, &platform::RichEdit::changed, this, &TForm1::ChangeSaveTest);
    for (int n = 1; platform::RichEdit *field = de(n); ++n)
        connect(field, &platform::RichEdit::changed, this, &TForm1::ChangeSaveTest);

    connect(TimerAnwendung, &QTimer::timeout, this, &TForm1::TimerAnwendungTimer);
    connect(TimerSaveImage, &QTimer::timeout, this, &TForm1::TimerSaveImageTimer);
    connect(picture("ImageSaveButton"), &platform::Picture::clicked, this, [this] { ImageSaveButtonClick(); });

    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        connect(button, &TUxColorButton::onclick, this, &TForm1::SiteClick);

    connect(picture("ImageX"), &platform::Picture::clicked, this, [this] { Exit1Click(); });
    connect(action("MenueExit"), &QAction::triggered, this, [this] { Exit1Click(); });
    connect(action("Exit1"), &QAction::triggered, this, [this] { Exit1Click(); });
    connect(action("MenueExitNoSave"), &QAction::triggered, this, [this] { ExitButtonClick(); });
    connect(MenueStayOnTop, &QAction::triggered, this, [this](bool checked) {
        // The item's own toggle is undone: the handler flips the state itself.
        MenueStayOnTop->setChecked(!checked);
        MenueStayOnTopClick();
    });
    connect(action("ClearSite1"), &QAction::triggered, this, [this, action] { ClearClick(action("ClearSite1")); });

    for (const char *name : {"ImageTop", "ImageDown", "ImageLeft", "ImageTopLeft", "ImageTopRight", "ImageDownLeft",
                             "ImageDownRight"})
        connect(picture(name), &platform::Picture::mouseDown, this, &TForm1::FakeClient);
    connect(picture("ImageMenue"), &platform::Picture::mouseDown, this,
            [this](QWidget *sender, const platform::MouseInfo &mouse) {
                PopupMenue->popup(sender->mapToGlobal(mouse.pos));
            });
}

void TForm1::FakeClient(QWidget *, const platform::MouseInfo &mouse)
{
    if (!(mouse.held & Qt::LeftButton))
        return;
    platform::startWindowMove(this);
}
