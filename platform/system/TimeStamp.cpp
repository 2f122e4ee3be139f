/*
 * With an English system locale, a Monday, 5 January at 9:07 gives "Mon, 5.Jan 09:07 ", with the
 * day not padded and the time padded.
 */
#include "TimeStamp.h"

#include <QLocale>

namespace platform {

QString timeStamp(const QDateTime &moment)
{
    const QLocale locale = QLocale::system();
    return locale.dayName(moment.date().dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(", ")
        + QString::number(moment.date().day()) + QLatin1Char('.')
        + locale.monthName(moment.date().month(), QLocale::ShortFormat) + QStringLiteral(" ")
        + moment.time().toString(QStringLiteral("hh:mm")) + QLatin1Char(' ');
}

} // namespace platform
