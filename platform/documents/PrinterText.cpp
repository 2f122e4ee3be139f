#include "PrinterText.h"

#include "TextPages.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <memory>

namespace platform {

namespace {

std::unique_ptr<QPrinter> &printerSlot()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

QFont deviceFont()
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(10);
    return font;
}

} // namespace

QPrinter &currentPrinter()
{
    std::unique_ptr<QPrinter> &printer = printerSlot();
    // A printer that was missing when the process first asked may have come since.
    if (!printer || printer->printerName().isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
    return *printer;
}

bool printerInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

TextPageSize textPageSize(QPrinter &printer)
{
    const QFontMetricsF metrics(deviceFont(), &printer);
    TextPageSize size;
    size.columns = qMax(1, int(printer.width() / metrics.horizontalAdvance(QLatin1Char('M'))));
    size.rows = qMax(1, int(printer.height() / metrics.lineSpacing()));
    return size;
}

PrintOutcome printTextLines(const QStringList &lines, const QString &jobName)
{
    if (!printerInstalled())
        return PrintOutcome::NoPrinter;
    QPrinter &printer = currentPrinter();
    if (printer.printerName().isEmpty())
        return PrintOutcome::NoPrinter;
    printer.setDocName(jobName);
    const TextPageSize size = textPageSize(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::DeviceError;
    painter.setFont(deviceFont());
    const QFontMetricsF metrics(painter.font(), &printer);
    bool failed = false;
    const QList<QStringList> pages = layoutTextPages(lines, size.columns, size.rows);
    for (qsizetype p = 0; p < pages.size() && !failed; ++p) {
        if (p > 0 && !printer.newPage()) {
            failed = true;
            break;
        }
        qreal y = metrics.ascent();
        for (const QString &row : pages[p]) {
            painter.drawText(QPointF(0, y), row);
            y += metrics.lineSpacing();
        }
    }
    // The job ends also when writing failed.
    if (!painter.end())
        failed = true;
    if (printer.printerState() == QPrinter::Error)
        failed = true;
    return failed ? PrintOutcome::DeviceError : PrintOutcome::Printed;
}

bool printerSetup(QWidget *parent, const QString &title)
{
    if (!printerInstalled())
        return false;
    QPrintDialog dialog(&currentPrinter(), parent);
    // A setup: the printer, its page and output settings for the next print, nothing printed
    // here. Without the application's own page range the pages chosen go to the queue with the
    // job, so the next print keeps to them; a file is no printer.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setWindowTitle(title);
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *accept = buttons->button(QDialogButtonBox::Ok)) {
            accept->setText(QStringLiteral("OK"));
            accept->setIcon(QIcon());
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
