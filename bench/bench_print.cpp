// How long the print preview of a site of 120,000 lines takes to open: from the call of the
// export until its dialog is up with the preview filled.
#include "AnsiTextFile.h"
#include "BenchReport.h"
#include "HeapPages.h"
#include "PrintCall.h"
#include "ProgramFolder.h"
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
    return 0;
}
