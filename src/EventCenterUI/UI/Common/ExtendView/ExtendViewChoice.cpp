/*
 * Picks a card class by alarm type and fills it from the alarm's extended data text. Tests for
 * whole groups of types come first, then a switch over single types, and a general list card takes
 * what is left. The helpers turn a failed read into null and leave no card behind, so a caller
 * gets either a filled card or nothing. Only the subsystem card is returned whatever its read
 * gave.
 */
#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"

#include "EventCenterUI/UI/Common/ExtendView/WorkClothesDetectionInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CustomExtendInfo.h"
#include "api/alarm/AlarmTypeGroups.h"

namespace EventCenterUI {

using namespace MonitorUI;
namespace AlarmType = AlarmLogical::AlarmType;

namespace {

template <class View, class... Arguments>
CBaseExentAlarmInfo* IfItReads(const QString& strExtData, Arguments... arguments)
{
    // The unique_ptr owns the view during the read: a false result deletes it on return, a true
    // one hands it to the caller through release(). The view is built without a parent.
    auto pView = std::make_unique<View>(arguments...);
    return pView->ParseExtData(strExtData) ? pView.release() : nullptr;
}

/// `fill` is given the card and the record that was read.
template <class Record, class Fill>
CBaseExentAlarmInfo* CustomCard(const QString& strExtData, Fill fill)
{
    Record record;
    // Reading comes before the card is made, so a failed read has nothing to free.
    if (!ParseExtDataJson(strExtData, &record))
        return nullptr;
    auto* pCard = new CCustomExtendInfo;
    fill(*pCard, record);
    return pCard;
}

CBaseExentAlarmInfo* SubSystemCard(int iAlarmType, const QString& strExtData)
{
    auto* pCard = new CSubSystemExtend;
    // The type has to be set before the read, because ParseExtData runs UpdateRows, which chooses
    // the rows and the attribute texts by it.
    pCard->SetAlarmType(iAlarmType);
    pCard->ParseExtData(strExtData);
    return pCard;
}

CBaseExentAlarmInfo* ThirdPartyCard(const QString& strExtData)
{
    CThirdPartyExtInfo record;
    // A record that reads but has no fields also gives null; the card would otherwise be an empty
    // strip 20 px high.
    if (!ParseExtDataJson(strExtData, &record) || record.GetUserDefineFields().empty())
        return nullptr;
    auto* pCard = new CThirdPartyExtend;
    pCard->SetUserDefineFields(record.GetUserDefineFields());
    return pCard;
}

} // namespace

CBaseExentAlarmInfo* CreateExtendView(int iAlarmType, const QString& strExtData)
{
    // The group tests run before the switch, so a type that belongs to one of these groups never
    // reaches a case below.
    if (AlarmType::ThirdParty.Has(iAlarmType))
        return ThirdPartyCard(strExtData);
    if (AlarmType::IsAnimal(iAlarmType)) {
        return CustomCard<CAnimalDetectInfo>(strExtData, [](auto& card, const auto& record) {
            card.SetAnimalTypeRow(record.GetAnimalType());
            card.SetRuleRow(record.GetRuleName());
        });
    }
    if (AlarmType::IsLeftObject(iAlarmType)) {
        return CustomCard<CLeftDetectInfo>(strExtData, [](auto& card, const auto& record) {
            card.SetObjectDetectionTypeRow(record.GetObjectSubType());
            card.SetRuleRow(record.GetRuleName());
        });
    }

    switch (iAlarmType) {
    case AlarmType::SubSystemArmed:
    case AlarmType::SubSystemDisarmed:
    case AlarmType::SubSystemNetwork:
        return SubSystemCard(iAlarmType, strExtData);
    case AlarmType::ExaminationBehavior:
        return CustomCard<CExaminationBehaviorAlarmInfo>(strExtData, [](auto& card, const auto& record) {
            card.SetExaminationBehaviorRow(record.GetAttitudeType());
        });
    case AlarmType::ClassRoomBehavior:
        return CustomCard<CClassRoomBehaviorAlarmInfo>(
            strExtData, [](auto& card, const auto& record) { card.SetClassRoomBehaviorRow(record.GetAttitudeType()); });
    case AlarmType::ProtectiveEquipment: {
        // The read also gives the match alarm type, which the card shows itself.
        int iMatchAlarmType = 0;
        auto pView = std::make_unique<CWorkClothesDetectionInfo>();
        return pView->ParseExtData(strExtData, &iMatchAlarmType) ? pView.release() : nullptr;
    }
    case AlarmType::CrowdStatus:
        // Six types share this card class. The kind picks the record to read and, by IsPeopleKind,
        // whether the count is titled as people or as vehicles.
        return IfItReads<CCrowAttributeInfo>(strExtData, ExtDataKind_e::CrowdStatus);
    case AlarmType::VehicleStatus:
        return IfItReads<CCrowAttributeInfo>(strExtData, ExtDataKind_e::VehicleStatus);
    case AlarmType::CrowdDensity:
        return IfItReads<CCrowAttributeInfo>(strExtData, ExtDataKind_e::CrowdDensity);
    case AlarmType::CrowdNumber:
        return IfItReads<CCrowAttributeInfo>(strExtData, ExtDataKind_e::CrowdNumber);
    case AlarmType::Congestion:
        return IfItReads<CCrowAttributeInfo>(strExtData, ExtDataKind_e::Congestion);
    case AlarmType::ParkingLimit:
        return IfItReads<CCrowAttributeInfo>(strExtData, ExtDataKind_e::ParkingLimit);
    case AlarmType::Theft: {
        auto pView = std::make_unique<CTheftDetectionInfo>();
        return pView->ParaseExtData(strExtData) ? pView.release() : nullptr;
    }
    default:
        // The type goes to the constructor because the card builds its record from it when it
        // reads.
        return IfItReads<CommLableExtendInfo>(strExtData, iAlarmType);
    }
}

} // namespace EventCenterUI
