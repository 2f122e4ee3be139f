// The model test for longer, with new seeds: runs seed after seed until the time is up, and
// on the first failure prints the seed, the shortest list of actions that still fails and a
// row to paste into the replays of tst_notefield_model (or tst_notefield_window).
//   QIV_MODEL_SECONDS  how long (600)
//   QIV_MODEL_SEED     the first seed (taken from the clock)
//   QIV_MODEL_ACTIONS  actions a seed (400)
//   QIV_MODEL_SETUP    one setup for every seed ("start=case1 wrap=1"); else each seed picks one
#include "WindowField.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>

using namespace notemodel;

namespace {

// The setups that a seed picks from: every start, both wrap states, the limits, the window.
RunSetup setupOf(quint64 seed)
{
    static const char *setups[] = {
        "start=empty wrap=0",
        "start=empty wrap=1",
        "start=short200 wrap=0",
        "start=short200 wrap=1",
        "start=codepage wrap=0",
        "start=codepage wrap=1",
        "start=pieces wrap=0",
        "start=pieces wrap=1",
        "start=case1 wrap=0",
        "start=case1 wrap=1",
        "start=letters25k wrap=0",
        "start=letters25k wrap=1",
        "start=huge wrap=0",
        "start=huge wrap=1",
        "start=rich6 wrap=1",
        "start=bidi wrap=0",
        "start=bidi wrap=1",
        "start=short200 wrap=0 max=+40",
        "start=heading wrap=0 max=30",
        "start=heading wrap=0 returns=0",
        "start=short200 wrap=0 window=Rich1",
        "start=short200 wrap=1 window=Rich1",
        "start=case1 wrap=1 window=Rich1",
        "start=huge wrap=0 window=Rich6",
        "start=heading window=de2",
    };
    RunSetup setup;
    RunSetup::parse(QString::fromLatin1(setups[seed % (sizeof setups / sizeof *setups)]), &setup);
    return setup;
}

quint64 fromEnvironment(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

void say(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const quint64 seconds = fromEnvironment("QIV_MODEL_SECONDS", 600);
    const quint64 first = fromEnvironment("QIV_MODEL_SEED", quint64(QDateTime::currentMSecsSinceEpoch()) % 1000000000);
    const int count = int(fromEnvironment("QIV_MODEL_ACTIONS", 400));
    RunSetup fixed;
    const bool oneSetup = !qEnvironmentVariableIsEmpty("QIV_MODEL_SETUP");
    if (oneSetup && !RunSetup::parse(qEnvironmentVariable("QIV_MODEL_SETUP"), &fixed)) {
        say(QStringLiteral("QIV_MODEL_SETUP cannot be read"));
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    quint64 seed = first;
    qint64 actions = 0;
    for (; quint64(clock.elapsed()) < seconds * 1000; ++seed) {
        const RunSetup setup = oneSetup ? fixed : setupOf(seed);
        const SessionOpener open = setup.window.isEmpty() ? openLoneField : openWindowField;
        QList<Action> done;
        RunFailure failure;
        {
            const std::unique_ptr<ModelSession> session = open(setup);
            failure = runSeed(session->run(), seed, setup, count, &done);
        }
        actions += done.size();
        if (!failure.failed())
            continue;
        say(QStringLiteral("FAIL seed %1 (%2): %3").arg(seed).arg(setup.toString(), failure.message));
        say(QStringLiteral("shortening %1 actions ...").arg(done.size()));
        const QList<Action> shortest = shrink(open, setup, done, &failure);
        say(QStringLiteral("shortest: %1 actions: %2").arg(shortest.size()).arg(scriptOf(shortest)));
        say(QStringLiteral("which fails with: %1").arg(failure.failed() ? failure.message : QStringLiteral("(nothing: not reproducible)")));
        say(QStringLiteral("as a replay of %1:").arg(setup.window.isEmpty() ? "tst_notefield_model" : "tst_notefield_window"));
        say(QStringLiteral("    QTest::newRow(\"seed %1\") << QStringLiteral(\"%2\")\n        << QStringLiteral(\"%3\");")
                .arg(seed)
                .arg(setup.toString(), scriptOf(shortest)));
        say(QStringLiteral("seeds %1 to %2, %3 actions, %4 s").arg(first).arg(seed).arg(actions).arg(clock.elapsed() / 1000));
        return 1;
    }
    say(QStringLiteral("passed: seeds %1 to %2, %3 actions, %4 s").arg(first).arg(seed - 1).arg(actions).arg(clock.elapsed() / 1000));
    return 0;
}
