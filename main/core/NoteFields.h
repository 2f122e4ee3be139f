#pragma once
// The 52 note fields of a site (headings de1..de28, text fields Rich1..Rich24), the page that
// holds each of them and the fixed order in which the search visits them.

#include <QString>
#include <QStringList>

namespace notefields {

inline constexpr int FieldCount = 52;

// SearchOrder: position 1..52 to field name and to the page (tab index 0..5) of that field.
QString searchOrderField(int position);
int searchOrderPage(int position);

// Position of the field in SearchOrder, 0 for a name that is no note field.
int searchOrderPosition(const QString &field);

// Page (tab index 0..5) of a note field, -1 for any other name.
int pageOfField(const QString &field);

// The fields of a page (tab index 0..5) in SearchOrder: the title heading comes first.
QStringList fieldsOfPage(int page);
// The title heading of a page ("de" + n) and its first text field ("Rich" + n), the target of
// files dropped beside the text fields.
QString titleHeadingOfPage(int page);
QString firstTextFieldOfPage(int page);

// Whether the big-fields design leaves a field in sight: each page's title heading and its
// first text field, which covers the rest of the page. In the standard design every field is.
bool shownInBigFields(const QString &field);

} // namespace notefields
