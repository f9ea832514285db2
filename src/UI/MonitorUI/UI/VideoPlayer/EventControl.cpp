#include "MonitorUI/UI/VideoPlayer/EventControl.h"

#include "WindowModule/ANPR/ANPRControl.h"
#include "WindowModule/ANPR/EntranceControl.h"
#include "WindowModule/ANPR/PixmapLoader.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Door/DoorWnd.h"
#include "WindowModule/UVSS/UVSSControl.h"
#include "WindowModule/UVSS/UVSSWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/anpr/EntranceRecords.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "base/UrlNetCheck.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TimeTemplateModel.h"
#include "facade/events/EntranceEventCenter.h"
#include "facade/events/TargetEventCenter.h"
#include "facade/net/PhotoManager.h"

#include <QFileInfo>
#include <QMetaMethod>
#include <QRegularExpression>

namespace MonitorUI {

using namespace WindowModule;

namespace {

// What a window is shown, as its cover knows it
constexpr int PictureKind_Plate = CaptureHost_Live;
constexpr int PictureKind_Target = CaptureHost_Playback;
constexpr int PictureKind_Door = CaptureHost_Door;
constexpr int PictureKind_Face = CaptureHost_Face;

constexpr int PersonShape = 1; // the upright cover of a person
constexpr int MotorVehiclePicture = 1;

constexpr quint32 AnprPlateCrop = WndOption_AnprPictures;
constexpr quint32 EventPictures = WndOption_EventPictures;
constexpr quint32 AnprEventsHandedOn = WndOption_AnprLogicChannel;

QPixmap LoadPicture(const QString& strPath, const char* szFormat = nullptr)
{
    return QPixmap::fromImage(Common::ReadPicture(strPath, szFormat));
}

} // namespace

QString CleanPictureName(const QString& strUrl)
{
    if (strUrl.isEmpty())
        return {};
    QString strPath = strUrl;
    strPath.replace('\\', '/');
    const int iSlash = strPath.lastIndexOf('/');
    if (iSlash < 0)
        return {};
    static const QRegularExpression NotInFileNames(R"([/:*<>?|" ])");
    return strPath.mid(iSlash + 1).remove(NotInFileNames);
}

CEventControl::CEventControl(QObject* pParent) : QObject(pParent) {}

CEventControl::~CEventControl()
{
    UnInit();
}

int CEventControl::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    return 0;
}

void CEventControl::Init(CWindowContain* pContain, CWindowManager* pManager)
{
    m_pContain = pContain;
    m_pManager = pManager;
    if (!pManager)
        return;
    connect(pManager, &CWindowManager::SignalControlGeneralEvent, this, &CEventControl::OnControlGeneralEvent,
            Qt::UniqueConnection);

    const CWindowConfig& config = *pManager->GetWindowConfig();
    if (config.HasFeatureFlag(Feature_Anpr))
        m_pAnprControl = pManager->GetANPRControl();
    if (config.HasFeatureFlag(Feature_Entrance))
        m_pEntranceControl = pManager->GetEntranceControl();
    if (config.HasFeatureFlag(Feature_Detection))
        m_pDetectionControl = pManager->GetDetectionEventControl();
    if (config.HasFeatureFlag(Feature_Door))
        m_pDoorControl = pManager->GetDoorControl();
    if (config.HasFeatureFlag(Feature_Uvss))
        m_pUvssControl = pManager->GetUVSSControl();
    if (config.HasFeatureFlag(Feature_Face))
        m_pFaceControl = pManager->GetFaceControl();

    if (m_pAnprControl) {
        if (config.HasWndOption(AnprPlateCrop))
            m_pAnprControl->SetPlateCropEnabled(true);
        connect(m_pAnprControl, &CANPRControl::sgnANPRAddPictureEventThis, this,
                &CEventControl::OnANPRAddPictureEventThis, Qt::UniqueConnection);
    }
    if (m_pEntranceControl) {
        qRegisterMetaType<Vicore::PicDownLoadInfo_t>("Vicore::PicDownLoadInfo_t");
        connect(Vicore::CEntranceEventCenterManager::Instance().GetEventCenter(),
                &Vicore::CEntranceEventCenter::SignalEventPicDownloadFinish, this,
                &CEventControl::OnEventPicDownloadFinish, Qt::UniqueConnection);
    }
    if (m_pDetectionControl) {
        connect(m_pDetectionControl, &CDetectionEventControl::SgnNotifyDetectionEvent, this,
                qOverload<int, void*, int, int>(&CEventControl::OnNotifyDetectionEvent),
                Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        qRegisterMetaType<Vicore::PicDownLoadInfo_t>("Vicore::PicDownLoadInfo_t");
        connect(Vicore::CTargetEventCenterManager::Instance().GetEventCenter(),
                &Vicore::CTargetEventCenter::SignalTargetEventPicDownloadFinish, this,
                &CEventControl::OnTargetEventPicDownloadFinish, Qt::UniqueConnection);
    }
    if (m_pFaceControl) {
        connect(m_pFaceControl, &CFaceControl::sgnShowLatestFace, this, &CEventControl::OnShowLatestFace,
                Qt::UniqueConnection);
    }
    // The door settings choose their schedules from the site's time templates.
    if (m_pDoorControl && m_pFacade && m_pFacade->GetRemoteConfigManager() && !m_bTimeTemplatesHeld) {
        Vicore::CTimeTemplateModelManager::Instance().InitModel();
        m_bTimeTemplatesHeld = true;
    }
}

void CEventControl::UnInit()
{
    if (m_bTimeTemplatesHeld) {
        Vicore::CTimeTemplateModelManager::Instance().UninitModel();
        m_bTimeTemplatesHeld = false;
    }
    // The centres are shared by every area; they must not call a control that has let its area go.
    Vicore::CEntranceEventCenterManager::Instance().GetEventCenter()->disconnect(this);
    Vicore::CTargetEventCenterManager::Instance().GetEventCenter()->disconnect(this);
    for (QObject* pSender :
         std::initializer_list<QObject*>{m_pManager, m_pAnprControl, m_pEntranceControl, m_pDetectionControl,
                                         m_pFaceControl, m_pDoorControl, m_pUvssControl}) {
        if (pSender)
            pSender->disconnect(this);
    }
    m_pContain = nullptr;
    m_pManager = nullptr;
    m_pFacade = nullptr;
    m_pAnprControl = nullptr;
    m_pEntranceControl = nullptr;
    m_pDetectionControl = nullptr;
    m_pFaceControl = nullptr;
    m_pDoorControl = nullptr;
    m_pUvssControl = nullptr;
}

bool CEventControl::WantsEventPictures() const
{
    return m_pManager && m_pManager->GetWindowConfig()->HasWndOption(EventPictures);
}

std::vector<int> CEventControl::PlayingWnds(const QString& strChannelId) const
{
    std::vector<int> indexes;
    m_pManager->GetPlayingWndIndexes(strChannelId, indexes);
    return indexes;
}

void CEventControl::ShowInWnds(const std::vector<int>& indexes, const QPixmap& picture, int iKind, int iFlag,
                               const QVariant& value) const
{
    for (const int iWndIndex : indexes) {
        if (!m_pManager)
            return;
        if (CDoorWnd* pDoor = m_pManager->GetDoorWnd(iWndIndex))
            pDoor->ShowCapturePicture(picture, value);
        else if (CPreviewWnd* pLive = m_pManager->GetPreviewWnd(iWndIndex))
            pLive->ShowEventPicture(picture, iKind, iFlag, value);
    }
}

// Control events

void CEventControl::OnControlGeneralEvent(int /*iWndIndex*/, Control_GeneralEvent_e iEvent, const QVariant& param1,
                                          const QVariant& param2)
{
    switch (iEvent) {
    case CtrlEvent_EntranceCapture:
        return ShowEntrancePicture();
    case CtrlEvent_DoorEvent:
        return ShowDoorPicture(param1, param2, false);
    case CtrlEvent_DoorPictureReady:
        return ShowDoorPicture(param1, param2, true);
    case CtrlEvent_UvssScan:
        return ShowScan(param1);
    case CtrlEvent_UvssPictureReady:
        return ShowScanFile(param1.toString(), param2.toString());
    default:
        return;
    }
}

void CEventControl::ShowEntrancePicture()
{
    if (!WantsEventPictures() || !m_pEntranceControl)
        return;
    const ANPRMonitorLogical::CaptureNotifyInfo_t& capture = m_pEntranceControl->GetCaptureInfo();
    const QString strChannelId = QString::fromStdString(capture.strChannelId);
    if (PlayingWnds(strChannelId).empty())
        return;

    Vicore::PicDownLoadInfo_t request;
    request.strUrl =
        QString::fromStdString(Common::CUrlNetCheckGlobal::GetInstance()->GetValidPicUrl(capture.strPlatePicUrl));
    if (!request.strUrl.isEmpty())
        request.strLocalPath = Vicore::CEntranceEventCenter::GetLocalPlatePicUrl(request.strUrl);
    request.strName = QString::number(capture.iEventNumber);
    request.varChannelId = strChannelId;
    request.iSessionId = capture.iSessionId;
    const int iResult = Vicore::CEntranceEventCenterManager::Instance().GetEventCenter()->DownloadPicByUrl(request);
    if (iResult == Vicore::PicDownload::AlreadyLocal)
        OnEventPicDownloadFinish(request, iResult);
    else if (iResult == Vicore::PicDownload::Started || iResult == Vicore::PicDownload::Failed)
        m_entranceRequests.InsertSeq(request.iSequence);
}

void CEventControl::OnEventPicDownloadFinish(const Vicore::PicDownLoadInfo_t& struInfo, int iRet)
{
    if (!m_pManager)
        return;
    if (!m_entranceRequests.HasSeqIn(struInfo.iSequence) && iRet != Vicore::PicDownload::AlreadyLocal)
        return;
    const std::vector<int> indexes = PlayingWnds(struInfo.varChannelId.toString());
    if (indexes.empty() || struInfo.iPictureKind != 0)
        return;
    const QPixmap picture = LoadPicture(struInfo.strLocalPath);
    if (!picture.isNull())
        ShowInWnds(indexes, picture, PictureKind_Plate, 0, {});
}

void CEventControl::ShowDoorPicture(const QVariant& channel, const QVariant& description, bool bDownloaded)
{
    if (!WantsEventPictures() || !m_pDoorControl)
        return;
    SiteChannelInfo_t door;
    ChannelInfoFromList(channel.toStringList(), door);
    const QStringList fields = description.toStringList();
    const QString strUrl = fields.size() == 5 ? fields[4] : QString();

    std::vector<int> indexes;
    m_pManager->GetChannelWndIndexes(door, indexes);
    if (indexes.empty())
        return;

    QPixmap picture;
    if (bDownloaded) {
        picture = LoadPicture(Vicore::CPhotoManager::GetLocalPathByUrl(strUrl, Vicore::DownloadType_e::Face), "JPEG");
        if (picture.isNull())
            picture = LoadPicture(strUrl, "JPEG");
        if (picture.isNull())
            return;
    } else if (m_pDoorControl->GetDoorEventPhoto(door, strUrl, picture, description) != CDoorControl::DoorPhoto_Ready) {
        return; // CtrlEvent_DoorPictureReady brings it
    }
    ShowInWnds(indexes, picture, PictureKind_Door, 0, description);
}

void CEventControl::ShowScan(const QVariant& record)
{
    if (!m_pManager || !record.canConvert<ANPRMonitorLogical::UVSSCarBottomScanInfo_t>())
        return;
    const auto scan = record.value<ANPRMonitorLogical::UVSSCarBottomScanInfo_t>();
    const QString strChannelId = QString::fromStdString(scan.strChannelId);
    std::vector<int> indexes;
    m_pManager->GetUVSSWndIndexes(strChannelId, indexes);
    if (indexes.empty() || !m_pUvssControl)
        return;
    QString strPath;
    if (m_pUvssControl->LoadScanPicture(strChannelId, QString::fromStdString(scan.strPictureUrl), strPath)
            == CUVSSControl::Load_Ready
        && !strPath.isEmpty())
        ShowScanFile(strChannelId, strPath);
    emit sgnUVSSBottomDetectionNotify(record);
}

void CEventControl::ShowScanFile(const QString& strChannelId, const QString& strPath) const
{
    if (!m_pManager || strPath.isEmpty())
        return;
    std::vector<int> indexes;
    m_pManager->GetUVSSWndIndexes(strChannelId, indexes);
    for (const int iWndIndex : indexes) {
        if (auto* pWnd = qobject_cast<CUVSSWnd*>(m_pManager->GetWnd(iWndIndex)))
            pWnd->ShowScanPicture(strPath);
    }
}

// Detections and faces

void CEventControl::OnNotifyDetectionEvent(int iType, void* pEventInfo, int iRet, int iSessionID)
{
    Q_UNUSED(iRet)
    if (!WantsEventPictures() || !pEventInfo || !m_pDetectionControl)
        return;
    const auto& detection = *static_cast<const DeviceFuncLogical::DetectionInfo_t*>(pEventInfo);
    const auto eKind = DeviceFuncLogical::DetectionKind_e(iType);
    const bool bKnownKind = iType >= 0 && iType <= int(DeviceFuncLogical::DetectionKind_e::NonMotorVehicle);

    Vicore::PicDownLoadInfo_t request;
    QString strChannelId;
    if (bKnownKind) {
        request.strUrl = QString::fromStdString(detection.strPictureUrl);
        request.strLocalPath =
            QString::fromStdString(CDetectionEventControl::GetLocalPicPathByUrl(detection.strPictureUrl));
        strChannelId = QString::fromStdString(detection.strChannelId);
        if (eKind == DeviceFuncLogical::DetectionKind_e::MotorVehicle)
            KLOG_INFO("codeChannel %s;time %d,url %s", detection.strChannelId.c_str(), int(detection.llTime),
                      detection.strPictureUrl.c_str());
        request.strName = Vicore::CTargetEventCenter::GetEventUniqueCode(
            strChannelId, detection.llTime, CleanPictureName(request.strUrl),
            CleanPictureName(QString::fromStdString(detection.strScenePictureUrl)));
    }

    std::vector<int> indexes;
    if (!m_pDetectionControl->GetSubscribedWnds(strChannelId.toStdString(), iType, indexes) || indexes.empty())
        return;
    request.iPictureKind = eKind == DeviceFuncLogical::DetectionKind_e::MotorVehicle ? MotorVehiclePicture : 0;
    request.varChannelId = strChannelId;
    request.varKind = iType;
    request.iSessionId = iSessionID;
    const int iResult = Vicore::CTargetEventCenterManager::Instance().GetEventCenter()->DownloadPicByUrl(request);
    if (iResult == Vicore::PicDownload::AlreadyLocal)
        OnTargetEventPicDownloadFinish(request, iResult);
    else if (iResult == Vicore::PicDownload::Started || iResult == Vicore::PicDownload::Failed)
        m_targetRequests.InsertSeq(request.iSequence);
}

void CEventControl::OnTargetEventPicDownloadFinish(const Vicore::PicDownLoadInfo_t& struInfo, int iRet)
{
    if (!m_pDetectionControl || !m_pManager)
        return;
    if (!m_targetRequests.HasSeqIn(struInfo.iSequence) && iRet != Vicore::PicDownload::AlreadyLocal)
        return;
    const int iKind = struInfo.varKind.toInt();
    // The windows may have changed since the request.
    std::vector<int> indexes;
    if (!m_pDetectionControl->GetSubscribedWnds(struInfo.varChannelId.toString().toStdString(), iKind, indexes)
        || indexes.empty() || !QFileInfo::exists(struInfo.strLocalPath))
        return;
    const QPixmap picture = LoadPicture(struInfo.strLocalPath);
    if (picture.isNull())
        return;
    const int iShape = iKind == int(DeviceFuncLogical::DetectionKind_e::Person) ? PersonShape : 0;
    ShowInWnds(indexes, picture, PictureKind_Target, iShape, {});
}

void CEventControl::OnShowLatestFace(const DeviceFuncLogical::FaceInfo_t& face)
{
    if (!m_pFaceControl || !m_pManager || face.strLocalPath.empty())
        return;
    std::vector<int> indexes;
    if (!m_pFaceControl->GetSubscribedWnds(face.strChannelId, indexes) || indexes.empty())
        return;
    const QPixmap picture = LoadPicture(QString::fromStdString(face.strLocalPath));
    if (!picture.isNull())
        ShowInWnds(indexes, picture, PictureKind_Face, 0, {});
}

// Plate pictures

void CEventControl::OnANPRAddPictureEventThis(ANPRAddPictureEvent* addPictureEvent)
{
    // Whoever does not hand the event on frees it, so that the channel's next picture may come.
    std::unique_ptr<ANPRAddPictureEvent> pEvent(addPictureEvent);
    UserLogical::IUserManager* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    if (!pEvent || !m_pManager || !pUsers)
        return;
    const ChannelKey_t key{pEvent->strChannelId, pEvent->iSessionId < 1 ? pUsers->GetSessionId() : pEvent->iSessionId};

    CANPRControl::WndSet monitors;
    if (m_pAnprControl && pEvent->bValid && m_pAnprControl->GetOpenWndIndex(key, monitors)) {
        const QPixmap scene = QPixmap::fromImage(pEvent->scenePicture);
        for (const int iWndIndex : monitors) {
            CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
            if (!pWnd)
                continue;
            pWnd->ClearWndTip();
            pWnd->SetSleepState(true);
            pWnd->SetCenterPixmap(scene, CenterPixmap_Fill);
            pWnd->StopANPRPicTimer();
        }
    }

    const QPixmap plate = QPixmap::fromImage(pEvent->platePicture);
    std::vector<int> indexes;
    CANPRControl::WndSet pictureWnds;
    if (m_pAnprControl && m_pAnprControl->GetPictureWndIndex(key, pictureWnds))
        indexes.assign(pictureWnds.begin(), pictureWnds.end());
    for (const int iWndIndex : PlayingWnds(key.strChannelId)) {
        if (std::find(indexes.begin(), indexes.end(), iWndIndex) == indexes.end())
            indexes.push_back(iWndIndex);
    }
    if (!plate.isNull())
        ShowInWnds(indexes, plate, PictureKind_Plate, 0, {});

    if (m_pManager->GetWindowConfig()->HasWndOption(AnprEventsHandedOn) && m_pAnprControl
        && m_pAnprControl->IsOpenInPreview(key)
        && isSignalConnected(QMetaMethod::fromSignal(&CEventControl::sgnANPRAddPictureEventThis)))
        emit sgnANPRAddPictureEventThis(pEvent.release());
}

} // namespace MonitorUI
