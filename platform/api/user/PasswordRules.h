#pragma once

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

// The one set of password rules: forms check it to explain a refusal, the site checks it to enforce it.

namespace UserLogical {

inline constexpr int MinPasswordLength = 8;
inline constexpr int MaxPasswordLength = 32;

enum class PasswordFault_e { None, ForbiddenCharacter, Length, TooFewKinds, HoldsUserName };

/// How many of the kinds lower case, upper case, digit and symbol a password uses.
inline int CountCharacterKinds(const std::string& password)
{
    using KindTest = int (*)(int);
    const KindTest kinds[] = {std::islower, std::isupper, std::isdigit, std::ispunct};
    return static_cast<int>(std::count_if(std::begin(kinds), std::end(kinds), [&](KindTest isOfKind) {
        return std::any_of(password.begin(), password.end(), [&](unsigned char c) { return isOfKind(c); });
    }));
}

inline PasswordFault_e FindPasswordFault(const std::string& password, const std::string& userName)
{
    const auto isVisibleAscii = [](char c) { return c > ' ' && c <= '~'; };
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    const int length = static_cast<int>(password.size());

    if (!std::all_of(password.begin(), password.end(), isVisibleAscii))
        return PasswordFault_e::ForbiddenCharacter;
    if (length < MinPasswordLength || length > MaxPasswordLength)
        return PasswordFault_e::Length;
    if (CountCharacterKinds(password) < 2)
        return PasswordFault_e::TooFewKinds;
    if (!userName.empty()
        && std::search(password.begin(), password.end(), userName.begin(), userName.end(), sameLetter)
               != password.end())
        return PasswordFault_e::HoldsUserName;
    return PasswordFault_e::None;
}

} // namespace UserLogical
