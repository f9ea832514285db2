#pragma once

#include "api/config/ConfigRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// What an administrator would set up on the server. Documents: "dictionary" by number, "protocol" by
/// id; "softTriggers", "trackingPoints" and "recordPlans" by channel.
class CSiteConfig : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddInitialData() override;
    void AddCommands(CCommands& commands) override;

    std::vector<RemoteConfigLogical::DictionaryInfo> Dictionary(RemoteConfigLogical::Dictionary_e eDictionary) const;
    RemoteConfigLogical::AlarmProtocol_t Protocol(const std::string& strId) const;

    std::vector<RemoteConfigLogical::CustomButtonInfo_t> SoftTriggers(const std::string& strChannelId) const;
    RemoteConfigLogical::TrackingPointInfoVec TrackingPoints(const std::string& strChannelId) const;
    /// A channel without plans of its own has those filed under "default".
    std::vector<RemoteConfigLogical::RecordPlan_t> RecordPlans(const std::string& strChannelId) const;

private:
    std::string ChangeDictionary(const CArguments& arguments);
    std::string FailBackup(const CArguments& arguments);
};

} // namespace Site
