#pragma once
// The open-file dialog: the user picks one existing file. Tests answer it without showing it.

#include "FileChooserView.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

class QWidget;

namespace platform {

struct OpenFileRequest {
    QString startFolder;
    QString fileName;          // shown in the name field at first; may be a pattern such as "*.mp3"
    QString filterDescription; // shown as it stands
    QStringList patterns;      // the files the filter lets through, such as "*.mp3"
    QString title = QStringLiteral("Öffnen");
    QLocale language = languageLocale(true); // of the chooser's texts
};

// The chosen file's path, or an empty text when the user cancelled.
QString chooseFileToOpen(const OpenFileRequest &request, QWidget *parent = nullptr);

class OpenFileTestHook {
public:
    OpenFileTestHook();
    ~OpenFileTestHook();
    OpenFileTestHook(const OpenFileTestHook &) = delete;
    OpenFileTestHook &operator=(const OpenFileTestHook &) = delete;

    // Answers used in order: a path confirms the dialog, an empty text cancels it. When none
    // is left the dialog is cancelled.
    void queueAnswer(const QString &path) { m_answers.push_back(path); }
    const QList<OpenFileRequest> &asked() const { return m_asked; }

    QString answer(const OpenFileRequest &request);

private:
    std::deque<QString> m_answers;
    QList<OpenFileRequest> m_asked;
};

} // namespace platform
