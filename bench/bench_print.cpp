// How long the print preview of a site of 120,000 lines takes to open: from the call of the
// export until its dialog is up with the preview filled. And a field of 1,000,000 lines on its
// way to the preview as rich text: written, read, and from the write until the preview is up
// with its text.
#include "AnsiTextFile.h"
#include "BenchReport.h"
#include "HeapPages.h"
#include "PrintCall.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "RtfText.h"
#include "SiteLines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    // The heap as the program prepares it.
    platform::prepareHeap(platform::HeapReserve);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setScreenSizeForTest(QSize(1280, 1024));
    QTemporaryDir dir;
    SiteLines site;
    for (int k = 1; k <= 24; ++k) {
        site.headings[k + 1] = QStringLiteral("Feld %1").arg(k);
        for (int i = 0; i < 5000; ++i)
            site.fields[k] << QStringLiteral("Zeile %1 des Feldes %2 mit etwas Text, wie ihn Notizen haben").arg(i).arg(k);
    }
    if (!platform::writeAnsiLines(dir.filePath(QStringLiteral("01 Site.QIV")), site.lines()))
        return 1;

    PrintCall call;
    call.programDir = dir.path();
    call.siteNumber = QStringLiteral("1");
    call.width = 900;
    call.height = 700;
    std::vector<double> ms;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        double opened = 0;
        call.run([&](QWidget *) { opened = timer.nsecsElapsed() / 1e6; });
        ms.push_back(opened);
    }
    report("preview of a site of 120,000 lines opens", ms);

    platform::RtfContent field;
    field.fontFace = QStringLiteral("Arial");
    field.pixelSize = 13;
    field.color = Qt::black;
    field.lines.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        field.lines << QStringLiteral("%1 Zeile eines langen Feldes mit Text, wie ihn Notizen haben").arg(i, 7);
    const QString outText = dir.filePath(QStringLiteral("OutText.QIV"));
    std::vector<double> written, read, opened, shown;
    call.mode = QStringLiteral("Memo");
    // From the call until the preview is up with every line in its text.
    const auto openPreview = [&](const QElapsedTimer &since) {
        double at = -1;
        qsizetype lines = 0;
        call.run([&](QWidget *form) {
            at = since.nsecsElapsed() / 1e6;
            lines = form->findChild<controls::NoteField *>(QStringLiteral("Preview"))->lineCount();
        });
        return lines == field.lines.size() ? at : -1;
    };
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!platform::writeRtfFile(outText, field))
            return 1;
        written.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        platform::RtfContent back;
        if (!platform::readRtfFile(outText, &back) || back.lines.size() != field.lines.size())
            return 1;
        read.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        opened.push_back(openPreview(timer));
        timer.restart();
        if (!platform::writeRtfFile(outText, field))
            return 1;
        shown.push_back(openPreview(timer));
        if (opened.back() < 0 || shown.back() < 0)
            return 1;
    }
    report("field of 1,000,000 lines written as RTF", written);
    report("RTF of 1,000,000 lines read", read);
    report("preview of that RTF file opens", opened);
    report("field of 1,000,000 lines to the preview", shown);
    return 0;
}
