#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "base/Log.h"
#include "facade/net/DownLoadManager.h"
#include "widgets/WyMessageNotify.h"

#include <QFileInfo>

namespace MonitorUI {

namespace {

bool IsFileExist(const QString& strFile)
{
    return !strFile.isEmpty() && QFileInfo(strFile).isFile();
}

} // namespace

QString CEventInfoDetailWnd::GetFilePath(const QString& strAddresses, Picture_e eType)
{
    const QString strLastSection = strAddresses.section('|', 0, 0).section('/', -1);
    if (strLastSection.isEmpty())
        return {};

    // Face servers name their pictures in the query.
    if (eType == Picture_e::CapturedFace)
        return AlarmPictureCache::PathOfName("Detection_" + strLastSection.section('?', -1));
    if (eType == Picture_e::RegisteredFace)
        return AlarmPictureCache::PathOfName("Repository_" + strLastSection.section('?', -1));
    return AlarmPictureCache::PathOfName(strLastSection.section('?', 0, 0));
}

std::vector<std::pair<CEventInfoDetailWnd::Picture_e, QString>>
CEventInfoDetailWnd::PicturesOf(const std::string& strAlarmId) const
{
    std::vector<std::pair<Picture_e, QString>> vecPictures;
    const auto add = [&vecPictures](Picture_e eType, const QString& strUrl) {
        if (!strUrl.isEmpty())
            vecPictures.emplace_back(eType, strUrl);
    };

    if (const auto* pFace = FindRecord<FaceArmAlarmInfo>(strAlarmId)) {
        add(Picture_e::CapturedFace, pFace->strCapturePicUrl);
        add(Picture_e::RegisteredFace, pFace->strFacePicUrl);
    } else if (const auto* pVehicle = FindRecord<VehicleArmAlarmWithDouPicInfo>(strAlarmId)) {
        add(Picture_e::Plate, pVehicle->strPlatePicUrl);
        add(Picture_e::Vehicle, pVehicle->strVehiclePicUrl);
    } else if (const auto* pViolation = FindRecord<VehicleViolationAlarmInfo>(strAlarmId)) {
        add(Picture_e::ViolationPlate, pViolation->vecPlatePicUrl.value(0));
    } else if (const auto* pTraffic = FindRecord<TrafficInfo>(strAlarmId)) {
        add(Picture_e::Traffic, pTraffic->vecPicUrl.value(0));
    } else if (const auto* pEntrance = FindRecord<EntranceAlarmInfoParam>(strAlarmId)) {
        add(Picture_e::ParkedVehicle, pEntrance->strPlatePicture);
    }
    return vecPictures;
}

void CEventInfoDetailWnd::ShowRecord(const std::string& strAlarmId)
{
    for (const auto& [eType, strUrl] : PicturesOf(strAlarmId)) {
        const DownLoadTaskInfo_t task{eType, strAlarmId, AlarmPictureCache::ValidUrl(strUrl)};
        const QString strFile = GetFilePath(strUrl, eType);
        if (IsFileExist(strFile))
            StorePicture(task, strFile);
        else
            AddDownLoadTask(task, strFile);

        // Until then the field holds the address, and an address that is a path must not show a local file.
        if (eType == Picture_e::ParkedVehicle && !IsFileExist(strFile))
            FindRecord<EntranceAlarmInfoParam>(strAlarmId)->strPlatePicture = task.strUrl;
    }
    EmitRecord(strAlarmId);
}

void CEventInfoDetailWnd::StorePicture(const DownLoadTaskInfo_t& task, const QString& strFile)
{
    const std::string& strId = task.strAlarmId;
    bool bFirstPic = true;
    // A record with a list of pictures reports the one its card shows, the first.
    QString strShown = strFile;
    if (task.eType == Picture_e::View) {
        CBaseExentAlarmInfo* pView = m_pAlarmInfo->FindExtendWidget(strId);
        if (!pView || task.uViewPicture >= pView->GetPictures().size())
            return;
        const std::vector<CBaseExentAlarmInfo::Picture_t> vecPictures = pView->GetPictures();
        pView->SetPictureFile(vecPictures[task.uViewPicture].iKey, strFile);
        // Pictures without an address are skipped, so the first one reported need not be the view's first.
        bFirstPic =
            std::none_of(vecPictures.begin(), vecPictures.begin() + long(task.uViewPicture),
                         [](const CBaseExentAlarmInfo::Picture_t& picture) { return !picture.strUrl.isEmpty(); });
    } else if (auto* pFace = FindRecord<FaceArmAlarmInfo>(strId)) {
        (task.eType == Picture_e::CapturedFace ? pFace->strCapturePicPath : pFace->strFacePicPath) = strFile;
        return SendFacePictures(*pFace);
    } else if (auto* pVehicle = FindRecord<VehicleArmAlarmWithDouPicInfo>(strId)) {
        (task.eType == Picture_e::Plate ? pVehicle->strPlatePicPath : pVehicle->strVehiclePicPath) = strFile;
    } else if (auto* pViolation = FindRecord<VehicleViolationAlarmInfo>(strId)) {
        pViolation->vecPlatePicPath.append(strFile);
        strShown = pViolation->vecPlatePicPath.first();
    } else if (auto* pTraffic = FindRecord<TrafficInfo>(strId)) {
        pTraffic->vecPicPath.append(strFile);
        strShown = pTraffic->vecPicPath.first();
    } else if (auto* pEntrance = FindRecord<EntranceAlarmInfoParam>(strId)) {
        pEntrance->strPlatePicture = strFile;
    }
    emit sgnExtendPicDownloadFinish({{{strShown, task.strUrl}}, bFirstPic, QString::fromStdString(strId)});
}

void CEventInfoDetailWnd::SendFacePictures(const FaceArmAlarmInfo& stuFace)
{
    // A face is compared with its registered picture, so the two travel together, the captured one first.
    ExtendInfoPic_t stuPictures;
    stuPictures.strAlarmId = QString::fromStdString(stuFace.strAlarmId);
    if (!stuFace.strCapturePicPath.isEmpty())
        stuPictures.vecPic.emplace_back(stuFace.strCapturePicPath,
                                        AlarmPictureCache::ValidUrl(stuFace.strCapturePicUrl));
    if (!stuFace.strFacePicPath.isEmpty())
        stuPictures.vecPic.emplace_back(stuFace.strFacePicPath, AlarmPictureCache::ValidUrl(stuFace.strFacePicUrl));
    emit sgnExtendPicDownloadFinish(stuPictures);
}

void CEventInfoDetailWnd::DownLoadExtendPictures(const std::string& strAlarmId, size_t uFirst)
{
    const CBaseExentAlarmInfo* pView = m_pAlarmInfo ? m_pAlarmInfo->FindExtendWidget(strAlarmId) : nullptr;
    if (!pView)
        return;

    // One download at a time: the end of each starts the next.
    const std::vector<CBaseExentAlarmInfo::Picture_t> vecPictures = pView->GetPictures();
    for (size_t i = uFirst; i < vecPictures.size(); ++i) {
        const QString& strUrl = vecPictures[i].strUrl;
        const DownLoadTaskInfo_t task{Picture_e::View, strAlarmId, AlarmPictureCache::ValidUrl(strUrl), i};
        const QString strFile = GetFilePath(strUrl, task.eType);
        if (IsFileExist(strFile))
            StorePicture(task, strFile);
        else if (!strUrl.isEmpty() && AddDownLoadTask(task, strFile))
            return;
    }
}

bool CEventInfoDetailWnd::AddDownLoadTask(const DownLoadTaskInfo_t& task, const QString& strFile)
{
    if (!m_mapDownLoadTask.count(strFile)) {
        const int iResult =
            strFile.isEmpty() ? -1 : m_pDownLoadManager->AddDownLoadTask(task.strUrl, strFile, GetSessionId());
        if (iResult < 0) {
            KLOG_ERROR("AddDownLoadTask Failed.iRet=%d Url=%s.", iResult,
                       AlarmPictureCache::ForLog(task.strUrl).constData());
            return false;
        }
    }
    m_mapDownLoadTask.emplace(strFile, task);
    return true;
}

void CEventInfoDetailWnd::OnDownLoadFinish(int, int iResult, const QString& strFile)
{
    std::vector<DownLoadTaskInfo_t> vecTasks;
    while (auto node = m_mapDownLoadTask.extract(strFile))
        vecTasks.push_back(std::move(node.mapped()));

    for (const DownLoadTaskInfo_t& task : vecTasks) {
        if (iResult == 0)
            StorePicture(task, strFile);

        if (task.eType == Picture_e::View) {
            DownLoadExtendPictures(task.strAlarmId, task.uViewPicture + 1);
            continue;
        }
        // A failed picture leaves the record as it was, which the card shows again.
        EmitRecord(task.strAlarmId);
        if (iResult != 0 && m_mapAlarmExtendInfo.count(task.strAlarmId)) {
            WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to download alarm linkage image."));
            KLOG_ERROR("Download Failed.iRet=%d Url=%s.", iResult, AlarmPictureCache::ForLog(task.strUrl).constData());
        }
    }
}

} // namespace MonitorUI
