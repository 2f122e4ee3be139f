// The file choosers' view of a folder: texts in the program's language, dates and sizes in the
// user's formats (the program language's where the user chose none), no column cut short.
// Run with the C locale, as a session without a chosen locale has it.
#include "FileChooserView.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using platform::chooserFormats;

class TestFileChooser : public QObject {
    Q_OBJECT
private slots:
    void formatsOfDatesAndSizes_data();
    void formatsOfDatesAndSizes();
    void folderAsTheUserReadsIt_data();
    void folderAsTheUserReadsIt();
};

void TestFileChooser::formatsOfDatesAndSizes_data()
{
    QTest::addColumn<QLocale>("user");
    QTest::addColumn<QLocale>("program");
    QTest::addColumn<QLocale>("formats");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    // The C locale stands for a user who chose no locale, so the program language's formats are
    // used.
    QTest::newRow("none chosen: the program's language") << QLocale::c() << german << german;
    QTest::newRow("the user's own") << british << german << british;
    // A locale the user chose wins even when the program speaks another language.
    QTest::newRow("the user's, whatever the program speaks") << QLocale(QLocale::German, QLocale::Austria) << QLocale(QLocale::English, QLocale::UnitedStates) << QLocale(QLocale::German, QLocale::Austria);
}

void TestFileChooser::formatsOfDatesAndSizes()
{
    QFETCH(QLocale, user);
    QFETCH(QLocale, program);
    QFETCH(QLocale, formats);
    QCOMPARE(chooserFormats(user, program), formats);
}

void TestFileChooser::folderAsTheUserReadsIt_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("type");
    // The size and type texts follow the program's language, down to the capital in "Bytes".
    QTest::newRow("German") << true << "816 Bytes" << "Einfaches Textdokument";
    QTest::newRow("English") << false << "816 bytes" << "plain text document";
}

void TestFileChooser::folderAsTheUserReadsIt()
{
    QFETCH(bool, german);
    QFETCH(QString, size);
    QFETCH(QString, type);
    // Precondition: the session runs with the C locale, so no user format can mask the program's.
    QCOMPARE(QLocale::system().language(), QLocale::C);
    QTemporaryDir folder;
    QFile note(folder.filePath(QStringLiteral("Eine Notiz mit einem recht langen Namen.txt")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write(QByteArray(816, 'x'));
    note.close();
    const QLocale program = platform::languageLocale(german);
    // The default locale is saved so the end of the test can show that the view did not leave it
    // changed.
    const QLocale before = QLocale();
    {
        QFileDialog dialog(nullptr, QStringLiteral("Öffnen"), folder.path());
        // The view is declared after the dialog, so it is destroyed first while the dialog still
        // exists.
        const platform::FileChooserView view(dialog, program);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Finds the dialog's detail view by its object name, since its model holds the texts the
        // user reads.
        auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(details);
        QAbstractItemModel *shown = details->model();
        QModelIndex row;
        // The file system model fills in asynchronously, so the view is polled until the .txt row
        // appears, within qWaitFor's default timeout.
        QVERIFY(QTest::qWaitFor([&] {
            const QModelIndex root = details->rootIndex();
            for (int r = 0; r < shown->rowCount(root); ++r) {
                if (shown->index(r, 0, root).data().toString().endsWith(QLatin1String(".txt")))
                    row = shown->index(r, 0, root);
            }
            return row.isValid();
        }));
        // Column 1 holds the size, column 2 the type and column 3 the modification date.
        QCOMPARE(row.siblingAtColumn(1).data().toString(), size);
        QCOMPARE(row.siblingAtColumn(2).data().toString(), type);
        const QDateTime modified = QFileInfo(note).lastModified();
        // The date has to appear in the program locale's short format, because the user locale
        // here is C.
        QCOMPARE(row.siblingAtColumn(3).data().toString(), program.toString(modified, QLocale::ShortFormat));
        // Every column shows its whole entry, the long name included.
        QTest::qWait(50);
        for (int column = 0; column < 4; ++column) {
            const QModelIndex cell = row.siblingAtColumn(column);
            const int needed = details->fontMetrics().horizontalAdvance(cell.data().toString());
            // Each cell must be at least as wide as its text measured with the view's own font,
            // the long file name included.
            QVERIFY2(details->visualRect(cell).width() >= needed,
                     qPrintable(QStringLiteral("column %1: %2 of %3").arg(column).arg(details->visualRect(cell).width()).arg(needed)));
        }
    }
    // The view must not leave a different default locale behind once it is destroyed.
    QCOMPARE(QLocale(), before);
}

QTEST_MAIN(TestFileChooser)
#include "tst_filechooser.moc"
