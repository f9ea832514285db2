#include "WindowModule/Door/DoorControl.h"

#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupManager.h"
#include "api/user/SiteManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/gatekit/ChannelRequests.h"
#include "facade/net/PhotoManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

using namespace AccessControlLogical;

namespace {

constexpr int PhotoKind_DoorEvent = 0;
constexpr int PhotoKind_Access = 1;

} // namespace

QString DoorListText(const QString& strSiteName, const std::vector<std::string>& doorNames)
{
    QStringList lines;
    if (!strSiteName.isEmpty())
        lines << QString("%1 %2").arg(QObject::tr("Site:"), strSiteName);
    for (const std::string& strName : doorNames)
        lines << QString::fromStdString(strName);
    return lines.join("\n");
}

bool LinkedChannelsOf(Vicore::CInterfaceSetManager* pFacade, const SiteChannelInfo_t& channel,
                      std::vector<std::string>& ids)
{
    auto* pManager = pFacade ? pFacade->GetDeviceFunctionManager() : nullptr;
    const auto pDevices = pManager ? pManager->GetDeviceFunction(channel.iSessionID) : nullptr;
    if (!pDevices)
        return false;
    ids = pDevices->GetLinkedChannels(channel.strChannelId.toStdString());
    return true;
}

CDoorControl::CDoorControl(QObject* pParent) : CDoorNoticeControl(pParent) {}

int CDoorControl::Init()
{
    if (CDoorNoticeControl::Init() != WndResult_Ok)
        return WndResult_Failed;
    if (Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CDoorControl::OnDownLoadFinish,
                Qt::UniqueConnection);
    return WndResult_Ok;
}

int CDoorControl::ControlDoor(const SiteChannelInfo_t& door, int iCommand, int /*iExtra*/)
{
    IAccessControlManager* pAccess = AccessControl();
    if (!pAccess || !GetInterfaceSetManager()->GetGroupManager() || !GetInterfaceSetManager()->GetUserManager())
        return WndResult_Failed;
    const auto pGroup = Group(door.iSessionID);
    const auto pDoors = pAccess->GetDoorManager(door.iSessionID);
    if (!pGroup || !pDoors)
        return WndResult_Failed;

    const std::string strId = door.strChannelId.toStdString();
    GroupLogical::DeviceInfo_t device;
    if (GroupLogical::ChannelInfo_t channel; !pGroup->GetChannelInfoByCode(strId, channel))
        return WndResult_Failed;
    if (!pGroup->GetDevInfoByChnID(strId, device) || !device.IsOnline())
        return WndResult_DeviceOffline;
    return pDoors->ControlDoor(strId, iCommand == 1 ? DoorCommand_e::Open : DoorCommand_e::Close);
}

int CDoorControl::GetDoorEventPhoto(const SiteChannelInfo_t& door, const QString& strUrl, QPixmap& picture,
                                    const QVariant& userData)
{
    if (strUrl.isEmpty()) {
        picture.load(RMX::GetSkinPath("public", "Photo.png"), "PNG");
        return DoorPhoto_Ready;
    }
    Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    if (!pPhotos)
        return DoorPhoto_NoManager;
    const QString strPath = Vicore::CPhotoManager::GetLocalPathByUrl(strUrl, Vicore::DownloadType_e::Face);
    if (const QPixmap cached = QPixmap::fromImage(Common::ReadPicture(strPath, "JPEG")); !cached.isNull()) {
        picture = cached;
        return DoorPhoto_Ready;
    }
    const int iTaskId = pPhotos->DownloadPictureByUrl(strUrl, Vicore::DownloadType_e::Face, door.iSessionID);
    if (iTaskId >= 1)
        m_pendingPhotos[iTaskId] = {PhotoKind_DoorEvent, door, userData};
    return DoorPhoto_Pending;
}

void CDoorControl::OnDownLoadFinish(int nTaskId, int /*nRet*/, QString /*strFilePath*/)
{
    const auto position = m_pendingPhotos.find(nTaskId);
    if (position == m_pendingPhotos.end())
        return;
    const PendingPhoto_t pending = position->second;
    m_pendingPhotos.erase(position);
    // The receiver asks GetDoorEventPhoto again, which now finds the file in the cache.
    if (pending.iKind == PhotoKind_DoorEvent || pending.iKind == PhotoKind_Access)
        EmitControlEvent(NoWndIndex, CtrlEvent_DoorPictureReady, ChannelInfoToList(pending.door), pending.userData);
}

bool CDoorControl::GetLinkedChannels(const SiteChannelInfo_t& channel, std::vector<std::string>& ids) const
{
    return LinkedChannelsOf(GetInterfaceSetManager(), channel, ids);
}

int CDoorControl::ControlAlarmOutput(const QString& strOutputId, bool bOn)
{
    if (strOutputId.isEmpty())
        return WndResult_Failed;
    return Gatekit::CGatekit::GetInstance().ExecuteFuncs(
        Gatekit::CTesselModule::PacketAlarmOutputControl({strOutputId.toStdString()}, bOn, -1));
}

void CDoorControl::OnNotifyDoorManagerState(IDoorManagerObserver::Param struParam)
{
    if (struParam.eKind == DoorNotice_e::ControlResult)
        ShowControlFailure(struParam);
    else if (struParam.eKind == DoorNotice_e::DoorList)
        ReportDoorList(struParam);
}

void CDoorControl::ShowControlFailure(const IDoorManagerObserver::Param& param) const
{
    // The window that sent a command to the current site learns of its failure by itself.
    if (param.iResult == 0 || param.iSessionId == CurrentSessionId())
        return;
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to control door"), param.iResult, true, param.iSessionId));
}

void CDoorControl::ReportDoorList(const IDoorManagerObserver::Param& param)
{
    if (!Group(param.iSessionId))
        return;
    QString strSiteName;
    auto* pUsers = GetInterfaceSetManager()->GetUserManager();
    const auto pSites = pUsers ? pUsers->GetSiteManager() : nullptr;
    if (UserLogical::UserSiteInfo_t site;
        pSites && param.iSessionId != CurrentSessionId() && pSites->GetSiteInfoBySessionId(param.iSessionId, site))
        strSiteName = QString::fromStdString(site.strSiteName);
    if (param.vecDoors.empty() || param.iResult != DoorListToShow)
        return;
    std::vector<std::string> names;
    for (const DoorEntry_t& door : param.vecDoors)
        names.push_back(door.strDoorName);
    EmitControlEvent(NoWndIndex, CtrlEvent_DoorList, DoorListText(strSiteName, names), param.iSessionId);
}

bool CLiftControl::GetLinkedChannels(const SiteChannelInfo_t& channel, std::vector<std::string>& ids) const
{
    return LinkedChannelsOf(GetInterfaceSetManager(), channel, ids);
}

} // namespace WindowModule
