// The plugin slots in the main popup and the tray menu, and starting a slot's target.
#include "Form1.h"
#include "LibraryCalls.h"
#include "PluginSlots.h"
#include "Shell.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

QString TForm1::pluginTargetOf(int slot) const
{
    // Slots are 1-based. Any number outside 1 to PluginSlotCount gives an empty target.
    return slot >= 1 && slot <= configfile::PluginSlotCount ? st.Plugins[slot - 1].target : QString();
}

void TForm1::applyPluginItems(const QList<QAction *> &items)
{
    // All visibilities first, then all captions.
    for (QAction *item : items)
        item->setVisible(pluginslots::TargetLooksValid(pluginTargetOf(item->property("tag").toInt())));
    for (QAction *item : items) {
        const int slot = item->property("tag").toInt();
        // Items whose tag is out of range keep their design caption.
        if (slot >= 1 && slot <= configfile::PluginSlotCount)
            item->setText(st.Plugins[slot - 1].name);
    }
}

void TForm1::PopupMenuePopup()
{
    control<QAction>(QStringLiteral("MenueFindNext"))->setEnabled(!EditFind->text().isEmpty());
    QMenu *plugins = control<QMenu>(QStringLiteral("MenuePluginsMenu"));
    const QList<QAction *> items = plugins->actions();
    applyPluginItems(items);
    // The submenu is shown only if at least one slot became visible.
    bool any = false;
    for (const QAction *item : items)
        any = any || item->isVisible();
    plugins->menuAction()->setVisible(any);
}

void TForm1::mnuPluginClick(QAction *item)
{
    const QString target = pluginTargetOf(item->property("tag").toInt());
    const QString upper = pluginslots::upperAsciiOnly(target);
    // The '@' test comes first, so an address that also contains "www" is opened as mail.
    // Uppercasing lets "www" or "http" in any case match.
    if (target.contains(QLatin1Char('@')))
        platform::shellOpen(QStringLiteral("Mailto:") + target);
    else if (upper.contains(QLatin1String("WWW")) || upper.contains(QLatin1String("FTP"))
             || upper.contains(QLatin1String("HTTP")))
        librarycalls::StartWebAdress(target, false, st.BrowserMode, winId());
    else
        platform::shellOpen(target);
}
