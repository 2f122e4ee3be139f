/*
 * chooseFileToOpen either takes the next queued answer of the newest OpenFileTestHook, which
 * records the request first, or runs a modal QFileDialog limited to one existing file and the
 * request's single filter.
 */
#include "OpenFileDialog.h"

#include <QFileDialog>

namespace platform {

namespace {
OpenFileTestHook *activeHook = nullptr;
}

OpenFileTestHook::OpenFileTestHook() { activeHook = this; }

OpenFileTestHook::~OpenFileTestHook()
{
    if (activeHook == this)
        activeHook = nullptr;
}

QString OpenFileTestHook::answer(const OpenFileRequest &request)
{
    m_asked.append(request);
    // An empty queue answers as a cancelled dialog.
    if (m_answers.empty())
        return QString();
    const QString path = m_answers.front();
    m_answers.pop_front();
    return path;
}

QString chooseFileToOpen(const OpenFileRequest &request, QWidget *parent)
{
    if (activeHook)
        return activeHook->answer(request);

    QFileDialog dialog(parent, request.title, request.startFolder);
    const FileChooserView view(dialog, request.language);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The patterns go in a hidden group of their own, so that the description shows as it
    // stands even when it holds commas.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // For description "Klänge" and patterns "*.mp3" and "*.wav" the filter is "Klänge (*.mp3
    // *.wav)".
    dialog.setNameFilter(request.filterDescription + QStringLiteral(" (") + request.patterns.join(QLatin1Char(' '))
                         + QLatin1Char(')'));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A cancelled dialog and an accepted one without a selection both give an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
