/*
 * Runs the folder browse either through the active test hook or through Qt's own directory dialog.
 * Each highlighted folder is written to SelectedPath and announced through OnSelChanged, and both
 * paths first highlight the start folder. Constructing a hook makes it the active one, and it
 * answers from its queue in order and records every question asked.
 */
#include "FolderDialog.h"

#include <QFileDialog>

namespace platform {

namespace {
FolderDialogTestHook *activeHook = nullptr;

// A folder without the "/" that a browse may add at its end.
QString plainFolder(const QString &path)
{
    // The size check keeps the root as it is: "/home/" becomes "/home", but "/" stays "/".
    return path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}
} // namespace

FolderDialogTestHook::FolderDialogTestHook() { activeHook = this; }

FolderDialogTestHook::~FolderDialogTestHook()
{
    // Only the active hook clears itself, so destroying an older hook leaves a newer one in place.
    if (activeHook == this)
        activeHook = nullptr;
}

FolderDialogTestHook::Answer FolderDialogTestHook::answer(const Asked &asked)
{
    m_asked.append(asked);
    // An empty queue gives a default Answer, with no highlights and an empty choice, which Execute
    // treats as a cancel.
    if (m_answers.empty())
        return {};
    Answer next = m_answers.front();
    m_answers.pop_front();
    return next;
}

bool BrowseForFolderDialog::Execute(QWidget *parent)
{
    const QString start = SelectedPath;
    auto highlight = [this](const QString &folder) {
        SelectedPath = plainFolder(folder);
        if (OnSelChanged)
            OnSelChanged();
    };
    if (activeHook) {
        const FolderDialogTestHook::Answer answer = activeHook->answer({Title, start});
        highlight(start);
        for (const QString &folder : answer.highlights)
            highlight(folder);
        // For example, an answer chosen as "/data/" leaves "/data", while an empty choice restores
        // the start folder.
        SelectedPath = answer.chosen.isEmpty() ? start : plainFolder(answer.chosen);
        return !answer.chosen.isEmpty();
    }

    QFileDialog dialog(parent, Title, start);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt's own dialog reports the highlight as it moves.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    const FileChooserView view(dialog, Language);
    QObject::connect(&dialog, &QFileDialog::directoryEntered, highlight);
    QObject::connect(&dialog, &QFileDialog::currentChanged, [&highlight](const QString &path) {
        // The current item can also be a file, and only folders move the highlight.
        if (QFileInfo(path).isDir())
            highlight(path);
    });
    highlight(start);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // A cancelled browse keeps the folder it started at.
    SelectedPath = chosen ? plainFolder(dialog.selectedFiles().constFirst()) : start;
    return chosen;
}

} // namespace platform
