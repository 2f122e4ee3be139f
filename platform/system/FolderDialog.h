#pragma once
// The folder-browse dialog: a title, the folder it starts at and reports back, and an event
// for every change of the highlighted folder while it is open (the first highlight included).
// Tests answer it without showing it.

#include "FileChooserView.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QWidget;

namespace platform {

class BrowseForFolderDialog {
public:
    QString Title = QStringLiteral("Select Folder");
    // The language of the browse dialog's own texts.
    QLocale Language = languageLocale(true);
    // The start folder before Execute; while it runs, the highlighted folder; afterwards the
    // chosen folder, or the start folder again when the browse was cancelled.
    QString SelectedPath;
    std::function<void()> OnSelChanged;

    // True when the user chose a folder.
    bool Execute(QWidget *parent = nullptr);
};

class FolderDialogTestHook {
public:
    // One browse: the folders highlighted in turn, then the choice (empty: cancelled).
    struct Answer {
        QStringList highlights;
        QString chosen;
    };
    struct Asked {
        QString title;
        QString startFolder;
    };

    FolderDialogTestHook();
    ~FolderDialogTestHook();
    FolderDialogTestHook(const FolderDialogTestHook &) = delete;
    FolderDialogTestHook &operator=(const FolderDialogTestHook &) = delete;

    // When none is left, the browse is cancelled without moving the highlight.
    void queueAnswer(const Answer &answer) { m_answers.push_back(answer); }
    const QList<Asked> &asked() const { return m_asked; }

    Answer answer(const Asked &asked);

private:
    std::deque<Answer> m_answers;
    QList<Asked> m_asked;
};

} // namespace platform
