#include "FieldNames.h"

#include "NoteFields.h"
#include "SiteFile.h"

#include <QStringList>

namespace fieldnames {

namespace {

bool isTextField(const QString &field) { return field.startsWith(QLatin1String("Rich")); }

// A caption or heading that says nothing is left out of a name.
QString meaningful(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed == sitefile::unnamedPage().trimmed() ? QString() : trimmed;
}

} // namespace

QString headingOver(const QString &textField)
{
    const int page = notefields::pageOfField(textField);
    if (page < 0 || !isTextField(textField))
        return {};
    // In reading order each heading but the title comes right before the field under it.
    const QStringList fields = notefields::fieldsOfPage(page);
    const qsizetype at = fields.indexOf(textField);
    const QString before = fields.value(at - 1);
    return at > 1 && !isTextField(before) ? before : QString();
}

QString accessibleName(const QString &field, const std::function<QString(const QString &heading)> &headingText,
                       const QString &pageCaption)
{
    const int page = notefields::pageOfField(field);
    if (page < 0)
        return {};
    const QString title = notefields::titleHeadingOfPage(page);
    const QString pageNumber = QStringLiteral("Seite %1").arg(page + 1);
    const QString caption = meaningful(pageCaption);
    if (field == title)
        return QStringLiteral("Seitentitel, ") + pageNumber + (caption.isEmpty() ? QString() : QStringLiteral(": ") + caption);

    // The page by its title where it has one, else by its caption.
    QString pageName = meaningful(headingText(title));
    if (pageName.isEmpty())
        pageName = caption;
    const QString onPage = pageNumber + (pageName.isEmpty() ? QString() : QStringLiteral(": ") + pageName);

    const QStringList fields = notefields::fieldsOfPage(page);
    QStringList texts;
    for (const QString &f : fields) {
        if (isTextField(f))
            texts << f;
    }
    // A heading names the text field that follows it.
    const QString textField = isTextField(field) ? field : fields.value(fields.indexOf(field) + 1);
    const QString place = texts.size() == 1
        ? QStringLiteral("Textfeld")
        : QStringLiteral("Textfeld %1 von %2").arg(texts.indexOf(textField) + 1).arg(texts.size());
    if (!isTextField(field))
        return QStringLiteral("Überschrift zu ") + place + QStringLiteral(", ") + onPage;
    const QString heading = headingOver(field);
    const QString over = heading.isEmpty() ? QString() : meaningful(headingText(heading));
    return (over.isEmpty() ? QString() : over + QStringLiteral(", ")) + place + QStringLiteral(", ") + onPage;
}

} // namespace fieldnames
