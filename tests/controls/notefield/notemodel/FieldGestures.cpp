// Actions of the mouse and of input methods: the selection dragged within the field, out of it
// and into it (moved, or copied with Ctrl), a click inside the selection, and text composed by
// an input method, then committed or given up.
#include "FieldRun.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTextCharFormat>

namespace notemodel {

namespace {

// Stands in for the desktop while a field drags: the drag comes over the target and is dropped
// there, with Ctrl held for a copy. point gives the place once the drag is over the target, which
// may have scrolled; dropped receives where the target will take the text.
struct DropTarget {
    controls::NoteField *field = nullptr;
    std::function<QPoint()> point;
    bool copy = false;
    int *dropped = nullptr;
};

Qt::DropAction deliver(QDrag *drag, const DropTarget &target)
{
    const Qt::KeyboardModifiers mods = target.copy ? Qt::ControlModifier : Qt::ShiftModifier;
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const QMimeData *data = drag->mimeData();
    QWidget *viewport = target.field->viewport();
    Qt::DropAction result = Qt::IgnoreAction;
    QPoint point = target.point();
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(viewport, &enter);
    if (enter.isAccepted()) {
        QDragMoveEvent move(point, actions, data, Qt::LeftButton, mods);
        QCoreApplication::sendEvent(viewport, &move);
        point = target.point();
        if (target.dropped)
            *target.dropped = int(target.field->text().position(target.field->layout().hitTest(point)));
        QDropEvent drop(point, actions, data, Qt::LeftButton, mods);
        QCoreApplication::sendEvent(viewport, &drop);
        if (drop.isAccepted())
            result = drop.dropAction();
    }
    drag->deleteLater();
    return result;
}

// A point inside the field's drawn selection, in view; false where none shows.
bool pointInSelection(controls::NoteField *field, QPoint *point)
{
    const QRect view = field->viewport()->rect();
    for (const QRect &rect : field->layout().selectionRects(field->anchor(), field->caret())) {
        const QRect shown = rect & view;
        if (shown.width() >= 2) {
            *point = shown.center();
            return true;
        }
    }
    return false;
}

// The point where the caret of a position shows, once the view has scrolled to it.
QPoint placeOf(controls::NoteField *field, int position)
{
    const controls::TextPos pos = field->text().posAt(position);
    field->layout().ensureVisible(pos);
    const QRect caret = field->layout().caretRect(pos);
    return {caret.left(), caret.center().y()};
}

} // namespace

void FieldRun::settleBeforePress(QWidget *widget, QPoint at)
{
    // Qt's test events never make two presses a double click, but the field, as on a desktop,
    // takes a press near the last one within the double-click time for its second click: a
    // user's separate click there comes after that time.
    if (m_lastPress.isValid() && m_lastPressOn == widget && (at - m_lastPressAt).manhattanLength() <= 2 * QApplication::startDragDistance())
        QTest::qWait(int(qMax<qint64>(0, QApplication::doubleClickInterval() + 10 - m_lastPress.elapsed())));
}

void FieldRun::pressAndDrag(controls::NoteField *field, QPoint at, bool drag)
{
    QWidget *viewport = field->viewport();
    settleBeforePress(viewport, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    m_lastPress.start();
    m_lastPressAt = at;
    m_lastPressOn = viewport;
    const QPoint to = drag ? at + QPoint(QApplication::startDragDistance() + 2, 0) : at;
    if (drag) {
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

void FieldRun::settleAfterDoubleClick()
{
    // A press soon after a double click would be the third click of a triple click.
    if (m_lastDoubleClick.isValid())
        QTest::qWait(int(qMax<qint64>(0, QApplication::doubleClickInterval() + 10 - m_lastDoubleClick.elapsed())));
}

QString FieldRun::dragWithin(int start, int length, int at, const QString &way)
{
    if (const QString problem = setSelection(start, length); !problem.isEmpty())
        return problem;
    QPoint press;
    if (!pointInSelection(m_field, &press)) {
        m_model.idle();
        return check();
    }
    settleAfterDoubleClick();
    const ModelText before = m_model.text;
    const QString dragged = m_model.selectedText();
    const int target = snapped(at);
    m_changes = 0;
    if (way == QLatin1String("k")) {
        // A click without a drag: the caret goes where it was pressed.
        settleBeforePress(m_field->viewport(), press);
        const int hit = int(m_field->text().position(m_field->layout().hitTest(press)));
        pressAndDrag(m_field, press, false);
        if (hit < m_model.sel.start() || hit > m_model.sel.end())
            return QStringLiteral("a click inside the selection %1+%2 found %3").arg(m_model.sel.start()).arg(m_model.sel.length()).arg(hit);
        m_model.moveTo(hit, false);
    } else {
        int dropped = -1;
        bool started = false;
        const DropTarget drop{m_field, [&] { return placeOf(m_field, target); }, way == QLatin1String("c"), &dropped};
        const auto previous = controls::NoteField::setDragRunner([&](QDrag *drag, Qt::DropActions, Qt::DropAction) {
            started = true;
            return deliver(drag, drop);
        });
        pressAndDrag(m_field, press, true);
        controls::NoteField::setDragRunner(previous);
        if (!started)
            return QStringLiteral("a press inside the selection and a move started no drag");
        if (way == QLatin1String("m"))
            m_model.dropMove(dropped);
        else
            m_model.dropText(dropped, dragged);
    }
    QString problem = check();
    if (problem.isEmpty())
        problem = checkChangeEvents(before, true);
    return problem;
}

QString FieldRun::dragOut(int start, int length, const QString &way)
{
    if (const QString problem = setSelection(start, length); !problem.isEmpty())
        return problem;
    QPoint press;
    if (!m_other || !pointInSelection(m_field, &press)) {
        m_model.idle();
        return check();
    }
    settleAfterDoubleClick();
    const ModelText before = m_model.text;
    const QString dragged = m_model.selectedText();
    const QString otherBefore = m_other->storedText();
    m_changes = 0;
    const DropTarget drop{m_other, [this] { return m_other->viewport()->rect().center(); }, way == QLatin1String("c"), nullptr};
    Qt::DropAction action = Qt::IgnoreAction;
    const auto previous = controls::NoteField::setDragRunner([&](QDrag *drag, Qt::DropActions, Qt::DropAction) {
        action = deliver(drag, drop);
        return action;
    });
    pressAndDrag(m_field, press, true);
    controls::NoteField::setDragRunner(previous);
    const QString took = m_other->storedText();
    // The other field is emptied again, so that the window's search finds nothing there; the
    // user goes on typing into this field.
    m_other->setLines({});
    m_field->setFocus();
    if ((action == Qt::IgnoreAction) != (took == otherBefore))
        return QStringLiteral("the other field %1 the dragged text %2 and said %3")
            .arg(took == otherBefore ? QStringLiteral("did not take") : QStringLiteral("took"), shown(dragged.left(40)))
            .arg(int(action));
    if (way == QLatin1String("m") && action == Qt::MoveAction)
        m_model.backspace(); // the selection leaves this field
    else
        m_model.idle();
    QString problem = check();
    if (problem.isEmpty())
        problem = checkChangeEvents(before, true);
    return problem;
}

QString FieldRun::dragIn(int at, const QString &way, const QString &text)
{
    if (!m_other)
        return {};
    settleAfterDoubleClick();
    m_other->setLines(ModelText::fromText(withPlainBreaks(text)).lines());
    m_other->selectAll();
    QPoint press;
    if (!pointInSelection(m_other, &press)) {
        m_model.idle();
        return check();
    }
    const QString dragged = m_other->selectedText();
    const ModelText before = m_model.text;
    const int target = snapped(at);
    m_changes = 0;
    int dropped = -1;
    const DropTarget drop{m_field, [&] { return placeOf(m_field, target); }, way == QLatin1String("c"), &dropped};
    const auto previous = controls::NoteField::setDragRunner(
        [&](QDrag *drag, Qt::DropActions, Qt::DropAction) { return deliver(drag, drop); });
    pressAndDrag(m_other, press, true);
    controls::NoteField::setDragRunner(previous);
    m_field->setFocus();
    if (dropped < 0)
        return QStringLiteral("a drag from the other field never came over this one");
    // What does not go in whole stays in the other field.
    const bool whole = m_model.dropText(dropped, dragged);
    if (way == QLatin1String("m") && (m_other->textLength() == 0) != whole)
        return QStringLiteral("the other field holds %1 after a move of %2 of which %3 went in")
            .arg(shown(m_other->storedText().left(40)), shown(dragged.left(40)), whole ? QStringLiteral("all") : QStringLiteral("not all"));
    m_other->setLines({});
    QString problem = check();
    if (problem.isEmpty())
        problem = checkChangeEvents(before, true);
    return problem;
}

QString FieldRun::compose(const QString &preedit, const QString &commit)
{
    const ModelText before = m_model.text;
    m_changes = 0;
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    const QList<QInputMethodEvent::Attribute> attributes{
        {QInputMethodEvent::TextFormat, 0, int(preedit.size()), underline},
        {QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()}};
    QInputMethodEvent composing(preedit, attributes);
    QCoreApplication::sendEvent(m_field, &composing);
    // Composing over a selection takes it away first.
    if (!preedit.isEmpty() && m_model.sel.length() > 0)
        m_model.backspace();
    else
        m_model.idle();
    QString problem = check();
    if (problem.isEmpty())
        problem = checkChangeEvents(before, true);
    if (!problem.isEmpty())
        return QStringLiteral("composing: ") + problem;
    if (m_field->layout().preeditText() != preedit)
        return QStringLiteral("the field shows %1 as composed, not %2").arg(shown(m_field->layout().preeditText()), shown(preedit));
    // The method's questions, answered from the caret's line as the model has it.
    const LineColumn caret = m_model.text.at(m_model.sel.caret);
    const LineColumn anchor = m_model.text.at(m_model.sel.anchor);
    if (m_field->inputMethodQuery(Qt::ImSurroundingText).toString() != m_model.text.parts().at(caret.line)
        || m_field->inputMethodQuery(Qt::ImCursorPosition).toInt() != caret.column
        || m_field->inputMethodQuery(Qt::ImAnchorPosition).toInt() != (anchor.line == caret.line ? anchor.column : caret.column))
        return QStringLiteral("while composing the input method is told another caret than line %1 column %2").arg(caret.line).arg(caret.column);
    if (m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect() != m_field->cursorRect())
        return QStringLiteral("the input method's caret is not the field's");
    const ModelText composed = m_model.text;
    m_changes = 0;
    QInputMethodEvent done;
    if (!commit.isEmpty())
        done.setCommitString(commit);
    QCoreApplication::sendEvent(m_field, &done);
    if (commit.isEmpty())
        m_model.idle();
    else
        m_model.type(commit);
    if (m_field->layout().hasPreedit())
        return QStringLiteral("the composed text is still shown after the commit");
    problem = check();
    if (problem.isEmpty())
        problem = checkChangeEvents(composed, true);
    return problem.isEmpty() ? problem : QStringLiteral("committing: ") + problem;
}

} // namespace notemodel
