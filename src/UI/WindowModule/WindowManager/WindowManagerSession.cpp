/*
 * Connects the window manager with the logic layer: user sessions, sites, channel records and
 * requests to devices and alarms. The getters at the top go from the facade through one manager to
 * an object for a session, and give null when a link is missing, so the methods below test a
 * single pointer. Look-ups return false or an empty value when a session or record is not there.
 * Requests either return a result code or do nothing, and those for auto tracking also set a
 * pending flag in m_wndParam.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "api/device/DeviceFunctionManager.h"
#include "api/user/User.h"
#include "api/user/UserManager.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalSettings.h"

#include <QDateTime>

namespace WindowModule {

using DeviceFuncLogical::TrackCommand_e;
using DeviceFuncLogical::TrackCommand_t;

namespace {
constexpr auto AutoTrackingLogCode = "218";
}

// The logic layer

bool CWindowManager::HasAllManagers() const
{
    // This is the strict test for requests that should not start on a half-built logic layer.
    // Simple look-ups skip it and check only the manager they use.
    return m_pFacade && m_pFacade->GetUserManager() && m_pFacade->GetGroupManager()
           && m_pFacade->GetDeviceFunctionManager() && m_pFacade->GetAlarmManager() && m_pFacade->GetFishDomeComponent()
           && m_pFacade->GetLocalConfig();
}

int CWindowManager::CurrentSession() const
{
    // The value -1 stands for no user manager, and callers treat any id below 1 as no session.
    return m_pFacade && m_pFacade->GetUserManager() ? m_pFacade->GetUserManager()->GetSessionId() : -1;
}

bool CWindowManager::ResolveSession(int& iSessionId) const
{
    // The caller's variable is changed in place. With current session 3, an id of -1 or 0 becomes
    // 3 and the result is true, while an id of 5 is kept. Without a current session the result is
    // false.
    if (iSessionId < 1)
        iSessionId = CurrentSession();
    return iSessionId > 0;
}

std::shared_ptr<GroupLogical::IGroup> CWindowManager::Group(int iSessionId) const
{
    return Vicore::GetGroup(m_pFacade, iSessionId);
}

std::shared_ptr<DeviceFuncLogical::IDeviceFunction> CWindowManager::DeviceFunction(int iSessionId) const
{
    auto* pManager = m_pFacade ? m_pFacade->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetDeviceFunction(iSessionId) : nullptr;
}

std::shared_ptr<AlarmLogical::IAlarmFunction> CWindowManager::AlarmFunction(int iSessionId) const
{
    auto* pManager = m_pFacade ? m_pFacade->GetAlarmManager() : nullptr;
    return pManager ? pManager->GetAlarmFunction(iSessionId) : nullptr;
}

std::shared_ptr<FishDomeLogical::IFishDome> CWindowManager::FishDome(int iSessionId) const
{
    auto* pComponent = m_pFacade ? m_pFacade->GetFishDomeComponent() : nullptr;
    return pComponent ? pComponent->GetFishDome(iSessionId) : nullptr;
}

std::shared_ptr<UserLogical::ILoginManager> CWindowManager::LoginManager() const
{
    auto* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetLoginManager() : nullptr;
}

std::shared_ptr<UserLogical::ISiteManager> CWindowManager::SiteManager() const
{
    auto* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSiteManager() : nullptr;
}

// Sessions

bool CWindowManager::HasMenuRight(const std::string& strCode) const
{
    const auto pLogin = LoginManager();
    return pLogin && pLogin->HasMenuRight(strCode);
}

std::string CWindowManager::GetSiteName(int iSessionId) const
{
    // The current session yields an empty name, and so does an unknown one. GetSessionOfSite reads
    // an empty name as the current session, so the two fit together for the local site.
    UserLogical::UserSiteInfo_t site;
    if (const auto pSites = SiteManager(); pSites && iSessionId > 0 && iSessionId != CurrentSession())
        pSites->GetSiteInfoBySessionId(iSessionId, site);
    return site.strSiteName;
}

int CWindowManager::GetSessionOfSite(const std::string& strSiteName) const
{
    if (strSiteName.empty())
        return CurrentSession();

    std::list<UserLogical::UserSiteInfo_t> sites;
    if (const auto pSites = SiteManager())
        pSites->GetSiteList(sites);
    // The list can hold entries only if a site manager filled it, which is why the pointer is not
    // tested again inside the loop.
    for (const UserLogical::UserSiteInfo_t& site : sites) {
        if (site.strSiteName == strSiteName)
            return SiteManager()->GetSiteSessionId(site.iSiteId);
    }
    // An unknown name must not fall back to the current session, or a request for one site would
    // go to another.
    return -1;
}

QString CWindowManager::GetServerBaseUrl() const
{
    UserLogical::CurrentLoginInfo_t login;
    // Without a login the result is an empty string and not a lone slash, so callers can test it
    // for emptiness.
    if (!LoginManager() || LoginManager()->GetCurrentLoginInfo(login) != WndResult_Ok)
        return {};
    return QString::fromStdString(login.strBaseUrl) + '/';
}

bool CWindowManager::IsVideoOptionSet() const
{
    return Vicore::ReadVideoConfig(m_pFacade).bHostOption;
}

// Channels

bool CWindowManager::GetChannelRecord(const QString& strChannelId, GroupLogical::ChannelInfo_t& channel,
                                      int iSessionId) const
{
    const auto pGroup = Group(iSessionId);
    return pGroup && pGroup->GetChannelInfoByCode(strChannelId.toStdString(), channel);
}

bool CWindowManager::GetChannelRecordCurrent(const QString& strChannelId, GroupLogical::ChannelInfo_t& channel,
                                             GroupLogical::DeviceInfo_t& device) const
{
    // Both records must be found. The channel may already be filled in when the device look-up
    // fails, so callers have to go by the result and not by the contents.
    const auto pGroup = Group(CurrentSession());
    return pGroup && pGroup->GetChannelInfoByCode(strChannelId.toStdString(), channel)
           && pGroup->GetDevInfoByChnID(strChannelId.toStdString(), device);
}

bool CWindowManager::GetChannelDetails(const QString& strChannelId, GroupLogical::ChannelInfo_t& details,
                                       int iSessionId) const
{
    // Only -1 is replaced by the current session here. GetChannelRecord and GetDeviceRecord hand
    // their id to Group as it is.
    const auto pGroup = Group(iSessionId == -1 ? CurrentSession() : iSessionId);
    return pGroup && pGroup->GetChannelInfoByCode(strChannelId.toStdString(), details);
}

bool CWindowManager::GetDeviceRecord(const QString& strChannelId, GroupLogical::DeviceInfo_t& device,
                                     int iSessionId) const
{
    const auto pGroup = Group(iSessionId);
    return pGroup && pGroup->GetDevInfoByChnID(strChannelId.toStdString(), device);
}

bool CWindowManager::HasChannelCapability(const QString& strChannelId, quint64 uMask, int iSessionId) const
{
    GroupLogical::ChannelInfo_t channel;
    return GetChannelRecord(strChannelId, channel, iSessionId) && channel.HasCapability(uMask);
}

// Tests the MultiLens capability. It differs from HasChannelCapability in its fixed mask and in
// taking the id as a standard string.
bool CWindowManager::HasCapabilityBit34(const std::string& strChannelId, int iSessionId) const
{
    GroupLogical::ChannelInfo_t channel;
    const auto pGroup = Group(iSessionId);
    return pGroup && pGroup->GetChannelInfoByCode(strChannelId, channel)
           && channel.HasCapability(GroupLogical::ChannelCapability::MultiLens);
}

void CWindowManager::ResolveChannelCode(QString& strChannelId) const
{
    GroupLogical::ChannelInfo_t channel;
    // A radar is replaced by the first channel linked to it: one linked to A and B becomes A. The
    // id stays as it was for other channels, for a radar without links and for a channel that has
    // no record.
    if (GetChannelRecord(strChannelId, channel) && channel.IsRadar() && !channel.vecLinkedChannels.empty())
        strChannelId = QString::fromStdString(channel.vecLinkedChannels.front());
}

// Requests

bool CWindowManager::FishDomeQuery(const std::string& strChannelId, FishDomeLogical::FishDomeLink_t& link,
                                   int iSessionId) const
{
    const auto pFishDome = FishDome(iSessionId);
    return pFishDome && pFishDome->FindLinkOfChannel(strChannelId, link);
}

void CWindowManager::SendFishDomeText(const std::string& strChannelId) const
{
    // The dome of the default session is told to reset for this channel. Without a fish dome the
    // call does nothing.
    if (const auto pFishDome = FishDome())
        pFishDome->ResetDome(strChannelId);
}

int CWindowManager::SendChannelCoordinates(const std::string& strChannelId, double dPan, double dTilt, double dZoom,
                                           int iSessionId)
{
    const auto pDevices = DeviceFunction(iSessionId);
    return pDevices ? pDevices->SetChannelPosition(strChannelId, dPan, dTilt, dZoom) : WndResult_Failed;
}

int CWindowManager::SendAlarmRequest(const AlarmLogical::CustomButtonRequest_t& request, int iSessionId)
{
    if (!HasAllManagers())
        return WndResult_Failed;
    const auto pAlarms = AlarmFunction(iSessionId);
    if (!pAlarms)
        return WndResult_InvalidWnd;
    // The number is kept on its own as the latest operation and also added to m_operations, so a
    // second request replaces the first in m_iPendingOperation but not in the set of operations.
    // The caller gets the same number.
    m_iPendingOperation = pAlarms->RaiseManualAlarm(request);
    m_operations.InsertSeq(m_iPendingOperation);
    return m_iPendingOperation;
}

void CWindowManager::StopAllRemoteRecords()
{
    if (!m_pFacade)
        return;
    Vicore::CGlobalPlayInfo& playInfo = Vicore::CGlobalPlayInfo::Instance();
    for (const auto& record : playInfo.GetRemoteRecordCameraID()) {
        if (const auto pDevices = DeviceFunction(record.iSessionId))
            pDevices->StopRemoteRecord(record.strChannelId, record.iStreamType);
        // The count is lowered even when the session no longer has a device function, since
        // otherwise a recording of a closed session would be counted for good.
        playInfo.DecreaseRemoteRecord(record.strChannelId, record.iStreamType, record.iSessionId);
    }
}

// Auto tracking

void CWindowManager::SetAutoTracking(int iSessionId, const std::string& strChannelId, bool bEnable)
{
    TrackCommand_t command;
    command.eType = TrackCommand_e::SwitchAutoTracking;
    command.strChannelId = strChannelId;
    command.bEnable = bEnable;
    SendAutoTracking(iSessionId, command);
    // The flag follows what was asked for. It does not wait for an answer from the device.
    m_wndParam.bAutoTracking = bEnable;
}

void CWindowManager::SendAutoTracking(int iSessionId, const TrackCommand_t& command)
{
    const auto pDevices = DeviceFunction(iSessionId);
    if (!pDevices)
        return;
    // The flag is set before the command goes out, so an answer that arrives during the call
    // already finds it. It is set only once a device function is there, as otherwise nothing could
    // answer.
    m_wndParam.bAutoTrackingPending = true;
    pDevices->SendTrackCommand(command);
    // Other track commands go through here as well, but only switching tracking on or off is
    // written to the operation log.
    if (command.eType == TrackCommand_e::SwitchAutoTracking)
        LogAutoTracking(command, iSessionId);
}

void CWindowManager::LogAutoTracking(const TrackCommand_t& command, int iSessionId) const
{
    // The facade is used without a test because SendAutoTracking gets this far only with a device
    // function, which cannot be had without a facade.
    const auto pUser = m_pFacade->GetUserManager() ? m_pFacade->GetUserManager()->GetUser() : nullptr;
    if (!pUser)
        return;

    QString strText;
    // If the channel has no record the entry is still written, with an empty text. Each state has
    // a whole sentence of its own so that it can be translated as one piece.
    if (GroupLogical::ChannelInfo_t channel;
        GetChannelRecord(QString::fromStdString(command.strChannelId), channel, iSessionId)) {
        strText =
            command.bEnable ? tr("Auto tracking: %1. Status: Enabled") : tr("Auto tracking: %1. Status: Disabled");
        strText = strText.arg(QString::fromStdString(channel.strName));
    }
    pUser->AddOperationLog({AutoTrackingLogCode, QDateTime::currentSecsSinceEpoch(), strText.toStdString(), true});
}

int CWindowManager::QueryAutoTracking(const QString& strChannelId)
{
    if (!HasAllManagers())
        return WndResult_Failed;
    const auto pDevices = DeviceFunction();
    // Having no device function counts as success with nothing to query, and the pending flag
    // stays untouched because no answer will come.
    if (!pDevices)
        return WndResult_Ok;
    m_wndParam.bAutoTrackingPending = true;
    return pDevices->QueryAutoTracking(strChannelId.toStdString());
}

} // namespace WindowModule
