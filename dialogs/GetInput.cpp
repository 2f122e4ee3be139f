#include "GetInput.h"

#include "BoundaryText.h"
#include "DialogFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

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
    setFixedSize(322, 146);

    PromptLabel = new QLabel(this);
    PromptLabel->setObjectName(QStringLiteral("PromptLabel"));
    PromptLabel->move(49, 10);
    QFont bold = PromptLabel->font();
    bold.setBold(true);
    PromptLabel->setFont(bold);

    InputEdit = new QLineEdit(this);
    InputEdit->setObjectName(QStringLiteral("InputEdit"));
    InputEdit->move(45, 30);
    InputEdit->resize(236, InputEdit->sizeHint().height());
    InputEdit->setMaxLength(255);

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(115, 89, 90, 30);
    Button1->setDefault(true);
    Button1->setFocusPolicy(Qt::ClickFocus);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TInputForm::fill(DialogLanguage language, const QString &oldName, const QString &fieldFontName)
{
    InputEdit->setText(oldName);
    PromptLabel->setText(inputPrompt(language, oldName));
    setFontFace(PromptLabel, fieldFontName);
    setFontFace(InputEdit, fieldFontName);
    setFontFace(Button1, fieldFontName);
    PromptLabel->adjustSize();
}

QString TInputForm::newName() const { return InputEdit->text(); }

void TInputForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Typing replaces the old name.
    InputEdit->setFocus(Qt::ActiveWindowFocusReason);
    InputEdit->selectAll();
}

QString getInput(const QString &language, const QString &oldName, const QString &fieldFontName, bool onTop)
{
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
    dialogs::prepareCall(boundary::fromText(Language));
    boundary::writeShort(NewName, dialogs::getInput(boundary::fromText(Language), boundary::fromShort(OldName),
                                                    boundary::fromShort(FieldFontName), OnTop));
}
