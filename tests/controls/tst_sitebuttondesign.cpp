// The site buttons' design: each site button's name, place, colours and font.
#include "ButtonPictures.h"
#include "SiteButtonDesign.h"

using namespace buttontest;

class UxColorButtonTest : public QObject {
    Q_OBJECT

private slots:
    void siteButtonDesign_data();
    void siteButtonDesign();
};

void UxColorButtonTest::siteButtonDesign_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<quint32>("face");

    // Ten greys for the site buttons' faces.
    const quint32 ramp[] = {0xBDBDBD, 0xC8C8C8, 0xCCCCCC, 0xD2D2D2, 0xD7D7D7,
                            0xDADADA, 0xDDDDDD, 0xE2E2E2, 0xE6E6E6, 0xEEEEEE};
    // Site1 to Site10 take ramp[0] to ramp[9], and Site11 to Site20 go back down with ramp[20 -
    // n], so Site10 and Site11 share ramp[9] and Site20 gets ramp[0].
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("Site%d", n) << n << ramp[n <= 10 ? n - 1 : 20 - n];
}

void UxColorButtonTest::siteButtonDesign()
{
    QFETCH(int, n);
    QFETCH(quint32, face);

    QWidget window;
    // The window parents the button and deletes it along with itself.
    auto *button = new TUxColorButton(&window);
    // applySiteButtonDesign sets the name, tag, caption, geometry, colours and font from the
    // number n.
    applySiteButtonDesign(*button, n);
    window.show();

    QCOMPARE(window.findChild<TUxColorButton *>(QStringLiteral("Site%1").arg(n)), button);
    QCOMPARE(button->tag(), n);
    QCOMPARE(button->caption(), QString::number(n));
    // The buttons stand 32 pixels apart from y = 120, so Site20 is at 120 + 32 * 19 = 728.
    QCOMPARE(button->geometry(), QRect(1043, 120 + 32 * (n - 1), 75, 24));
    QCOMPARE(siteButtonFaceColor(n), face);
    QCOMPARE(button->color(), face);
    QCOMPARE(button->hotColor(), 0xDADADAu);
    QCOMPARE(button->downColor(), 0xA9A9A9u);
    QCOMPARE(button->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(button->font().pixelSize(), 18);
    QCOMPARE(button->fontColor(), 0x000000u);
    QCOMPARE(button->hotFontColor(), 0xFFFFFFu);
    QCOMPARE(button->downFontColor(), 0x000000u);
    QCOMPARE(button->marginHorizontal(), 0);
    QCOMPARE(button->marginVertical(), 0);
    QCOMPARE(button->alignment(), TUxColorButton::taCenter);
    QVERIFY(button->flat());
    QVERIFY(button->hotTrack());
    QVERIFY(!button->latching());
    QVERIFY(!button->down());
    QVERIFY(!button->isVisible()); // stays hidden when the window shows
    // Numbers outside 1 to 20 fall back to the button class's DefaultColor.
    QCOMPARE(siteButtonFaceColor(0), TUxColorButton::DefaultColor);
    QCOMPARE(siteButtonFaceColor(21), TUxColorButton::DefaultColor);
}

QTEST_MAIN(UxColorButtonTest)
#include "tst_sitebuttondesign.moc"
