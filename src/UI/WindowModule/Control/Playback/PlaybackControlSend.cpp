#include "WindowModule/Control/PlaybackControl.h"

#include "WindowModule/Utils/PlaybackTVWall/MediaDevice.h"
#include "WindowModule/Utils/PlaybackTVWall/VisitDevice.h"
#include "api/MenuRight.h"
#include "api/ResultCode.h"
#include "api/WebApi.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/gatekit/ChannelRequests.h"
#include "facade/net/ServerLink.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <new>

namespace WindowModule {

namespace {

/// Asks the server for the device's account, and so may run the event loop.
int MakeWallPush(const CPlaybackControl& control, const GroupLogical::DeviceInfo_t& device, const WallTarget_t& target,
                 PlaybackLogical::WallPushParam_t& push)
{
    const auto pLogin = Vicore::GetLoginManager(control.GetInterfaceSetManager(), control.GetSessionId());
    push.strDeviceId = device.strId;
    push.iDeviceType = device.iType;
    push.bDeviceFlag = HasDeviceFlag(device);
    push.strAddress = device.strIp;
    push.iPort = device.iPort;
    push.iLoginValue = pLogin ? pLogin->GetDeviceLoginMode() : 0;
    push.iOutput = target.iOutput;
    push.iWallValue = target.iWallValue;

    using namespace Gatekit;
    return CGatekit::GetInstance().ExecuteFuncs(
        CTesselModule::PacketGetDeviceLogin(device.strId, control.GetSessionId()),
        CTesselModule::ParseGetDeviceLogin(push.strUserName, push.strPassword));
}

MediaDeviceInfo_t MakeMediaDeviceInfo(const PlaybackLogical::WallPushParam_t& push)
{
    MediaDeviceInfo_t info;
    info.iDeviceType = push.iDeviceType;
    info.strAddress = push.strAddress;
    info.iPort = push.iPort;
    info.strUserName = push.strUserName;
    info.strPassword = push.strPassword;
    info.iWindowNumber = push.iOutput;
    info.iSecondControl = push.iWallValue;
    info.bDeviceFlag = push.bDeviceFlag;
    info.iLoginMode = push.iLoginValue;
    return info;
}

} // namespace

// The video wall

bool CPlaybackControl::IsWallCapable() const
{
    const auto pUser = Vicore::GetUser(GetInterfaceSetManager(), m_info.iSessionId);
    return pUser && pUser->HasMenuRight(MenuRight::VideoWall);
}

int CPlaybackControl::StartPlaybackToTVWall(WallTarget_t target)
{
    const auto* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetGroupManager() || !pFacade->GetUserManager())
        return WndResult_InvalidWnd;
    const auto pGroup = Group();
    if (!pGroup || !m_pPlayback) {
        KLOG_ERROR("%s", pGroup ? "m_pPlayback is Null" : "pGroup is Null");
        return WndResult_InvalidWnd;
    }
    GroupLogical::DeviceInfo_t device;
    if (!IsPlaying() || !pGroup->GetDevInfoByCode(target.strDeviceId, device)) {
        KLOG_ERROR("Not Playing");
        return IsPlaying() ? WndResult_InvalidWnd : WndResult_Failed;
    }

    const QPointer<CPlaybackControl> self(this);
    PlaybackLogical::WallPushParam_t push;
    if (const int iResult = MakeWallPush(*this, device, target, push); iResult != ResultCode::Success)
        return iResult;
    if (!self || !m_pPlayback)
        return WndResult_InvalidWnd;

    // One device handle serves every push until the wall lets go; a failed push keeps it for the next try. A
    // device of another kind needs a handle of its own, as the kind decides whether it keeps a connection.
    if (!m_pMediaDevice || !m_pMediaDevice->IsFor(push.iDeviceType, true))
        m_pMediaDevice.reset(new (std::nothrow) CMediaDevice(push.iDeviceType, true));
    if (!m_pMediaDevice) {
        KLOG_ERROR("m_pMediaDevice is NULL");
        return VideoResult_Refused;
    }
    m_pMediaDevice->Open(MakeMediaDeviceInfo(push));
    if (const int iResult = m_pPlayback->StartPushMediaStream(push); iResult != ResultCode::Success) {
        KLOG_ERROR("StartPushMediaStream is failed, ret = %d", iResult);
        return iResult;
    }

    m_info.wall = target;
    m_info.wall.bDeviceFlag = push.bDeviceFlag;
    m_info.bOnWall = true;
    ++m_iWallPushes;
    if (m_info.iSpeed != NormalSpeed)
        SendSpeedToWall();
    ShowMessage(tr("Start Video on Wall"));
    return WndResult_Ok;
}

int CPlaybackControl::StopPlaybackToTVWall(bool bKeepTarget)
{
    if (!m_pPlayback || !m_info.bOnWall)
        return WndResult_InvalidWnd;
    // The window counts as on the wall until the play object tells that the push has ended; with no push of this
    // play object on the wall (a restart whose push failed) nothing will tell it, and it leaves the wall now.
    if (!m_pPlayback->StopPushMediaStream())
        m_info.bOnWall = false;
    else if (m_wallStopsAwaited.empty() || m_wallStopsAwaited.back() != m_iWallPushes)
        m_wallStopsAwaited.push_back(m_iWallPushes);
    m_pMediaDevice.reset();
    if (!bKeepTarget)
        m_info.wall = {};
    ShowMessage(tr("Stop decoding to wall"));
    return WndResult_Ok;
}

void CPlaybackControl::OnWallPushEnded()
{
    // The end of a push that was stopped before the next one started says nothing about that next one.
    if (!m_wallStopsAwaited.empty()) {
        const int iStopped = m_wallStopsAwaited.front();
        m_wallStopsAwaited.pop_front();
        if (iStopped != m_iWallPushes)
            return;
    }
    if (!std::exchange(m_info.bOnWall, false))
        return;
    m_pMediaDevice.reset();
    ShowMessage(tr("Stop decoding to wall"));
}

void CPlaybackControl::SendSpeedToWall()
{
    if (m_pMediaDevice && m_info.bOnWall)
        m_pMediaDevice->SetSpeed(SpeedFactor(m_info.iSpeed));
}

// Emergencies

void CPlaybackControl::PrepareEmergencyLink()
{
    if (!m_pNetwork) {
        m_pNetwork = new QNetworkAccessManager(this);
        connect(m_pNetwork, &QNetworkAccessManager::finished, this, &CPlaybackControl::OnReplyFinished);
    }
    m_linkServer = Vicore::CServerLink(GetInterfaceSetManager(), m_info.iSessionId);
    m_strLinkLanguage = Vicore::CGlobalInfo::Instance().GetClientStrLanguage();
}

void CPlaybackControl::LinkEmergencyRecord(const QString& strAlertCode, int64_t tStart, int64_t tEnd)
{
    const auto* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetGroupManager() || !pFacade->GetUserManager() || !Group() || !FindDevice())
        return;
    if (HasEncryptedRecords()) {
        return ShowNotice(
            tr("Association failed. The video file is an encrypted file and the system currently does not "
               "support association."));
    }
    m_strAlertCode = strAlertCode;
    m_tLinkStart = tStart;
    m_tLinkEnd = tEnd;
    SendLinkRecordRequest();
}

void CPlaybackControl::SendLinkRecordRequest()
{
    const QJsonObject body{
        {"alertCode", m_strAlertCode},
        {"channelId", QString::fromStdString(m_info.strChannelId)},
        {"channelName", QString::fromStdString(m_info.strChannelName)},
        {"dateFormat", "yyyy-MM-dd"},
        {"endTime", QString::number(m_tLinkEnd)},
        {"startTime", QString::number(m_tLinkStart)},
    };
    const auto* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetUserManager() || !Vicore::GetUser(pFacade, m_info.iSessionId))
        return;
    // A login record that cannot be read now leaves the token of the set-up.
    if (const Vicore::CServerLink current(pFacade, m_info.iSessionId); current.IsValid())
        m_linkServer = current;
    // Without any server address there is nowhere to send it.
    if (!m_linkServer.IsValid())
        return;
    if (!m_pNetwork)
        PrepareEmergencyLink();

    QNetworkRequest request = m_linkServer.MakeRequest(m_linkServer.Resolve(WebApi::LinkRecordPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json;charset=UTF-8");
    request.setRawHeader("Accept-Language", m_strLinkLanguage.toLocal8Bit());
    request.setRawHeader("X-Subject-JsTzTimezone", QTimeZone::systemTimeZoneId());
    // Set once more, so that it follows the other two.
    request.setRawHeader(WebApi::TokenHeader, m_linkServer.Token());
    m_pNetwork->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void CPlaybackControl::OnReplyFinished(QNetworkReply* pReply)
{
    if (!pReply)
        return;
    pReply->deleteLater();
    // Any JSON document is an answer; one that is no object has no code, which reads as 0.
    QJsonParseError error;
    const QJsonDocument answer = QJsonDocument::fromJson(pReply->readAll(), &error);
    if (error.error != QJsonParseError::NoError || answer.isNull() || answer.isEmpty()) {
        KLOG_ERROR("The emergency link got no readable answer: %d", Vicore::CServerLink::ResultOf(*pReply));
        return;
    }

    m_strAlertCode.clear();
    const int iCode = answer.object()["code"].toInt();
    if (iCode == WebApi::LinkRecordDone)
        ShowNotice(tr("Successfully linked the video to the emergency."));
    else if (iCode == WebApi::LinkRecordSystemError)
        ShowNotice(tr("System exception."));
    else
        ShowNotice(ErrorText(iCode));
}

} // namespace WindowModule
