#pragma once

#include <cstddef>
#include <string>

namespace korm {

/// Texts in buffers of a fixed size.
struct KStr
{
    /// Copies as much as fits and always terminates the copy.
    static void strcpy_x(char* buffer, std::size_t size, const char* text);
};

} // namespace korm

namespace Common {

std::string enBase64(const std::string& bytes);
std::string deBase64(const std::string& text);

} // namespace Common
