#pragma once
// The printer text device: plain lines on the pages of the current printer, in a fixed-pitch
// face, from the top of each page; a new page begins when a row no longer fits. The current
// printer is the system's default printer (CUPS) until the setup dialog chooses another; the
// choice holds for the rest of the process.

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace platform {

enum class PrintOutcome { Printed, NoPrinter, DeviceError };

// The printer that the next print uses; its settings are the ones last chosen.
QPrinter &currentPrinter();
bool printerInstalled();

// Columns and rows that one page of the printer holds with the device's font.
struct TextPageSize {
    int columns = 0;
    int rows = 0;
};
TextPageSize textPageSize(QPrinter &printer);

// One job with every line once, in order. An empty list still opens and closes a job.
PrintOutcome printTextLines(const QStringList &lines, const QString &jobName);

// The printer setup dialog, titled as given, whose OK keeps the printer and its settings for the
// next print; true when the user confirmed a choice.
bool printerSetup(QWidget *parent, const QString &title);

} // namespace platform
