/*
 * Drives model-based tests of a note field, where a session owns a field together with the
 * FieldRun that checks it against the model. runSeed applies actions generated from a seed, each
 * chosen from the current model state, then undoes everything. seedFailure and replayFailure parse
 * a setup, run it on a fresh session from the opener and turn any failure into a report; the QTest
 * helpers feed them table rows and fail the current row. shrink replays smaller action lists on
 * fresh sessions, keeping only those whose failure has the same failureKind.
 */
#include "ModelSession.h"

#include "StartFields.h"

#include <QRegularExpression>
#include <QTest>

namespace notemodel {

namespace {

// What kind of failure a message tells, so that shortening keeps to the same one: the kind
// of action that failed and what differed, without the numbers.
QString failureKind(const QString &message)
{
    // Matches the "action N (token): " prefix, capturing the token's letters and what follows up
    // to a '*' or a second ':'.
    static const QRegularExpression action(QStringLiteral("^action \\d+ \\(([a-z]+:?[^*:]*)[^)]*\\): "));
    // Step prefixes inside a message; the loop below strips them one after another, however many
    // there are.
    static const QRegularExpression steps(QStringLiteral("^(press \\d+: |typing U\\+[0-9a-f]+: |Ctrl\\+Z: )"));
    QString rest = message;
    QString kind;
    if (const QRegularExpressionMatch m = action.match(rest); m.hasMatch()) {
        kind = m.captured(1);
        // For these kinds the part after the colon is the case's own text, so only the name before
        // it is kept; e.g. "action 3 (t:abc): press 2: caret 5 differs" gives "t caret # differs".
        if (kind.startsWith(QLatin1String("t:")) || kind.startsWith(QLatin1String("ta:"))
            || kind.startsWith(QLatin1String("set:")) || kind.startsWith(QLatin1String("find:"))
            || kind.startsWith(QLatin1String("clip:")) || kind.startsWith(QLatin1String("dnd"))
            || kind.startsWith(QLatin1String("ime:")))
            kind = kind.section(QLatin1Char(':'), 0, 0);
        rest = rest.mid(m.capturedLength());
    } else if (rest.startsWith(QLatin1String("undoing everything: "))) {
        kind = QStringLiteral("undo all");
        // 20 is the length of the "undoing everything: " prefix.
        rest = rest.mid(20);
    }
    for (QRegularExpressionMatch m = steps.match(rest); m.hasMatch(); m = steps.match(rest))
        rest = rest.mid(m.capturedLength());
    // What differed, without the texts and numbers of this one case.
    QString what = rest.left(rest.indexOf(QRegularExpression(QStringLiteral("[:\"(]")))).left(60);
    // Digits become '#' so that cases differing only in numbers compare equal.
    what.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("#"));
    return kind + QLatin1Char(' ') + what;
}

// A session with the field alone, plus a second field placed beside it for drags.
class LoneField : public ModelSession {
public:
    // m_run is declared after both fields, so it is built with them already constructed and
    // destroyed before them.
    explicit LoneField(const RunSetup &setup) : m_run(&m_field, setup)
    {
        // About the size of a text field of the window, with its scroll bar.
        m_field.resize(476, 332);
        // With the bar always shown, the width left for wrapping does not change as the text grows
        // or shrinks.
        m_field.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_field.setWordWrap(setup.wordWrap);
        m_field.setMaxLength(setup.maxLength);
        m_field.setWantReturns(setup.wantReturns);
        m_field.show();
        // A field that is never exposed only logs a warning; the run goes on.
        if (!QTest::qWaitForWindowExposed(&m_field))
            qWarning("the field was not shown");
        m_field.activateWindow();
        const QStringList lines = startLines(setup.start);
        m_field.setLines(lines);
        // Another field beside it, that drags go to and come from.
        m_other.resize(300, 200);
        // Placed 20 pixels right of the field, level with its top.
        m_other.move(m_field.geometry().right() + 20, m_field.y());
        m_other.show();
        m_run.setOtherField(&m_other);
        // The model starts from the same lines that the field was given, through fromLines, which
        // keeps an empty last line's break.
        m_run.begin(ModelText::fromLines(lines));
    }
    FieldRun &run() override { return m_run; }
    controls::NoteField *field() override { return &m_field; }

private:
    controls::NoteField m_field;
    controls::NoteField m_other;
    FieldRun m_run;
};

} // namespace

std::unique_ptr<ModelSession> openLoneField(const RunSetup &setup) { return std::make_unique<LoneField>(setup); }

// A failure in the loaded state reports index 0 with done still empty. Each action is appended to
// done before it is applied, so a failing action ends the list. A full pass reports undoAll's
// failure at index count, and success returns a default RunFailure. done must not be null.
RunFailure runSeed(FieldRun &run, quint64 seed, const RunSetup &setup, int count, QList<Action> *done)
{
    ActionGenerator generator(seed, setup);
    if (const QString problem = run.check(); !problem.isEmpty())
        return {0, QStringLiteral("as loaded: ") + problem};
    for (int i = 0; i < count; ++i) {
        const Action action = generator.next(run.model());
        *done << action;
        const QString problem = run.apply(action);
        if (!problem.isEmpty())
            return {i, QStringLiteral("action %1 (%2): %3").arg(i).arg(action.token().left(80), problem)};
    }
    if (const QString problem = run.undoAll(); !problem.isEmpty())
        return {count, QStringLiteral("undoing everything: ") + problem};
    return {};
}

RunFailure replay(SessionOpener open, const RunSetup &setup, const QList<Action> &actions)
{
    const std::unique_ptr<ModelSession> session = open(setup);
    return runActions(session->run(), actions);
}

// Only the actions up to and including failure.index are written out, and the script is capped at
// 4000 characters.
QString failureReport(const RunSetup &setup, const QList<Action> &actions, const RunFailure &failure)
{
    return QStringLiteral("%1\n  setup: %2\n  actions: %3")
        .arg(failure.message, setup.toString(), scriptOf(actions.mid(0, failure.index + 1)).left(4000));
}

QString seedFailure(SessionOpener open, const QString &setup, quint64 seed, int count)
{
#ifdef QIV_MODEL_FEWER_ACTIONS
    // With QIV_MODEL_FEWER_ACTIONS defined the count is divided by 8, e.g. 400 becomes 50.
    count /= 8;
#endif
    RunSetup s;
    if (!RunSetup::parse(setup, &s))
        return QStringLiteral("the setup cannot be read: ") + setup;
    const std::unique_ptr<ModelSession> session = open(s);
    QList<Action> done;
    const RunFailure failure = runSeed(session->run(), seed, s, count, &done);
    return failure.failed() ? failureReport(s, done, failure) : QString();
}

QString replayFailure(SessionOpener open, const QString &setup, const QString &script)
{
    RunSetup s;
    if (!RunSetup::parse(setup, &s))
        return QStringLiteral("the setup cannot be read: ") + setup;
    bool ok = false;
    const QList<Action> actions = actionsOf(script, &ok);
    if (!ok)
        return QStringLiteral("the script cannot be read: ") + script;
    const RunFailure failure = replay(open, s, actions);
    return failure.failed() ? failureReport(s, actions, failure) : QString();
}

void addSeedColumns()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
}

void seedRow(const QString &setup, quint64 seed, int count)
{
    // Rows are named from the setup and seed, e.g. "wrap seed 7".
    QTest::newRow(qPrintable(QStringLiteral("%1 seed %2").arg(setup).arg(seed))) << setup << seed << count;
}

// Reads the row through QFETCH, so the test's data function must have used addSeedColumns.
void runSeedRow(SessionOpener open)
{
    QFETCH(QString, setup);
    QFETCH(quint64, seed);
    QFETCH(int, count);
    const QString failure = seedFailure(open, setup, seed, count);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

void addReplayColumns()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("script");
}

void runReplayRow(SessionOpener open)
{
    QFETCH(QString, setup);
    QFETCH(QString, script);
    const QString failure = replayFailure(open, setup, script);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

// When the first replay passes, the actions come back unchanged and failure holds the passing
// result.
QList<Action> shrink(SessionOpener open, const RunSetup &setup, QList<Action> actions, RunFailure *failure)
{
    *failure = replay(open, setup, actions);
    if (!failure->failed())
        return actions;
    // Whatever follows the failing action plays no part.
    actions = actions.mid(0, qMin<qsizetype>(actions.size(), failure->index + 1));
    const QString kind = failureKind(failure->message);
    // Each candidate runs on a fresh session, and only a failure of the same kind counts.
    const auto stillFails = [&](const QList<Action> &candidate) {
        const RunFailure f = replay(open, setup, candidate);
        return f.failed() && failureKind(f.message) == kind;
    };
    // Tries removing chunks, halving the chunk size each round. A removal that still fails is
    // kept, and the same position is tried again; otherwise the position moves past the chunk.
    // E.g. with 10 actions the chunk sizes are 5, 2 and 1.
    for (qsizetype chunk = qMax<qsizetype>(1, actions.size() / 2); chunk >= 1; chunk /= 2) {
        for (qsizetype from = 0; from < actions.size();) {
            QList<Action> candidate = actions;
            candidate.remove(from, qMin(chunk, candidate.size() - from));
            if (stillFails(candidate))
                actions = candidate;
            else
                from += chunk;
        }
    }
    // The fewest presses of a repeated key that still fail.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // Binary search for the lowest repeat that still fails, e.g. repeat 8: try 4 (fails, high
        // 4), then 2 (passes, low 3), then 3.
        int low = 1;
        int high = actions.at(i).repeat;
        while (low < high) {
            QList<Action> candidate = actions;
            candidate[i].repeat = (low + high) / 2;
            if (stillFails(candidate)) {
                high = candidate.at(i).repeat;
                actions = candidate;
            } else {
                low = candidate.at(i).repeat + 1;
            }
        }
    }
    // The failure of what is left, for the report.
    *failure = replay(open, setup, actions);
    return actions;
}

} // namespace notemodel
