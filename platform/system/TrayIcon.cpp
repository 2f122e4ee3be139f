/*
 * Each TrayIcon logs every add and delete request in its own list, and also in the installed
 * TrayTestHook. A file-wide hook pointer and a registry of live icons are shared, so the hook can
 * find added icons by identifier and emit their press signals. While a hook is installed, or where
 * there is no system tray, add marks the icon added but creates no QSystemTrayIcon.
 */
#include "TrayIcon.h"

#include <QSystemTrayIcon>

namespace platform {

namespace {
// Set by the most recently constructed hook; a destructor clears it only if no later hook has
// replaced it.
TrayTestHook *activeHook = nullptr;

QList<TrayIcon *> &liveIcons()
{
    static QList<TrayIcon *> icons;
    return icons;
}
} // namespace

TrayIcon::TrayIcon(QObject *parent) : QObject(parent) { liveIcons().append(this); }

TrayIcon::~TrayIcon()
{
    if (m_added)
        deleteIcon(m_record);
    liveIcons().removeOne(this);
}

void TrayIcon::request(TrayRequestKind kind, const TrayIconRecord &record)
{
    const TrayRequest made{kind, record};
    m_requests.append(made);
    if (activeHook)
        activeHook->record(made);
}

bool TrayIcon::add(const TrayIconRecord &record)
{
    // The tip is cut to MaxTipLength before anything sees it, so an 80-character tip is 63
    // characters in the request, in the record and in the tooltip.
    TrayIconRecord kept = record;
    kept.tip.truncate(MaxTipLength);
    request(TrayRequestKind::Add, kept);
    // The request is logged even when it is refused, so requests() also lists a second add that
    // returned false.
    if (m_added)
        return false;
    m_added = true;
    m_record = kept;
    // Reports success with m_shown left null; isReachable then depends only on the hook's
    // trayAvailable, or is false without a tray.
    if (activeHook || !QSystemTrayIcon::isSystemTrayAvailable())
        return true;
    m_shown = new QSystemTrayIcon(kept.icon, this);
    m_shown->setToolTip(kept.tip);
    connect(m_shown, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A double click arrives as a press first; its second press is not reported again.
        if (reason == QSystemTrayIcon::Trigger)
            emit leftPressed();
        else if (reason == QSystemTrayIcon::Context)
            emit rightPressed();
    });
    m_shown->show();
    return true;
}

bool TrayIcon::isReachable() const
{
    if (activeHook)
        return m_added && activeHook->trayAvailable;
    return m_shown != nullptr && QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::deleteIcon(const TrayIconRecord &record)
{
    request(TrayRequestKind::Delete, record);
    if (!m_added || record.identifier != m_record.identifier)
        return false;
    m_added = false;
    delete m_shown;
    m_shown = nullptr;
    return true;
}

TrayTestHook::TrayTestHook() { activeHook = this; }

TrayTestHook::~TrayTestHook()
{
    if (activeHook == this)
        activeHook = nullptr;
}

TrayIcon *TrayTestHook::addedIcon(int identifier) const
{
    for (TrayIcon *icon : liveIcons()) {
        if (icon->m_added && icon->m_record.identifier == identifier)
            return icon;
    }
    return nullptr;
}

bool TrayTestHook::pressLeft(int identifier)
{
    TrayIcon *icon = addedIcon(identifier);
    if (icon)
        emit icon->leftPressed();
    return icon != nullptr;
}

bool TrayTestHook::pressRight(int identifier)
{
    TrayIcon *icon = addedIcon(identifier);
    if (icon)
        emit icon->rightPressed();
    return icon != nullptr;
}

QList<int> TrayTestHook::addedIdentifiers() const
{
    QList<int> ids;
    for (const TrayIcon *icon : liveIcons()) {
        if (icon->m_added)
            ids.append(icon->m_record.identifier);
    }
    return ids;
}

} // namespace platform
