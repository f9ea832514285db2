#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/ExtData/DetailReaders.h"
#include "facade/QCommon.h"

namespace MonitorUI {

using namespace AlarmLogical;

namespace {

constexpr auto Text = QString::fromStdString;

template <class Named>
QString JoinNames(const std::vector<Named>& vecItems, const QString& strSeparator)
{
    QStringList listNames;
    for (const Named& item : vecItems)
        listNames.append(Text(item.strName));
    return listNames.join(strSeparator);
}

void CopyPlace(const ParkingDetail_t& stuDetail, EntranceAlarmInfoParam& record)
{
    record.iRecordType = stuDetail.eRecordType;
    record.strOrgName = ParkingOrgName(Text(stuDetail.strOrgCode), Text(stuDetail.strOrgName));
    record.strParkingLotName =
        ParkingLotFullName(Text(stuDetail.strParkingLotName), Text(stuDetail.strParentParkingLotName));
    record.strPositionId = Text(stuDetail.strPositionId);
    record.strPositionName = Text(stuDetail.strPositionName);
    record.strPointName = Text(stuDetail.strPointName);
    record.strParkingSpaceId = Text(stuDetail.strParkingSpaceId);
    record.strParkingSpaceName = Text(stuDetail.strParkingSpaceName);
}

void CopyLayer(const ParkingDetail_t& stuDetail, EntranceLayerInfo& layer)
{
    const bool bEntrance = stuDetail.eRecordType == ParkingRecord_e::Entrance;
    layer.iItemType = bEntrance ? LayerItem_e::EntrancePoint : LayerItem_e::ParkingSpace;
    layer.strItemName = Text(bEntrance ? stuDetail.strPositionName : stuDetail.strParkingSpaceName);
    layer.strLayerText1 = Text(stuDetail.strLayerId);
    layer.strLayerText2 = Text(stuDetail.strLayerName);
    layer.strLayerPicUrl = Text(stuDetail.strLayerPicUrl);
    layer.dPosX = stuDetail.dPosX;
    layer.dPosY = stuDetail.dPosY;
    layer.dWidth = stuDetail.dWidth;
    layer.dHeight = stuDetail.dHeight;
    layer.dRotate = stuDetail.dRotate;
}

void CopyStay(const ParkingDetail_t& stuDetail, EntranceAlarmInfoParam& record)
{
    constexpr int MillisecondsPerSecond = 1000;
    record.strPlateNo = Text(stuDetail.strPlateNo);
    record.strPlatePicture = Text(stuDetail.strVehiclePicUrl);
    record.iVehicleType = VehicleAttribute_e(stuDetail.iVehicleType);
    // Names the record holds already stay in front.
    for (const std::string& strGroup : stuDetail.vecEntranceGroupNames)
        record.vecEntranceGroupName.append(Text(strGroup));
    record.lUnrecordedDays = stuDetail.iUnrecordedDays;
    record.lStandardDays = stuDetail.iStandardDays;
    record.lParkingTime = stuDetail.llParkingSeconds;
    record.lStandardTime = stuDetail.llStandardSeconds;
    record.lEntranceTime = stuDetail.llCaptureTimeMs / MillisecondsPerSecond;
}

} // namespace

// Alarms that came without extended data

void CEventInfoDetailWnd::OnNotifyAlarmFunctionState(const IAlarmFunctionObserver::Param& param)
{
    const auto pAlarms = AlarmFunction();
    if (!pAlarms || pAlarms->GetObjectId() != param.iObjectId)
        return;

    const bool bParking = param.eKind == AlarmNotice_e::ParkingDetail;
    if (!bParking && param.eKind != AlarmNotice_e::FaceDetail && param.eKind != AlarmNotice_e::VehicleDetail
        && param.eKind != AlarmNotice_e::OverSpeedDetail)
        return;

    // Parking answers carry the id percent-encoded; an id without escapes reads the same.
    const std::string strAlarmId = QByteArray::fromPercentEncoding(param.strAlarmCode.c_str()).toStdString();
    const bool bShown = m_struAlarmInfo.stuCombination.bCombined ? GetSubAlarmIndex(strAlarmId).has_value()
                                                                 : Text(strAlarmId) == m_struAlarmInfo.strAlarmCode;
    if (!bShown)
        return;

    if (param.iResult != 0)
        ReportFailure(tr("Failed to get alarm information"), param.iResult);
    else if (param.eKind == AlarmNotice_e::FaceDetail)
        OnFaceDetail(strAlarmId, param.stuFace);
    else if (param.eKind == AlarmNotice_e::VehicleDetail)
        OnVehicleDetail(strAlarmId, param.stuVehicle);
    else if (param.eKind == AlarmNotice_e::OverSpeedDetail)
        OnOverSpeedDetail(strAlarmId, param.stuOverSpeed);
    else
        OnParkingDetail(strAlarmId, param.stuParking);

    if (bParking)
        emit SignalParkingOverTimeDetailUpdate(param.iResult);
}

void CEventInfoDetailWnd::OnOverSpeedDetail(const std::string& strAlarmId, const OverSpeedDetail_t& stuDetail)
{
    NotifyExtendInfoState();
    // The answer describes the whole violation, pictures included.
    m_struViolationInfo.Clear();
    m_struViolationInfo.vecPlatePicUrl = {Text(stuDetail.strPlatePicUrl)};
    m_struViolationInfo.strPlateNo = Text(stuDetail.strPlateNo);
    m_struViolationInfo.strSpeed = Text(stuDetail.strSpeed);
    m_struViolationInfo.strViolationAttr1 = Text(stuDetail.strLane);
    m_struViolationInfo.strViolationAttr2 = Text(stuDetail.strSpeedLimit);
    m_struViolationInfo.strViolationAttr3 = Text(stuDetail.strDirection);
    m_struViolationInfo.strAlarmId = strAlarmId;
    GetRecordAlarmType(strAlarmId, m_struViolationInfo.iAlarmType);

    const QString strUrl = m_struViolationInfo.vecPlatePicUrl.value(0);
    const QString strFile = GetFilePath(strUrl, PicType::AnswerPlate);
    if (!IsFileExist(strFile)) {
        // A picture that is not on disk yet is not fetched for the answer, but its texts are still shown.
        emit sgnUpdateVehicleViolationAlarmInfo(m_struViolationInfo);
        return;
    }
    m_struViolationInfo.vecPlatePicPath.append(strFile);
    emit sgnUpdateVehicleViolationAlarmInfo(m_struViolationInfo);
    emit sgnExtendPicDownloadFinish(
        {{{strFile, AlarmPictureCache::ValidUrl(strUrl)}}, true, m_struAlarmInfo.strAlarmCode});
}

void CEventInfoDetailWnd::OnFaceDetail(const std::string& strAlarmId, const FaceDetail_t& stuDetail)
{
    auto* pRecord = FindOrAddRecord<FaceArmAlarmInfo>(strAlarmId);
    if (!pRecord)
        return;
    NotifyExtendInfoState();
    pRecord->fSimilarity = Text(stuDetail.strSimilarity).toFloat();
    pRecord->strPersonId = Text(stuDetail.strPersonId);
    pRecord->strPersonName = Text(stuDetail.strPersonName);
    pRecord->strRepositoryName = Text(stuDetail.strRepositoryName);
    pRecord->strPersonAttr1 = Text(stuDetail.strCardNumber);
    pRecord->strPersonAttr2 = Text(stuDetail.strCertificateNumber);
    pRecord->strPersonAttr3 = Text(stuDetail.strDepartments);
    if (const QString strGender = CBaseAlarmInfo::GetGenderName(stuDetail.eGender); !strGender.isEmpty())
        pRecord->strGender = strGender;
    pRecord->strTelephone = Text(stuDetail.strTelephone);
    pRecord->strCapturePicUrl = Text(stuDetail.strCapturePicUrl);
    pRecord->strFacePicUrl = Text(stuDetail.strFacePicUrl);
    GetRecordAlarmType(strAlarmId, pRecord->iAlarmType);

    if (pRecord->strCapturePicUrl.isEmpty() && pRecord->strFacePicUrl.isEmpty()) {
        if (pRecord->iAlarmType == AlarmType::NoMask)
            return;
        emit sgnUpdateFaceArmAlarmInfo(*pRecord);
    }
    // Each picture that is on disk already is shown at once; the others follow as their downloads end.
    const std::pair<int, QString FaceArmAlarmInfo::*> pictures[] = {
        {PicType::CapturedFace, &FaceArmAlarmInfo::strCapturePicPath},
        {PicType::RepositoryFace, &FaceArmAlarmInfo::strFacePicPath},
    };
    for (const auto& [iPicType, pPath] : pictures) {
        const QString strUrl = iPicType == PicType::CapturedFace ? pRecord->strCapturePicUrl : pRecord->strFacePicUrl;
        if (strUrl.isEmpty())
            continue;
        bool bOnDisk = false;
        QString strFile;
        GetLocalPicture(strAlarmId, strUrl, iPicType, bOnDisk, strFile);
        if (!bOnDisk)
            continue;
        pRecord->*pPath = strFile;
        emit sgnUpdateFaceArmAlarmInfo(*pRecord);
        SendFacePictures(*pRecord);
    }
    if (m_iShowMode != AlarmShowMode_e::LinkagePopup)
        QueryRecordDetail(strAlarmId);
}

void CEventInfoDetailWnd::OnVehicleDetail(const std::string& strAlarmId, const VehicleDetail_t& stuDetail)
{
    auto* pRecord = FindOrAddRecord<VehicleArmAlarmWithDouPicInfo>(strAlarmId);
    if (!pRecord)
        return;
    pRecord->strPlateNo = Text(stuDetail.strPlateNo);
    pRecord->strVehicleAttr1 = Text(stuDetail.strColor);
    pRecord->strVehicleAttr2 = Text(stuDetail.strBrand);
    pRecord->strPlatePicUrl = Text(stuDetail.strPlatePicUrl);
    pRecord->strVehiclePicUrl = Text(stuDetail.strVehiclePicUrl);
    GetRecordAlarmType(strAlarmId, pRecord->iAlarmType);
    ShowRecord(strAlarmId, TaskAddress_e::AsGiven);
}

void CEventInfoDetailWnd::OnParkingDetail(const std::string& strAlarmId, const ParkingDetail_t& stuDetail)
{
    auto* pRecord = FindOrAddRecord<EntranceAlarmInfoParam>(strAlarmId);
    if (!pRecord)
        return;
    NotifyExtendInfoState();
    CopyStay(stuDetail, *pRecord);
    CopyPlace(stuDetail, *pRecord);
    CopyLayer(stuDetail, *pRecord);

    GetRecordAlarmType(strAlarmId, pRecord->iAlarmType);

    emit sgnLayerInfo(*pRecord, GetSubAlarmIndex(strAlarmId).value_or(0));
    ShowRecord(strAlarmId, TaskAddress_e::Valid);
    if (m_iShowMode != AlarmShowMode_e::LinkagePopup)
        QueryRecordDetail(strAlarmId);
}

// Doors, owners and persons

void CEventInfoDetailWnd::OnNotifyDoorManagerState(const IDoorManagerObserver::Param& param)
{
    if (param.eKind == AccessControlLogical::DoorNotice_e::AccessRecord)
        OnDoorManagerResult(param);
}

void CEventInfoDetailWnd::OnDoorManagerResult(const IDoorManagerObserver::Param& param)
{
    if (!m_pOperSequence->ClearSeq(param.iSequence))
        return;
    const auto pDoors = DoorManager();
    if (!pDoors)
        return;
    AccessControlLogical::AccessRecord_t stuRecord;
    if (param.iResult != 0 || !pDoors->GetAccessRecord(param.iSequence, stuRecord))
        return ReportFailure(tr("Failed to get alarm information"), param.iResult);

    const AccessControlLogical::PersonBaseInfo_t& stuPerson = stuRecord.stuPerson;
    AccessRecordInfo& stuInfo = m_struAccessRecordInfo;
    stuInfo.Clear();
    stuInfo.strPersonId = Text(stuPerson.strPersonId);
    stuInfo.strPersonName =
        RMX::QCommon::GetNameByFirstAndLastName(Text(stuPerson.strFirstName), Text(stuPerson.strLastName));
    stuInfo.strDepartment = JoinNames(stuPerson.vecDepartments, ",");
    stuInfo.strTelephone = Text(stuPerson.strTelephone);
    stuInfo.strCardNo = Text(stuPerson.strCardNumber);
    stuInfo.strFacePicUrl = Text(stuPerson.FacePictureUrl());
    stuInfo.strCapturePicUrl = Text(stuRecord.strCapturePicUrl);
    stuInfo.iSessionId = GetSessionId();
    stuInfo.strAlarmId = stuRecord.strAlarmCode;
    GetRecordAlarmType(stuRecord.strAlarmCode, stuInfo.iAlarmType);

    if (!stuInfo.strPersonId.isEmpty()) {
        NotifyExtendInfoState();
        emit sgnUpdateAccessRecordInfo(stuInfo);
    }
    if (m_pAlarmInfo)
        m_pAlarmInfo->SetOperateInfo(stuRecord.eOperator, Text(stuRecord.strOperator));
}

void CEventInfoDetailWnd::OnNotifyEntranceManagerState(const IEntranceManagerObserver::Param& param)
{
    if (param.eKind != ANPRMonitorLogical::EntranceNotice_e::VehicleAndOwner
        || !m_pOperSequence->ClearSeq(param.iSequence))
        return;
    ANPRMonitorLogical::VehicleInfo_t stuVehicle;
    const auto pEntrances = EntranceManager();
    if (param.iResult != 0 || !m_pAlarmInfo || !pEntrances
        || pEntrances->GetVehicleAndOwner(param.iSequence, stuVehicle) != 0)
        return;

    VehicleAndOwnerInfo stuInfo;
    stuInfo.strPlateNo = Text(stuVehicle.strPlateNo);
    stuInfo.iColorCode = stuVehicle.iColorCode;
    stuInfo.iBrandCode = stuVehicle.iBrandCode;
    stuInfo.strVehicleGroup = JoinNames(stuVehicle.vecGroups, tr(","));
    stuInfo.strVehicleRemark = Text(stuVehicle.strRemark);
    stuInfo.strOwnerName = Text(stuVehicle.strOwnerName);
    stuInfo.strOwnerPhone = Text(stuVehicle.strOwnerPhone);
    stuInfo.strOwnerEmail = Text(stuVehicle.strOwnerEmail);
    stuInfo.strOwnerCompany = Text(stuVehicle.strOwnerCompany);
    stuInfo.strOwnerRemark = Text(stuVehicle.strOwnerRemark);
    m_pAlarmInfo->SetVehicleAndOwnerInfo(stuInfo);
}

void CEventInfoDetailWnd::OnNotifyPersonManagerState(const IPersonManagerObserver::Param& param)
{
    if (param.eKind != AccessControlLogical::PersonNotice_e::PersonDetail
        || !m_pOperSequence->ClearSeq(param.iSequence))
        return;
    if (param.iResult != 0)
        return ReportFailure(QObject::tr("Failed to search for person details"), param.iResult);
    if (!m_pAlarmInfo)
        return;
    PersonDetailInfo stuDetail = CBaseAlarmInfo::ToPersonDetail(param.stuPerson);
    stuDetail.strCardType = GetCardTypeText(int(param.stuPerson.eCertificateType));
    m_pAlarmInfo->SetPersonDetailInfo(stuDetail);
}

} // namespace MonitorUI
