/*
 * Gives assistive tools a note field's text, selection, caret, character places and edits through
 * Qt's accessibility interfaces. The factory answers for widgets whose class name is NoteField's
 * and wraps each one in a NoteAccessible. installNoteAccessibility registers that factory with Qt.
 * Offsets that tools use are turned into TextPos through the field's NoteText and back, so the
 * offset mapping in NoteText decides what each number means.
 */
#include "NoteAccessible.h"
#include "NoteField.h"

#include <QAccessibleWidget>

namespace controls {

namespace {

class NoteAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit NoteAccessible(NoteField *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The text and editable-text interfaces are this same object; every other interface type comes
    // from the widget base.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        // Only a field that wants returns reports itself as multi-line.
        s.multiLine = field()->wantReturns();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->storedText();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // Only selection index 0 exists, and only while the field has a selection; otherwise both
        // ends stay 0.
        if (index != 0 || !field()->hasSelection())
            return;
        *start = offsetOf(std::min(field()->anchor(), field()->caret()));
        *end = offsetOf(std::max(field()->anchor(), field()->caret()));
    }
    int selectionCount() const override { return field()->hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Removing the selection collapses it onto the caret rather than moving the caret.
    void removeSelection(int) override { field()->select(field()->caret(), field()->caret()); }
    void setSelection(int, int start, int end) override { field()->select(posOf(start), posOf(end)); }
    int cursorPosition() const override { return offsetOf(field()->caret()); }
    void setCursorPosition(int position) override { field()->select(posOf(position), posOf(position)); }
    QString text(int start, int end) const override { return field()->text().text(posOf(start), posOf(end)); }
    int characterCount() const override
    {
        const NoteText &t = field()->text();
        // One is subtracted for each boundary between lines, so a three-line text of length 20
        // reports 18.
        return int(t.length() - (t.lineCount() - 1));
    }
    QRect characterRect(int offset) const override
    {
        const QRect rect = field()->layout().characterRect(posOf(offset));
        // The layout gives viewport coordinates; only the top-left corner is mapped to the screen
        // and the size is kept.
        return QRect(field()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = field()->viewport()->mapFromGlobal(point);
        // A point outside the visible viewport gives -1 rather than the nearest character.
        if (!field()->viewport()->rect().contains(local))
            return -1;
        return offsetOf(field()->layout().characterAt(local));
    }
    void scrollToSubstring(int start, int) override
    {
        field()->layout().ensureVisible(posOf(start));
        field()->viewport()->update();
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        const NoteText &t = field()->text();
        // Both ends are turned into positions in the text, and the field receives a start and a
        // length.
        const int from = int(t.position(posOf(start)));
        field()->replaceText(from, int(t.position(posOf(end))) - from, text);
    }

private:
    // The cast holds because the factory creates this class only for NoteField widgets.
    NoteField *field() const { return static_cast<NoteField *>(widget()); }
    int offsetOf(TextPos pos) const { return int(field()->text().offset(pos)); }
    TextPos posOf(int offset) const { return field()->text().posAtOffset(offset); }
};

QAccessibleInterface *noteFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(NoteField::staticMetaObject.className()) && object && object->isWidgetType())
        return new NoteAccessible(static_cast<NoteField *>(object));
    return nullptr;
}

} // namespace

void installNoteAccessibility()
{
    // The flag keeps repeated calls from registering the factory more than once.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(noteFactory);
        installed = true;
    }
}

} // namespace controls
