#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "base/Log.h"
#include "facade/net/DownLoadManager.h"
#include "widgets/WyMessageNotify.h"

#include <QDir>
#include <QFileInfo>

namespace MonitorUI {

namespace {

ExtendInfoPic_t OnePicture(const QString& strFile, const QString& strUrl, bool bFirstPic, const QString& strAlarmId)
{
    return {{{strFile, AlarmPictureCache::ValidUrl(strUrl)}}, bFirstPic, strAlarmId};
}

} // namespace

bool CEventInfoDetailWnd::IsFileExist(const QString& strFile)
{
    return !strFile.isEmpty() && QFileInfo(strFile).isFile();
}

QString CEventInfoDetailWnd::GetFilePath(const QString& strAddresses, int iPicType)
{
    const QString strUrl = strAddresses.section('|', 0, 0);
    if (strUrl.isEmpty())
        return {};
    // The cache folder is there before any picture is looked for in it.
    QDir().mkpath(AlarmPictureCache::Folder());

    const QString strSection = strUrl.section('/', -1, -1);
    const QString strBeforeQuery = strSection.section('?', 0, 0);
    // Face servers name their pictures in the query.
    const QString strQuery = strSection.section('?', -1, -1);
    QString strName;
    if (iPicType == PicType::CapturedFace)
        strName = QStringLiteral("%1_%2").arg(QStringLiteral("Detection"), strQuery);
    else if (iPicType == PicType::RepositoryFace)
        strName = QStringLiteral("%1_%2").arg(QStringLiteral("Repository"), strQuery);
    else if ((iPicType >= 0 && iPicType <= 1) || iPicType == PicType::ParkedVehicle
             || (iPicType >= PicType::FirstViewKey && iPicType <= PicType::Traffic))
        strName = strBeforeQuery;
    else {
        KLOG_ERROR("Unknown pic type, url=%s.", AlarmPictureCache::ForLog(strUrl).constData());
        return {};
    }
    return AlarmPictureCache::PathOfName(strName);
}

std::vector<std::pair<int, QString>> CEventInfoDetailWnd::PicturesOf(const std::string& strAlarmId) const
{
    std::vector<std::pair<int, QString>> vecPictures;
    const auto add = [&vecPictures](int iPicType, const QString& strUrl) {
        if (!strUrl.isEmpty())
            vecPictures.emplace_back(iPicType, strUrl);
    };

    if (const auto* pFace = FindRecord<FaceArmAlarmInfo>(strAlarmId)) {
        add(PicType::CapturedFace, pFace->strCapturePicUrl);
        add(PicType::RepositoryFace, pFace->strFacePicUrl);
    } else if (const auto* pVehicle = FindRecord<VehicleArmAlarmWithDouPicInfo>(strAlarmId)) {
        add(PicType::Plate, pVehicle->strPlatePicUrl);
        add(PicType::Vehicle, pVehicle->strVehiclePicUrl);
    } else if (const auto* pViolation = FindRecord<VehicleViolationAlarmInfo>(strAlarmId)) {
        add(PicType::ViolationPlate, pViolation->vecPlatePicUrl.value(0));
    } else if (const auto* pTraffic = FindRecord<TrafficInfo>(strAlarmId)) {
        add(PicType::Traffic, pTraffic->vecPicUrl.value(0));
    } else if (const auto* pEntrance = FindRecord<EntranceAlarmInfoParam>(strAlarmId)) {
        add(PicType::ParkedVehicle, pEntrance->strPlatePicture);
    }
    return vecPictures;
}

void CEventInfoDetailWnd::GetLocalPicture(const std::string& strAlarmId, const QString& strUrl, int iPicType,
                                          bool& bOnDisk, QString& strFile)
{
    bOnDisk = FetchPicture(strAlarmId, strUrl, iPicType, TaskAddress_e::AsGiven, strFile);
}

bool CEventInfoDetailWnd::FetchPicture(const std::string& strAlarmId, const QString& strUrl, int iPicType,
                                       TaskAddress_e eAddress, QString& strFile)
{
    strFile = GetFilePath(strUrl, iPicType);
    if (IsFileExist(strFile))
        return true;
    const QString strTaskUrl = eAddress == TaskAddress_e::Valid ? AlarmPictureCache::ValidUrl(strUrl) : strUrl;
    AddDownLoadTask({iPicType, strTaskUrl, strFile, GetSessionId(), true, strAlarmId});
    return false;
}

void CEventInfoDetailWnd::ShowRecord(const std::string& strAlarmId, TaskAddress_e eAddress)
{
    for (const auto& [iPicType, strUrl] : PicturesOf(strAlarmId)) {
        QString strFile;
        if (FetchPicture(strAlarmId, strUrl, iPicType, eAddress, strFile))
            StoreRecordPicture(iPicType, strAlarmId, strFile, strUrl);
    }
    EmitRecord(strAlarmId);
}

bool CEventInfoDetailWnd::HasRecordOfPicture(int iPicType, const std::string& strAlarmId) const
{
    switch (iPicType) {
    case PicType::CapturedFace:
    case PicType::RepositoryFace:
        return FindRecord<FaceArmAlarmInfo>(strAlarmId);
    case PicType::ParkedVehicle:
        return FindRecord<EntranceAlarmInfoParam>(strAlarmId);
    case PicType::Plate:
    case PicType::Vehicle:
        return FindRecord<VehicleArmAlarmWithDouPicInfo>(strAlarmId);
    case PicType::ViolationPlate:
        return FindRecord<VehicleViolationAlarmInfo>(strAlarmId);
    case PicType::Traffic:
        return FindRecord<TrafficInfo>(strAlarmId);
    default:
        return false;
    }
}

bool CEventInfoDetailWnd::StoreRecordPicture(int iPicType, const std::string& strAlarmId, const QString& strFile,
                                             const QString& strUrl)
{
    const QString strId = QString::fromStdString(strAlarmId);
    QString strShown = strFile;
    switch (iPicType) {
    case PicType::CapturedFace:
    case PicType::RepositoryFace: {
        auto* pFace = FindRecord<FaceArmAlarmInfo>(strAlarmId);
        if (!pFace)
            return false;
        (iPicType == PicType::CapturedFace ? pFace->strCapturePicPath : pFace->strFacePicPath) = strFile;
        SendFacePictures(*pFace);
        return true;
    }
    case PicType::ParkedVehicle: {
        auto* pEntrance = FindRecord<EntranceAlarmInfoParam>(strAlarmId);
        if (!pEntrance)
            return false;
        pEntrance->strPlatePicture = strFile;
        break;
    }
    case PicType::Plate:
    case PicType::Vehicle: {
        auto* pVehicle = FindRecord<VehicleArmAlarmWithDouPicInfo>(strAlarmId);
        if (!pVehicle)
            return false;
        (iPicType == PicType::Plate ? pVehicle->strPlatePicPath : pVehicle->strVehiclePicPath) = strFile;
        break;
    }
    case PicType::ViolationPlate: {
        auto* pViolation = FindRecord<VehicleViolationAlarmInfo>(strAlarmId);
        if (!pViolation)
            return false;
        // The card shows the first picture of the list.
        pViolation->vecPlatePicPath.append(strFile);
        strShown = pViolation->vecPlatePicPath.first();
        break;
    }
    case PicType::Traffic: {
        auto* pTraffic = FindRecord<TrafficInfo>(strAlarmId);
        if (!pTraffic)
            return false;
        pTraffic->vecPicPath.append(strFile);
        strShown = pTraffic->vecPicPath.first();
        break;
    }
    default:
        return false;
    }
    emit sgnExtendPicDownloadFinish(OnePicture(strShown, strUrl, true, strId));
    return true;
}

void CEventInfoDetailWnd::SendFacePictures(const FaceArmAlarmInfo& stuFace)
{
    // A face is compared with its registered picture, so the two travel together, the captured one first.
    ExtendInfoPic_t stuPictures;
    stuPictures.strAlarmId = m_struAlarmInfo.strAlarmCode;
    if (!stuFace.strCapturePicPath.isEmpty())
        stuPictures.vecPic.emplace_back(stuFace.strCapturePicPath,
                                        AlarmPictureCache::ValidUrl(stuFace.strCapturePicUrl));
    if (!stuFace.strFacePicPath.isEmpty())
        stuPictures.vecPic.emplace_back(stuFace.strFacePicPath, AlarmPictureCache::ValidUrl(stuFace.strFacePicUrl));
    emit sgnExtendPicDownloadFinish(stuPictures);
}

void CEventInfoDetailWnd::DownLoadExtendPictures(int iKey, const std::string& strAlarmId)
{
    CBaseExentAlarmInfo* pView = m_pAlarmInfo ? m_pAlarmInfo->FindExtendWidget(strAlarmId) : nullptr;
    if (!pView)
        return;

    // One download at a time: the end of each goes on from its key. A key listed twice would lead back to its
    // first place, so the walk takes no more steps than the list has keys.
    int iFlagBase = iKey;
    for (size_t uStep = 0; uStep < pView->GetPictures().size(); ++uStep) {
        const std::vector<CBaseExentAlarmInfo::Picture_t> vecPictures = pView->GetPictures();
        size_t uNext = 0;
        if (iKey != -1) {
            const auto itKey =
                std::find_if(vecPictures.begin(), vecPictures.end(),
                             [iKey](const CBaseExentAlarmInfo::Picture_t& picture) { return picture.iKey == iKey; });
            if (itKey == vecPictures.end() || itKey + 1 == vecPictures.end())
                return;
            uNext = size_t(itKey - vecPictures.begin()) + 1;
        }
        const int iNext = vecPictures[uNext].iKey;
        if (iNext == -1)
            return;
        const QString& strUrl = vecPictures[uNext].strUrl;
        if (strUrl.isEmpty()) {
            iKey = iNext;
            continue;
        }

        const bool bFirstPic = iFlagBase == -1;
        const QString strFile = GetFilePath(strUrl, iNext);
        pView->SetPictureFile(iNext, strFile);
        if (IsFileExist(strFile)) {
            pView->OnPictureReady(iNext);
            emit sgnExtendPicDownloadFinish(OnePicture(strFile, strUrl, bFirstPic, m_struAlarmInfo.strAlarmCode));
            iKey = iFlagBase = iNext;
            continue;
        }
        AddDownLoadTask({iNext, strUrl, strFile, GetSessionId(), bFirstPic, strAlarmId});
        // A plate picture does not hold up the rest.
        if (iNext != PicType::Plate)
            return;
        iKey = iNext;
    }
}

void CEventInfoDetailWnd::AddDownLoadTask(const DownLoadTaskInfo_t& task)
{
    if (!m_pDownLoadManager)
        return;
    // A picture without a local name has nowhere to be written.
    const int iResult = task.strFilePath.isEmpty()
                            ? -1
                            : m_pDownLoadManager->AddDownLoadTask(task.strUrl, task.strFilePath, task.iSessionId);
    if (iResult < 0) {
        KLOG_ERROR("AddDownLoadTask Failed.iRet=%d Url=%s.", iResult,
                   AlarmPictureCache::ForLog(task.strUrl).constData());
        return;
    }
    // The end of a download names its file, not its task.
    m_mapDownLoadTask[task.strFilePath] = task;
}

void CEventInfoDetailWnd::OnDownLoadFinish(int, int iResult, const QString& strFile)
{
    const auto itTask = m_mapDownLoadTask.find(strFile);
    if (itTask == m_mapDownLoadTask.end())
        return;
    // Taken out first: the chain of a view may ask for the same file again.
    const DownLoadTaskInfo_t task = itTask->second;
    m_mapDownLoadTask.erase(itTask);
    const bool bDone = iResult == 0;

    if (task.iPicType >= PicType::FirstViewKey && task.iPicType <= PicType::LastViewKey) {
        CBaseExentAlarmInfo* pView = m_pAlarmInfo ? m_pAlarmInfo->FindExtendWidget(task.strAlarmId) : nullptr;
        if (bDone && pView) {
            pView->OnPictureReady(task.iPicType);
            emit sgnExtendPicDownloadFinish(
                OnePicture(strFile, task.strUrl, task.bFirstPic, QString::fromStdString(task.strAlarmId)));
        }
        // A failed picture of a view only moves its chain on.
        return DownLoadExtendPictures(task.iPicType, task.strAlarmId);
    }

    const bool bRecord = bDone ? StoreRecordPicture(task.iPicType, task.strAlarmId, strFile, task.strUrl)
                               : HasRecordOfPicture(task.iPicType, task.strAlarmId);
    if (!bRecord)
        return;
    // A failed picture leaves the record as it was, which the card shows again.
    EmitRecord(task.strAlarmId);
    if (!bDone) {
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to download alarm linkage image."));
        KLOG_ERROR("Download Failed.iRet=%d Url=%s.", iResult, AlarmPictureCache::ForLog(task.strUrl).constData());
    }
}

} // namespace MonitorUI
