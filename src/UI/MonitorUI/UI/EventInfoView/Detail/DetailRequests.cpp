#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"

#include "MonitorUI/UI/EventInfoView/Cards/CustomExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/ExtData/DetailReaders.h"
#include "api/alarm/AlarmTypeGroups.h"
#include "api/group/ChannelId.h"
#include "api/group/GroupManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/events/AlarmType.h"

namespace MonitorUI {

namespace AlarmType = AlarmLogical::AlarmType;

void CEventInfoDetailWnd::QueryAlarmDetail()
{
    const AlarmDetailInfo_t& stuRow = m_struAlarmInfo;
    if (!stuRow.stuCombination.bCombined) {
        const std::string strAlarmId = stuRow.strAlarmCode.toStdString();
        RequestAlarmDetail(
            {stuRow.iAlarmType, strAlarmId, stuRow.strSourceCode.toStdString(), stuRow.strExtData, stuRow.nAlarmTime});
        // A parking alarm is shown on its layer instead of the map; the layer goes to the pop-up too, whatever card
        // the pane has.
        const bool bPlaced = m_iShowMode == AlarmShowMode_e::DetailPane || m_iShowMode == AlarmShowMode_e::LayerOnly;
        if (bPlaced && !RefreshAlarmCardById(strAlarmId))
            LocateAlarmChannel(stuRow.strSourceCode.toStdString(), 0, stuRow.fGpsX != 0 || stuRow.fGpsY != 0);
        return;
    }
    // Each sub-alarm is located at its own index; only those that happened are asked about.
    int iIndex = 0;
    for (const AlarmExtendFields_t& stuAlarm : stuRow.stuCombination.alarmConfigurations) {
        LocateAlarmChannel(stuAlarm.sourceCode, iIndex++, stuAlarm.gpsX != 0 || stuAlarm.gpsY != 0);
        if (stuAlarm.happened) {
            RequestAlarmDetail({stuAlarm.alarmTypeId, stuAlarm.combinationAlarmCode, stuAlarm.sourceCode,
                                QString::fromStdString(stuAlarm.extData), stuAlarm.alarmDate});
        }
    }
}

template <class Record>
bool CEventInfoDetailWnd::ReadRecord(const Request_t& request, void (*pfnRead)(const QString&, Record*))
{
    if (request.strExtData.isEmpty())
        return false;
    const bool bNew = !m_mapAlarmExtendInfo.count(request.strAlarmId);
    Record* pRecord = FindOrAddRecord<Record>(request.strAlarmId);
    if (!pRecord)
        return false;
    if (bNew)
        pRecord->iAlarmType = request.iAlarmType;
    NotifyExtendInfoState();
    pfnRead(request.strExtData, pRecord);
    GetRecordAlarmType(request.strAlarmId, pRecord->iAlarmType);
    return true;
}

void CEventInfoDetailWnd::RequestAlarmDetail(const Request_t& request)
{
    const int iType = request.iAlarmType;
    if (iType < 1 || iType == AlarmType::WithoutDetails || request.strAlarmId.empty() || request.strChannelId.empty())
        return;

    const Vicore::CAlarmType& types = Vicore::CAlarmType::Instance();
    if (types.IsFaceRepositoryAlarm(iType, GetSessionId()))
        RequestFaceAlarm(request);
    else if (types.IsAccessAlarm(iType, GetSessionId()))
        RequestAccessAlarm(request);
    else if (AlarmType::WantedVehicle.Has(iType)) {
        RequestVehicleAlarm(request);
        OfferDetails(request.strAlarmId, true);
    } else if (iType == AlarmType::OverSpeed) {
        RequestViolationAlarm(request);
        OfferDetails(request.strAlarmId, false);
    } else if (AlarmType::IsTraffic(iType)) {
        RequestTrafficAlarm(request);
        OfferDetails(request.strAlarmId, false);
    } else if (AlarmType::HasParkingRecord(iType))
        RequestEntranceAlarm(request);
    else if (AlarmType::PeopleCount.Has(iType))
        ShowPeopleCountThreshold(request);
    else if (AlarmType::UserBehavior.Has(iType))
        ShowUserBehavior(request);
    else if (iType == AlarmType::PersonStay)
        ShowStayPersonRule(request);
}

void CEventInfoDetailWnd::RequestFaceAlarm(const Request_t& request)
{
    const bool bStranger = request.iAlarmType == AlarmType::Stranger;
    const bool bRead = ReadRecord(request, ParseFaceArmAlarmInfo);
    const bool bHasPictures = !PicturesOf(request.strAlarmId).empty();

    // Without a name, a face's pictures are all there is to show.
    if (request.strExtData.isEmpty() || (bStranger && !bHasPictures)) {
        if (const auto pAlarms = AlarmFunction())
            pAlarms->QueryAlarmDetail(request.strAlarmId);
    } else if (bRead && (bHasPictures || request.iAlarmType != AlarmType::NoMask)) {
        ShowRecord(request.strAlarmId, TaskAddress_e::AsGiven);
    }
    // A stranger has no details to offer in the pop-up; elsewhere they are asked for as for anyone.
    if (!bStranger || m_iShowMode != AlarmShowMode_e::LinkagePopup)
        OfferDetails(request.strAlarmId, true);
}

void CEventInfoDetailWnd::RequestVehicleAlarm(const Request_t& request)
{
    if (ReadRecord(request, ParseVehicleArmAlarmInfo))
        ShowRecord(request.strAlarmId, TaskAddress_e::Valid);
}

void CEventInfoDetailWnd::RequestViolationAlarm(const Request_t& request)
{
    if (ReadRecord(request, ParseVehicleViolationAlarmInfo))
        ShowRecord(request.strAlarmId, TaskAddress_e::Valid);
}

void CEventInfoDetailWnd::RequestTrafficAlarm(const Request_t& request)
{
    if (ReadRecord(request, ParseTrafficInfo))
        ShowRecord(request.strAlarmId, TaskAddress_e::Valid);
}

void CEventInfoDetailWnd::RequestEntranceAlarm(const Request_t& request)
{
    if (ReadRecord(request, ParseEntranceAlarmInfo))
        ShowRecord(request.strAlarmId, TaskAddress_e::Valid);
    else if (const auto pAlarms = AlarmFunction(); pAlarms && request.strExtData.isEmpty())
        pAlarms->QueryParkingAlarm(QByteArray::fromStdString(request.strAlarmId).toPercentEncoding().toStdString());
    OfferDetails(request.strAlarmId, true);
}

void CEventInfoDetailWnd::RequestAccessAlarm(const Request_t& request)
{
    if (const auto pDoors = DoorManager()) {
        m_pOperSequence->InsertSeq(
            pDoors->QueryAccessRecord(request.strAlarmId, DeviceCodeOf(request.strChannelId), request.nAlarmTime));
    }
}

std::string CEventInfoDetailWnd::DeviceCodeOf(const std::string& strChannelId) const
{
    GroupLogical::DeviceInfo_t stuDevice;
    const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, GetSessionId());
    if (pGroup && pGroup->GetDevInfoByChnID(strChannelId, stuDevice) && !stuDevice.strId.empty())
        return stuDevice.strId;
    return GroupLogical::DeviceIdOfChannel(strChannelId);
}

void CEventInfoDetailWnd::ShowPeopleCountThreshold(const Request_t& request)
{
    if (request.strExtData.isEmpty())
        return;
    auto* pView = new CCustomExtendInfo;
    pView->SetAlarmId(request.strAlarmId);
    pView->SetThresholdRow(parsePeopleCountThreshold(request.strExtData));
    if (AddExtendView(pView) != 0)
        delete pView;
}

void CEventInfoDetailWnd::ShowUserBehavior(const Request_t& request)
{
    if (request.strExtData.isEmpty())
        return;
    UserBehaviorInfo stuInfo;
    parseUserBehaviorInfo(request.strExtData, &stuInfo);
    auto* pView = new CUserBehaviorInfo;
    pView->SetAlarmId(request.strAlarmId);
    pView->SetUserBehaviorInfo(stuInfo);
    if (AddExtendView(pView) != 0)
        delete pView;
}

// The person or the owner behind a record

void CEventInfoDetailWnd::OfferDetails(const std::string& strAlarmId, bool bHasMore)
{
    // The pop-up is small, so there the operator has to ask.
    if (m_iShowMode != AlarmShowMode_e::LinkagePopup)
        QueryRecordDetail(strAlarmId);
    else if (CRealAlarmInfo* pCard = RealCard())
        pCard->SetShowMoreBtnVisible(bHasMore);
}

void CEventInfoDetailWnd::OnShowMoreBtnClicked(bool bShowMore)
{
    if (!bShowMore)
        return RefreshExtendViews();
    for (const auto& entry : m_mapAlarmExtendInfo)
        QueryRecordDetail(entry.first);
}

void CEventInfoDetailWnd::QueryRecordDetail(const std::string& strAlarmId)
{
    const auto position = m_mapAlarmExtendInfo.find(strAlarmId);
    if (position == m_mapAlarmExtendInfo.end() || !position->second)
        return;
    // The alarm's type says whose details there are; a record of another kind than the type has none.
    const int iType = position->second->iAlarmType;
    if (iType == AlarmType::Stranger)
        return;
    if (iType == AlarmType::NoMask || Vicore::CAlarmType::Instance().IsFaceRepositoryAlarm(iType, m_iSessionId)) {
        if (const auto* pFace = FindRecord<FaceArmAlarmInfo>(strAlarmId))
            QueryPersonDetail(pFace->strPersonId);
    } else if (AlarmType::WantedVehicle.Has(iType)) {
        if (const auto* pVehicle = FindRecord<VehicleArmAlarmWithDouPicInfo>(strAlarmId))
            QueryVehicleAndOwner(pVehicle->strPlateNo);
    } else if (iType == AlarmType::OverSpeed) {
        if (const auto* pViolation = FindRecord<VehicleViolationAlarmInfo>(strAlarmId))
            QueryVehicleAndOwner(pViolation->strPlateNo);
    } else if (AlarmType::HasParkingRecord(iType)) {
        const auto* pEntrance = FindRecord<EntranceAlarmInfoParam>(strAlarmId);
        if (pEntrance && pEntrance->iRecordType != AlarmLogical::ParkingRecord_e::EmptySpace)
            QueryVehicleAndOwner(pEntrance->strPlateNo);
    }
}

void CEventInfoDetailWnd::QueryPersonDetail(const QString& strPersonId)
{
    if (const auto pPersons = PersonManager(); pPersons && !strPersonId.isEmpty())
        m_pOperSequence->InsertSeq(pPersons->QueryPersonDetail(strPersonId.toStdString()));
}

void CEventInfoDetailWnd::QueryVehicleAndOwner(const QString& strPlateNo)
{
    if (const auto pEntrances = EntranceManager(); pEntrances && !strPlateNo.isEmpty())
        m_pOperSequence->InsertSeq(pEntrances->QueryVehicleAndOwner(strPlateNo.toStdString()));
}

void CEventInfoDetailWnd::ShowStayPersonRule(const Request_t& request)
{
    AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t stuRule;
    stuRule.strAlarmId = request.strAlarmId;
    if (ParseStayPersonRuleInfo(request.strExtData, &stuRule))
        emit sgnUpdateAlarmRuleInfo(stuRule);
}

} // namespace MonitorUI
