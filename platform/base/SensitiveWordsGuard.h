#pragma once

#include <string>

namespace Common {

enum SensitiveType_e { SensitiveUrl = 6 };

/// Turns a text into what may be shown or logged in its place.
class CSensitiveWordsGuardGlobal
{
public:
    static CSensitiveWordsGuardGlobal* GetInstance();

    /// An address loses its user, its password and the values of its parameters; other texts are hidden whole.
    std::string GetDisplayStr(const std::string& text, int type = SensitiveUrl) const;
};

} // namespace Common
