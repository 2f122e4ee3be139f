#pragma once
// Random user actions, chosen by weight from a seed, with places biased towards where the
// field's internals change: line starts and ends, the middle of a line break, and the
// columns around multiples of 10,000.

#include "FieldActions.h"
#include "FieldRun.h"
#include "NoteModel.h"

namespace notemodel {

// A small generator of our own, so that a seed gives the same actions everywhere.
class Random {
public:
    explicit Random(quint64 seed) : m_state(seed) {}
    quint64 next();
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }

private:
    quint64 m_state;
};

class ActionGenerator {
public:
    ActionGenerator(quint64 seed, const RunSetup &setup) : m_random(seed), m_setup(setup) {}
    Action next(const NoteModel &model);

private:
    int place(const NoteModel &model);
    int repeat();
    QString typedText(int length);
    QString clipboardText();

    Random m_random;
    RunSetup m_setup;
};

} // namespace notemodel
