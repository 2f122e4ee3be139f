#pragma once
// What the desktop shell does for the programs: the "open" verb for documents, folders,
// programs and addresses, starting a program without waiting, starting one and waiting,
// and the browser automation object. Nothing here runs a command line through a shell:
// every target is handed on as one argument.

#include <QList>
#include <QString>

namespace platform {

enum class ShellAction { Open, StartDetached, StartAndWait, BrowserNavigate };

struct ShellCall {
    ShellAction action;
    QString target;
    QString workingFolder;
};

// The "open" verb: an executable file is started as a program without arguments; a
// "mailto:" address, a web address, a document or a folder goes to the desktop's default
// handler. Returns whether the start was handed on.
bool shellOpen(const QString &target);

// Starts a program without arguments and without waiting.
bool startDetached(const QString &program, const QString &workingFolder = QString());

// Starts a program without arguments in workingFolder and waits until it ends; returns its
// exit code, or -1 when it could not be started or did not end normally. started, when given,
// tells whether it could be started at all (a program that crashed was started).
int startAndWait(const QString &program, const QString &workingFolder, bool *started = nullptr);

// The browser automation stand-in: a new browser shows the address.
bool browserNavigate(const QString &address);

// Tests record the calls instead of starting anything.
class ShellTestHook {
public:
    ShellTestHook();
    ~ShellTestHook();
    ShellTestHook(const ShellTestHook &) = delete;
    ShellTestHook &operator=(const ShellTestHook &) = delete;

    const QList<ShellCall> &calls() const { return m_calls; }
    void clear() { m_calls.clear(); }
    void record(const ShellCall &call) { m_calls.append(call); }
    // What startAndWait answers while the hook is installed.
    int waitExitCode = 0;
    // What startDetached answers while the hook is installed.
    bool detachedStarts = true;

private:
    QList<ShellCall> m_calls;
};

} // namespace platform
