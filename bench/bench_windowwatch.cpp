// Starts a program and times it as a user meets it: from the start to its window being mapped
// on the X display, and to the program being quiet (no CPU time used for 300 ms). Prints both
// in milliseconds. Run as: bench_windowwatch WINDOW-NAME PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of all threads of the process, in nanoseconds.
long long cpuNs(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (stat >> onCpu)
            total += onCpu;
    }
    closedir(dir);
    return total;
}

bool isNamed(Display *display, Window window, const char *name)
{
    char *title = nullptr;
    const bool same = XFetchName(display, window, &title) && title && std::strcmp(title, name) == 0;
    if (title)
        XFree(title);
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW-NAME PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double shown = -1;
    while (shown < 0) {
        if (msSince(start) > 60000) {
            kill(pid, SIGTERM);
            std::fprintf(stderr, "no window named %s\n", argv[1]);
            return 1;
        }
        if (!XPending(display)) {
            pollfd fd {ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && isNamed(display, event.xmap.window, argv[1]))
            shown = msSince(start);
    }
    double quiet = shown;
    long long last = cpuNs(pid);
    for (Clock::time_point lastBusy = Clock::now(); msSince(lastBusy) < 300;) {
        usleep(2000);
        const long long now = cpuNs(pid);
        // Less than half a millisecond of CPU in a poll counts as idle.
        if (now - last > 500000) {
            lastBusy = Clock::now();
            quiet = msSince(start);
        }
        last = now;
    }
    std::printf("%.0f %.0f\n", shown, quiet > shown ? quiet : shown);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
