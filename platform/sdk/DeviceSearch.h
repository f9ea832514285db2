#pragma once

#include "api/discovery/DiscoveryWire.h"

#include <cstdint>
#include <string>

// The device SDK's search for devices and servers on the local network.

namespace VexSDK {

using SearchHandle = std::int64_t;

/// Called on the search's own thread for every answer, and never after StopSearch has returned.
using SearchCallback = void (*)(SearchHandle search, const Discovery::Answer_t* answer, void* userData);

struct SearchRequest_t
{
    std::string strLocalAddress;
    Discovery::PortPair_t ports;
    SearchCallback callback = nullptr;
    void* pUserData = nullptr;
};

/// Returns 0 when the search cannot start; GetSearchError then tells why.
SearchHandle StartSearch(const SearchRequest_t& request);
void StopSearch(SearchHandle search);

/// The system error number of the last search that failed to start.
int GetSearchError();

} // namespace VexSDK
