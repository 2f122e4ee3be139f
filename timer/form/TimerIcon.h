#pragma once
// The kitchen timer's icon, for its window and the tray.

#include <QIcon>

namespace kesto {

QIcon timerIcon();

} // namespace kesto
