#include "WindowModule/ANPR/ANPRControl.h"

#include "api/anpr/ANPRMonitorManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "base/Str.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/events/AnprEventCenter.h"

#include <QGuiApplication>
#include <QScreen>

namespace WindowModule {

using ANPRMonitorLogical::ANPRNotice_e;
using ANPRMonitorLogical::ANPRPicture_e;

namespace {

constexpr auto FaceDetectPlate = "FaceDetect";
constexpr int PlatePictureFlag = 2;

QSize ScreenSize()
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry().size() : QSize();
}

QString Text(const std::string& strText)
{
    return QString::fromStdString(strText);
}

} // namespace

CANPRControl::CANPRControl(QObject* pParent)
    : CWndControl(pParent), m_pLoader(std::make_shared<CPixmapLoader>(ScreenSize()))
{
    qRegisterMetaType<WindowModule::ANPRAddPictureEvent*>("WindowModule::ANPRAddPictureEvent*");
    // A picture that nobody takes is freed at once, so that the channel's next one can come.
    m_pLoader->SetSink([this](ANPRAddPictureEvent* pEvent) {
        if (isSignalConnected(QMetaMethod::fromSignal(&CANPRControl::sgnANPRAddPictureEventThis)))
            emit sgnANPRAddPictureEventThis(pEvent);
        else
            delete pEvent;
    });
}

CANPRControl::~CANPRControl()
{
    m_pLoader->SetSink({});
    m_pLoader->StopAll();
}

int CANPRControl::Init()
{
    qRegisterMetaType<ANPRMonitorLogical::IANPR::Param>("ANPRMonitorLogical::IANPR::Param");
    connect(this, &CANPRControl::sgnNotifyANPRMonitorState, this, &CANPRControl::OnNotifyANPRMonitorState,
            Qt::UniqueConnection);
    Vicore::CAnprEventCenterManager::Instance().Init();
    m_bCentreInited = true;
    qRegisterMetaType<DeviceFuncLogical::IDeviceFunctionObserver::Param>(
        "DeviceFuncLogical::IDeviceFunctionObserver::Param");
    connect(Vicore::CAnprEventCenterManager::Instance().GetApnrEventCenter(),
            &Vicore::CAnprEventCenter::SignalDownloadDevPicResult, this, &CANPRControl::OnDownloadAnprDevPicResult,
            Qt::UniqueConnection);
    return WndResult_Ok;
}

void CANPRControl::UnInit()
{
    // No task may hand a picture to a control that is going.
    m_pLoader->SetSink({});
    m_pLoader->StopAll();
    for (auto& [key, channel] : m_mapLogicalInfo)
        DetachLogicChannel(channel, true);
    {
        const std::lock_guard lock(m_pendingMutex);
        m_pendingDownloads.clear();
    }
    disconnect(Vicore::CAnprEventCenterManager::Instance().GetApnrEventCenter(),
               &Vicore::CAnprEventCenter::SignalDownloadDevPicResult, this, &CANPRControl::OnDownloadAnprDevPicResult);
    if (std::exchange(m_bCentreInited, false))
        Vicore::CAnprEventCenterManager::Instance().UnInit();
    CWndControl::UnInit();
}

void CANPRControl::DetachLogicChannel(ANPRLogicalInfo_t& channel, bool bStop)
{
    if (!channel.pChannel)
        return;
    channel.pChannel->RemoveObserver(this);
    if (bStop)
        channel.pChannel->Stop();
    channel.pChannel.reset();
}

// Opening and closing

int CANPRControl::OnOpenANPRMonitor(int iWndIndex, const ChannelKey_t& key)
{
    Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetANPRMonitorManager() || !pFacade->GetUserManager())
        return WndResult_Failed;
    const std::string strChannelId = key.strChannelId.toStdString();
    if (iWndIndex < 0) {
        KLOG_ERROR("CANPRControl::OpenANPRMonitor strChannelId = %s,nWndNum = %d NULL == pANPRMonitorManager;",
                   strChannelId.c_str(), iWndIndex);
        return WndResult_Failed;
    }
    if (HasLogicChannel(key))
        return WndResult_Ok;

    const auto pChannel = pFacade->GetANPRMonitorManager()->CreateANPR(key.iSessionID);
    if (!pChannel) {
        KLOG_ERROR("QANPRMonitorWnd::OpenANPRMonitor strChannelId = %s,nWndNum = %d ;creat logicChnl failed",
                   strChannelId.c_str(), iWndIndex);
        return WndResult_AnprChannelFailed;
    }
    pChannel->AddObserver(this);
    m_pLoader->ClearStopped(strChannelId, key.iSessionID);
    if (const int iResult = pChannel->Open(strChannelId); iResult != 0) {
        pChannel->RemoveObserver(this);
        KLOG_ERROR("QANPRMonitorWnd::OpenANPRMonitor strChannelId = %s,nWndNum = %d ;open logicChnl failed",
                   strChannelId.c_str(), iWndIndex);
        return iResult;
    }
    KLOG_ERROR("QANPRMonitorWnd::OpenANPRMonitor strChannelId = %s,nWndNum = %d ;open logicChnl sucessed",
               strChannelId.c_str(), iWndIndex);
    m_mapLogicalInfo[key] = {strChannelId, iWndIndex, pChannel};
    return WndResult_Ok;
}

int CANPRControl::OpenANPRMonitor(int iWndIndex, const ChannelKey_t& key)
{
    if (iWndIndex < 0)
        return WndResult_Failed;
    if (HasLogicChannel(key)) {
        m_monitorWnds[key].insert(iWndIndex);
        return WndResult_Ok;
    }
    if (const int iResult = OnOpenANPRMonitor(iWndIndex, key); iResult != WndResult_Ok)
        return iResult;
    EmitControlEvent(iWndIndex, CtrlEvent_PreviewCount, key.strChannelId, true);
    m_monitorWnds[key] = {iWndIndex};
    return WndResult_Ok;
}

int CANPRControl::OpenANPRPreview(int iWndIndex, const ChannelKey_t& key)
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetANPRMonitorManager())
        return WndResult_Failed;
    if (HasLogicChannel(key)) {
        m_previewWnds[key].insert(iWndIndex);
        return WndResult_Ok;
    }
    if (const int iResult = OnOpenANPRMonitor(0, key); iResult != WndResult_Ok)
        return iResult;
    Vicore::CGlobalPlayInfo::Instance().IncreaseANPRCount(key.strChannelId);
    m_previewWnds[key] = {iWndIndex};
    return WndResult_Ok;
}

bool CANPRControl::RemoveFrom(WndTable& table, const ChannelKey_t& key, int iWndIndex)
{
    const auto entry = table.find(key);
    if (entry == table.end())
        return false;
    entry->second.erase(iWndIndex);
    if (!entry->second.empty())
        return true;
    table.erase(entry);
    return false;
}

void CANPRControl::ReleaseChannel(const ChannelKey_t& key)
{
    const auto found = m_mapLogicalInfo.find(key);
    if (found == m_mapLogicalInfo.end())
        return;
    ANPRLogicalInfo_t channel = found->second;
    m_mapLogicalInfo.erase(found);
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetANPRMonitorManager() || !channel.pChannel)
        return;
    m_pLoader->MarkStopped(channel.strChannelId, key.iSessionID);
    m_pLoader->WakeWaiter(channel.strChannelId, key.iSessionID);
    DetachLogicChannel(channel, true);
    m_pLoader->PostKeepAlive(channel.strChannelId, key.iSessionID);
    EmitControlEvent(channel.iOwnerWnd, CtrlEvent_PreviewCount, key.strChannelId, false);
    EmitControlEvent(channel.iOwnerWnd, CtrlEvent_AnprMonitorClosed, key.strChannelId);
}

int CANPRControl::CloseANPRMonitor(int iWndIndex, const ChannelKey_t& key, bool bRemoveWnd)
{
    if (bRemoveWnd && RemoveFrom(m_monitorWnds, key, iWndIndex))
        return WndResult_Ok;
    if (m_previewWnds.count(key) || !HasLogicChannel(key))
        return WndResult_Ok;
    ReleaseChannel(key);
    KLOG_INFO("m_mapLogicalInfo eraseLogicChnl %s in window %d  ", qUtf8Printable(key.strChannelId), iWndIndex);
    return WndResult_Ok;
}

int CANPRControl::ReleaseLogicChannel(int iWndIndex, const ChannelKey_t& key, bool bRemoveWnd)
{
    if (bRemoveWnd && RemoveFrom(m_previewWnds, key, iWndIndex))
        return WndResult_Ok;
    if (m_monitorWnds.count(key) || !HasLogicChannel(key))
        return WndResult_Ok;
    ReleaseChannel(key);
    return WndResult_Ok;
}

void CANPRControl::DropChannel(const ChannelKey_t& key)
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetANPRMonitorManager())
        return;
    if (const auto found = m_mapLogicalInfo.find(key); found != m_mapLogicalInfo.end()) {
        ANPRLogicalInfo_t channel = found->second;
        m_mapLogicalInfo.erase(found);
        if (channel.pChannel) {
            m_pLoader->MarkStopped(channel.strChannelId, key.iSessionID);
            m_pLoader->WakeWaiter(channel.strChannelId, key.iSessionID);
            DetachLogicChannel(channel, false);
            m_pLoader->PostKeepAlive(channel.strChannelId, key.iSessionID);
        }
        EmitControlEvent(channel.iOwnerWnd, CtrlEvent_AnprMonitorDropped, key.strChannelId);
        EmitControlEvent(channel.iOwnerWnd, CtrlEvent_PreviewCount, key.strChannelId, false);
    }
    m_monitorWnds.erase(key);
    m_previewWnds.erase(key);
}

// Where channels are shown

bool CANPRControl::GetOpenWndIndex(const ChannelKey_t& key, WndSet& indexes) const
{
    const auto entry = m_monitorWnds.find(key);
    const bool bOpen = entry != m_monitorWnds.end();
    if (bOpen) {
        indexes.insert(entry->second.begin(), entry->second.end());
        KLOG_DEBUG("CANPRControl::IsOpenInWnd strChnlId %s is open in playwnd.", qUtf8Printable(key.strChannelId));
    } else {
        KLOG_WARNING("CANPRControl::IsOpenInWnd strChnlId %s is not open in playwnd.",
                     qUtf8Printable(key.strChannelId));
    }
    return bOpen;
}

bool CANPRControl::IsOpenInWnd(const ChannelKey_t& key) const
{
    WndSet scratch;
    return GetOpenWndIndex(key, scratch);
}

bool CANPRControl::IsOpenInPreview(const ChannelKey_t& key) const
{
    return m_previewWnds.count(key) > 0;
}

bool CANPRControl::GetPictureWndIndex(const ChannelKey_t& key, WndSet& indexes) const
{
    const auto entry = m_pictureWnds.find(key);
    if (entry == m_pictureWnds.end())
        return false;
    indexes.insert(entry->second.begin(), entry->second.end());
    return true;
}

int CANPRControl::AddPictureWnd(int iWndIndex, const ChannelKey_t& key)
{
    m_pictureWnds[key].insert(iWndIndex);
    return WndResult_Ok;
}

void CANPRControl::RemovePictureWnd(int iWndIndex, const ChannelKey_t& key)
{
    RemoveFrom(m_pictureWnds, key, iWndIndex);
}

// Windows that move

void CANPRControl::SwapIn(WndTable& table, int iFirst, int iSecond)
{
    for (auto& [key, windows] : table) {
        const bool bFirst = windows.count(iFirst) > 0;
        const bool bSecond = windows.count(iSecond) > 0;
        if (bFirst == bSecond)
            continue;
        windows.erase(bFirst ? iFirst : iSecond);
        windows.insert(bFirst ? iSecond : iFirst);
    }
}

int CANPRControl::SwapWnd(int iFirst, int iSecond)
{
    SwapIn(m_monitorWnds, iFirst, iSecond);
    SwapIn(m_previewWnds, iFirst, iSecond);
    return WndResult_Ok;
}

int CANPRControl::MoveWndTo(int iSource, int iTarget, CANPRControl* pTarget)
{
    if (!pTarget || pTarget == this)
        return WndResult_Ok;
    for (auto [pOwn, pOther] :
         {std::pair{&m_monitorWnds, &pTarget->m_monitorWnds}, std::pair{&m_previewWnds, &pTarget->m_previewWnds}}) {
        std::vector<ChannelKey_t> moved;
        for (const auto& [key, windows] : *pOwn) {
            if (windows.count(iSource))
                moved.push_back(key);
        }
        for (const ChannelKey_t& key : moved) {
            RemoveFrom(*pOwn, key, iSource);
            (*pOther)[key].insert(iTarget);
        }
    }
    return WndResult_Ok;
}

void CANPRControl::ExchangeWndState(int iWndIndex, CWndControl& other, int iOtherIndex)
{
    auto* pOther = qobject_cast<CANPRControl*>(&other);
    if (pOther == this)
        return void(SwapWnd(iWndIndex, iOtherIndex));
    if (!pOther)
        return;
    // Through a third place, so that the two windows' registrations do not mix.
    constexpr int Parking = -2;
    MoveWndTo(iWndIndex, Parking, pOther);
    pOther->MoveWndTo(iOtherIndex, iWndIndex, this);
    pOther->SwapWnd(Parking, iOtherIndex);
}

// Notices of the logic layer

void CANPRControl::OnNotify(const ANPRMonitorLogical::ANPRNotify& notify)
{
    // A logic thread: only the loader, the download request and the pending table are touched.
    if (notify.stuState.eKind != ANPRNotice_e::VehiclePicture)
        return emit sgnNotifyANPRMonitorState(notify.stuState);
    const int iSceneSize = int(notify.strSceneImage.size());
    const int iPlateSize = int(notify.strPlateImage.size());
    if (iSceneSize <= 0 && iPlateSize <= 0 && !notify.bPictureByAddress)
        return;
    if (notify.stuVehicle.strPlateNo == FaceDetectPlate)
        return;

    ANPRPictureRecord_t record;
    record.strChannelId = Text(notify.stuState.strChannelId);
    record.stuVehicle = notify.stuVehicle;
    record.iSceneSize = iSceneSize;
    record.iPlateSize = iPlateSize;
    record.bCrop = m_bCrop;
    record.bByAddress = notify.bPictureByAddress;
    record.iSessionId = notify.stuState.iSessionId;
    if (!record.bByAddress) {
        record.strScene = notify.strSceneImage;
        record.strPlate = notify.strPlateImage;
        return m_pLoader->LoadPicture(record);
    }
    RequestPlateByAddress(record);
}

void CANPRControl::RequestPlateByAddress(const ANPRPictureRecord_t& record)
{
    const auto& pictures = record.stuVehicle.vecPictures;
    const auto plate = std::find_if(pictures.begin(), pictures.end(),
                                    [](const auto& picture) { return picture.eType == ANPRPicture_e::Plate; });
    if (plate == pictures.end() || plate->strUrl.empty())
        return;
    Vicore::PicDownLoadInfo_t request;
    request.strUrl = Text(Common::enBase64(plate->strUrl));
    request.iPictureKind = PlatePictureFlag;
    request.iSessionId = record.iSessionId;
    // The answer must find the record: it is filed before the answer can be taken.
    const std::lock_guard lock(m_pendingMutex);
    if (Vicore::CAnprEventCenterManager::Instance().GetApnrEventCenter()->DownloadPicByUrl(request)
        == Vicore::PicDownload::Started)
        m_pendingDownloads[request.iSequence] = record;
}

void CANPRControl::OnDownloadAnprDevPicResult(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param,
                                              const QString& /*strUUID*/)
{
    ANPRPictureRecord_t record;
    {
        const std::lock_guard lock(m_pendingMutex);
        const auto found = m_pendingDownloads.find(param.iSequence);
        if (found == m_pendingDownloads.end())
            return;
        record = std::move(found->second);
        m_pendingDownloads.erase(found);
    }
    std::vector<Quellix::DownloadDevicePicResp> pictures;
    if (!Vicore::CAnprEventCenterManager::Instance().GetApnrEventCenter()->GetDevicePicResp(param, pictures)) {
        KLOG_ERROR("get device picture is failed");
        return;
    }
    const auto plate = std::find_if(pictures.begin(), pictures.end(),
                                    [](const auto& picture) { return picture.iType == PlatePictureFlag; });
    if (plate != pictures.end()) {
        record.strPlate = plate->strData;
        record.iPlateSize = int(plate->strData.size());
    }
    m_pLoader->LoadPicture(record);
}

void CANPRControl::OnNotifyANPRMonitorState(const ANPRMonitorLogical::IANPR::Param& struParam)
{
    if (struParam.strChannelId.empty())
        return;
    const QString strChannelId = Text(struParam.strChannelId);
    const ChannelKey_t key{strChannelId, struParam.iSessionId};
    switch (struParam.eKind) {
    case ANPRNotice_e::OpenResult:
        return EmitControlEvent(struParam.iSessionId, CtrlEvent_AnprState, strChannelId, struParam.iValue);
    case ANPRNotice_e::Closed:
        if (struParam.iValue != 0)
            return EmitControlEvent(NoWndIndex, CtrlEvent_PreviewCount, strChannelId, false);
        return DropChannel(key);
    case ANPRNotice_e::Disconnected:
        return SendStateText(key, tr("RTSP abnormally disconnected from the client"));
    case ANPRNotice_e::DeviceOffline:
        return SendStateText(key, "Device is offline");
    case ANPRNotice_e::NoRight:
        return SendStateText(key, "No channel right");
    case ANPRNotice_e::Requesting:
        return SendStateText(key, tr("Requesting..."));
    default:
        return;
    }
}

void CANPRControl::SendStateText(const ChannelKey_t& key, const QString& strText)
{
    const auto entry = m_monitorWnds.find(key);
    if (entry == m_monitorWnds.end())
        return;
    for (const int iWndIndex : WndSet(entry->second))
        EmitControlEvent(iWndIndex, CtrlEvent_AnprStateText, strText);
}

} // namespace WindowModule
