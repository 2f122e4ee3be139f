#pragma once
// How the printer text device lays lines onto pages: tabs stop every eight columns, a line
// wider than the page goes on in the next row, and a row that no longer fits on the page
// begins the next one. Pure rules, so the page breaks can be worked out without a printer.

#include <QList>
#include <QStringList>

namespace platform {

// The rows of each page; no line gives no page. columns and rowsPerPage count from 1.
QList<QStringList> layoutTextPages(const QStringList &lines, int columns, int rowsPerPage);

} // namespace platform
