// The six popup menus of the main window with their design captions.
#include "Form1.h"

#include <QActionGroup>
#include <QMenu>

namespace {

// Creates an action owned by the given menu, so it is deleted with that menu. The object name is
// how the window finds the action again later, for example control<QAction>("MenueFindNext") when
// the main popup opens. The action is returned so that callers can keep it or set more flags on
// it.
QAction *item(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut = QString())
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        // Shown beside the item; the window's key handler implements the key.
        action->setShortcut(QKeySequence(shortcut));
        // With the widget context, the key acts only while the menu that holds the action has
        // focus, so it does not compete with the window's own handling of the same key.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    menu->addAction(action);
    return action;
}

// The menu is owned by the window, so it lives as long as the window does. Its object name is what
// lookups by name use, for example control<QMenu>("MenuePluginsMenu").
QMenu *popup(QWidget *owner, const QString &name)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

// Entry i of this table, of pluginCaptions and of trayPluginItems describes the same slot. All
// three must keep ten entries in the same order, because buildMenus loops ten times over them and
// tags each action with slot i + 1.
const char *const pluginItems[] = {"MenueCalculator", "MenueEMail", "MenueKesto", "MenueReminder", "mnuLoupe",
                                   "mnuBackupPlugin", "mnuPlugin7", "mnuPlugin8", "mnuPlugin9", "mnuPlugin10"};
const char *const pluginCaptions[] = {"Calculator", "E-Mail", "Kesto-Timer", "Reminder", "Loupe",
                                      "Backup Plugin", "Plugin7", "Plugin8", "Plugin9", "Plugin10"};
const char *const trayPluginItems[] = {"MenueCalculatorTray", "MenueEMailTray", "MenueKestoTray",
                                       "MenueReminderTray", "mnuLoupeTray", "mnuBackupPluginTray",
                                       "mnuPluginTray7", "mnuPluginTray8", "mnuPluginTray9", "mnuPluginTray10"};

} // namespace

void TForm1::buildMenus()
{
    PopupMenue = popup(this, QStringLiteral("PopupMenue"));
    item(PopupMenue, QStringLiteral("MenueAbout"), QStringLiteral("&About"));
    item(PopupMenue, QStringLiteral("MenueOnlineHelp"), QStringLiteral("Online &Help"), QStringLiteral("F1"));
    PopupMenue->addSeparator();
    // The pointer is kept because printing passes this item's check state on to the dialog
    // library.
    MenueStayOnTop = item(PopupMenue, QStringLiteral("MenueStayOnTop"), QStringLiteral("Stay On &Top"),
                          QStringLiteral("Alt+T"));
    MenueStayOnTop->setCheckable(true);
    PopupMenue->addSeparator();
    item(PopupMenue, QStringLiteral("MenueFind"), QStringLiteral("Find"), QStringLiteral("F4"));
    // Find Next starts disabled, and PopupMenuePopup enables it each time the menu opens with text
    // in the find edit.
    item(PopupMenue, QStringLiteral("MenueFindNext"), QStringLiteral("Find Next"), QStringLiteral("F3"))
        ->setEnabled(false);
    PopupMenue->addSeparator();
    item(PopupMenue, QStringLiteral("MenueConfiguration"), QStringLiteral("&Configuration"), QStringLiteral("F2"));
    item(PopupMenue, QStringLiteral("MenuePrint"), QStringLiteral("&Print.."), QStringLiteral("F5"));
    item(PopupMenue, QStringLiteral("MenueSkin"), QStringLiteral("&Skin.."), QStringLiteral("F6"));
    item(PopupMenue, QStringLiteral("MenueBackup"), QStringLiteral("&Backup.."), QStringLiteral("F9"));
    PopupMenue->addSeparator();
    QMenu *zoom = PopupMenue->addMenu(QStringLiteral("Zoom"));
    zoom->setObjectName(QStringLiteral("MenueZoomMenu"));
    zoom->menuAction()->setObjectName(QStringLiteral("MenueZoom"));
    // The group is owned by the submenu and is exclusive by default, so checking one of its items
    // unchecks the others.
    auto *zoomGroup = new QActionGroup(zoom);
    const char *zoomNames[] = {"Prozent50", "Prozent62", "Prozent75", "Prozent80", "Prozent90", "Prozent100",
                               "Prozent110"};
    const char *zoomCaptions[] = {"50%", "62,5%", "75%", "80%", "90%", "100%", "110%"};
    // Seven is the length of both tables. The tag is the zoom index, so "Prozent75" gets tag 2,
    // which mnuProzentClick turns into st.ZoomIndex "2" and which indexes the same names in
    // zoomItems.
    for (int i = 0; i < 7; ++i) {
        QAction *a = item(zoom, QLatin1String(zoomNames[i]), QLatin1String(zoomCaptions[i]));
        a->setCheckable(true);
        a->setProperty("tag", i);
        // "110%" is no radio item of the group.
        if (i < 6)
            zoomGroup->addAction(a);
    }
    item(PopupMenue, QStringLiteral("MenueMinimize"), QStringLiteral("&Minimize"), QStringLiteral("F12"));
    PopupMenue->addSeparator();
    item(PopupMenue, QStringLiteral("MenueExitNoSave"), QStringLiteral("Exit (No! Save)"));
    item(PopupMenue, QStringLiteral("MenueExit"), QStringLiteral("E&xit"), QStringLiteral("Esc"));
    PopupMenue->addSeparator();
    QMenu *plugins = PopupMenue->addMenu(QStringLiteral("Plugins"));
    plugins->setObjectName(QStringLiteral("MenuePluginsMenu"));
    plugins->menuAction()->setObjectName(QStringLiteral("MenuePlugins"));
    // The whole Plugins submenu stays hidden until PopupMenuePopup finds at least one visible
    // slot.
    plugins->menuAction()->setVisible(false);
    for (int i = 0; i < 10; ++i) {
        QAction *a = item(plugins, QLatin1String(pluginItems[i]), QLatin1String(pluginCaptions[i]));
        // Tags are 1-based slot numbers: tag 1 reads st.Plugins[0] through pluginTargetOf. A tag
        // of 0 is out of range there and yields an empty target and no caption.
        a->setProperty("tag", i + 1);
        // Hidden until applyPluginItems shows the slots whose target looks valid. That method also
        // replaces these design captions with the configured names.
        a->setVisible(false);
    }

    // The tray menu repeats the ten plugin slots under their own object names but with the same
    // captions and tags, followed by Open, Minimize and an Exit that is visible from the start.
    PopupSymbol = popup(this, QStringLiteral("PopupSymbol"));
    for (int i = 0; i < 10; ++i) {
        QAction *a = item(PopupSymbol, QLatin1String(trayPluginItems[i]), QLatin1String(pluginCaptions[i]));
        a->setProperty("tag", i + 1);
        a->setVisible(false);
    }
    PopupSymbol->addSeparator();
    item(PopupSymbol, QStringLiteral("MenueOpen"), QStringLiteral("Open"))->setVisible(false);
    item(PopupSymbol, QStringLiteral("MenueTrayMinimize"), QStringLiteral("Minimize"))->setVisible(false);
    item(PopupSymbol, QStringLiteral("Exit1"), QStringLiteral("Exit"));

    PopupPages = popup(this, QStringLiteral("PopupPages"));
    item(PopupPages, QStringLiteral("Rename1"), QStringLiteral("Rename"));
    item(PopupPages, QStringLiteral("DeletePage1"), QStringLiteral("Clear Page"));

    PopupSites = popup(this, QStringLiteral("PopupSites"));
    item(PopupSites, QStringLiteral("RenameSite1"), QStringLiteral("Rename"));
    item(PopupSites, QStringLiteral("ClearSite1"), QStringLiteral("Delete"));
    item(PopupSites, QStringLiteral("MoveUp1"), QStringLiteral("Move Up"));
    item(PopupSites, QStringLiteral("MoveDown1"), QStringLiteral("Move Down"));
    item(PopupSites, QStringLiteral("Print1"), QStringLiteral("Print"));
    QMenu *design = PopupSites->addMenu(QStringLiteral("Design"));
    // The submenu's action gets its own name and tag 0, so it can be found like any other item.
    MenueDesign = design->menuAction();
    MenueDesign->setObjectName(QStringLiteral("MenueDesign"));
    MenueDesign->setProperty("tag", 0);
    // Radio items of one group; the window keeps exactly one of them checked itself, so that
    // a click on the checked one can be told apart from a change.
    MenueDesignStandard = item(design, QStringLiteral("MenueDesignStandard"), QStringLiteral("Standard"));
    MenueDesignBigFields = item(design, QStringLiteral("MenueDesignBigFields"), QStringLiteral("Big Fields"));
    // The two items are made checkable but put in no action group, which leaves the choice of the
    // checked one entirely to the window.
    for (QAction *a : {MenueDesignStandard, MenueDesignBigFields})
        a->setCheckable(true);
    // This call comes after setCheckable, because setting a check on an action that is not
    // checkable has no effect.
    setDesignChecked(true);

    PopupCalendar = popup(this, QStringLiteral("PopupCalendar"));
    item(PopupCalendar, QStringLiteral("GoToday"), QStringLiteral("Show Today"));
    item(PopupCalendar, QStringLiteral("InsertDate"), QStringLiteral("Insert selected date"));
    item(PopupCalendar, QStringLiteral("YearUp"), QStringLiteral("One year up"));
    item(PopupCalendar, QStringLiteral("YearDown"), QStringLiteral("One year down"));
    item(PopupCalendar, QStringLiteral("MinimizeCalendar"), QStringLiteral("Minimize Calendar"));

    // The rich-text popup's handlers are found through these object names. For example,
    // MenueFeldDrucken leads to MenueFeldDruckenClick, which prints the field the popup was opened
    // on.
    PopupRichText = popup(this, QStringLiteral("PopupRichText"));
    item(PopupRichText, QStringLiteral("MenueRueckgaengig"), QStringLiteral("&Undo"));
    PopupRichText->addSeparator();
    item(PopupRichText, QStringLiteral("MenueAusschneiden"), QStringLiteral("&Cut"));
    item(PopupRichText, QStringLiteral("MenueKopieren"), QStringLiteral("C&opy"));
    item(PopupRichText, QStringLiteral("MenueEinfuegen"), QStringLiteral("&Paste"));
    item(PopupRichText, QStringLiteral("MenueLoeschen"), QStringLiteral("&Delete"));
    PopupRichText->addSeparator();
    item(PopupRichText, QStringLiteral("MenueAllesmarkieren"), QStringLiteral("Select &All"));
    item(PopupRichText, QStringLiteral("MenueAllesSpielen"), QStringLiteral("Pla&y All"));
    item(PopupRichText, QStringLiteral("MenueDatumeinfuegen"), QStringLiteral("&Insert Date"));
    item(PopupRichText, QStringLiteral("MenueFeldDrucken"), QStringLiteral("&Print Text"));
    item(PopupRichText, QStringLiteral("MenueLinkStarten"), QStringLiteral("&Open Link"));
}
