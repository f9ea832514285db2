#include "WindowModule/Control/SyncPlaybackControl.h"

#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "base/Log.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

namespace {

CPlaybackControl* ControlOf(const CPlaybackWnd* pWnd)
{
    return pWnd ? pWnd->GetPlaybackControl() : nullptr;
}

bool HasChannel(const CPlaybackWnd* pWnd)
{
    return ControlOf(pWnd) && !ControlOf(pWnd)->GetChannelId().empty();
}

bool IsPlaying(const CPlaybackWnd* pWnd)
{
    return ControlOf(pWnd) && ControlOf(pWnd)->IsPlaying();
}

void ShowNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

int64_t StartTime(const CPlaybackControl& control, int64_t tWanted)
{
    const PlaybackWndInfo_t& info = *control.GetWndInfo();
    for (const int64_t tTime : {tWanted, control.GetPlayTime(), info.tRequestedPlayTime, info.tStartTime}) {
        if (tTime > 0)
            return tTime;
    }
    return info.bBackward ? info.tRangeEnd : info.tRangeBegin;
}

PlayParam_t GroupPlayParam(int64_t tTime, bool bBackward, int iSpeed)
{
    PlayParam_t param;
    param.tPlayTime = tTime;
    param.bBackward = bBackward;
    param.bKeepPicture = true;
    param.iSpeed = iSpeed;
    return param;
}

bool RecordsOnDevice(GroupLogical::RecordLocation_e eLocation)
{
    using GroupLogical::RecordLocation_e;
    return eLocation == RecordLocation_e::Device || eLocation == RecordLocation_e::DeviceAndServer;
}

/// A translation may name the channel with %1; the source text does not.
QString UnsyncedChannelText(const QString& strName)
{
    const QString strText = CSyncPlaybackControl::tr("The video of this channel cannot be played in sync.");
    return strText.contains(QLatin1String("%1")) ? strText.arg(strName) : strText;
}

} // namespace

CSyncPlaybackControl::CSyncPlaybackControl(QObject* pParent) : QObject(pParent) {}

CSyncPlaybackControl::~CSyncPlaybackControl() = default;

// On and off

void CSyncPlaybackControl::StartSyncPlayback(CPlaybackWnd* pWnd, int64_t tTime, int iSpeed,
                                             const std::map<int, CWndControlInfo>& registry)
{
    if (!ControlOf(pWnd) || registry.empty())
        return;
    const PlaybackWndInfo_t leader = *ControlOf(pWnd)->GetWndInfo();
    const PlayParam_t param = GroupPlayParam(StartTime(*ControlOf(pWnd), tTime), leader.bBackward, iSpeed);

    WndList wnds;
    for (const auto& [iWndIndex, info] : registry) {
        if (auto* pOther = qobject_cast<CPlaybackWnd*>(info.GetWnd()); HasChannel(pOther))
            wnds.emplace_back(pOther);
    }
    const auto hasRecord = [&param](const CPlaybackWnd* pOther) {
        return ControlOf(pOther)->HasRecordAtTime(param.tPlayTime, param.bBackward);
    };
    if (std::none_of(wnds.begin(), wnds.end(), hasRecord))
        return ShowNotice(tr("Failed to play the video of this channel in sync. No videos are available."));

    // Each window whose device does not keep the records itself is named to the user once, before any starts.
    QStringList unsyncedNames;
    for (const CPlaybackWnd* pOther : wnds) {
        const PlaybackWndInfo_t& info = *ControlOf(pOther)->GetWndInfo();
        if (info.eSource == PlaybackLogical::RecordSource_e::Device && ControlOf(pOther)->HasRecord()
            && !RecordsOnDevice(info.eRecordLocation))
            unsyncedNames << QString::fromStdString(info.strChannelName);
    }
    for (const QString& strName : unsyncedNames)
        ShowNotice(UnsyncedChannelText(strName));

    m_bSync = true;
    m_iSpeed = iSpeed;
    for (CPlaybackWnd* pOther : wnds) {
        if (!ControlOf(pOther))
            continue;
        const PlaybackWndInfo_t& info = *ControlOf(pOther)->GetWndInfo();

        // An instant playback that has ended is about to turn live again.
        if (pOther == pWnd || !info.bInstantPlayback || IsPlaying(pOther))
            StartMember(*pOther, param, leader);
    }
}

void CSyncPlaybackControl::StartMember(CPlaybackWnd& wnd, const PlayParam_t& param, const PlaybackWndInfo_t& leader)
{
    CPlaybackControl& control = *wnd.GetPlaybackControl();
    Register(&wnd);

    SyncPlaybackItem file;
    file.strFilePath = control.GetWndInfo()->strFilePath;
    file.iSessionId = control.GetSessionId();
    file.tStartTime = param.tPlayTime;
    file.bContinue = true;
    const int iResult = control.GetWndInfo()->IsFileSource() ? wnd.OpenPlayback(file) : wnd.StartPlayback(param);

    if (iResult == ResultCode::NoRecords) {
        AskForRecords(wnd, leader, param.tPlayTime);
    } else if (iResult == WndResult_Ok) {
        KLOG_INFO("AddPlaybackGroup");
        control.SetSpeed(param.iSpeed);
        AddPlaybackGroup(&wnd);
        SetSyncPlaySpeedByWnd(&wnd, param.iSpeed);
    }
}

void CSyncPlaybackControl::AskForRecords(const CPlaybackWnd& wnd, const PlaybackWndInfo_t& leader, int64_t tTime)
{
    PlaybackLogical::RecordQueryParam_t request = wnd.GetPlaybackControl()->GetRecordQueryParam();
    request.tRangeBegin = leader.tQueryBegin;
    request.tRangeEnd = leader.tQueryEnd;
    request.bKeepPlayback = true;
    emit SignalSyncPlaybackEvent(wnd.GetWndIndex(), PlaybackCtrlEvent_QueryRecord, QVariant::fromValue(request),
                                 qlonglong(tTime));
}

void CSyncPlaybackControl::StopSyncPlayback(bool bShowTip, bool bStopWnds, bool bKeepPicture)
{
    m_bSync = false;
    m_iSpeed = NormalSpeed;
    const WndList members = Members();
    m_members.clear();
    // Only a play group that a playing window could reach is dissolved.
    const bool bDissolved = m_pGroup && std::any_of(members.begin(), members.end(), IsPlaying);
    for (CPlaybackWnd* pWnd : members)
        ClosePlayGroup(pWnd);
    m_pGroup = nullptr;

    if (bDissolved)
        emit SignalSyncPlaybackEvent(0, PlaybackCtrlEvent_SyncGroupDissolved, {}, {});
    for (CPlaybackWnd* pWnd : members) {
        if (bStopWnds && IsPlaying(pWnd))
            pWnd->StopPlayback(bKeepPicture);
    }
    if (bShowTip)
        ShowNotice(tr("Pause Sync"));
}

void CSyncPlaybackControl::StopSyncIfGroupEmpty(bool bShowTip)
{
    if (!m_bSync || !Members().empty())
        return;
    StopSyncPlayback(bShowTip, false);
    emit SignalSyncPlaybackEvent(0, PlaybackCtrlEvent_SyncGroupDissolved, {}, {});
}

// Members

CSyncPlaybackControl::WndList CSyncPlaybackControl::Members() const
{
    // Windows change places and are closed without the group being told.
    WndList members;
    std::copy_if(m_members.begin(), m_members.end(), std::back_inserter(members), ControlOf);
    std::sort(members.begin(), members.end(),
              [](const CPlaybackWnd* a, const CPlaybackWnd* b) { return a->GetWndIndex() < b->GetWndIndex(); });
    return members;
}

std::vector<CPlaybackWnd*> CSyncPlaybackControl::GetSyncGroupWnds() const
{
    const WndList members = Members();
    return {members.begin(), members.end()};
}

/// One that plays if there is any: only such a window can reach the group and knows its speed.
CPlaybackWnd* CSyncPlaybackControl::FirstWnd() const
{
    const WndList members = Members();
    const auto playing = std::find_if(members.begin(), members.end(), IsPlaying);
    if (playing != members.end())
        return *playing;
    return members.empty() ? nullptr : members.front().data();
}

void CSyncPlaybackControl::Register(CPlaybackWnd* pWnd)
{
    m_members = Members();
    if (std::find(m_members.begin(), m_members.end(), pWnd) == m_members.end())
        m_members.emplace_back(pWnd);
}

/// Through the window, or through another when that one stands in a gap of its records.
bool CSyncPlaybackControl::Send(CPlaybackWnd* pWnd, SyncOperation_e eOperation, float fSpeed)
{
    CPlaybackControl* pControl = ControlOf(IsPlaying(pWnd) ? pWnd : FirstWnd());
    return m_pGroup && pControl && pControl->SetSyncPlayGroup(eOperation, m_pGroup, fSpeed);
}

void CSyncPlaybackControl::AddPlaybackGroup(CPlaybackWnd* pWnd)
{
    CPlaybackControl* pControl = ControlOf(pWnd);
    if (!m_bSync || !pControl || !pControl->HasRecord())
        return;

    if (m_pGroup || pControl->SetSyncPlayGroup(SyncOperation_e::Open, m_pGroup)) {
        // A window that its host started anew on its own still holds the speed of that start, and would give it
        // to the whole group.
        pControl->SetSpeed(m_iSpeed);
        pControl->SetSyncPlayGroup(SyncOperation_e::Join, m_pGroup);
        pControl->SetSyncPlayGroup(SyncOperation_e::SetDirection, m_pGroup);
        pControl->SetSyncPlayGroup(SyncOperation_e::SetSpeed, m_pGroup, SpeedFactor(pControl->GetWndInfo()->iSpeed));
    }
    Register(pWnd);
}

void CSyncPlaybackControl::RemovePlaybackGroup(CPlaybackWnd* pWnd)
{
    m_members.erase(std::remove(m_members.begin(), m_members.end(), pWnd), m_members.end());
    if (!m_bSync || !IsPlaying(pWnd))
        return;
    Send(pWnd, SyncOperation_e::Leave);
    if (Members().empty())
        ClosePlayGroup(pWnd);
}

void CSyncPlaybackControl::ClosePlayGroup(CPlaybackWnd* pWnd)
{
    if (!m_pGroup || !IsPlaying(pWnd))
        return;
    Send(pWnd, SyncOperation_e::Close);
    m_pGroup = nullptr;
}

// Playing

int CSyncPlaybackControl::PlaySyncGroup(CPlaybackWnd* pWnd, PlayParam_t param)
{
    if (!m_bSync)
        return WndResult_Failed;
    param.iSpeed = GetSyncPlaySpeed();
    for (CPlaybackWnd* pMember : Members()) {
        if (pMember)
            pMember->StartPlayback(param);
    }
    Send(pWnd, SyncOperation_e::SetDirection);
    return WndResult_Ok;
}

int CSyncPlaybackControl::PauseSyncPlayback(CPlaybackWnd* pWnd, bool bShowStill)
{
    if (!m_bSync)
        return WndResult_Failed;
    Send(pWnd, SyncOperation_e::Pause);
    for (CPlaybackWnd* pMember : Members()) {
        if (IsPlaying(pMember))
            pMember->PausePlayback(bShowStill);
    }
    return WndResult_Ok;
}

int CSyncPlaybackControl::ResumeSyncPlayback(CPlaybackWnd* pWnd)
{
    if (!m_bSync)
        return WndResult_Failed;
    if (ControlOf(pWnd) && ControlOf(pWnd)->GetPlayState() == PlayState_FrameStep) {
        m_iSpeed = NormalSpeed;
        Send(pWnd, SyncOperation_e::SetSpeed);
    }
    Send(pWnd, SyncOperation_e::Resume);
    for (CPlaybackWnd* pMember : Members())
        pMember->ResumePlayback();
    return WndResult_Ok;
}

void CSyncPlaybackControl::StepSyncPlayback(CPlaybackWnd* pWnd)
{
    if (!m_bSync)
        return;
    Send(pWnd, SyncOperation_e::Step);
    m_iSpeed = NormalSpeed;
    for (CPlaybackWnd* pMember : Members()) {
        // A member that waits for its records has nothing to step; marked as stepping, it would pass for one that
        // plays and be handed the group's commands, which it cannot carry out.
        if (!IsPlaying(pMember))
            continue;
        pMember->SetPlayStatus(PlayStatus_Playing);
        ControlOf(pMember)->SetSpeed(NormalSpeed);
        ControlOf(pMember)->GetWndInfo()->ePlayState = PlayState_FrameStep;
    }
}

int CSyncPlaybackControl::SeekSyncPlayback(CPlaybackWnd* pWnd, int64_t tTime)
{
    if (!m_bSync || !pWnd)
        return WndResult_Failed;
    if (!ControlOf(pWnd))
        return WndResult_InvalidWnd;

    const PlaybackWndInfo_t leader = *ControlOf(pWnd)->GetWndInfo();
    const PlayParam_t param = GroupPlayParam(tTime, leader.bBackward, GetSyncPlaySpeed());
    const WndList members = Members();
    KLOG_INFO("tempMapWnd %d", int(members.size()));

    // The old clock would pull a window that starts anew back to the old time.
    ClosePlayGroup(FirstWnd());
    m_pGroup = nullptr;

    WndList started;
    for (const QPointer<CPlaybackWnd>& pMember : members) {
        const int iResult = HasChannel(pMember) ? pMember->StartPlayback(param) : WndResult_InvalidWnd;
        if (iResult == ResultCode::NoRecords)
            AskForRecords(*pMember, leader, tTime);
        if (iResult == ResultCode::NoRecords || iResult == WndResult_Ok)
            started.push_back(pMember);
    }
    for (CPlaybackWnd* pMember : started) {
        KLOG_INFO("vcSynPlaybackWnd AddPlaybackGroup");
        AddPlaybackGroup(pMember);
    }
    return WndResult_Ok;
}

int CSyncPlaybackControl::SetSyncPlaySpeedByWnd(CPlaybackWnd* pWnd, int iSpeed)
{
    if (!m_bSync || !IsValidSpeed(iSpeed))
        return WndResult_Failed;
    m_iSpeed = iSpeed;
    Send(pWnd, SyncOperation_e::SetSpeed, SpeedFactor(iSpeed));
    for (CPlaybackWnd* pMember : Members()) {
        // A window that does not decode yet refuses the speed, but joins the group with the speed it holds.
        if (pMember->SetPlayOption(iSpeed) != WndResult_Ok)
            ControlOf(pMember)->SetSpeed(iSpeed);
        pMember->ApplyPlayConfigMode(-1);
    }
    return WndResult_Ok;
}

int CSyncPlaybackControl::SetSyncGroupSpeedValue(int iSpeed)
{
    if (!m_bSync || !IsValidSpeed(iSpeed))
        return WndResult_Failed;
    m_iSpeed = iSpeed;
    Send(FirstWnd(), SyncOperation_e::SetSpeed, SpeedFactor(iSpeed));
    for (CPlaybackWnd* pMember : Members()) {
        if (!HasChannel(pMember))
            continue;
        ControlOf(pMember)->SetSpeed(iSpeed);
        pMember->ApplyPlayConfigMode(-1);
    }
    return WndResult_Ok;
}

int CSyncPlaybackControl::GetSyncPlaySpeed() const
{
    const CPlaybackControl* pControl = m_bSync ? ControlOf(FirstWnd()) : nullptr;
    return pControl ? pControl->GetWndInfo()->iSpeed : NormalSpeed;
}

} // namespace WindowModule
