#pragma once

#include <string>

namespace korm {

struct KNetUtil
{
    /// Looks a host name up, blocking. 0 when it has an address, which is stored in `pAddress` if one is given.
    static int ResolveAddr(const std::string& host, std::string* pAddress = nullptr);
};

} // namespace korm
