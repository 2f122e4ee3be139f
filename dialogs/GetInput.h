#pragma once
// The one-line name prompt: the old name stands in the edit and in the prompt, typing
// replaces it, and whatever the edit holds when the prompt closes is the new name.

#include "DialogFrame.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

// The prompt line above the edit.
QString inputPrompt(DialogLanguage language, const QString &oldName);

class TInputForm : public QDialog {
    Q_OBJECT
public:
    explicit TInputForm(QWidget *parent = nullptr);

    void fill(DialogLanguage language, const QString &oldName, const QString &fieldFontName);
    QString newName() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int DesignWidth = 322;
    static constexpr int EditWidth = 236;
    static constexpr int DesignButtonLeft = 115;

    void fitPrompt(const QString &prompt, const QString &oldName);

    QLabel *PromptLabel;
    QLineEdit *InputEdit;
    QPushButton *Button1;
};

// Shows the prompt modally; there is no cancel.
QString getInput(const QString &language, const QString &oldName, const QString &fieldFontName, bool onTop);

} // namespace dialogs
