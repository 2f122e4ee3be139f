#pragma once
// The time stamp of a site's save and of the last backup: "ddd, d.mmm"," hh:mm " with the
// system's short day and month names, a blank at the end. Display text only.

#include <QDateTime>
#include <QString>

namespace platform {

QString timeStamp(const QDateTime &moment);

} // namespace platform
