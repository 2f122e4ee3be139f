// Times MakeSkin with the delivered skin, and the start-up to the shown window with and
// without a skin in the configuration.
#include "Form1.h"
#include "AnsiTextFile.h"
#include "BenchConfig.h"
#include "BenchReport.h"
#include "ConfigFile.h"
#include "HeapPages.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Milliseconds from creating the window to its shown state.
double startUp(const QString &folder, const QString &skinDir)
{
    writeBenchConfig(folder, {"Site 1", "Site 2"}, skinDir);
    QElapsedTimer t;
    t.start();
    auto form = std::make_unique<TForm1>();
    if (!QTest::qWaitFor([&] { return form->isVisible() && !form->st.StartupPhase; }, 10000))
        return -1;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program prepares it.
    platform::prepareHeap(platform::HeapReserve);
    QApplication app(argc, argv);
    BenchProgramFolder folder;
    const QString skin = QStringLiteral(QIV_SKINS_DIR "/Ozean");

    const int runs = 15;
    std::vector<double> withSkin, without, makeSkin;
    for (int r = 0; r < runs; ++r) {
        without.push_back(startUp(folder.path(), QStringLiteral("-")));
        withSkin.push_back(startUp(folder.path(), skin));
    }
    writeBenchConfig(folder.path(), {"Site 1", "Site 2"}, skin);
    auto form = std::make_unique<TForm1>();
    if (!QTest::qWaitFor([&] { return !form->st.StartupPhase; }, 10000))
        return 1;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        form->MakeSkin();
        makeSkin.push_back(t.nsecsElapsed() / 1e6);
    }
    if (form->st.SkinDir != skin || !folder.boxes.asked().isEmpty())
        std::printf("unexpected: the skin did not load completely\n");
    report("MakeSkin (delivered skin, 24 pictures)", makeSkin);
    report("start-up to the shown window, no skin", without);
    report("start-up to the shown window, with skin", withSkin);
    return 0;
}
