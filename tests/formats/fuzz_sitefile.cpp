// libFuzzer target for the site file. The input is a whole "NN Site.QIV", read as the window
// reads it (the text file reader, the description lines and the cutting rule) and as the print
// preview reads it. What the window took, written back and read again, gives the same site:
// the same lines in every field and a file that is not damaged.

#include "FuzzInputFile.h"
#include "PrintContent.h"
#include "SiteFile.h"

namespace {

[[noreturn]] void failure(const char *what)
{
    std::fprintf(stderr, "site file fuzz failure: %s\n", what);
    std::abort();
}

QStringList stored(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << sitefile::storedLine(line);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = linesOfInputFile(data, size);

    // The print preview, with and without its page headers.
    for (const bool pages : {false, true})
        printcontent::inhaltGenerieren(lines, QStringLiteral("Fuzz"), QStringLiteral("7"), pages, QStringLiteral("Seite"));

    const sitefile::CutSite cut = sitefile::cutSite(lines);
    if (cut.fields.size() != sitefile::TextFieldCount)
        failure("not 24 fields");
    qsizetype fieldLines = 0;
    for (const QStringList &field : cut.fields)
        fieldLines += field.size();
    if (fieldLines > lines.size())
        failure("more field lines than the file has");

    sitefile::SiteContent site;
    for (int i = 0; i < sitefile::HeadingCount; ++i)
        site.headings << sitefile::lineAt(lines, i);
    for (int i = 0; i < sitefile::PageCount; ++i)
        site.pageNames << sitefile::lineAt(lines, sitefile::FirstPageNameLine + i);
    // A save writes the time of the save, never the line it read.
    site.savedAt = QStringLiteral("Mo, 1.Jan 10:00 ");
    site.calendarShown = sitefile::lineAt(lines, sitefile::CalendarShownLine) == QLatin1String("1");
    site.standardDesign = sitefile::lineAt(lines, sitefile::SiteDesignLine) != QLatin1String("1");
    site.fields = cut.fields;

    const QStringList again = throughFile(sitefile::compose(site));
    const sitefile::CutSite cutAgain = sitefile::cutSite(again);
    if (cutAgain.damaged)
        failure("a written site reads as damaged");
    for (int k = 0; k < sitefile::TextFieldCount; ++k) {
        if (cutAgain.fields[k] != stored(cut.fields[k]))
            failure("a field does not survive writing and reading");
    }
    for (int i = 0; i < sitefile::HeadingCount; ++i) {
        if (sitefile::lineAt(again, i) != sitefile::storedLine(site.headings[i]))
            failure("a heading does not survive writing and reading");
    }
    for (int i = 0; i < sitefile::PageCount; ++i) {
        if (sitefile::lineAt(again, sitefile::FirstPageNameLine + i) != sitefile::storedLine(site.pageNames[i]))
            failure("a page name does not survive writing and reading");
    }
    return 0;
}
