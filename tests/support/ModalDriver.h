#pragma once
// Drives the modal dialog that an export shows: as soon as the dialog is up, the action looks
// at it, types into it and closes it. A dialog that the action leaves open is closed, so a
// failed check never keeps the export's modal loop running.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget *)> action) : m_action(std::move(action))
    {
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { driveIfShown(); });
        m_poll.start();
    }
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    bool ran() const { return m_ran; }

private:
    void driveIfShown()
    {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        m_poll.stop();
        m_ran = true;
        m_action(dialog);
        if (dialog && dialog->isVisible())
            dialog->close();
    }

    std::function<void(QWidget *)> m_action;
    QTimer m_poll;
    bool m_ran = false;
};

// Runs the action on the next modal dialog other than the one open now (a dialog that an open
// dialog opens in turn), and closes it if the action leaves it open.
inline void driveNextDialog(QWidget *current, const std::function<void(QWidget *)> &action)
{
    auto *poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, current, action] {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == current)
            return;
        poll->stop();
        poll->deleteLater();
        action(dialog);
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    poll->start();
}
