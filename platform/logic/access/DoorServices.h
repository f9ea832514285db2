/*
 * Declares two services for a session: one commands doors and fetches access records, the other
 * reports door modes. The first works by sequence number: QueryAccessRecord returns one, and
 * GetAccessRecord collects the record with it. The second keeps the modes it has read in a map
 * that GetDoorState consults.
 */
#pragma once

#include "api/access/DoorManager.h"
#include "logic/DeviceService.h"

namespace AccessControlLogical {

/// Opens doors for one user, and passes on their events.
class CDoorService : public Logic::CDeviceService<IDoorManager>
{
public:
    using CDeviceService::CDeviceService;

    int ControlDoor(const std::string& strChannelId, DoorCommand_e eCommand, int* pSequence) override;
    int AuthorizePerson(const PersonAuthorization_t& stuRequest) override;
    int QueryAccessRecord(const std::string& strAlarmCode, const std::string& strDeviceCode,
                          std::int64_t llAlarmTime) override;
    bool GetAccessRecord(int iSequence, AccessRecord_t& stuRecord) const override;

private:
    bool Admit(Param& notice) override;
    int Open(DoorNotice_e eKind, const PersonAuthorization_t& stuFor);
    void Relock(const std::string& strChannelId, int iOpening);

    // Filled by QueryAccessRecord, by sequence number.
    Logic::CAnswers<AccessRecord_t> m_records;
    // Channel id to the sequence number of its newest opening; Relock acts only if its own number
    // is still the one stored.
    std::map<std::string, int> m_mapLatestOpening; ///< logic thread only
};

/// Passes on the state of doors.
class CAccessStateService : public Logic::CDeviceService<IAccessStateManager>
{
public:
    using CDeviceService::CDeviceService;

    void RequestDoorStates(const std::vector<std::string>& vecChannelIds) override;
    bool GetDoorState(const std::string& strChannelId, DoorState_e& eState) const override;
    bool IsDoorOpen(const std::string& strChannelId) override;

private:
    bool Admit(Param& notice) override { return AdmitForChannel(notice); }

    // Guards m_mapModes; mutable so that the const GetDoorState can lock it.
    mutable std::mutex m_mutex;
    std::map<std::string, DoorMode_e> m_mapModes;
};

} // namespace AccessControlLogical
