#pragma once

#include "api/group/DeviceRecords.h"
#include "site/Module.h"

#include <functional>

namespace Site {

class CDevices;

/// A module whose data are small JSON documents, each filed under a kind and a key. Its sample file is just those:
/// {"kind": {"key": document}}.
class CDocumentModule : public CModule
{
public:
    using CModule::CModule;
    using Documents = std::vector<std::pair<std::string, Json::Value>>;

    const char* Schema() const override;
    void AddSampleData(const Json::Value& sample) override;

    /// Null when there is none.
    Json::Value Find(const std::string& strKind, const std::string& strKey) const;
    /// Throws NotFound when there is none.
    Json::Value Get(const std::string& strKind, const std::string& strKey) const;
    /// Oldest first.
    Documents All(const std::string& strKind) const;
    void Put(const std::string& strKind, const std::string& strKey, const Json::Value& document);

protected:
    void Import(const Json::Value& documentsByKind);
    void Remove(const std::string& strKind, const std::string& strKey);
    /// Adds to a history, of which the latest thousand are kept. Stamps the document's "time" unless it has one,
    /// and returns its key.
    std::string Append(const std::string& strKind, Json::Value document);
    /// Empty when the history is.
    std::string LatestKey(const std::string& strKind) const;
    /// The newest first.
    std::vector<std::string> LatestKeys(const std::string& strKind, int iLimit) const;

    CDevices& Devices() const;

    using ChannelFilter = std::function<bool(const GroupLogical::ChannelInfo_t&)>;
    static ChannelFilter OfKind(GroupLogical::ChannelKind_e eKind);
    static ChannelFilter WithCapability(std::uint64_t ullMask);
    /// The fitting channel whose id or name the option "--channel" gives; without the option, the first that fits.
    GroupLogical::ChannelInfo_t ChannelOption(const CArguments& arguments, const ChannelFilter& fits) const;
};

/// A JSON object of these members.
Json::Value Document(std::initializer_list<std::pair<const char*, Json::Value>> members);
std::vector<std::string> Texts(const Json::Value& array);
/// Seconds since 1970.
std::int64_t CurrentTime();

/// One record for each element of a JSON array.
template <class Read>
auto ReadEach(const Json::Value& array, Read read)
{
    std::vector<decltype(read(array))> records;
    for (const Json::Value& element : array)
        records.push_back(read(element));
    return records;
}

} // namespace Site
