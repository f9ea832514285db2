/*
 * Closes the held descriptor on destruction unless it is negative; a move leaves -1 in the source,
 * which then closes nothing, and copying is ruled out.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Site {

/// Owns a file descriptor.
class CDescriptor
{
public:
    explicit CDescriptor(int iDescriptor) : m_iDescriptor(iDescriptor) {}
    CDescriptor(CDescriptor&& other) noexcept : m_iDescriptor(std::exchange(other.m_iDescriptor, -1)) {}
    ~CDescriptor()
    {
        if (IsValid())
            ::close(m_iDescriptor);
    }

    bool IsValid() const { return m_iDescriptor >= 0; }
    int Get() const { return m_iDescriptor; }

private:
    int m_iDescriptor;
};

} // namespace Site
