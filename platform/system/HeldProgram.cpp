#include "HeldProgram.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void execHeld(int program, int folder, char *const argv[], int report)
{
    int code = 0;
    // A script's interpreter reads the script through /dev/fd, so the program's descriptor
    // stays open across exec; every other descriptor of ours closes there.
    if (::fchdir(folder) != 0 || ::fcntl(program, F_SETFD, 0) != 0)
        code = errno;
    else {
        ::fexecve(program, argv, environ);
        code = errno;
    }
    while (::write(report, &code, sizeof code) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

} // namespace

HeldRun startHeldAndWait(int program, int folder, const QByteArray &name)
{
    HeldRun run;
    // Closes on exec: a report arrives only when exec failed.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        run.error = errno;
        return run;
    }
    QByteArray argument = name;
    char *const argv[] = {argument.data(), nullptr};
    const pid_t child = ::fork();
    if (child == 0)
        execHeld(program, folder, argv, report[1]);
    const int forkError = errno;
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        run.error = forkError;
        return run;
    }
    int code = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &code, sizeof code);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (got == ssize_t(sizeof code)) {
        run.error = code;
        return run;
    }
    run.started = true;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace platform
