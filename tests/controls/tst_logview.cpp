// The log view: a font given while the view is hidden reaches its text once it is shown, and
// at once while it is shown; the text itself is kept either way.
#include "LogView.h"

#include <QTest>
#include <QWidget>

using controls::LogView;

class TestLogView : public QObject
{
    Q_OBJECT

private slots:
    void fontReachesTheTextWhenShown();
};

void TestLogView::fontReachesTheTextWhenShown()
{
    QWidget page;
    LogView view(&page);
    view.hide();
    QFont log(QStringLiteral("DejaVu Sans"));
    log.setPixelSize(13);
    log.setBold(true);
    view.setFont(log);
    view.appendPlainText(QStringLiteral("(Creation Scale)"));
    QCOMPARE(view.font(), log);
    // Hidden, the text keeps the font it was laid out in.
    QVERIFY(view.document()->defaultFont() != log);

    page.show();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(view.document()->defaultFont(), log);
    QCOMPARE(view.toPlainText(), QStringLiteral("(Creation Scale)"));
    QVERIFY(view.isReadOnly());

    // Shown, a new font takes effect at once; hidden again, the next one waits for the next show.
    QFont zoomed = log;
    zoomed.setPixelSize(16);
    view.setFont(zoomed);
    QCOMPARE(view.document()->defaultFont(), zoomed);
    view.hide();
    QFont smaller = log;
    smaller.setPixelSize(10);
    view.setFont(smaller);
    QCOMPARE(view.document()->defaultFont(), zoomed);
    view.show();
    QCOMPARE(view.document()->defaultFont(), smaller);
}

QTEST_MAIN(TestLogView)
#include "tst_logview.moc"
