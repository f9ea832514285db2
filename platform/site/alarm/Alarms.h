#pragma once

#include "api/access/DoorRecords.h"
#include "api/alarm/AlarmManager.h"
#include "site/DocumentModule.h"

namespace Site {

/// Alarm types, the rules that say what comes with an alarm, the alarms raised and the disarmed sources.
/// Documents: "alarmCategory" and "alarmType" by number, "alarmRule" by name, "disarm"; the history "alarm".
/// docs/devices.md describes a rule.
class CAlarms : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddInitialData() override;
    /// Takes every file of the sample folder "alarms".
    void AddSampleData(const Json::Value& sample) override;
    void AddCommands(CCommands& commands) override;
    void AddRoutes(CListener& listener) override;
    void AddToStatistics(Statistics_t& statistics) const override;

    std::vector<AlarmLogical::AlarmTypeInfo_t> Types() const;

    /// Returns the alarm's code; an empty one when its source is disarmed for everybody.
    std::string Raise(const Json::Value& rule);
    std::string RaiseSoftTrigger(const AlarmLogical::CustomButtonRequest_t& stuRequest);
    std::string RaiseManual(const AlarmLogical::CustomButtonRequest_t& stuRequest);
    /// An alarm that a device raises by itself, shown with the cameras linked to the channel.
    std::string RaiseAt(const GroupLogical::ChannelInfo_t& source, int iAlarmType, AlarmLogical::AlarmLevel_e eLevel);
    void AddPicture(const std::string& strCode, const std::string& strPictureName);
    void ReportTalkers(const std::string& strChannelId, unsigned uCount, const std::string& strClient) const;

    void Disarm(const AlarmLogical::BlockAlarmParam_t& stuParam, const std::string& strUser);
    /// An empty user asks about everybody.
    bool IsDisarmed(const std::string& strSourceCode, int iAlarmType, const std::string& strUser) const;

    // A raised alarm. These throw NotFound; an empty code means the latest.
    AlarmLogical::AlarmInfo_t Alarm(const std::string& strCode) const;
    /// The latest alarms that the history keeps, the newest first; those whose source has gone are left out.
    std::vector<AlarmLogical::AlarmInfo_t> Latest(int iLimit) const;
    /// Sets the notice's kind, and the detail of that kind.
    void ReadDetail(const std::string& strCode, AlarmLogical::IAlarmFunctionObserver::Param& answer) const;
    AccessControlLogical::AccessRecord_t AccessRecord(const std::string& strCode) const;
    /// Its own device first, then those of a combined event's other sources.
    std::vector<std::string> SourceDevices(const std::string& strCode) const;

private:
    /// The stored alarm, with its placeholders filled in.
    Json::Value Load(const std::string& strCode) const;
    void FillPlaceholders(Json::Value& value, const Json::Value& alarm) const;
    void ReadSource(const std::string& strSource, AlarmLogical::AlarmInfo_t& stuAlarm) const;
    /// The outputs, sirens and speakers of the source's latest alarm of that type, as the web API lists them.
    Json::Value LinkedControls(const std::string& strSource, int iAlarmType, const std::string& strUser) const;

    std::string RaiseCommand(const CArguments& arguments);
    std::string RenameType(const CArguments& arguments);
};

} // namespace Site
