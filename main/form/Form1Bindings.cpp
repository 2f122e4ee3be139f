// The event bindings of the window's design and those that the creation adds.
#include "Form1.h"
#include "LibraryCalls.h"
#include "NoteFields.h"
#include "NoteField.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "TrayIcon.h"
#include "UxColorButton.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

// Connects the named controls, menu items and timers to the window's handlers, then names the note
// fields of every page and hands over to bindCalendar and bindConfigLaunch. Controls are found by
// name at this point, so each named one must exist. The timer and menu pointers it uses must
// already be set, since they start as nullptr.
void TForm1::bindEvents()
{
    // Looks up a picture by its design name; the returned pointer is used as a connect sender
    // without a check.
    auto picture = [this](const char *name) { return control<platform::Picture>(QLatin1String(name)); };
    auto action = [this](const char *name) { return control<QAction>(QLatin1String(name)); };
    // Connects a named menu item's triggered signal straight to the handler, which runs with
    // whatever arguments the signal allows it to take.
    auto onItem = [&](const char *name, auto handler) { connect(action(name), &QAction::triggered, this, handler); };

    // Every note field, found by name: change tracking, the link on a double click, the field
    // popup, and a vertical scroll bar for the text fields.
    QList<controls::NoteField *> fields;
    // Numbers are scanned from 1 until Rich(n) returns null, so a gap in the numbering ends the
    // scan. Only text fields get the always-on vertical bar; headings do not.
    for (int n = 1; controls::NoteField *field = Rich(n); ++n) {
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        fields << field;
    }
    for (int n = 1; controls::NoteField *field = de(n); ++n)
        fields << field;
    // Text and heading fields get the same change, replacement, double-click and popup wiring.
    for (controls::NoteField *field : fields) {
        connect(field, &controls::NoteField::changed, this, &TForm1::ChangeSaveTest);
        // The field argument is dropped and the input kind is reduced to a flag: true only for
        // typed input, false for any other kind.
        connect(field, &controls::NoteField::charactersReplaced, this,
                [this](controls::NoteField *, const QList<platform::AnsiStandIn> &replaced, controls::NoteField::Input input) {
                    FieldCharactersReplaced(replaced, input == controls::NoteField::Input::Typed);
                });
        connect(field, &controls::NoteField::doubleClicked, this, &TForm1::Memo1DblClick);
        // The headings are part of the fields' names.
        if (field->objectName().startsWith(QLatin1String("de")))
            connect(field, &controls::NoteField::changed, this,
                    [this, field] { nameNoteFields(notefields::pageOfField(field->objectName())); });
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        // Each field opens the shared field popup at the clicked point, mapped to screen
        // coordinates.
        connect(field, &QWidget::customContextMenuRequested, this, [this, field](QPoint pos) {
            // The field is stored on the menu before PopupRichTextPopup runs and before the menu
            // shows. Anything in that step that reads popupComponent therefore sees this field.
            PopupRichText->setProperty("popupComponent", QVariant::fromValue<QObject *>(field));
            PopupRichTextPopup();
            PopupRichText->popup(field->mapToGlobal(pos));
        });
    }
    // The field is looked up when the item is triggered, not when it is bound. With no popup field
    // the item does nothing.
    auto onField = [&](const char *name, auto handler) {
        connect(action(name), &QAction::triggered, this, [this, handler] {
            if (controls::NoteField *field = popupField())
                handler(field);
        });
    };
    onField("MenueRueckgaengig", [](controls::NoteField *f) { f->undo(); });
    onField("MenueAusschneiden", [](controls::NoteField *f) { f->cut(); });
    onField("MenueKopieren", [](controls::NoteField *f) { f->copy(); });
    onField("MenueEinfuegen", [](controls::NoteField *f) { f->paste(); });
    onField("MenueLoeschen", [](controls::NoteField *f) { f->removeSelection(); });
    onField("MenueAllesmarkieren", [](controls::NoteField *f) { f->selectAll(); });
    onItem("MenueAllesSpielen", [this] { MenueAllesSpielenClick(); });
    onItem("MenueLinkStarten", [this] { MenueLinkStartenClick(); });
    onItem("MenueFeldDrucken", [this] { MenueFeldDruckenClick(); });
    onItem("MenuePrint", [this] { ButtonPreviewClick(); });

    // The search.
    connect(EditFind, &QLineEdit::textChanged, this, [this] { EditFindChange(); });
    // The full and mini find pictures, and Find Next below, all run ButtonFindClick. Only
    // MenueFind has its own handler.
    connect(picture("ImageFindButton"), &platform::Picture::clicked, this, [this] { ButtonFindClick(); });
    connect(picture("ImageFindButtonMini"), &platform::Picture::clicked, this, [this] { ButtonFindClick(); });
    onItem("MenueFind", [this] { MenueFindClick(); });
    onItem("MenueFindNext", [this] { ButtonFindClick(); });
    // Help is opened with the configured browser mode and the window's native id.
    onItem("MenueOnlineHelp", [this] { librarycalls::StartHelp(st.BrowserMode, winId()); });

    // The about box: the logo pictures and the menu item.
    auto showAbout = [this] {
        // Each opening of the about box is logged first. The box gets the stay-on-top state so it
        // can match the window.
        Log(QStringLiteral("(Show QIV Logo)"));
        librarycalls::ShowAbout(sitefile::versionText(), st.BrowserMode, MenueStayOnTop->isChecked());
    };
    // All four logo sizes open the same box; only the size shown by the current scale matters to
    // the user.
    for (const char *logo : {"ImageLogoBig", "ImageLogo", "ImageLogoSmall", "ImageLogoMini"})
        connect(picture(logo), &platform::Picture::clicked, this, showAbout);
    onItem("MenueAbout", showAbout);

    // The timers only get their timeout handlers here; starting them is left to other code.
    connect(TimerAnwendung, &QTimer::timeout, this, &TForm1::TimerAnwendungTimer);
    connect(TimerSaveImage, &QTimer::timeout, this, &TForm1::TimerSaveImageTimer);
    connect(TimerDoubleClick, &QTimer::timeout, this, &TForm1::TimerDoubleClickTimer);
    connect(picture("ImageSaveButton"), &platform::Picture::clicked, this, [this] { ImageSaveButtonClick(); });

    // Pages and sites.
    connect(TabSet1, &controls::TabSet::tabChanged, this, &TForm1::TabSet1Click);
    // The tab set's widget argument is dropped; only the mouse data reaches the handler.
    connect(TabSet1, &controls::TabSet::mouseDown, this,
            [this](QWidget *, const platform::MouseInfo &mouse) { TabSet1MouseDown(mouse); });
    connect(TabSet1, &controls::TabSet::mouseUp, this,
            [this](QWidget *, const platform::MouseInfo &mouse) { TabSet1MouseUp(mouse); });
    // The page menu opens from the tab row itself, not through a context menu signal here.
    TabSet1->setPopupMenu(PopupPages);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    // Site buttons are scanned from 1 until Site(n) returns null, as with the fields.
    for (int n = 1; TUxColorButton *button = Site(n); ++n) {
        connect(button, &TUxColorButton::onclick, this, &TForm1::SiteClick);
        // Modifiers are dropped on press, and the position is kept only there. On release, both
        // are dropped.
        connect(button, &TUxColorButton::OnMouseDown, this,
                [this](TUxColorButton *b, Qt::MouseButton which, Qt::KeyboardModifiers, QPoint pos) {
                    Site1MouseDown(b, which, pos);
                });
        connect(button, &TUxColorButton::OnMouseUp, this,
                [this](TUxColorButton *b, Qt::MouseButton which, Qt::KeyboardModifiers, QPoint) {
                    Site1MouseUp(b, which);
                });
    }

    // Each item of the site menu first switches to the site it was opened on.
    auto onSiteItem = [&](const char *name, auto handler) {
        // The button is taken when the item is triggered and may be null. SiteClick still runs
        // with it, and each handler below deals with null on its own.
        connect(action(name), &QAction::triggered, this, [this, handler] {
            TUxColorButton *button = popupSiteButton();
            SiteClick(button);
            handler(button);
        });
    };
    onSiteItem("RenameSite1", [this](TUxColorButton *b) {
        if (b)
            RenameSite(b);
    });
    onSiteItem("ClearSite1", [this](TUxColorButton *b) { ClearClick(b); });
    onSiteItem("MoveUp1", [this](TUxColorButton *) { MoveSiteUpClick(); });
    onSiteItem("MoveDown1", [this](TUxColorButton *) { MoveSiteDownClick(); });
    onSiteItem("Print1", [this](TUxColorButton *) { ButtonPreviewClick(); });
    // Only a tab index of 0 to 5, one of the six pages, can be renamed. Any other index does
    // nothing.
    onItem("Rename1", [this] {
        if (TabSet1->tabIndex() >= 0 && TabSet1->tabIndex() <= 5)
            RenamePage();
    });
    onItem("DeletePage1", [this] { DeletePage1Click(); });
    // Both design items go to one handler, which is given the item so it can tell which layout was
    // chosen.
    onItem("MenueDesignStandard", [this] { designItemClick(MenueDesignStandard); });
    onItem("MenueDesignBigFields", [this] { designItemClick(MenueDesignBigFields); });

    // Leaving, the window, the tray.
    connect(picture("ImageX"), &platform::Picture::clicked, this, [this] { Exit1Click(); });
    connect(picture("ImageMin"), &platform::Picture::clicked, this, [this] { ImageMinClick(); });
    onItem("MenueExit", [this] { Exit1Click(); });
    onItem("Exit1", [this] { Exit1Click(); });
    // Only this item leaves through ExitButtonClick; every other exit path runs Exit1Click.
    onItem("MenueExitNoSave", [this] { ExitButtonClick(); });
    // The picture and both minimise items share one handler.
    onItem("MenueMinimize", [this] { ImageMinClick(); });
    onItem("MenueTrayMinimize", [this] { ImageMinClick(); });
    onItem("MenueOpen", [this] { MenueOpenClick(); });
    connect(MenueStayOnTop, &QAction::triggered, this, [this](bool checked) {
        // The item's own toggle is undone: the handler flips the state itself.
        MenueStayOnTop->setChecked(!checked);
        MenueStayOnTopClick();
    });
    // The frame pictures send their presses to FakeClient. The right edge and the menu picture
    // have their own handlers.
    for (const char *name : {"ImageTop", "ImageDown", "ImageLeft", "ImageTopLeft", "ImageTopRight", "ImageDownLeft",
                             "ImageDownRight"})
        connect(picture(name), &platform::Picture::mouseDown, this, &TForm1::FakeClient);
    connect(picture("ImageRight"), &platform::Picture::mouseDown, this, &TForm1::ImageRightMouseDown);
    connect(picture("ImageMenue"), &platform::Picture::mouseDown, this, &TForm1::ImageLogoMouseDown);

    // The tray icon is a child of the window, so Qt deletes it with the window. trayIcon() returns
    // null until this line has run.
    m_trayIcon = new platform::TrayIcon(this);
    connect(m_trayIcon, &platform::TrayIcon::leftPressed, this, &TForm1::TrayIconLeftPressed);
    connect(m_trayIcon, &platform::TrayIcon::rightPressed, this, &TForm1::TrayIconRightPressed);
    // Both menus are filled or updated just before they show.
    connect(PopupSymbol, &QMenu::aboutToShow, this, &TForm1::PopupSymbolPopup);
    connect(PopupMenue, &QMenu::aboutToShow, this, &TForm1::PopupMenuePopup);
    // Only items whose "tag" property converts to a number above 0 become plugin slots. A missing
    // tag converts to 0 and is skipped.
    for (QMenu *menu : {PopupSymbol, control<QMenu>(QStringLiteral("MenuePluginsMenu"))}) {
        for (QAction *item : menu->actions()) {
            if (item->property("tag").toInt() > 0)
                connect(item, &QAction::triggered, this, [this, item] { mnuPluginClick(item); });
        }
    }

    // Gives every page its screen-reader names once. Later heading edits rename their own page
    // through the change connection made above.
    for (int page = 0; page < sitefile::PageCount; ++page)
        nameNoteFields(page);
    bindCalendar();
    // Each zoom item passes itself, so one handler serves every percentage.
    for (QAction *zoomItem : control<QMenu>(QStringLiteral("MenueZoomMenu"))->actions())
        connect(zoomItem, &QAction::triggered, this, [this, zoomItem] { mnuProzentClick(zoomItem); });
    bindConfigLaunch();
}
