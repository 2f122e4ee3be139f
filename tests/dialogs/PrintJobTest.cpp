// Real print jobs through the CUPS test queue, whose PDF back end writes each job to a file:
// what the preview shows is what the pages hold, page breaks included.
#include "AnsiTextFile.h"
#include "MessageBox.h"
#include "PrintCall.h"
#include "PrintContent.h"
#include "PrinterText.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "SiteLines.h"
#include "TextPages.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The folder of the test CUPS setup comes from QIV_CUPS_DIR; an empty value makes initTestCase
// skip the whole test.
QString cupsDir() { return qEnvironmentVariable("QIV_CUPS_DIR"); }

// The pages of a PDF as their non-empty lines, blanks runs made one.
QList<QStringList> pdfPages(const QString &file, bool *ok)
{
    QProcess p;
    // With -layout, pdftotext keeps the column layout, and the argument - sends its output to
    // standard output. Each PDF gets at most 30 seconds.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    *ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    QList<QStringList> pages;
    if (!*ok)
        return pages;
    // pdftotext ends each page with a form feed, so splitting on it gives one text per page plus
    // an empty piece after the last, which is dropped next.
    QStringList texts = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty())
        texts.removeLast();
    for (const QString &text : texts) {
        QStringList lines;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        pages << lines;
    }
    return pages;
}

// Gives the expected pages the same form as pdfPages: blank rows are dropped and inner spaces
// collapsed, so layout spacing in the PDF does not break the comparison.
QList<QStringList> simplifiedPages(const QList<QStringList> &pages)
{
    QList<QStringList> out;
    for (const QStringList &page : pages) {
        QStringList lines;
        for (const QString &row : page) {
            if (!row.trimmed().isEmpty())
                lines << row.simplified();
        }
        out << lines;
    }
    return out;
}

// Waits until the queue's output folder holds a finished PDF whose first page names marker.
QList<QStringList> waitForPrintedPages(const QString &marker, QString *lastSeen)
{
    QList<QStringList> found;
    const QDir out(cupsDir() + QStringLiteral("/out"));
    // Polls for up to two minutes, reading every PDF in the output folder on each try. Older jobs
    // in the folder do no harm, because only a PDF whose first line holds the marker counts.
    QTest::qWaitFor(
        [&] {
            for (const QFileInfo &info : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
                bool ok = false;
                const QList<QStringList> pages = pdfPages(info.filePath(), &ok);
                // Only the first line of the first page is searched, so the marker has to be text
                // that the first printed line carries.
                if (ok && !pages.isEmpty() && !pages.first().isEmpty() && pages.first().first().contains(marker)) {
                    found = pages;
                    return true;
                }
                *lastSeen = info.fileName();
            }
            return false;
        },
        120000);
    // The result stays empty if no PDF matched in time; lastSeen then names the last PDF read that
    // did not match, for the failure message.
    return found;
}

} // namespace

class PrintJobTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    platform::BoxTestHook m_boxes;

private slots:
    void initTestCase()
    {
        const QString unavailable = cupsDir() + QStringLiteral("/unavailable");
        // A file named unavailable in that folder holds the reason. With that file, or with no
        // folder set, every test in this class is skipped.
        if (cupsDir().isEmpty() || QFileInfo::exists(unavailable)) {
            QFile reason(unavailable);
            reason.open(QIODevice::ReadOnly);
            QSKIP(qPrintable(QStringLiteral("no CUPS scheduler for the test: ") + QString::fromUtf8(reason.readAll())));
        }
        platform::setScreenSizeForTest(QSize(1280, 1024));
        // Both print tests need the test queue as the current printer, since the page sizes come
        // from it.
        QVERIFY2(platform::printerInstalled(), "the test queue is not visible");
    }

    void init() { m_boxes.clear(); }

    // A site long enough for three pages; Shift is held with F5, which does not matter.
    void siteIsPrintedAsPreviewed()
    {
        // These are the rows and columns of a page on the current printer; the preview is laid out
        // with them to find where the printer breaks pages.
        const platform::TextPageSize size = platform::textPageSize(platform::currentPrinter());
        QVERIFY(size.rows > 10);
        // The process id makes the marker differ between runs, so a PDF from an earlier run cannot
        // be mistaken for this job.
        const QString marker = QStringLiteral("Druckprobe%1").arg(QCoreApplication::applicationPid());
        SiteLines site;
        site.headings[2] = QStringLiteral("Liste");
        // Twice as many rows as a page holds, plus the heading and the last field, gives at least
        // three pages.
        for (int i = 1; i <= size.rows * 2; ++i)
            site.fields[1] << QStringLiteral("Zeile %1 mit Umlauten äöü").arg(i);
        site.fields[24] = {QStringLiteral("Ende der Liste")};
        QVERIFY(platform::writeAnsiLines(m_dir.filePath(QStringLiteral("05 Site.QIV")), site.lines()));

        PrintCall call;
        call.programDir = m_dir.path();
        call.siteNumber = QStringLiteral("5");
        // The site name is the marker, and it is expected on the first line of the first printed
        // page.
        call.siteName = marker;
        QStringList previewLines;
        bool closed = false;
        QVERIFY(call.run([&](QWidget *form) {
            auto *preview = form->findChild<controls::NoteField *>(QStringLiteral("Preview"));
            previewLines = preview->lines();
            QTest::keyClick(preview, Qt::Key_F5, Qt::ShiftModifier);
            closed = !form->isVisible();
        }));
        QVERIFY(closed);
        // Any box means the print went wrong; the joined texts show which.
        QVERIFY2(m_boxes.asked().isEmpty(), qPrintable(m_boxes.texts().join('|')));

        // The preview lines are paged with the printer's columns and rows, then normalised like
        // the PDF text.
        const QList<QStringList> expected =
            simplifiedPages(platform::layoutTextPages(previewLines, size.columns, size.rows));
        QVERIFY(expected.size() >= 3);
        QString lastSeen;
        const QList<QStringList> printed = waitForPrintedPages(marker, &lastSeen);
        if (printed.isEmpty()) {
            // What the scheduler and the back end said about the job.
            QString logs;
            for (const QString &name : {QStringLiteral("/log/error_log"), QStringLiteral("/log/cups-pdf-QIVTest_log")}) {
                QFile log(cupsDir() + name);
                if (log.open(QIODevice::ReadOnly))
                    logs += QString::fromUtf8(log.readAll().right(4000));
            }
            // The tail of the scheduler log and the back end log, at most 4000 bytes each, goes
            // into the failure message.
            QFAIL(qPrintable(QStringLiteral("no PDF of the job; last file seen: ") + lastSeen + QLatin1Char('\n') + logs));
        }
        // The page count is compared first, then each page, so a failure shows the first page that
        // differs.
        QCOMPARE(printed.size(), expected.size());
        for (qsizetype p = 0; p < expected.size(); ++p)
            QCOMPARE(printed[p], expected[p]);
    }

    // An empty preview still opens and closes a job, and the preview closes.
    void emptyPreviewPrintsNothing()
    {
        PrintCall call;
        call.programDir = m_dir.path();
        // None is not one of the content modes, so the preview is empty.
        call.mode = QStringLiteral("None");
        bool closed = false;
        QVERIFY(call.run([&](QWidget *form) {
            QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("PrintButton")), Qt::LeftButton);
            closed = !form->isVisible();
        }));
        QVERIFY(closed);
        QVERIFY(m_boxes.asked().isEmpty());
    }

    // The printer setup sets up and prints nothing; what it sets, here the pages of the next
    // job, the next print uses.
    void setupIsUsedByTheNextPrint()
    {
        const platform::TextPageSize size = platform::textPageSize(platform::currentPrinter());
        // Each field line starts with this marker, so the first line of any printed page names
        // this run.
        const QString marker = QStringLiteral("Einrichtung%1").arg(QCoreApplication::applicationPid());
        SiteLines site;
        site.headings[2] = QStringLiteral("Liste");
        for (int i = 1; i <= size.rows * 2; ++i)
            site.fields[1] << QStringLiteral("%1 Zeile %2").arg(marker).arg(i);
        QVERIFY(platform::writeAnsiLines(m_dir.filePath(QStringLiteral("06 Site.QIV")), site.lines()));

        PrintCall call;
        call.programDir = m_dir.path();
        call.siteNumber = QStringLiteral("6");
        QStringList previewLines;
        QString title, accept;
        QStringList buttons;
        bool openAfterSetup = false;
        QVERIFY(call.run([&](QWidget *form) {
            previewLines = form->findChild<controls::NoteField *>(QStringLiteral("Preview"))->lines();
            // The handler for the setup dialog is armed before the click that opens it.
            driveNextDialog(form, [&](QWidget *setup) {
                title = setup->windowTitle();
                for (const QPushButton *b : setup->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
                    buttons << b->text();
                // This sets a page range of 2 to 2. The to value is set first, so from never
                // stands above to in between.
                setup->findChild<QRadioButton *>(QStringLiteral("printRange"))->setChecked(true);
                setup->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(2);
                setup->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
                QPushButton *ok = setup->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
                accept = ok->text();
                ok->click();
            });
            QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("ButtonSetup")), Qt::LeftButton);
            openAfterSetup = form->isVisible();
            QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("PrintButton")), Qt::LeftButton);
        }));
        // The setup dialog has a German title and an OK button but no Drucken button, so it only
        // sets up and cannot print.
        QCOMPARE(title, QStringLiteral("Druckeinrichtung"));
        QCOMPARE(accept, QStringLiteral("OK"));
        QVERIFY2(!buttons.contains(QStringLiteral("&Drucken")) && !buttons.contains(QStringLiteral("Drucken")),
                 qPrintable(buttons.join(QLatin1Char('|'))));
        QVERIFY(openAfterSetup);
        QVERIFY2(m_boxes.asked().isEmpty(), qPrintable(m_boxes.texts().join('|')));

        // Only the second page of the preview reaches the paper.
        const QList<QStringList> pages =
            simplifiedPages(platform::layoutTextPages(previewLines, size.columns, size.rows));
        QVERIFY(pages.size() >= 3);
        QString lastSeen;
        // Only page 2 is printed, so its first line is the marker to wait for.
        const QList<QStringList> printed = waitForPrintedPages(pages[1].first(), &lastSeen);
        // The job must hold exactly page 2 of the preview and no other page.
        QCOMPARE(printed, QList<QStringList>{pages[1]});

        // The next jobs print every page again.
        PrintCall reset;
        reset.programDir = m_dir.path();
        // Mode None keeps the preview empty; only the setup is used here, to set All pages back.
        reset.mode = QStringLiteral("None");
        QVERIFY(reset.run([&](QWidget *form) {
            driveNextDialog(form, [](QWidget *setup) {
                // Without this, the page range would carry over to later print jobs in the same
                // process.
                setup->findChild<QRadioButton *>(QStringLiteral("printAll"))->setChecked(true);
                setup->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
            QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("ButtonSetup")), Qt::LeftButton);
        }));
    }
};

QTEST_MAIN(PrintJobTest)
#include "PrintJobTest.moc"
