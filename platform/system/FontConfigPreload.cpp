#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

namespace platform {

bool processorsBeside(int current, const cpu_set_t &allowed, cpu_set_t *beside)
{
    if (current < 0 || current >= CPU_SETSIZE)
        return false;
    *beside = allowed;
    CPU_CLR(current, beside);
    return CPU_COUNT(beside) > 0;
}

// A failed read is left to Qt, which reads the configuration again and reports it.
FontConfigPreload::FontConfigPreload() : m_reader([] { FcInit(); })
{
    // A new thread is often started on its parent's processor, and the two then take turns
    // instead of running side by side: the reader keeps off the one the start-up runs on.
    cpu_set_t allowed;
    cpu_set_t beside;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && processorsBeside(sched_getcpu(), allowed, &beside))
        pthread_setaffinity_np(m_reader.native_handle(), sizeof beside, &beside);
}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace platform
