#pragma once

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

} // namespace platform
