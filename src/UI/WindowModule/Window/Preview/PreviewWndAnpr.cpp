/*
 * Switches a preview window between a camera's live video and its ANPR pictures. ChangeANPRMonitor
 * closes one stream and opens the other, while the control's ANPR mode records which of them the
 * window is meant for, even after a failure. m_anprKey holds the channel of an opened picture
 * stream; an empty one means that CloseANPRStream has nothing to close. A single-shot timer adds
 * to the tip when the wait for pictures runs out.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/ANPR/ANPRControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "widgets/WyMessageNotify.h"

#include <QTimer>

namespace WindowModule {

namespace {

// Results of the picture request whose tip text is looked up by code; other failures share one
// general text.
constexpr int NotLoggedInToDevice = -801;
constexpr int DeviceRefused = -802;

} // namespace

// With a null control, opening gives WndResult_InvalidWnd and the picture command does nothing.
void CPreviewWnd::SetANPRControl(CANPRControl* pControl)
{
    m_pAnprControl = pControl;
}

// The cast is unchecked and relies on SetANPRControl having stored the pointer. Callers test
// m_pAnprControl first.
CANPRControl* CPreviewWnd::AnprControl() const
{
    return static_cast<CANPRControl*>(m_pAnprControl.data());
}

// A silent opening shows no request tip, starts no timer and leaves the centre picture alone; a
// failure still sets the tip.
int CPreviewWnd::OpenANPRMonitor(const SiteChannelInfo_t& key, bool bSilent)
{
    if (!m_pControl || !m_pAnprControl)
        return WndResult_InvalidWnd;
    if (m_pControl->IsOpened())
        CloseWnd();
    // Fetched after CloseWnd, so that the channel and session written below are not undone by the
    // closing.
    PreviewWndInfo_t* pInfo = m_pControl->GetWndInfo();
    if (!pInfo) {
        KLOG_ERROR("CPreviewWnd::OpenANPRMonitor strChannelId = %s,nWndNum = %d ;pInfo == NULL",
                   qUtf8Printable(key.strChannelId), GetWndIndex());
        return WndResult_InvalidWnd;
    }

    ShowWndBars(true);
    m_pControl->SetANPRMonitorMode(AnprMode_Pictures);
    pInfo->strChannelId = key.strChannelId.toStdString();
    pInfo->request.iSessionID = key.iSessionID;
    if (!bSilent) {
        SetWndTip(tr("Requesting..."));
        if (!m_pAnprTimer) {
            m_pAnprTimer = new QTimer(this);
            m_pAnprTimer->setSingleShot(true);
            connect(m_pAnprTimer, &QTimer::timeout, this, &CPreviewWnd::OnANPRPicTimeOut);
        }
        // A timer that is already running keeps its deadline, so repeated requests do not postpone
        // the "No images" tip.
        if (!m_pAnprTimer->isActive())
            m_pAnprTimer->start(AnprPictureWaitMs);
    }

    const int iResult = AnprControl()->OpenANPRMonitor(GetWndIndex(), key);
    if (iResult != WndResult_Ok) {
        const bool bDeviceText = iResult == NotLoggedInToDevice || iResult == DeviceRefused;
        SetWndTip(bDeviceText ? RMX::QCommon::CovertErrorNameByType(iResult, key.iSessionID)
                              : tr("Failed to request the video stream"));
        // The failure stays in the tip; the window is still meant for pictures, so the menu can bring the video back.
        StopANPRPicTimer();
        return iResult;
    }
    if (!bSilent)
        ClearCenterPixmap();
    // Stored on success alone: after a refused request CloseANPRStream finds no key and sends no
    // close for it.
    m_anprKey = key;
    m_eOpenMode = OpenMode_AnprMonitor;
    return WndResult_Ok;
}

void CPreviewWnd::CloseANPRStream()
{
    StopANPRPicTimer();
    if (m_anprKey.strChannelId.isEmpty())
        return;
    // The member is emptied before the control is called, so a nested call to this method returns
    // at the test above.
    const SiteChannelInfo_t key = std::exchange(m_anprKey, {});
    if (m_pAnprControl)
        AnprControl()->CloseANPRMonitor(GetWndIndex(), key, true);
    // AnprMode_Video and AnprMode_NoVideo are left as they are; they describe the video side.
    if (m_pControl && m_pControl->GetANPRMonitorMode() == AnprMode_Pictures)
        m_pControl->SetANPRMonitorMode(AnprMode_None);
    if (m_eOpenMode == OpenMode_AnprMonitor)
        m_eOpenMode = OpenMode_Closed;
}

int CPreviewWnd::ChangeANPRMonitor(bool bToPicture)
{
    if (!m_pControl || !m_pAnprControl)
        return WndResult_InvalidWnd;
    // A copy made before anything is closed, because both directions still need the channel and
    // session afterwards.
    const SiteChannelInfo_t key{QString::fromStdString(m_pControl->GetChannelId()), GetSessionId()};
    if (bToPicture) {
        if (!AnprControl()->IsOpenInWnd(key)) {
            // In picture mode the closing stream is not reported as gone: the window goes on showing the camera.
            const int iStreamState = m_pControl->GetStreamState();
            // Has to precede CloseLiveStream, which is to find the window in picture mode already.
            // The saved stream state is put back whether or not the pictures open.
            m_pControl->SetANPRMonitorMode(AnprMode_Pictures);
            CloseLiveStream(false);
            const int iResult = OpenANPRMonitor(key, false);
            m_pControl->SetStreamState(iStreamState);
            return iResult;
        }
        KLOG_ERROR("QANPRMonitorWnd::changeANPRStream %s in window %d has already opened",
                   qUtf8Printable(key.strChannelId), GetWndIndex());
        GroupLogical::ChannelInfo_t channel;
        if (const auto pGroup = Vicore::GetGroup(m_pControl->GetInterfaceSetManager(), key.iSessionID);
            pGroup && pGroup->GetChannelInfoByCode(key.strChannelId.toStdString(), channel))
            WYGUI::WyMessageNotify::Instance().AddTextNotification(
                QString::fromStdString(channel.strName)
                    + tr("The image stream of the channel has been opened in play window."),
                true);
        return WndResult_InvalidWnd;
    }

    KLOG_ERROR("QANPRMonitorWnd::changeANPRStream %s in window %d to picture", qUtf8Printable(key.strChannelId),
               GetWndIndex());
    CloseANPRStream();
    GroupLogical::ChannelInfo_t channel;
    const auto pGroup = Vicore::GetGroup(m_pControl->GetInterfaceSetManager(), key.iSessionID);
    // By now the pictures are closed. A channel of kind Pictures ends here with a tip and
    // AnprMode_NoVideo, without trying StartVideo.
    if (pGroup && pGroup->GetChannelInfoByCode(key.strChannelId.toStdString(), channel)
        && channel.eStreamKind == GroupLogical::StreamKind_e::Pictures) {
        SetWndTip(tr("%1 has no video stream").arg(QString::fromStdString(channel.strName)));
        m_pControl->SetANPRMonitorMode(AnprMode_NoVideo);
        KLOG_ERROR("CPreviewWnd::ChangeANPRMonitor %s has no ANPR_video stream == NULL;",
                   qUtf8Printable(key.strChannelId));
        return WndResult_Failed;
    }
    const int iResult = StartVideo(false, false);
    // The mode follows the result: WndResult_Ok gives AnprMode_Video and is reported to the host,
    // anything else gives AnprMode_NoVideo without the event.
    m_pControl->SetANPRMonitorMode(iResult == WndResult_Ok ? AnprMode_Video : AnprMode_NoVideo);
    if (iResult == WndResult_Ok)
        EmitWndGeneralEvent(WndEvent_VideoOpened, WndResult_Ok, key.strChannelId);
    return iResult;
}

bool CPreviewWnd::OffersANPRPictures() const
{
    if (!m_pControl || !m_pAnprControl)
        return false;
    if (!IsANPRPictureMode() && !m_pControl->HasStreamState(StreamState_Anpr))
        return false;
    // A camera that gives only pictures has no video to switch to.
    const auto channel = m_pControl->FindChannel();
    // A channel that cannot be found counts as having video, so the switch stays on offer.
    return !channel || channel->eStreamKind != GroupLogical::StreamKind_e::Pictures;
}

bool CPreviewWnd::SharesANPRLogicChannel() const
{
    // Guards both the opening and the release below. If the option or the stream state changes
    // between the two, the release is skipped.
    return m_pControl && m_pAnprControl && HasWndOption(WndOption_AnprLogicChannel)
           && m_pControl->HasStreamState(StreamState_Anpr);
}

void CPreviewWnd::OpenANPRPreview()
{
    if (SharesANPRLogicChannel())
        AnprControl()->OpenANPRPreview(GetWndIndex(), {ChannelId(), GetSessionId()});
}

void CPreviewWnd::ReleaseANPRPreview()
{
    if (SharesANPRLogicChannel())
        AnprControl()->ReleaseLogicChannel(GetWndIndex(), {ChannelId(), GetSessionId()}, true);
}

void CPreviewWnd::OnANPRPicTimeOut()
{
    // Changes the tip alone; the picture request stays open.
    SetWndTip(tr("Requesting...") + '\n' + tr("No images"));
}

void CPreviewWnd::StopANPRPicTimer()
{
    if (m_pAnprTimer)
        m_pAnprTimer->stop();
}

bool CPreviewWnd::IsANPRPicTimerActive() const
{
    return m_pAnprTimer && m_pAnprTimer->isActive();
}

void CPreviewWnd::OnANPRPictureCommand()
{
    if (m_pControl && m_pAnprControl)
        ChangeANPRMonitor(!IsANPRPictureMode());
}

} // namespace WindowModule
