#pragma once
// An open file or folder of the system, closed when it goes.

#include <unistd.h>
#include <utility>

namespace sfx {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }

    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    // Closes it; the result of close() (0, or -1 with errno), or 0 when nothing was open.
    int reset() { return m_fd >= 0 ? ::close(std::exchange(m_fd, -1)) : 0; }

private:
    int m_fd = -1;
};

} // namespace sfx
