#pragma once

#include "site/Error.h"

#include <string>

namespace Site {

/// A row of a table that gives values the names by which data files and commands know them.
template <class Value>
struct Word_t
{
    const char* pszName;
    Value value;
};

template <class Value, std::size_t Size>
Value ValueOf(const Word_t<Value> (&words)[Size], const std::string& strName)
{
    std::string strKnown;
    for (const Word_t<Value>& word : words) {
        if (strName == word.pszName)
            return word.value;
        strKnown += std::string(strKnown.empty() ? "" : ", ") + word.pszName;
    }
    throw CError(ResultCode::InvalidParameter, '"' + strName + "\" is not one of: " + strKnown);
}

template <class Value, std::size_t Size>
std::string WordFor(const Word_t<Value> (&words)[Size], Value value)
{
    for (const Word_t<Value>& word : words) {
        if (word.value == value)
            return word.pszName;
    }
    return {};
}

} // namespace Site
