#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Utils/PlaybackTVWall/PlaybackTvWallWnd.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

namespace DeviceType = GroupLogical::DeviceType;

namespace {

/// A wall controller numbers its outputs from here.
constexpr int FirstControllerOutput = 9501;

void Notify(const QString& strText, bool bKeep = false)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, bKeep);
}

bool IsSameOutput(const WallTarget_t& wanted, const WallTarget_t& used)
{
    if (wanted.strOutputId != used.strOutputId)
        return false;
    if (wanted.iKind == DeviceType::WallController)
        return true;
    return wanted.strDeviceId == used.strDeviceId
           && (wanted.iKind == DeviceType::Decoder ? wanted.iWallValue == used.iWallValue
                                                   : wanted.iSecondValue == used.iSecondValue);
}

} // namespace

void CWindowManager::PlaybackOnVideoWall(int iWndIndex, bool bStart)
{
    CPlaybackControl* pControl = GetPlaybackControl(iWndIndex);
    if (pControl && !bStart)
        pControl->StopPlaybackToTVWall(false);
    if (!pControl || !bStart || !pControl->IsPlaying())
        return;

    // The container owns the dialog, and may be deleted while it is open.
    const QPointer<CPlaybackTvWallWnd> pDialog = new CPlaybackTvWallWnd(GetWindowContain());
    pDialog->Init(m_pFacade, pControl->GetSessionId());
    pDialog->SetWndIndex(iWndIndex);
    connect(pDialog, &CPlaybackTvWallWnd::sgnOnMatrixChnlSelected, this, &CWindowManager::OnZ48DevSelected);
    connect(pDialog, &CPlaybackTvWallWnd::sgnOnDeccoChnlSelected, this, &CWindowManager::OnDeccoChnlSelected);
    connect(pDialog, &CPlaybackTvWallWnd::sgnOnRudoChnlSelected, this, &CWindowManager::OnRudoChnlSelected);
    if (!pDialog->HasDevices()) {
        Notify(tr("No available video wall devices."));
        delete pDialog;
        return;
    }
    pDialog->exec();
    // The dialog's event loop may have outlived the area.
    if (pDialog)
        pDialog->DestroyTree();
    delete pDialog;
}

void CWindowManager::OnZ48DevSelected(const std::string& strDeviceId, const std::string& strOutputId, int iOutput,
                                      int iWndIndex, int iWallValue, int iSecondValue)
{
    const WallTarget_t target{DeviceType::Matrix, strDeviceId, strOutputId, iOutput, iWallValue, iSecondValue};
    if (iOutput != -1 && !strDeviceId.empty() && IsOutputFree(iWndIndex, target))
        PushToWall(iWndIndex, target);
}

void CWindowManager::OnDeccoChnlSelected(const std::string& strDeviceId, const std::string& strOutputId, int iOutput,
                                         int iWndIndex, int iWallValue)
{
    const WallTarget_t target{DeviceType::Decoder, strDeviceId, strOutputId, iOutput, iWallValue};
    if (iOutput != -1 && !strDeviceId.empty() && !strOutputId.empty() && IsOutputFree(iWndIndex, target))
        PushToWall(iWndIndex, target);
}

void CWindowManager::OnRudoChnlSelected(const std::string& strChannelId, int iWndIndex)
{
    // The channel is the output, whatever device shows it.
    WallTarget_t target{DeviceType::WallController, {}, strChannelId};
    if (iWndIndex < 0 || !IsOutputFree(iWndIndex, target) || strChannelId.empty())
        return;
    const QString strId = QString::fromStdString(strChannelId);
    GroupLogical::ChannelInfo_t channel;
    GroupLogical::DeviceInfo_t device;
    if (!GetChannelRecord(strId, channel, GetWndSessionId(iWndIndex))
        || !GetDeviceRecord(strId, device, GetWndSessionId(iWndIndex)))
        return;
    if (!device.IsOnline())
        return Notify(tr("Device is offline"), true);
    target.strDeviceId = device.strId;
    target.iOutput = FirstControllerOutput + channel.iNumber;
    PushToWall(iWndIndex, target);
}

bool CWindowManager::IsOutputFree(int iWndIndex, const WallTarget_t& target) const
{
    for (const int iOther : GetWndIndexes()) {
        const PlaybackWndInfo_t* pInfo = GetPlaybackWndInfo(iOther);
        if (iOther != iWndIndex && pInfo && pInfo->ePlayState != PlayState_Stopped && pInfo->bOnWall
            && IsSameOutput(target, pInfo->wall)) {
            Notify(tr("The channel is decoding. Please select other channels."));
            return false;
        }
    }
    return true;
}

void CWindowManager::PushToWall(int iWndIndex, const WallTarget_t& target)
{
    CPlaybackControl* pControl = GetPlaybackControl(iWndIndex);
    if (pControl && pControl->StartPlaybackToTVWall(target) != WndResult_Ok)
        Notify(tr("Playback on video wall failed."));
}

void CWindowManager::ResumeVideoWallPlayback(int iWndIndex)
{
    const PlaybackWndInfo_t* pInfo = GetPlaybackWndInfo(iWndIndex);
    if (!pInfo || !pInfo->bOnWall)
        return;
    const WallTarget_t target = pInfo->wall; // a copy: starting the push overwrites it
    if (target.iKind == DeviceType::WallController)
        OnRudoChnlSelected(target.strOutputId, iWndIndex);
    else if (target.iKind == DeviceType::Decoder)
        OnDeccoChnlSelected(target.strDeviceId, target.strOutputId, target.iOutput, iWndIndex, target.iWallValue);
    else
        OnZ48DevSelected(target.strDeviceId, target.strOutputId, target.iOutput, iWndIndex, target.iWallValue,
                         target.iSecondValue);
}

} // namespace WindowModule
