#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// The datagrams with which the device SDK searches for servers, and with which local sites answer.

namespace Discovery {

inline constexpr auto ManagementServerType = "DID O8";

/// Only local sites can answer, so every search is a broadcast on the loopback network.
inline constexpr auto LoopbackBroadcast = "127.255.255.255";

struct PortPair_t
{
    std::uint16_t iBroadcastPort = 0;
    std::uint16_t iMulticastPort = 0;
};
inline constexpr std::array<PortPair_t, 3> PortPairs = {{{5050, 37810}, {15050, 47810}, {25050, 57810}}};

inline constexpr std::uint32_t Magic = 0x43565331;

struct Search_t
{
    std::uint32_t iMagic = Magic;
    /// Local sites live in the client's process, and those of another client could be listed but not reached.
    std::int32_t iProcessId = 0;
};

/// The texts end with NUL.
struct Answer_t
{
    std::uint32_t iMagic = Magic;
    char szAddress[64] = {};
    char szServerType[32] = {};
    char szVerifyData[64] = {};
    std::int32_t iHttpsPort = 0;
    std::uint16_t iHttpPort = 0;
    std::uint16_t iPadding = 0;
};

template <typename Record>
std::string_view ToDatagram(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <typename Record>
std::optional<Record> FromDatagram(std::string_view datagram)
{
    Record record;
    if (datagram.size() != sizeof record)
        return std::nullopt;
    std::memcpy(&record, datagram.data(), sizeof record);
    return record.iMagic == Magic ? std::optional(record) : std::nullopt;
}

} // namespace Discovery
