/*
 * Holds the fixed places of the note fields on the six pages: heading fields with the longest text
 * each takes, text fields, and thin strips along the text fields' upper and left edges. Each list
 * is built once, on its first call, and handed out by reference for the rest of the program. The
 * strip list is partly derived from the text list. The lookups map a page to its first text field
 * or title heading, and a field number back to its page.
 */
#include "FieldLayout.h"

namespace fieldlayout {

namespace {
// Width of the title heading that opens each page; at x 5 it covers pixels 5 to 964.
constexpr int TitleWidth = 960;
}

const QList<FieldPlace> &headings()
{
    // Each entry is number, page counted from 0, rectangle as x, y, width, height, and the longest
    // text the heading takes. Numbers rise with the page, so the first heading of each page is its
    // full-width title.
    static const QList<FieldPlace> list = {
        // page 1
        {1, 0, {5, 8, TitleWidth, 44}, 80},
        {2, 0, {5, 65, 305, 33}, 30},
        {3, 0, {333, 65, 305, 33}, 30},
        {4, 0, {663, 65, 305, 33}, 30},
        {5, 0, {5, 357, 470, 33}, 45},
        {6, 0, {493, 357, 470, 33}, 45},
        // page 2
        {7, 1, {5, 8, TitleWidth, 44}, 80},
        // page 3
        {8, 2, {5, 8, TitleWidth, 44}, 80},
        {9, 2, {50, 65, 250, 37}, 25},
        {10, 2, {417, 65, 250, 37}, 25},
        {11, 2, {50, 404, 250, 37}, 25},
        {12, 2, {417, 404, 250, 37}, 25},
        {13, 2, {740, 65, 200, 37}, 15},
        // page 4
        {14, 3, {5, 8, TitleWidth, 44}, 80},
        {15, 3, {5, 65, 380, 37}, 40},
        {16, 3, {410, 65, 555, 37}, 60},
        {17, 3, {410, 288, 555, 37}, 60},
        {18, 3, {5, 504, 380, 37}, 40},
        {19, 3, {410, 504, 555, 37}, 60},
        // page 5
        {20, 4, {5, 8, TitleWidth, 44}, 80},
        {21, 4, {5, 65, 475, 39}, 45},
        {22, 4, {505, 65, 460, 39}, 40},
        {23, 4, {5, 309, 475, 39}, 45},
        {24, 4, {5, 518, 475, 39}, 45},
        {25, 4, {505, 309, 460, 39}, 40},
        // page 6
        {26, 5, {5, 8, TitleWidth, 44}, 80},
        {27, 5, {5, 380, 355, 37}, 35},
        {28, 5, {390, 380, 575, 37}, 60},
    };
    return list;
}

const QList<FieldPlace> &texts()
{
    // Text fields take no length limit, so the last value is 0 throughout.
    static const QList<FieldPlace> list = {
        {1, 0, {5, 100, 300, 243}, 0},
        {2, 0, {334, 100, 300, 243}, 0},
        {3, 0, {663, 100, 300, 243}, 0},
        {4, 0, {5, 395, 470, 325}, 0},
        {5, 0, {493, 395, 470, 325}, 0},
        {6, 1, {5, 75, 960, 644}, 0},
        {7, 2, {5, 110, 335, 271}, 0},
        {8, 2, {372, 110, 335, 271}, 0},
        {9, 2, {5, 449, 335, 271}, 0},
        {10, 2, {372, 449, 335, 271}, 0},
        {11, 2, {740, 110, 225, 610}, 0},
        {12, 3, {5, 110, 380, 386}, 0},
        {13, 3, {410, 110, 555, 163}, 0},
        {14, 3, {410, 334, 555, 163}, 0},
        {15, 3, {5, 549, 380, 171}, 0},
        {16, 3, {410, 549, 555, 171}, 0},
        {17, 4, {5, 110, 475, 181}, 0},
        {18, 4, {505, 110, 460, 181}, 0},
        {19, 4, {5, 354, 475, 151}, 0},
        {20, 4, {5, 563, 475, 157}, 0},
        {21, 4, {505, 354, 460, 366}, 0},
        {22, 5, {5, 56, 960, 295}, 0},
        {23, 5, {5, 426, 355, 295}, 0},
        {24, 5, {390, 426, 575, 295}, 0},
    };
    return list;
}

const QList<Strip> &strips()
{
    // Built by a lambda on the first call; it reads texts(), whose list is then built first if it
    // does not exist yet.
    static const QList<Strip> list = [] {
        QList<Strip> out = {
            {3, 0, {306, 102, 3, 245}},  {4, 0, {5, 345, 304, 3}},   {15, 0, {1, 99, 3, 251}},
            {22, 0, {1, 96, 310, 4}},    {19, 0, {329, 99, 3, 251}}, {23, 0, {329, 96, 311, 4}},
            {17, 1, {3, 71, 965, 4}},    {8, 0, {796, 561, 3, 160}}, {10, 0, {797, 561, 169, 3}},
        };
        // The other strips shade the left and upper edges of the remaining text fields.
        const int free[] = {1, 2, 5, 6, 7, 9, 11, 12, 13, 14, 16, 18, 20, 21, 24, 25, 26, 27, 28, 29, 30,
                            31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
        int next = 0;
        for (const FieldPlace &f : texts()) {
            // Texts 1, 2 and 6 get no derived strips: the fixed entries above already lie along
            // their edges, for example strips 15 and 22 left of and above text 1 at x 5, y 100.
            if (f.number <= 2 || f.number == 6)
                continue;
            const QRect r = f.rect;
            // The left strip sits 4 pixels left of the field and overhangs it by 1 pixel above and
            // below. For text 3 at {663, 100, 300, 243} this gives {659, 99, 3, 245}, and the
            // upper strip below gives {659, 96, 306, 3}.
            out.append({free[next++], f.page, {r.left() - 4, r.top() - 1, 3, r.height() + 2}});
            // Numbers come from free in turn. With 41 numbers and 21 fields, the last field, text
            // 24, gets only its left strip.
            if (next < int(std::size(free)))
                out.append({free[next++], f.page, {r.left() - 4, r.top() - 4, r.width() + 6, 3}});
            // Stops once every free number is used, so no number is taken twice.
            if (next >= int(std::size(free)))
                break;
        }
        return out;
    }();
    return list;
}

int firstTextFieldOfPage(int page)
{
    // The lowest text number on each page, as in texts(). A page outside 0 to 5 falls back to page
    // 0's field 1.
    static const int first[] = {1, 6, 7, 12, 17, 22};
    return page >= 0 && page < 6 ? first[page] : 1;
}

int titleHeadingOfPage(int page)
{
    // The full-width title heading of each page. A page outside 0 to 5 falls back to heading 1.
    static const int title[] = {1, 7, 8, 14, 20, 26};
    return page >= 0 && page < 6 ? title[page] : 1;
}

int pageOfText(int n)
{
    // Linear search over the list; -1 when no field has that number.
    for (const FieldPlace &f : texts()) {
        if (f.number == n)
            return f.page;
    }
    return -1;
}

int pageOfHeading(int n)
{
    for (const FieldPlace &f : headings()) {
        if (f.number == n)
            return f.page;
    }
    return -1;
}

} // namespace fieldlayout
