/*
 * Passes on under-vehicle scan notices and fetches the scan pictures, announcing both as control
 * events that name no window. Notices arrive through the observer call OnNotify and are re-emitted
 * as a queued signal, so they are handled later in this object's own thread. Pictures come from
 * the local cache when they can be read there; otherwise a download is started and its task id is
 * kept in m_pending until the photo manager reports the end. Init attaches the observer and UnInit
 * detaches it.
 */
#include "WindowModule/UVSS/UVSSControl.h"

#include "api/anpr/ANPRMonitorManager.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Picture.h"
#include "facade/InterfaceSetManager.h"
#include "facade/net/PhotoManager.h"

namespace WindowModule {

using ANPRMonitorLogical::EntranceNotice_e;

namespace {

constexpr int ScanPictureKind = 0;

} // namespace

CUVSSControl::CUVSSControl(QObject* pParent) : CWndControl(pParent)
{
    // A queued connection stores a copy of its arguments until delivery, which needs their types
    // to be registered.
    qRegisterMetaType<Param>("ANPRMonitorLogical::IEntranceManagerObserver::Param");
    qRegisterMetaType<ANPRMonitorLogical::UVSSCarBottomScanInfo_t>("ANPRMonitorLogical::UVSSCarBottomScanInfo_t");
    connect(this, &CUVSSControl::SignalNotifyEntranceManagerState, this, &CUVSSControl::OnNotifyEntranceManagerState,
            Qt::QueuedConnection);
}

int CUVSSControl::Init()
{
    // Checked before anything is connected or attached, so this failure leaves nothing to undo.
    Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetANPRMonitorManager() || !pFacade->GetUserManager())
        return WndResult_Failed;
    CWndControl::Init();
    // A missing photo manager does not fail Init; LoadScanPicture reports it when a picture is
    // wanted. The unique connection keeps a repeated Init from connecting the slot twice.
    if (Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CUVSSControl::OnDownLoadFinish,
                Qt::UniqueConnection);
    m_entrance.AttachObserver(
        pFacade->GetANPRMonitorManager()->GetEntranceManager(pFacade->GetUserManager()->GetSessionId()),
        static_cast<ANPRMonitorLogical::IEntranceManagerObserver*>(this));
    return WndResult_Ok;
}

void CUVSSControl::UnInit()
{
    CWndControl::UnInit();
    m_entrance.DetachObservers();
}

void CUVSSControl::OnNotify(const Param& param)
{
    emit SignalNotifyEntranceManagerState(param);
}

void CUVSSControl::OnNotifyEntranceManagerState(const Param& struParam)
{
    if (struParam.eKind == EntranceNotice_e::UnderVehicleScan)
        EmitControlEvent(NoWndIndex, CtrlEvent_UvssScan, QVariant::fromValue(struParam.stuScan));
}

int CUVSSControl::LoadScanPicture(const QString& strKey, const QString& strUrl, QString& strLocalPath)
{
    // Tested before the photo manager, so a scan without a picture is ready even when no manager
    // exists.
    if (strUrl.isEmpty())
        return Load_Ready;
    Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    if (!pPhotos)
        return Load_NoPhotoManager;

    const QString strCached = Vicore::CPhotoManager::GetLocalPathByUrl(strUrl, Vicore::DownloadType_e::Face);
    // The whole file is decoded: a download cut short still has a readable header, and must be fetched again.
    if (!Common::ReadPicture(strCached, "jpg").isNull()) {
        strLocalPath = strCached;
        return Load_Ready;
    }
    const int iTaskId = pPhotos->DownloadPictureByUrl(strUrl, Vicore::DownloadType_e::Face);
    // Ids below 1 mark a refused download: nothing is recorded, and no ready event will follow
    // although the result is still Load_Pending.
    if (iTaskId >= 1)
        m_pending[iTaskId] = {ScanPictureKind, strKey};
    return Load_Pending;
}

void CUVSSControl::OnDownLoadFinish(int nTaskId, int /*nRet*/, const QString& strFilePath)
{
    // The receiver checks the file as it loads it.
    const auto found = m_pending.find(nTaskId);
    // The photo manager's signal also reports downloads that were not started here; their ids are
    // not in the map.
    if (found == m_pending.end())
        return;
    // Copied because erasing the entry destroys it, while its key is still needed for the event.
    const PendingPicture_t picture = found->second;
    m_pending.erase(found);
    if (picture.iKind == ScanPictureKind)
        EmitControlEvent(NoWndIndex, CtrlEvent_UvssPictureReady, picture.strKey, strFilePath);
}

int CUVSSControl::IsChannelMissing(const std::string& strChannelId) const
{
    if (strChannelId.empty() || !GetInterfaceSetManager())
        return 0;
    const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager());
    GroupLogical::ChannelInfo_t channel;
    // Reports 1 only when a group manager was there to ask and it did not find the channel; an
    // empty id, or no manager to ask, counts as not missing.
    return pGroup && !pGroup->GetChannelInfoByCode(strChannelId, channel) ? 1 : 0;
}

} // namespace WindowModule
