#pragma once
// The names that a screen reader reads for the note fields: where the field stands (its page,
// its place among the page's text fields, the heading over it) and the page's title, in German
// as the window speaks.

#include <QString>
#include <functional>

namespace fieldnames {

// The heading that stands over a text field, or an empty text where only the page's title
// does (a page with one text field) or the name is no text field.
QString headingOver(const QString &textField);

// The accessible name of a note field ("de" + n or "Rich" + n); headingText gives the text of a
// heading field, pageCaption the page's tab caption. Empty for any other name.
QString accessibleName(const QString &field, const std::function<QString(const QString &heading)> &headingText,
                       const QString &pageCaption);

} // namespace fieldnames
