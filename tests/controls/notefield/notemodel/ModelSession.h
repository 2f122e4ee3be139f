#pragma once
// A field with its model run, ready for actions: alone, or inside the main window (which the
// window tests open through their own session).

#include "ActionGenerator.h"
#include "FieldRun.h"

#include <memory>

namespace notemodel {

class ModelSession {
public:
    virtual ~ModelSession() = default;
    virtual FieldRun &run() = 0;
    virtual controls::NoteField *field() = 0;
};

// The field alone, sized like a text field of the window, loaded with the setup's start.
std::unique_ptr<ModelSession> openLoneField(const RunSetup &setup);

using SessionOpener = std::unique_ptr<ModelSession> (*)(const RunSetup &setup);

// Runs count actions chosen from the seed; done receives them, the failing one last.
RunFailure runSeed(FieldRun &run, quint64 seed, const RunSetup &setup, int count, QList<Action> *done);

// Opens a session and replays a script on it.
RunFailure replay(SessionOpener open, const RunSetup &setup, const QList<Action> &actions);

// The report of a failure: its message, the setup and the actions up to the failing one.
QString failureReport(const RunSetup &setup, const QList<Action> &actions, const RunFailure &failure);

// For the tests' tables: a seed's actions or a script replayed on a fresh session; the
// report of a failure, or an empty text. The sanitised build runs an eighth of a seed's
// actions, being several times slower.
QString seedFailure(SessionOpener open, const QString &setup, quint64 seed, int count);
QString replayFailure(SessionOpener open, const QString &setup, const QString &script);

// The tests' tables: a seed row (setup, seed, count) named by its setup and seed, and a
// replay row (setup, script); running the current row fails the test with the report.
void addSeedColumns();
void seedRow(const QString &setup, quint64 seed, int count);
void runSeedRow(SessionOpener open);
void addReplayColumns();
void runReplayRow(SessionOpener open);

// The shortest list of actions that still fails the same way (the same kind of action, the
// same thing differing), found by leaving actions out and shortening repeats, and the failure
// it gives.
QList<Action> shrink(SessionOpener open, const RunSetup &setup, QList<Action> actions, RunFailure *failure);

} // namespace notemodel
