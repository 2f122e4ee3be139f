#pragma once
// An icon in the desktop's notification area. The owner asks for it to be added and deleted
// with a record that names it; presses of the left and right mouse button come back as
// signals. Where the desktop has no notification area the requests are kept and nothing shows.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

class QSystemTrayIcon;

namespace platform {

struct TrayIconRecord {
    int identifier = 0;      // the owner's number for the icon
    int callbackMessage = 0; // the number its presses are reported with
    QIcon icon;
    QString tip;             // at most MaxTipLength characters are kept
};

enum class TrayRequestKind { Add, Delete };

struct TrayRequest {
    TrayRequestKind kind;
    TrayIconRecord record;
};

class TrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxTipLength = 63;

    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    // False when an icon is already added: one object holds one icon.
    bool add(const TrayIconRecord &record);
    // False when no icon with the record's identifier is added.
    bool deleteIcon(const TrayIconRecord &record);

    bool isAdded() const { return m_added; }
    // Really shown in a notification area (never while a TrayTestHook is installed).
    bool isShown() const { return m_shown != nullptr; }
    // The icon is added and stands where the user can press it: a window hidden to the tray
    // can come back. False on a desktop without a notification area.
    bool isReachable() const;
    const TrayIconRecord &record() const { return m_record; }
    const QList<TrayRequest> &requests() const { return m_requests; }

signals:
    void leftPressed();
    void rightPressed();

private:
    friend class TrayTestHook;
    void request(TrayRequestKind kind, const TrayIconRecord &record);

    TrayIconRecord m_record;
    bool m_added = false;
    QSystemTrayIcon *m_shown = nullptr;
    QList<TrayRequest> m_requests;
};

// Tests see every request of every tray icon, keep icons off the desktop and press them.
class TrayTestHook {
public:
    TrayTestHook();
    ~TrayTestHook();
    TrayTestHook(const TrayTestHook &) = delete;
    TrayTestHook &operator=(const TrayTestHook &) = delete;

    const QList<TrayRequest> &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }
    // Whether the desktop the tests stand for has a notification area.
    bool trayAvailable = true;
    // The added icon with this identifier reports a press; false when there is none.
    bool pressLeft(int identifier);
    bool pressRight(int identifier);
    // The identifiers of the icons added now.
    QList<int> addedIdentifiers() const;

    void record(const TrayRequest &request) { m_requests.append(request); }

private:
    TrayIcon *addedIcon(int identifier) const;
    QList<TrayRequest> m_requests;
};

} // namespace platform
