// The font configuration read ahead: the program reads it on a thread of its own before the
// application exists, and Qt's fonts must then work from that one configuration.
#include "FontConfigPreload.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include <fontconfig/fontconfig.h>

namespace {
// The configuration as the read ahead left it, taken before Qt used any font.
FcConfig *configReadAhead = nullptr;
} // namespace

class TestFontConfigPreload : public QObject
{
    Q_OBJECT

private slots:
    void qtUsesTheConfigurationReadAhead()
    {
        QVERIFY(configReadAhead);
        QVERIFY(!QFontDatabase::families().isEmpty());
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(20);
        QVERIFY(QFontMetrics(font).height() > 0);
        // Read once: Qt took the configuration that was read ahead, rather than a second one.
        QCOMPARE(FcConfigGetCurrent(), configReadAhead);
    }

    void theReaderKeepsOffTheCallersProcessor_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("allowed");
        QTest::addColumn<bool>("spread");
        QTest::addColumn<QList<int>>("beside");
        QTest::newRow("eight processors") << 3 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << true
                                          << QList<int>{0, 1, 2, 4, 5, 6, 7};
        QTest::newRow("caller outside the allowed set") << 5 << QList<int>{0, 1} << true << QList<int>{0, 1};
        QTest::newRow("the caller's processor only") << 2 << QList<int>{2} << false << QList<int>{};
        QTest::newRow("processor unknown") << -1 << QList<int>{0, 1} << false << QList<int>{};
    }

    void theReaderKeepsOffTheCallersProcessor()
    {
        QFETCH(int, current);
        QFETCH(QList<int>, allowed);
        QFETCH(bool, spread);
        QFETCH(QList<int>, beside);
        cpu_set_t in;
        CPU_ZERO(&in);
        for (int cpu : allowed)
            CPU_SET(cpu, &in);
        cpu_set_t out;
        CPU_ZERO(&out);
        QCOMPARE(platform::processorsBeside(current, in, &out), spread);
        if (!spread)
            return;
        QList<int> got;
        for (int cpu = 0; cpu < 64; ++cpu) {
            if (CPU_ISSET(cpu, &out))
                got << cpu;
        }
        QCOMPARE(got, beside);
    }

    void anEarlyEndWaitsForTheReader()
    {
        // A program that ends before it waits must not be torn down under the running reader.
        for (int i = 0; i < 20; ++i)
            platform::FontConfigPreload preload;
        platform::FontConfigPreload waitedTwice;
        waitedTwice.wait();
        waitedTwice.wait();
    }
};

// The program's order: the read ahead starts before the application and is waited for after it.
int main(int argc, char **argv)
{
    platform::FontConfigPreload fonts;
    QApplication app(argc, argv);
    fonts.wait();
    configReadAhead = FcConfigGetCurrent();
    TestFontConfigPreload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontconfigpreload.moc"
