#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// A failed read is left to Qt, which reads the configuration again and reports it.
FontConfigPreload::FontConfigPreload() : m_reader([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace platform
