// The colour button's events: the order of its mouse events, latching, and when its mouse
// operations and its setters repaint.
#include "ButtonPictures.h"

#include <QSignalSpy>

using namespace buttontest;

using Setter = std::function<void(TUxColorButton &)>;
// Registers the std::function alias with Qt's type system, which QTest::addColumn<Setter> and
// QFETCH need to store and read the lambdas that the data rows carry.
Q_DECLARE_METATYPE(Setter)

class UxColorButtonTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each slot ending in _data first and then runs the slot of the same name once per
    // row it added, with that row's values fetched by QFETCH.
    void mouseEventOrder_data();
    void mouseEventOrder();
    void mouseEventsCarryTheirArguments();
    void doubleClickFromTheWindowSystem();
    void latching_data();
    void latching();
    void mouseOperationsPaintAtOnce_data();
    void mouseOperationsPaintAtOnce();
    void settersInvalidate_data();
    void settersInvalidate();
};

namespace {

// Turns a button into the single letter used in log entries; for example Qt::RightButton gives
// "R", so OnMouseDown logs "down(R)". Any button other than left, right or middle logs "?".
QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("L");
    case Qt::RightButton:
        return QStringLiteral("R");
    case Qt::MiddleButton:
        return QStringLiteral("M");
    default:
        return QStringLiteral("?");
    }
}

// Writes down the button's events as "down(L)", "click", "up(L)"; a double press as "down(L,double)".
struct EventLog {
    // Entries are kept in the order the signals arrive, and the tests compare them joined by
    // single spaces.
    QStringList entries;

    // The lambdas capture the log by pointer, and the connections belong to the button. The tests
    // therefore declare the log after the button in the same scope.
    explicit EventLog(TUxColorButton &button)
    {
        QObject::connect(&button, &TUxColorButton::OnMouseDown,
                         [this](TUxColorButton *sender, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                             // pressIsDoubleClick is read while the signal is being raised, so the
                             // ",double" suffix describes the press that raised this OnMouseDown.
                             entries << QStringLiteral("down(%1%2)").arg(buttonName(b),
                                 sender->pressIsDoubleClick() ? QStringLiteral(",double") : QString());
                         });
        QObject::connect(&button, &TUxColorButton::onclick, [this](TUxColorButton *sender) {
            // Records whether the button still counted as pressed when onclick was raised. No
            // expected row contains "click(not pressed)", so every click in these sequences must
            // be raised before the press is cleared, and so before OnMouseUp.
            entries << (sender->pressed() ? QStringLiteral("click") : QStringLiteral("click(not pressed)"));
        });
        QObject::connect(&button, &TUxColorButton::OnMouseUp,
                         [this](TUxColorButton *, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                             entries << QStringLiteral("up(%1)").arg(buttonName(b));
                         });
    }
};

// Only "L" and "R" are matched; any other letter, not just "M", gives the middle button.
Qt::MouseButton mouseButton(QChar letter)
{
    return letter == 'L' ? Qt::LeftButton : letter == 'R' ? Qt::RightButton : Qt::MiddleButton;
}

// Steps: "pL" press, "rL" release inside, "oL" release outside, "dL" second press of a
// double click (L, R or M for the mouse button), "c" a Click from code.
void play(TUxColorButton &button, const QString &steps)
{
    // With the 75×24 size the tests use, (5, 5) lies inside the button, and the outside point is
    // (80, 5): just right of the button on the same row.
    const QPoint inside(5, 5);
    const QPoint outside(button.width() + 5, 5);
    // Empty parts are skipped, so an empty step string plays nothing and repeated spaces are
    // harmless.
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        // "c" has no button letter, so it must be handled before step.at(1) is read.
        if (step == QLatin1String("c")) {
            button.Click();
            continue;
        }
        const Qt::MouseButton which = mouseButton(step.at(1));
        // A first letter other than p, r, o or d matches no case, and the step does nothing.
        switch (step.at(0).toLatin1()) {
        case 'p':
            QTest::mousePress(&button, which, {}, inside);
            break;
        case 'r':
            QTest::mouseRelease(&button, which, {}, inside);
            break;
        case 'o':
            QTest::mouseRelease(&button, which, {}, outside);
            break;
        // Only the second press of the double click is sent here; the rows follow it with their
        // own "rL" or "rR" release.
        case 'd':
            QTest::mouseDClick(&button, which, {}, inside);
            break;
        }
    }
}

} // namespace

void UxColorButtonTest::mouseEventOrder_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("events");

    // A left release inside raises click between down and up, before OnMouseUp.
    QTest::newRow("left click") << "pL rL" << "down(L) click up(L)";
    // A release outside the button still raises OnMouseUp but no click.
    QTest::newRow("released outside") << "pL oL" << "down(L) up(L)";
    // Right and middle buttons never click, even when they are released inside.
    QTest::newRow("right click") << "pR rR" << "down(R) up(R)";
    QTest::newRow("middle click") << "pM rM" << "down(M) up(M)";
    // Trace: the first press and release log "down(L) click up(L)". The second press is flagged as
    // a double press, and its release raises no click.
    QTest::newRow("double click") << "pL rL dL rL" << "down(L) click up(L) down(L,double) up(L)";
    QTest::newRow("right double click") << "pR rR dR rR" << "down(R) up(R) down(R,double) up(R)";
    // The double-press flag does not carry over, so a later plain press and release clicks again.
    QTest::newRow("click after a double click") << "pL rL dL rL pL rL"
                                                << "down(L) click up(L) down(L,double) up(L) down(L) click up(L)";
    // Click() from code raises nothing when no mouse press is held.
    QTest::newRow("click from code") << "c" << "";
    // While the left button is held, Click() raises onclick, and the release then clicks a second
    // time.
    QTest::newRow("click from code while held") << "pL c rL" << "down(L) click click up(L)";
    QTest::newRow("click from code after a release") << "pL rL c" << "down(L) click up(L)";
    // Releasing the right button clears the left press, so the later left release raises OnMouseUp
    // without a click.
    QTest::newRow("right release clears the press") << "pL pR rR rL" << "down(L) down(R) up(R) up(L)";
    QTest::newRow("release without a press") << "rL" << "up(L)";
}

void UxColorButtonTest::mouseEventOrder()
{
    QFETCH(QString, steps);
    QFETCH(QString, events);

    TUxColorButton button;
    configure(button, QSize(75, 24));
    EventLog log(button);
    play(button, steps);
    QCOMPARE(log.entries.join(' '), events);
    // However the sequence ends, no press may stay recorded on the button.
    QVERIFY(!button.pressed());
}

void UxColorButtonTest::mouseEventsCarryTheirArguments()
{
    TUxColorButton button;
    configure(button, QSize(75, 24));
    QSignalSpy downs(&button, &TUxColorButton::OnMouseDown);
    QSignalSpy ups(&button, &TUxColorButton::OnMouseUp);
    QSignalSpy clicks(&button, &TUxColorButton::onclick);

    // The right press carries Shift+Ctrl at (7, 3). The release that follows carries only Alt at
    // (90, 40), which is outside the 75×24 button.
    QTest::mousePress(&button, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(7, 3));
    QTest::mouseRelease(&button, Qt::RightButton, Qt::AltModifier, QPoint(90, 40));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 2));

    // There are two downs: the right press, then the press half of the left mouseClick.
    QCOMPARE(downs.size(), 2);
    // The argument order is sender, button, modifiers, position.
    QCOMPARE(downs.at(0).at(0).value<TUxColorButton *>(), &button);
    QCOMPARE(downs.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(downs.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(downs.at(0).at(3).toPoint(), QPoint(7, 3));
    // A release reports its own modifiers and position, not those of the press, even when the
    // position is outside the button.
    QCOMPARE(ups.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::AltModifier));
    QCOMPARE(ups.at(0).at(3).toPoint(), QPoint(90, 40));
    // Only the left click raises onclick; the right press and release raise none.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).value<TUxColorButton *>(), &button);
}

// Through the window system a double click arrives as press, release, press, release; the
// second press must still not click.
void UxColorButtonTest::doubleClickFromTheWindowSystem()
{
    TUxColorButton button;
    configure(button, QSize(75, 24));
    // The button is shown and exposed because the event goes to its window handle and reaches the
    // widget through the window's routing.
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    EventLog log(button);

    QTest::mouseDClick(button.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));

    // Expects the same sequence as the "double click" row of mouseEventOrder, so the window-system
    // path and the direct widget path must agree.
    QCOMPARE(log.entries.join(' '), QStringLiteral("down(L) click up(L) down(L,double) up(L)"));
    QVERIFY(!button.pressed());
}

void UxColorButtonTest::latching_data()
{
    QTest::addColumn<bool>("latching");
    QTest::addColumn<bool>("downBefore");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("downAfter");

    // With latching on, a click toggles down.
    QTest::newRow("left click latches") << true << false << "pL rL" << true;
    // A right click toggles down as well, although it raises no onclick.
    QTest::newRow("right click latches") << true << false << "pR rR" << true;
    // A release outside also toggles down. Latching follows every press and release pair, not only
    // clicks.
    QTest::newRow("release outside latches") << true << false << "pL oL" << true;
    QTest::newRow("second click releases") << true << false << "pL rL pL rL" << false;
    // Each release toggles once, so a double click toggles on and then off again.
    QTest::newRow("double click toggles twice") << true << false << "pL rL dL rL" << false;
    QTest::newRow("click releases a set down") << true << true << "pL rL" << false;
    // A held press alone leaves down false, but the button still shows as pressed and is drawn
    // sunken.
    QTest::newRow("press alone keeps it") << true << false << "pL" << false;
    QTest::newRow("not latching") << false << false << "pL rL" << false;
    // Without latching, mouse clicks leave a down state set from code untouched.
    QTest::newRow("not latching keeps down") << false << true << "pL rL pR rR" << true;
}

void UxColorButtonTest::latching()
{
    QFETCH(bool, latching);
    QFETCH(bool, downBefore);
    QFETCH(QString, steps);
    QFETCH(bool, downAfter);

    TUxColorButton button;
    configure(button, QSize(75, 24));
    // Latching is set before setDown, so the starting down value comes from the row.
    button.setLatching(latching);
    button.setDown(downBefore);
    play(button, steps);
    QCOMPARE(button.down(), downAfter);

    // For example, in "press alone keeps it" downAfter is false, but pressed() is true, so a
    // sunken frame on DownFace is expected.
    const bool showsPressed = downAfter || button.pressed();
    const quint32 face = showsPressed ? DownFace : Face;
    // frameMismatch gives an empty string on a match; comparing it with QString() puts its
    // description into the failure message.
    QCOMPARE(frameMismatch(draw(button), showsPressed ? Sunken : NoFrame, solid(face)),
             QString());
}

void UxColorButtonTest::mouseOperationsPaintAtOnce_data()
{
    QTest::addColumn<Setter>("before");
    QTest::addColumn<Setter>("operation");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("pressed");

    // Used as the "before" step of rows that need no setup.
    const Setter nothing = [](TUxColorButton &) {};
    const Setter enter = [](TUxColorButton &b) { hover(b, true); };
    QTest::newRow("enter") << nothing << enter << true << false;
    // The leave row first enters through hover, so leaving is a real change.
    QTest::newRow("leave") << enter << Setter([](TUxColorButton &b) { hover(b, false); }) << false << false;
    QTest::newRow("press") << nothing << Setter([](TUxColorButton &b) { QTest::mousePress(&b, Qt::LeftButton); })
                           << false << true;
    // A right press first, so the release being measured only clears the press and raises no
    // click.
    QTest::newRow("release") << Setter([](TUxColorButton &b) { QTest::mousePress(&b, Qt::RightButton); })
                             << Setter([](TUxColorButton &b) { QTest::mouseRelease(&b, Qt::RightButton); })
                             << false << false;
    // With latching on, this release toggles down to true, which paintedDown must then match.
    QTest::newRow("latching release") << Setter([](TUxColorButton &b) {
        b.setLatching(true);
        QTest::mousePress(&b, Qt::LeftButton);
    }) << Setter([](TUxColorButton &b) { QTest::mouseRelease(&b, Qt::LeftButton); }) << false << false;
}

// Enter, leave, press and release paint before they return, without waiting for the paint
// cycle, and a press or release paints before its event is raised.
void UxColorButtonTest::mouseOperationsPaintAtOnce()
{
    QFETCH(Setter, before);
    QFETCH(Setter, operation);
    QFETCH(bool, inside);
    QFETCH(bool, pressed);

    CountingButton button;
    configure(button, QSize(75, 24));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Flushes the paints caused by showing the button, so they are not counted.
    QCoreApplication::processEvents();
    hover(button, false); // the pointer may rest where the window opened
    before(button);
    // Flushes the paints caused by the "before" step.
    QCoreApplication::processEvents();
    button.paints = 0;
    // Stays -1 in the enter and leave rows, which raise no mouse signal.
    int paintsWhenRaised = -1;
    const auto seen = [&] { paintsWhenRaised = button.paints; };
    connect(&button, &TUxColorButton::OnMouseDown, seen);
    connect(&button, &TUxColorButton::OnMouseUp, seen);

    operation(button);
    // No events are processed after the operation, so this one paint must have happened
    // synchronously inside it.
    QCOMPARE(button.paints, 1);
    QCOMPARE(button.mouseInside(), inside);
    QCOMPARE(button.pressed(), pressed);
    // The painted flags are what the paint saw, so they show that it drew the state the operation
    // had just set.
    QCOMPARE(button.paintedInside, inside);
    QCOMPARE(button.paintedPressed, pressed);
    QCOMPARE(button.paintedDown, button.down());
    // In the press and release rows, the paint count was already 1 when the signal was raised, so
    // painting comes before the event.
    if (paintsWhenRaised != -1)
        QCOMPARE(paintsWhenRaised, 1);
}

void UxColorButtonTest::settersInvalidate_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<bool>("repaints");

    // Adds one row under the given name; the "changed" and "unchanged" rows differ only in the
    // value passed.
    const auto row = [](const char *name, Setter setter, bool repaints) {
        QTest::newRow(name) << setter << repaints;
    };
    row("Color changed", [](TUxColorButton &b) { b.setColor(0x123456); }, true);
    // The "unchanged" rows pass the value the button already holds after configure, and an equal
    // value must schedule no paint.
    row("Color unchanged", [](TUxColorButton &b) { b.setColor(Face); }, false);
    row("MarginHorizontal changed", [](TUxColorButton &b) { b.setMarginHorizontal(3); }, true);
    row("MarginHorizontal unchanged", [](TUxColorButton &b) { b.setMarginHorizontal(8); }, false);
    row("Alignment changed", [](TUxColorButton &b) { b.setAlignment(TUxColorButton::taLeftJustify); }, true);
    row("Alignment unchanged", [](TUxColorButton &b) { b.setAlignment(TUxColorButton::taCenter); }, false);
    row("MarginVertical changed", [](TUxColorButton &b) { b.setMarginVertical(0); }, true);
    row("MarginVertical unchanged", [](TUxColorButton &b) { b.setMarginVertical(4); }, false);
    row("Down changed", [](TUxColorButton &b) { b.setDown(true); }, true);
    row("Down unchanged", [](TUxColorButton &b) { b.setDown(false); }, false);
    row("Flat changed", [](TUxColorButton &b) { b.setFlat(false); }, true);
    row("Flat unchanged", [](TUxColorButton &b) { b.setFlat(true); }, false);
    // These setters must schedule no paint even though the new value differs.
    row("HotColor", [](TUxColorButton &b) { b.setHotColor(0x010203); }, false);
    row("DownColor", [](TUxColorButton &b) { b.setDownColor(0x010203); }, false);
    row("HotTrack", [](TUxColorButton &b) { b.setHotTrack(false); }, false);
    row("HotFontColor", [](TUxColorButton &b) { b.setHotFontColor(0x010203); }, false);
    row("DownFontColor", [](TUxColorButton &b) { b.setDownFontColor(0x010203); }, false);
    row("Latching", [](TUxColorButton &b) { b.setLatching(true); }, false);
    row("Tag", [](TUxColorButton &b) { b.setTag(7); }, false);
    row("BackBitmap", [](TUxColorButton &b) { b.setBackBitmap(pattern(3, 3)); }, true);
    // BackBitmap schedules a paint even for an empty image.
    row("BackBitmap empty", [](TUxColorButton &b) { b.setBackBitmap(QImage()); }, true);
    row("Caption changed", [](TUxColorButton &b) { b.setCaption(QStringLiteral("7")); }, true);
    row("Caption unchanged", [](TUxColorButton &b) { b.setCaption(QString()); }, false);
    row("Font changed", [](TUxColorButton &b) { b.setFont(crispFont(11)); }, true);
    row("font colour changed", [](TUxColorButton &b) { b.setFontColor(0x010203); }, true);
    row("font colour unchanged", [](TUxColorButton &b) { b.setFontColor(Ink); }, false);
}

// Setters leave the repaint to the paint cycle: nothing is painted before they return.
void UxColorButtonTest::settersInvalidate()
{
    QFETCH(Setter, setter);
    QFETCH(bool, repaints);

    CountingButton button;
    configure(button, QSize(75, 24));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Flushes the paints from showing, so the count covers only the setter.
    QCoreApplication::processEvents();
    button.paints = 0;

    setter(button);
    // Nothing is painted synchronously: the setter only schedules.
    QCOMPARE(button.paints, 0);
    QCoreApplication::processEvents();
    // Processing events delivers the scheduled update, so a repainting setter yields exactly one
    // paint.
    QCOMPARE(button.paints, repaints ? 1 : 0);
}

// Expands to a main function that creates the application and runs every private slot in
// declaration order.
QTEST_MAIN(UxColorButtonTest)
#include "tst_uxcolorbutton_events.moc"
