// Times loading and saving a large site, and the start-up to the shown window.
// A site of 24 text fields with 5,000 lines of 60 characters each (120,000 lines).
#include "Form1.h"
#include "AnsiTextFile.h"
#include "BenchConfig.h"
#include "BenchReport.h"
#include "BenchSites.h"
#include "HeapPages.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "SiteFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// The site has sitefile::TextFieldCount fields of 5,000 lines, numbered with 5 digits (00000 to
// 04999).
QStringList bigSite()
{
    return siteWith([](int k) { return numberedLines(5000, k, 5); });
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program prepares it.
    platform::prepareHeap(platform::HeapReserve);
    QApplication app(argc, argv);
    BenchProgramFolder folder;
    writeBenchConfig(folder.path(), {"Big", "Two"});
    const QStringList site = bigSite();
    // Sites 1 and 2 get identical content, so each switch saves and loads a site of the same size.
    platform::writeAnsiLines(folder.path() + QStringLiteral("/01 Site.QIV"), site);
    platform::writeAnsiLines(folder.path() + QStringLiteral("/02 Site.QIV"), site);
    std::printf("site file: %lld lines, %lld bytes\n", static_cast<long long>(site.size()),
                static_cast<long long>(QFileInfo(folder.path() + QStringLiteral("/01 Site.QIV")).size()));

    const int runs = 7;
    std::vector<double> startup, load, save, switching;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        // The timer starts before the window is constructed. It stops only once the window is
        // visible and out of its start-up phase, and a 10-second timeout ends the run with 1.
        auto form = std::make_unique<TForm1>();
        if (!QTest::qWaitFor([&] { return form->isVisible() && !form->st.StartupPhase; }, 10000))
            return 1;
        startup.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        form->Load(form.get());
        load.push_back(t.nsecsElapsed() / 1e6);

        // The site is marked modified before each timed Save and each switch, the steps the
        // reports count as including a save.
        form->st.Modified = true;
        t.restart();
        form->Save(form.get());
        save.push_back(t.nsecsElapsed() / 1e6);
        // A switch to the other big site, saving the changed one first.
        for (int n : {2, 1}) {
            form->st.Modified = true;
            t.restart();
            form->SiteClick(form->Site(n));
            switching.push_back(t.nsecsElapsed() / 1e6);
        }
        // After switching back, field 24 should again hold all 5,000 lines. A different count is
        // printed but does not stop the benchmark.
        if (form->Rich(24)->lines().size() != 5000)
            std::printf("unexpected: field 24 holds %lld lines\n", static_cast<long long>(form->Rich(24)->lines().size()));
    }
    report("start-up to the shown window", startup);
    report("Load (120,000 lines)", load);
    report("Save (120,000 lines)", save);
    report("site switch (save + load)", switching);
    return 0;
}
