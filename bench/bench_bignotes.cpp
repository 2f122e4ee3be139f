// Big notes as a user meets them: the start of QIV to a quiet program with a very long line, a
// site of 120,000 lines, a field of 1,000,000 lines and an empty site; the Load of the
// 1,000,000 lines and select all, Delete and Undo of them; keystrokes in the long line and in a
// field of 5,000 lines. The start of the
// built program beside a bare Qt window is timed by bench_startup.sh.
#include "Form1.h"
#include "AnsiTextFile.h"
#include "BenchConfig.h"
#include "BenchReport.h"
#include "BenchSites.h"
#include "HeapPages.h"
#include "NoteField.h"
#include "SiteFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <ctime>
#include <functional>
#include <memory>

namespace {

double cpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs the event loop until the program has done nothing for 300 ms, and gives the time of the
// end of its last busy moment.
double quietAt(const QElapsedTimer &since)
{
    double lastBusy = since.nsecsElapsed() / 1e6;
    for (;;) {
        const double before = cpuMs();
        QTest::qWait(5);
        const double now = since.nsecsElapsed() / 1e6;
        if (cpuMs() - before > 1.0)
            lastBusy = now;
        else if (now - lastBusy > 300)
            return lastBusy;
    }
}

QStringList linesOf(int count, int k) { return numberedLines(count, k, 7); }

QString longLine(qsizetype size)
{
    QString line(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        line[i] = QChar(char16_t(u'a' + (i * 7) % 26));
    return line;
}

struct Started {
    std::unique_ptr<TForm1> form;
    double shown = 0;
    double quiet = 0;
};

Started startQiv(const BenchProgramFolder &folder, const QStringList &site)
{
    platform::writeAnsiLines(folder.path() + QStringLiteral("/01 Site.QIV"), site);
    Started s;
    QElapsedTimer t;
    t.start();
    s.form = std::make_unique<TForm1>();
    if (!QTest::qWaitFor([&] { return s.form->isVisible() && !s.form->st.StartupPhase; }, 60000))
        std::exit(1);
    s.shown = t.nsecsElapsed() / 1e6;
    s.quiet = quietAt(t);
    return s;
}

// From a key press in the field until its repaint is done.
std::vector<double> keystrokes(controls::NoteField *field, int position, int count)
{
    field->setFocus();
    field->setSelection(position, 0);
    field->ensureCursorVisible();
    QTest::qWait(50);
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(field, Qt::Key_X);
        field->viewport()->repaint();
        QCoreApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return ms;
}

// One key in the field, from its press until its repaint is done.
double timedKey(controls::NoteField *field, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QElapsedTimer t;
    t.start();
    QTest::keyClick(field, key, modifiers);
    field->viewport()->repaint();
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

void ratio(const char *what, double a, double b)
{
    std::printf("%-44s %.2f\n", what, a / b);
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program prepares it.
    platform::prepareHeap(platform::HeapReserve);
    // "--write-site KIND FILE" only writes the site file of a case (empty, big or long), for
    // the start-up benchmark that runs the built program.
    if (argc == 4 && QByteArray(argv[1]) == "--write-site") {
        QCoreApplication core(argc, argv);
        const QByteArray kind(argv[2]);
        const QStringList site = kind == "big"    ? siteWith([](int k) { return linesOf(5000, k); })
                               : kind == "long"   ? siteWith([](int k) { return k == 0 ? QStringList{longLine(1000000)} : QStringList(); })
                                                  : siteWith([](int) { return QStringList(); });
        return platform::writeAnsiLines(QString::fromLocal8Bit(argv[3]), site) ? 0 : 1;
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    // A second argument names the one case to run: empty, big, long or million.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto runs_case = [&](const char *name) { return only.isEmpty() || only == QLatin1String(name); };
    BenchProgramFolder folder;
    writeBenchConfig(folder.path(), {"Big", "Two"});

    std::vector<double> tenthLoad, emptyShown, emptyQuiet, bigQuiet, bigShown, longShown, longQuiet, millionQuiet,
        millionLoad, millionSelectAll, millionDelete, millionUndo, keyLong, keyLongMiddle, keyLongUnwrapped, keyField;
    const QStringList empty = siteWith([](int) { return QStringList(); });
    const QStringList big = siteWith([](int k) { return linesOf(5000, k); });
    const QStringList longSite = siteWith([](int k) { return k == 0 ? QStringList{longLine(1000000)} : QStringList(); });
    const QStringList million = siteWith([](int k) { return k == 0 ? linesOf(1000000, k) : QStringList(); });
    const QStringList tenth = siteWith([](int k) { return k == 0 ? linesOf(100000, k) : QStringList(); });
    for (int r = 0; r < runs; ++r) {
        if (runs_case("empty")) {
            Started s = startQiv(folder, empty);
            emptyShown.push_back(s.shown);
            emptyQuiet.push_back(s.quiet);
        }
        if (runs_case("big")) {
            Started s = startQiv(folder, big);
            bigShown.push_back(s.shown);
            bigQuiet.push_back(s.quiet);
            const auto keys = keystrokes(s.form->Rich(1), 2000, 10);
            keyField.insert(keyField.end(), keys.begin(), keys.end());
        }
        if (runs_case("long")) {
            Started s = startQiv(folder, longSite);
            longShown.push_back(s.shown);
            longQuiet.push_back(s.quiet);
            for (int at : {0, 500000}) {
                const auto keys = keystrokes(s.form->Rich(1), at, 5);
                (at ? keyLongMiddle : keyLong).insert((at ? keyLongMiddle : keyLong).end(), keys.begin(), keys.end());
            }
            // The same line without word wrap: one row, far wider than the field.
            s.form->Rich(1)->setWordWrap(false);
            const auto keys = keystrokes(s.form->Rich(1), 500000, 5);
            keyLongUnwrapped.insert(keyLongUnwrapped.end(), keys.begin(), keys.end());
        }
        if (runs_case("million")) {
            Started s = startQiv(folder, million);
            millionQuiet.push_back(s.quiet);
            QElapsedTimer t;
            t.start();
            s.form->Load(s.form.get());
            millionLoad.push_back(t.nsecsElapsed() / 1e6);
            // Select all, Delete and Undo of the whole field.
            controls::NoteField *field = s.form->Rich(1);
            field->setFocus();
            QTest::qWait(50);
            millionSelectAll.push_back(timedKey(field, Qt::Key_A, Qt::ControlModifier));
            millionDelete.push_back(timedKey(field, Qt::Key_Delete));
            millionUndo.push_back(timedKey(field, Qt::Key_Z, Qt::ControlModifier));
        }
        if (runs_case("million")) {
            Started s = startQiv(folder, tenth);
            QElapsedTimer t;
            t.start();
            s.form->Load(s.form.get());
            tenthLoad.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    report("empty site: window shown", emptyShown);
    report("empty site: quiet", emptyQuiet);
    report("120,000 lines: window shown", bigShown);
    report("120,000 lines: quiet", bigQuiet);
    report("1,000,000-character line: window shown", longShown);
    report("1,000,000-character line: quiet", longQuiet);
    report("1,000,000 lines in one field: quiet", millionQuiet);
    report("1,000,000 lines in one field: Load", millionLoad);
    report("100,000 lines in one field: Load", tenthLoad);
    report("1,000,000 lines in one field: select all", millionSelectAll);
    report("1,000,000 lines in one field: Delete", millionDelete);
    report("1,000,000 lines in one field: Undo", millionUndo);
    report("keystroke in a 5,000-line field", keyField);
    report("keystroke at the start of the long line", keyLong);
    report("keystroke in the middle of the long line", keyLongMiddle);
    report("the same without word wrap", keyLongUnwrapped);
    ratio("long line quiet / 120,000 lines quiet", median(longQuiet), median(bigQuiet));
    ratio("Load of 1,000,000 lines / of 100,000 lines", median(millionLoad), median(tenthLoad));
    return 0;
}
