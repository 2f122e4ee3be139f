/*
 * The rename prompt. getInput builds a TInputForm inside a ModalFrame, and fill puts the old name
 * in the edit, applies the caller's font face and sets the prompt. fitPrompt then widens the box
 * to the prompt as far as the screen allows and shortens the name inside the prompt if it still
 * does not fit. After the modal loop ends, by OK or any other close, the edit's text is returned.
 * The C export writes that text back into the caller's short text.
 */
#include "GetInput.h"

#include "BoundaryText.h"
#include "DialogFrame.h"
#include "ProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

// Example in English: old name "Report" gives "Report - Rename to:"; an empty name or " - " gives
// "Enter name:".
QString inputPrompt(DialogLanguage language, const QString &oldName)
{
    QString enterName;
    QString renameTo;
    switch (language) {
    case DialogLanguage::German:
        enterName = QStringLiteral("Name eingeben:");
        renameTo = QStringLiteral(" - Umbenennen zu:");
        break;
    case DialogLanguage::English:
        enterName = QStringLiteral("Enter name:");
        renameTo = QStringLiteral(" - Rename to:");
        break;
    case DialogLanguage::Other:
        // For any other language the prompt is the old name itself, even when empty, with no words
        // added.
        return oldName;
    }
    if (oldName.isEmpty() || oldName == QLatin1String(" - "))
        return enterName;
    return oldName + renameTo;
}

TInputForm::TInputForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("InputForm"));
    setWindowTitle(QStringLiteral(" "));
    setFont(designFont());
    // The height stays 146 pixels; only the width can change later, in fitPrompt.
    setFixedSize(DesignWidth, 146);

    PromptLabel = new QLabel(this);
    PromptLabel->setObjectName(QStringLiteral("PromptLabel"));
    PromptLabel->move(49, 10);
    QFont bold = PromptLabel->font();
    bold.setBold(true);
    PromptLabel->setFont(bold);

    InputEdit = new QLineEdit(this);
    InputEdit->setObjectName(QStringLiteral("InputEdit"));
    InputEdit->move(45, 30);
    InputEdit->resize(EditWidth, InputEdit->sizeHint().height());
    // The new name is capped at 255 characters.
    InputEdit->setMaxLength(255);

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(DesignButtonLeft, 89, 90, 30);
    Button1->setDefault(true);
    // Tab cannot move focus to the button, so focus stays in the edit; Enter still presses it
    // because it is the default button.
    Button1->setFocusPolicy(Qt::ClickFocus);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TInputForm::fill(DialogLanguage language, const QString &oldName, const QString &fieldFontName)
{
    InputEdit->setText(oldName);
    setFontFace(PromptLabel, fieldFontName);
    setFontFace(InputEdit, fieldFontName);
    setFontFace(Button1, fieldFontName);
    fitPrompt(inputPrompt(language, oldName), oldName);
}

void TInputForm::fitPrompt(const QString &prompt, const QString &oldName)
{
    // The box grows to the prompt's width, keeping the design's margin on the right, as far as
    // the screen allows; the edit grows with it and the button stays in the middle.
    const QFontMetrics metrics = PromptLabel->fontMetrics();
    // 322 - 45 - 236 = 41 pixels.
    const int rightMargin = DesignWidth - InputEdit->x() - EditWidth;
    // On a screen narrower than 362 pixels the box still keeps its design width of 322.
    const int widest = qMax(DesignWidth, platform::screenSize().width() - 40);
    // Example: a prompt 500 pixels wide wants 49 + 500 + 41 = 590. On a 1920-pixel screen that
    // fits, so the edit becomes 590 - 45 - 41 = 504 wide and the button moves to 115 + (590 - 322)
    // / 2 = 249.
    const int wanted = PromptLabel->x() + metrics.horizontalAdvance(prompt) + rightMargin;
    const int boxWidth = qBound(DesignWidth, wanted, widest);
    setFixedSize(boxWidth, height());
    InputEdit->resize(boxWidth - InputEdit->x() - rightMargin, InputEdit->height());
    Button1->move(DesignButtonLeft + (boxWidth - DesignWidth) / 2, Button1->y());

    // A name too long even for that is shortened in the prompt, never the words after it; the
    // edit holds it whole, and the prompt's tip too.
    const int room = boxWidth - PromptLabel->x() - rightMargin;
    QString shown = prompt;
    if (metrics.horizontalAdvance(prompt) > room) {
        // For "Enter name:" the old name is empty, so the whole prompt counts as the words after
        // it and nothing is elided. For Other the prompt is just the name, so the whole name may
        // be elided.
        const QString after = prompt.startsWith(oldName) ? prompt.mid(oldName.size()) : QString();
        shown = metrics.elidedText(prompt.left(prompt.size() - after.size()), Qt::ElideRight,
                                   qMax(0, room - metrics.horizontalAdvance(after)))
              + after;
        // The tip is set only when the prompt was shortened; each call makes a fresh form, so no
        // earlier tip remains.
        PromptLabel->setToolTip(prompt);
    }
    PromptLabel->setText(shown);
    // The label grows to its text, because it was never given a width.
    PromptLabel->adjustSize();
}

QString TInputForm::newName() const { return InputEdit->text(); }

void TInputForm::showEvent(QShowEvent *event)
{
    // The base handling runs first; focus is then set on the now visible window.
    QDialog::showEvent(event);
    // Typing replaces the old name.
    InputEdit->setFocus(Qt::ActiveWindowFocusReason);
    InputEdit->selectAll();
}

QString getInput(const QString &language, const QString &oldName, const QString &fieldFontName, bool onTop)
{
    // The frame creates the application if needed, owns the form and frees it when this function
    // returns.
    ModalFrame<TInputForm> frame;
    frame->fill(dialogLanguage(language), oldName, fieldFontName);
    // Every way of closing counts: the result is the edit's text.
    frame.exec(onTop);
    return frame->newName();
}

} // namespace dialogs

extern "C" void GetInput(const char *Language, const QivShortText *OldName, const QivShortText *FieldFontName,
                         bool OnTop, QivShortText *NewName)
{
    // This runs before the dialog is made, so Qt's German texts are in place for a German call.
    dialogs::prepareCall(boundary::fromText(Language));
    boundary::writeShort(NewName, dialogs::getInput(boundary::fromText(Language), boundary::fromShort(OldName),
                                                    boundary::fromShort(FieldFontName), OnTop));
}
