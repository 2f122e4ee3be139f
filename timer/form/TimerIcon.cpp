#include "TimerIcon.h"

#include <QPainter>
#include <QPixmap>

namespace kesto {

QIcon timerIcon()
{
    // A clock face in the window's colours, drawn so that no picture file has to be found.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(0, 64, 128));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setPen(QPen(QColor(235, 176, 112), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 16), QPointF(16, 7));
    painter.drawLine(QPointF(16, 16), QPointF(23, 19));
    painter.end();
    return QIcon(picture);
}

} // namespace kesto
