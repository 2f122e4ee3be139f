/*
 * Gives the note field that lies in a given direction from another note field. Each design has a
 * fixed table of rows that name a field and its four targets; neighbour picks the table and lookUp
 * scans it. In the standard table a page's title heading leads only down. Links are not always
 * mutual: de17 leads left to Rich12, whose right leads to Rich13.
 */
#include "FieldNeighbours.h"

namespace fieldneighbours {

namespace {

// A page's rows sit together in each table. A field with no row in a table has no neighbours in
// that design.
struct Row {
    const char *field;
    const char *up;
    const char *down;
    const char *left;
    const char *right;
};

// nullptr: no target.
constexpr Row StandardTable[] = {
    // page 0
    {"de1", nullptr, "de3", nullptr, nullptr},
    {"de2", "de1", "Rich1", nullptr, "de3"},
    {"de3", "de1", "Rich2", "de2", "de4"},
    {"de4", "de1", "Rich3", "de3", nullptr},
    {"Rich1", "de2", "de5", nullptr, "Rich2"},
    {"Rich2", "de3", "de6", "Rich1", "Rich3"},
    {"Rich3", "de4", "de6", "Rich2", nullptr},
    {"de5", "Rich1", "Rich4", nullptr, "de6"},
    {"de6", "Rich3", "Rich5", "de5", nullptr},
    {"Rich4", "de5", nullptr, nullptr, "Rich5"},
    {"Rich5", "de6", nullptr, "Rich4", nullptr},
    // page 1
    {"de7", nullptr, "Rich6", nullptr, nullptr},
    {"Rich6", "de7", nullptr, nullptr, nullptr},
    // page 2
    {"de8", nullptr, "de10", nullptr, nullptr},
    {"de9", "de8", "Rich7", nullptr, "de10"},
    {"de10", "de8", "Rich8", "de9", "de13"},
    {"de13", "de8", "Rich11", "de10", nullptr},
    {"Rich7", "de9", "de11", nullptr, "Rich8"},
    {"Rich8", "de10", "de12", "Rich7", "Rich11"},
    {"Rich11", "de13", nullptr, "Rich8", nullptr},
    {"de11", "Rich7", "Rich9", nullptr, "de12"},
    {"de12", "Rich8", "Rich10", "de11", "Rich11"},
    {"Rich9", "de11", nullptr, nullptr, "Rich10"},
    {"Rich10", "de12", nullptr, "Rich9", "Rich11"},
    // page 3
    {"de14", nullptr, "de16", nullptr, nullptr},
    {"de15", "de14", "Rich12", nullptr, "de16"},
    {"de16", "de14", "Rich13", "de15", nullptr},
    {"Rich12", "de15", "de18", nullptr, "Rich13"},
    {"Rich13", "de16", "de17", "Rich12", nullptr},
    {"de17", "Rich13", "Rich14", "Rich12", nullptr},
    {"Rich14", "de17", "de19", "Rich12", nullptr},
    {"de18", "Rich12", "Rich15", nullptr, "de19"},
    {"de19", "Rich14", "Rich16", "de18", nullptr},
    {"Rich15", "de18", nullptr, nullptr, "Rich16"},
    {"Rich16", "de19", nullptr, "Rich15", nullptr},
    // page 4
    {"de20", nullptr, "de21", nullptr, nullptr},
    {"de21", "de20", "Rich17", nullptr, "de22"},
    {"de22", "de20", "Rich18", "de21", nullptr},
    {"Rich17", "de21", "de23", nullptr, "Rich18"},
    {"Rich18", "de22", "de25", "Rich17", nullptr},
    {"de23", "Rich17", "Rich19", nullptr, "de25"},
    {"de25", "Rich18", "Rich21", "de23", nullptr},
    {"Rich19", "de23", "de24", nullptr, "Rich21"},
    {"Rich21", "de25", nullptr, "Rich19", nullptr},
    {"de24", "Rich19", "Rich20", nullptr, "Rich21"},
    {"Rich20", "de24", nullptr, nullptr, "Rich21"},
    // page 5
    {"de26", nullptr, "Rich22", nullptr, nullptr},
    {"Rich22", "de26", "de27", nullptr, nullptr},
    {"de27", "Rich22", "Rich23", nullptr, "de28"},
    {"de28", "Rich22", "Rich24", "de27", nullptr},
    {"Rich23", "de27", nullptr, nullptr, "Rich24"},
    {"Rich24", "de28", nullptr, "Rich23", nullptr},
};

// Only the title heading and the first text field of each page are linked, down and up.
constexpr Row BigFieldsTable[] = {
    {"de1", nullptr, "Rich1", nullptr, nullptr},   {"Rich1", "de1", nullptr, nullptr, nullptr},
    {"de7", nullptr, "Rich6", nullptr, nullptr},   {"Rich6", "de7", nullptr, nullptr, nullptr},
    {"de8", nullptr, "Rich7", nullptr, nullptr},   {"Rich7", "de8", nullptr, nullptr, nullptr},
    {"de14", nullptr, "Rich12", nullptr, nullptr}, {"Rich12", "de14", nullptr, nullptr, nullptr},
    {"de20", nullptr, "Rich17", nullptr, nullptr}, {"Rich17", "de20", nullptr, nullptr, nullptr},
    {"de26", nullptr, "Rich22", nullptr, nullptr}, {"Rich22", "de26", nullptr, nullptr, nullptr},
};

// The final return is reached only for a value outside the four named directions.
const char *target(const Row &row, Direction direction)
{
    switch (direction) {
    case Direction::Up: return row.up;
    case Direction::Down: return row.down;
    case Direction::Left: return row.left;
    case Direction::Right: return row.right;
    }
    return nullptr;
}

// Scans the rows in order and stops at the first whose name equals field exactly, case included.
// An unknown field and a missing target both give an empty text, so callers cannot tell them
// apart. The array size as a template parameter lets one function serve both tables.
template <std::size_t N>
QString lookUp(const Row (&table)[N], const QString &field, Direction direction)
{
    for (const Row &row : table) {
        if (field == QLatin1String(row.field)) {
            const char *to = target(row, direction);
            return to ? QString::fromLatin1(to) : QString();
        }
    }
    return QString();
}

} // namespace

// Any design other than Standard uses the big-fields table. For example, de1 Down gives "de3" in
// the standard design but "Rich1" with big fields, and de2 Down gives "Rich1" in the standard
// design but an empty text with big fields.
QString neighbour(Design design, const QString &field, Direction direction)
{
    return design == Design::Standard ? lookUp(StandardTable, field, direction)
                                      : lookUp(BigFieldsTable, field, direction);
}

} // namespace fieldneighbours
