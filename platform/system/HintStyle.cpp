/*
 * Sets tool tip colour, delay and duration for the whole application. The colour goes into the
 * tool tip palette, and a proxy style answers the wake-up delay. An application-wide event filter
 * shows each hint itself with the chosen duration.
 */
#include "HintStyle.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace platform {

namespace {

class HintPauseStyle : public QProxyStyle {
public:
    explicit HintPauseStyle(int pauseMs) : m_pauseMs(pauseMs) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return m_pauseMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_pauseMs;
};

// Shows every widget's hint for the chosen time, unless the widget sets its own.
class HintDuration : public QObject {
public:
    HintDuration(int hidePauseMs, QObject *parent) : QObject(parent), m_hidePauseMs(hidePauseMs) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // Widgets without a tip, or with their own duration, are left to Qt's usual handling.
        if (widget->toolTip().isEmpty() || widget->toolTipDuration() > 0)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), m_hidePauseMs);
        // Returning true stops Qt from showing the same tip again with its default duration.
        return true;
    }

private:
    int m_hidePauseMs;
};

} // namespace

void applyHintStyle(const HintStyle &style)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, style.colour);
    QToolTip::setPalette(palette);
    QApplication::setStyle(new HintPauseStyle(style.pauseMs));
    static HintDuration *duration = nullptr;
    // Deleting the filter from an earlier call keeps a single filter active when the style is
    // applied again.
    delete duration;
    duration = new HintDuration(style.hidePauseMs, qApp);
    qApp->installEventFilter(duration);
}

} // namespace platform
