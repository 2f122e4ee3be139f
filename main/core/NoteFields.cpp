/*
 * Maps the 52 note fields to 1-based search positions and to pages through one constant table,
 * SearchOrder, which is listed page by page. Every lookup scans that table: by index from position
 * to field or page, by linear search from field to position, and by filtering from page to fields.
 * The big-fields check combines pageOfField with the page's first entry and its first "Rich"
 * entry.
 */
#include "NoteFields.h"

#include <QRegularExpression>

namespace notefields {

namespace {

struct Entry {
    const char *field;
    int page;
};

// Page by page; within a page the title, then the rest in reading order.
constexpr Entry SearchOrder[FieldCount] = {
    {"de1", 0},   {"de2", 0},    {"Rich1", 0},  {"de3", 0},    {"Rich2", 0},  {"de4", 0},
    {"Rich3", 0}, {"de5", 0},    {"Rich4", 0},  {"de6", 0},    {"Rich5", 0},
    {"de7", 1},   {"Rich6", 1},
    {"de8", 2},   {"de9", 2},    {"Rich7", 2},  {"de10", 2},   {"Rich8", 2},  {"de11", 2},
    {"Rich9", 2}, {"de12", 2},   {"Rich10", 2}, {"de13", 2},   {"Rich11", 2},
    {"de14", 3},  {"de15", 3},   {"Rich12", 3}, {"de16", 3},   {"Rich13", 3}, {"de17", 3},
    {"Rich14", 3}, {"de18", 3},  {"Rich15", 3}, {"de19", 3},   {"Rich16", 3},
    {"de20", 4},  {"de21", 4},   {"Rich17", 4}, {"de22", 4},   {"Rich18", 4}, {"de23", 4},
    {"Rich19", 4}, {"de24", 4},  {"Rich20", 4}, {"de25", 4},   {"Rich21", 4},
    {"de26", 5},  {"Rich22", 5}, {"de27", 5},   {"Rich23", 5}, {"de28", 5},   {"Rich24", 5},
};

// Positions are 1-based, so 0 and anything above FieldCount fall outside; callers then get an
// empty text or -1.
bool inRange(int position) { return position >= 1 && position <= FieldCount; }

} // namespace

QString searchOrderField(int position)
{
    return inRange(position) ? QLatin1String(SearchOrder[position - 1].field) : QString();
}

int searchOrderPage(int position)
{
    return inRange(position) ? SearchOrder[position - 1].page : -1;
}

int searchOrderPosition(const QString &field)
{
    for (int i = 0; i < FieldCount; ++i) {
        if (field == QLatin1String(SearchOrder[i].field))
            return i + 1;
    }
    // 0 is out of range for searchOrderPage, so pageOfField turns an unknown name into -1.
    return 0;
}

int pageOfField(const QString &field)
{
    return searchOrderPage(searchOrderPosition(field));
}

QStringList fieldsOfPage(int page)
{
    QStringList fields;
    for (const Entry &entry : SearchOrder) {
        if (entry.page == page)
            fields << QLatin1String(entry.field);
    }
    return fields;
}

// A page with no entries, such as -1 or 6, gives an empty text.
QString titleHeadingOfPage(int page) { return fieldsOfPage(page).value(0); }

QString firstTextFieldOfPage(int page)
{
    const QStringList texts = fieldsOfPage(page).filter(QRegularExpression(QStringLiteral("^Rich")));
    return texts.value(0);
}

bool shownInBigFields(const QString &field)
{
    const int page = pageOfField(field);
    // Page 1 holds only de7 and Rich6, so both stay shown; on page 0, de1 and Rich1 are shown but
    // de2 is not.
    return page >= 0 && (field == titleHeadingOfPage(page) || field == firstTextFieldOfPage(page));
}

} // namespace notefields
