/*
 * Every box goes through showBox, which takes its caption from the kind and either hands the
 * request to the newest BoxTestHook or shows a modal QMessageBox, then turns the clicked button
 * into a BoxAnswer. The helpers below fix kind and buttons and reduce the answer to a bool or
 * nothing, and the file error boxes only build the German text. The hook is one global pointer:
 * constructing a hook replaces any earlier one, and destroying it clears the pointer only if it is
 * still the active one.
 */
#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
BoxTestHook *activeHook = nullptr;

// The answer a hook gives when its queue is empty: Yes for YesNo, Ok for both Ok and OkIgnore.
BoxAnswer firstButton(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::YesNo:
        return BoxAnswer::Yes;
    case BoxButtons::OkIgnore:
    case BoxButtons::Ok:
        break;
    }
    return BoxAnswer::Ok;
}
} // namespace

// The empty text is reached only for a value outside the enum.
QString captionFor(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Information:
        return QStringLiteral("Information");
    case BoxKind::Confirmation:
        return QStringLiteral("Bestätigung");
    case BoxKind::Error:
        return QStringLiteral("Fehler");
    }
    return QString();
}

BoxTestHook::BoxTestHook() { activeHook = this; }
// An older hook destroyed after a newer one was made leaves the newer one in place.
BoxTestHook::~BoxTestHook()
{
    if (activeHook == this)
        activeHook = nullptr;
}

QStringList BoxTestHook::texts() const
{
    QStringList out;
    for (const AskedBox &box : m_asked)
        out << box.text;
    return out;
}

// The box is recorded before it is answered, so asked() also lists boxes answered by default. With
// Yes queued, two YesNo boxes get Yes and then Yes again from the empty queue.
BoxAnswer BoxTestHook::answer(const AskedBox &box)
{
    m_asked.append(box);
    if (m_answers.empty())
        return firstButton(box.buttons);
    const BoxAnswer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

BoxAnswer showBox(BoxKind kind, BoxButtons buttons, const QString &text, QWidget *parent)
{
    const AskedBox asked{kind, buttons, captionFor(kind), text};
    // With a hook no widget is made and the parent is not used.
    if (activeHook)
        return activeHook->answer(asked);

    QMessageBox box(parent);
    box.setWindowTitle(asked.caption);
    box.setText(text);
    switch (kind) {
    case BoxKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case BoxKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    QPushButton *first = nullptr;
    QPushButton *second = nullptr;
    switch (buttons) {
    case BoxButtons::Ok:
        first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case BoxButtons::YesNo:
        first = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        break;
    case BoxButtons::OkIgnore:
        first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        second = box.addButton(QStringLiteral("&Ignorieren"), QMessageBox::RejectRole);
        break;
    }
    // Enter picks the first button: OK or "&Ja".
    box.setDefaultButton(first);
    // Closing a question box answers "&Nein"; closing the lock warning is "OK", never "&Ignorieren".
    box.setEscapeButton(buttons == BoxButtons::YesNo ? second : first);
    box.exec();
    // Any outcome other than a click on the second button counts as the first answer; for Ok there
    // is no second button.
    const bool secondChosen = second && box.clickedButton() == second;
    switch (buttons) {
    case BoxButtons::Ok:
        return BoxAnswer::Ok;
    case BoxButtons::YesNo:
        return secondChosen ? BoxAnswer::No : BoxAnswer::Yes;
    case BoxButtons::OkIgnore:
        return secondChosen ? BoxAnswer::Ignore : BoxAnswer::Ok;
    }
    // Reached only for a value outside the enum.
    return BoxAnswer::Ok;
}

void informationBox(const QString &text, QWidget *parent)
{
    showBox(BoxKind::Information, BoxButtons::Ok, text, parent);
}

bool confirmYesNo(const QString &text, QWidget *parent)
{
    return showBox(BoxKind::Confirmation, BoxButtons::YesNo, text, parent) == BoxAnswer::Yes;
}

bool confirmOkIgnore(const QString &text, QWidget *parent)
{
    // Closing the box or pressing Enter gives OK, and so false.
    return showBox(BoxKind::Confirmation, BoxButtons::OkIgnore, text, parent) == BoxAnswer::Ignore;
}

void errorBox(const QString &text, QWidget *parent)
{
    showBox(BoxKind::Error, BoxButtons::Ok, text, parent);
}

void fileCreateErrorBox(const QString &fileName, const QString &error, QWidget *parent)
{
    // Built as "Datei <name> kann nicht erstellt werden. <error>"; the space before the error
    // stays even when the error is empty.
    errorBox(QStringLiteral("Datei ") + fileName + QStringLiteral(" kann nicht erstellt werden. ") + error, parent);
}

void fileReadErrorBox(const QString &fileName, const QString &error, QWidget *parent)
{
    errorBox(QStringLiteral("Datei ") + fileName + QStringLiteral(" kann nicht gelesen werden. ") + error, parent);
}

} // namespace platform
