#pragma once

#include <sched.h>
#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own. Reading it parses every
// configuration file and takes several milliseconds; started before the application connects
// to the display, it is done while that connection is being set up, and the first text laid
// out finds it ready. Qt's font database takes the same configuration, read once.
class FontConfigPreload
{
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload &) = delete;
    FontConfigPreload &operator=(const FontConfigPreload &) = delete;

    // Waits until the configuration is read. Call it before the first font is used, so that
    // the two threads never both read it.
    void wait();

private:
    std::thread m_reader;
};

// The processors a helper may run on beside a caller running on `current`: all of `allowed`
// but that one. False when there is none, or `current` is unknown; the helper is then left
// where the system puts it.
bool processorsBeside(int current, const cpu_set_t &allowed, cpu_set_t *beside);

} // namespace platform
