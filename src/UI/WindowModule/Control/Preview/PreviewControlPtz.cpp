#include "WindowModule/Control/PreviewControl.h"

#include "api/MenuRight.h"
#include "api/user/User.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/gatekit/DeviceRequests.h"

namespace WindowModule {

using namespace DeviceFuncLogical;
using Gatekit::CGatekit;

bool CPreviewControl::HasSiteMenuRight004001003() const
{
    const auto pUser = Vicore::GetUser(GetInterfaceSetManager(), GetSessionId());
    if (!pUser)
        return false;
    const std::vector<std::string> vecRights = pUser->GetMenuRights();
    return std::find(vecRights.begin(), vecRights.end(), MenuRight::VideoWall) != vecRights.end();
}

namespace {

constexpr std::pair<PtzDirection_e, const char*> MoveFailures[] = {
    {PtzDirection_e::Up, QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move upwards")},
    {PtzDirection_e::Down, QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move downwards")},
    {PtzDirection_e::Left, QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move to the left")},
    {PtzDirection_e::Right, QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move to the right")},
    {PtzDirection_e::UpperLeft,
     QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move to the upper left")},
    {PtzDirection_e::LowerLeft,
     QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move to the lower left")},
    {PtzDirection_e::UpperRight,
     QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move to the upper right")},
    {PtzDirection_e::LowerRight,
     QT_TRANSLATE_NOOP("WindowModule::CPreviewControl", "PTZ failed to move to the lower right")},
};

QPoint ToPictureUnits(const QPoint& point, const QRect& rcVideo)
{
    return {point.x() * PictureUnits / rcVideo.width(), point.y() * PictureUnits / rcVideo.height()};
}

} // namespace

// Moves

int CPreviewControl::PtzMove(PtzDirection_e eDirection, bool bStart, int iSpeed, bool bForce)
{
    const auto pPtz = Ptz();
    if (!pPtz || !IsOpened())
        return WndResult_Failed;

    const bool bDirection = eDirection != PtzDirection_e::None;
    if (bStart) {
        if (bDirection)
            m_ptzRepeatTimer.start();
        if (eDirection == m_ePtzDirection && iSpeed == m_iPtzSpeed && !bForce)
            return WndResult_Failed;
        m_iPtzSpeed = iSpeed;
        m_ePtzDirection = eDirection;
    } else {
        // A stop without a direction ends the running one.
        if (!bDirection)
            eDirection = m_ePtzDirection;
        m_ePtzDirection = PtzDirection_e::None;
        m_ptzRepeatTimer.stop();
    }

    if (eDirection != PtzDirection_e::None)
        m_requests.InsertSeq(pPtz->PtzDirection(m_info.strChannelId, eDirection, !bStart, iSpeed));
    return WndResult_Ok;
}

void CPreviewControl::OnAutoReatCommandTimeOut()
{
    const auto pPtz = Ptz();
    if (!pPtz || m_info.strChannelId.empty())
        return;
    const PtzCommandState_t state = pPtz->GetPtzCommandState(m_info.strChannelId);
    if (state.strChannelId != m_info.strChannelId)
        return;
    if (state.bMoving)
        PtzMove(state.eDirection, true, state.iSpeed, true);
    else
        m_ptzRepeatTimer.stop();
}

int CPreviewControl::PtzWheelZoom(int iWheel, bool bStop)
{
    const auto pPtz = Ptz();
    if (!pPtz || !IsOpened())
        return WndResult_Failed;
    if (!bStop)
        m_iLastWheel = iWheel;
    pPtz->PtzZoom(m_info.strChannelId, m_iLastWheel < 1 ? PtzZoom_e::Out : PtzZoom_e::In, bStop, m_iPtzSpeed);
    return WndResult_Ok;
}

void CPreviewControl::SwitchWiper()
{
    const auto pPtz = Ptz();
    if (const int iSequence = pPtz ? pPtz->SetWiper(m_info.strChannelId, !m_bWiperOn) : 0; iSequence > 0) {
        m_requests.InsertSeq(iSequence);
        m_bWiperOn = !m_bWiperOn;
    }
}

void CPreviewControl::OnNotifyPtzState(const IPtzObserver::Param& param)
{
    if (!m_requests.ClearSeq(param.iSequence))
        return;
    if (param.eKind == PtzNotice_e::Locked)
        return ShowNotice(PtzLockText(param.strLockUser, param.strLockDomain));

    const bool bStopped = param.bOn;
    if (param.eKind != PtzNotice_e::Direction || param.strChannelId != m_info.strChannelId || bStopped
        || param.iResult == WndResult_Ok)
        return;
    QString strFailure;
    for (const auto& [eDirection, szText] : MoveFailures) {
        if (eDirection == param.eDirection)
            strFailure = tr(szText);
    }
    if (const QString strText = Vicore::CErrorCode::GetErroCodeInfor(strFailure, param.iResult, true, GetSessionId());
        !strText.isEmpty())
        ShowNotice(strText);
}

QString CPreviewControl::PtzLockText(const std::string& strUser, const std::string& strDomain)
{
    if (strDomain.empty())
        return tr("PTZ is locked by user %1.").arg(QString::fromStdString(strUser));
    return tr("PTZ is locked by user %1 in lower domain %2.")
        .arg(QString::fromStdString(strUser), QString::fromStdString(strDomain));
}

// Washing and the home position

int CPreviewControl::WashOpen()
{
    const auto channel = FindChannel();
    if (!channel)
        return WndResult_Failed;
    if (!channel->HasCapability(GroupLogical::ChannelCapability::Wash)) {
        ShowNotice(tr("The device does not support washing."));
        return WndResult_Failed;
    }
    return m_pPreview ? RunPtzAction(Gatekit::CTelmModule::PackeWashOpen(channel->strId, GetSessionId()), "WashOpen")
                      : WndResult_InvalidWnd;
}

int CPreviewControl::HomePosition()
{
    if (!FindChannel())
        return WndResult_Failed;
    return m_pPreview ? RunPtzAction(Gatekit::CTelmModule::PackeGotoHomePosition(GetChannelId(), GetSessionId()),
                                     "HomePosition")
                      : WndResult_InvalidWnd;
}

int CPreviewControl::RunPtzAction(const Gatekit::Request_t& request, const char* szAction)
{
    Gatekit::PtzActionResult_t answer;
    const int iResult = CGatekit::GetInstance().ExecuteFuncs(request, Gatekit::CTelmModule::ParsePtzAction(answer), {},
                                                             nullptr, Gatekit::Failure_e::Silent);
    if (iResult == WndResult_Ok && answer.bDone) {
        ShowNotice(tr("Operation successful."));
    } else if (!answer.strLockUser.empty()) {
        ShowNotice(PtzLockText(answer.strLockUser, answer.strLockDomain));
    } else {
        KLOG_INFO("%s", szAction);
        ShowNotice(tr("Operation failed."));
    }
    return iResult;
}

// Tracking

int CPreviewControl::TrackByPoint(const QPoint& point, const QRect& rcVideo)
{
    if (!Group())
        return WndResult_InvalidWnd;
    if (!m_pPreview || rcVideo.isEmpty())
        return WndResult_Failed;
    if (!FindChannel())
        return WndResult_ChannelNotFound;

    TrackCommand_t command;
    if (const int iTargetId = m_pPreview->GetTrackTargetAt(point.x(), point.y()); iTargetId > 0) {
        if (!FindDevice())
            return WndResult_DeviceNotFound;
        command.eType = TrackCommand_e::Target;
        command.iTargetId = iTargetId;
        SendTrackCommand(command);
        m_pPreview->SelectTrackTarget(m_pPreview->GetTrackObjectAt(point.x(), point.y()), iTargetId);
        return WndResult_Ok;
    }

    const QPoint scaled = ToPictureUnits(point, rcVideo);
    if (!QRect(1, 1, PictureUnits - 1, PictureUnits - 1).contains(scaled) || !FindDevice())
        return WndResult_Ok;
    command.iX1 = scaled.x();
    command.iY1 = scaled.y();
    SendTrackCommand(command);
    return WndResult_Ok;
}

int CPreviewControl::TrackByRegion(const QRect& region, const QRect& rcVideo)
{
    if (!Group())
        return WndResult_InvalidWnd;
    if (!FindChannel())
        return WndResult_ChannelNotFound;
    if (rcVideo.isEmpty() || !FindDevice())
        return WndResult_Failed;

    TrackCommand_t command;
    command.eType = TrackCommand_e::Region;
    QRect(ToPictureUnits(region.topLeft(), rcVideo), ToPictureUnits(region.bottomRight(), rcVideo))
        .getCoords(&command.iX1, &command.iY1, &command.iX2, &command.iY2);
    command.bRightToLeft = command.iX1 >= command.iX2;
    SendTrackCommand(command);
    return WndResult_Ok;
}

void CPreviewControl::SendTrackCommand(TrackCommand_t command)
{
    // Its answer is not awaited: the camera shows whether it follows.
    const auto pDevice = DeviceFunction();
    if (!pDevice)
        return;
    command.strChannelId = m_info.strChannelId;
    command.iLens = std::max(m_iLens, 0);
    pDevice->SendTrackCommand(command);
}

bool CPreviewControl::ScaleRect(const QString&, int iLens, int, int iTargetId)
{
    if (!IsPlaying() || iLens != m_iLens || m_info.strChannelId.empty() || m_iPriorityMode != PriorityMode_Partner)
        return false;
    m_pPreview->SelectTrackTarget(PreviewLogical::TrackObject_e::Linked, iTargetId);
    return true;
}

// Outputs and soft triggers

int CPreviewControl::AlarmOutputControl(const QString& strChannelId, bool bOn)
{
    if (strChannelId.isEmpty())
        return WndResult_Failed;
    return CGatekit::GetInstance().ExecuteFuncs(
        Gatekit::CTesselModule::PacketAlarmOutputControl({strChannelId.toStdString()}, bOn, GetSessionId()));
}

void CPreviewControl::RequestCustomButton(const std::string& strButtonId)
{
    if (const auto pAlarms = AlarmFunction())
        m_iCustomRequestId = pAlarms->RequestCustomButtonAction({m_info.strChannelId, strButtonId, {}});
}

void CPreviewControl::OnNotifyAlarmFunctionState(const IAlarmFunctionObserver::Param& param)
{
    // The answer of an earlier login's object may carry the same number.
    const auto pAlarms = AlarmFunction();
    if (!pAlarms || param.iObjectId != pAlarms->GetObjectId())
        return;
    if (m_iCustomRequestId >= 0 && param.iSequence == m_iCustomRequestId && param.iResult != WndResult_Ok)
        ShowErrorNotice(tr("Operation failed"), param.iResult);
}

} // namespace WindowModule
