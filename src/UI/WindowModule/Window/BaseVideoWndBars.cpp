/*
 * Passes notices to the notification service and keeps two parts of the window's bars filled: the
 * signal and battery display of a wireless camera, and the list of linked channels. Camera status
 * takes two steps: ShowDeviceCommunication registers an observer and sends a query, and
 * OnUpdateDeviceCommunication later paints what arrives on the tool bar remembered from that call.
 * CreateLinkChannelList has to run before ShowLinkChannelList can open anything. Device, session
 * and channel data come from the current video control, which may be absent.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "WindowModule/BottomBar/LinkChannelWgt.h"
#include "WindowModule/BottomBar/WndBottomBar.h"
#include "WindowModule/Control/BaseVideoControl.h"
#include "WindowModule/ToolBar/VideoWndToolBar.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/events/DeviceCommunicationManager.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

using Vicore::CDeviceCommunicationManager;
using Vicore::CDeviceCommunicationObserver;
using WYGUI::WyMessageNotify;

// Notices

void CBaseVideoWnd::OnShowNotifyDlg(const QString& strText)
{
    if (!strText.isEmpty())
        WyMessageNotify::Instance().AddTextNotification(strText);
}

void CBaseVideoWnd::OnShowPictureNotifyDlg(const QString& strText, const QString& strPath)
{
    // The path decides here, not the text: a notice with empty text still goes out, one without a
    // path is dropped.
    if (!strPath.isEmpty())
        WyMessageNotify::Instance().AddPictureNotification(strText, strPath, true);
}

void CBaseVideoWnd::OnFisheyeErrorTipTimeOut()
{
    emit sgnShowNotify(tr("Failed to enable fisheye."));
}

void CBaseVideoWnd::OnShowRecordNotifyDlg(const QString& strText, const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    // Inside another program there is no page that could play the file.
    if (Vicore::CGlobalInfo::Instance().GetProcessType() == Vicore::ProcessType::Embedded)
        WyMessageNotify::Instance().AddTextFileNotification(strText, strPath);
    else
        WyMessageNotify::Instance().AddRecordNotification(strText, strPath, true);
}

// Signal and battery of a wireless camera

void CBaseVideoWnd::ShowDeviceCommunication(CVideoWndToolBar* pBar)
{
    const CBaseVideoControl* pControl = GetVideoControl();
    const auto device = pControl ? pControl->FindDevice() : std::nullopt;
    // Without a control, a device record, a battery or sleep support nothing is registered, and
    // the bar stays as it was.
    if (!device || !device->bHasBattery || !device->IsSleepDevice())
        return;

    // The observer is made once and reused, so its signal is connected a single time; connecting
    // on each call would run the slot repeatedly for one update.
    if (!m_pCommunication) {
        m_pCommunication = std::make_shared<CDeviceCommunicationObserver>();
        connect(m_pCommunication.get(), &CDeviceCommunicationObserver::sngUpdateDeviceCommunication, this,
                &CBaseVideoWnd::OnUpdateDeviceCommunication);
    }
    // The observer learns its device and session before it is registered, and is registered before
    // the query goes out, so that the answer finds a listener.
    m_pCommunication->SetDevice(device->strId, pControl->GetSessionId());
    m_pCommunicationBar = pBar;
    CDeviceCommunicationManager::GetInstance().Register(m_pCommunication);
    CDeviceCommunicationManager::GetInstance().QueryDeviceExtCommunicationInfo(device->strId, pControl->GetSessionId());
    // Blank readings stand until an update arrives, so values of a previously shown camera do not
    // linger. With a null bar the observer still runs, but its updates are dropped.
    if (pBar) {
        pBar->SetDeviceCommInfoVisible(true);
        pBar->SetDeviceCommInfo({}, {}, CVideoWndToolBar::UnknownBattery);
    }
}

void CBaseVideoWnd::OnUpdateDeviceCommunication(const RemoteConfigLogical::DeviceCommuicaTionInfo_t& struInfo)
{
    CVideoWndToolBar* pBar = m_pCommunicationBar;
    if (!pBar)
        return;
    const CBaseVideoControl* pControl = GetVideoControl();
    const auto device = pControl ? pControl->FindDevice() : std::nullopt;
    // One negative level blanks both readings: signal 3 with power -1 shows neither. A device
    // record that can no longer be found has the same effect.
    if (struInfo.iSignalLevel < 0 || struInfo.iPowerLevel < 0 || !device)
        return pBar->SetDeviceCommInfo({}, {}, CVideoWndToolBar::UnknownBattery);
    // A device without a battery still gets its signal picture; only the battery part stays empty.
    const bool bBattery = device->bHasBattery;
    pBar->SetDeviceCommInfo(CDeviceCommunicationManager::GetPixSignalPixmap(struInfo.iSignalLevel),
                            bBattery ? CDeviceCommunicationManager::GetPowers(struInfo.iPowerLevel, struInfo.bCharging)
                                     : QPixmap(),
                            bBattery ? unsigned(struInfo.iPowerLevel) : CVideoWndToolBar::UnknownBattery);
}

void CBaseVideoWnd::HideDeviceCommunication(CVideoWndToolBar* pBar)
{
    // Only the registration ends here; the observer object is kept for the next
    // ShowDeviceCommunication. The bar must not be null.
    if (m_pCommunication)
        CDeviceCommunicationManager::GetInstance().UnRegister(m_pCommunication);
    pBar->SetDeviceCommInfoVisible(false);
    pBar->SetDeviceCommInfo({}, {}, CVideoWndToolBar::UnknownBattery);
}

// Linked channels

void CBaseVideoWnd::FillLinkChannels(CWndBottomBar* pBar, const std::vector<std::string>& vecChannelIds, int iShown)
{
    const CBaseVideoControl* pControl = GetVideoControl();
    const int iCount = int(vecChannelIds.size());
    // A choice needs at least two channels and an iShown that indexes into them: with three ids 0
    // to 2 pass, while -1 or 3 hides the button.
    const bool bOffered = pControl && iCount > 1 && iShown >= 0 && iShown < iCount;

    pBar->ClearLinkChannel();
    if (bOffered) {
        // The shown channel heads the list.
        const auto add = [&](const std::string& strId) {
            pBar->AddLinkChannel(pControl->GetInterfaceSetManager(), pControl->GetSessionId(),
                                 QString::fromStdString(strId));
        };
        add(vecChannelIds[iShown]);
        // The remaining ids keep their order: A, B, C with iShown 1 is listed as B, A, C.
        for (int i = 0; i < iCount; ++i) {
            if (i != iShown)
                add(vecChannelIds[i]);
        }
        // Selected by id because the row no longer equals iShown after the reordering.
        pBar->SetCurrentLinkChannel(QString::fromStdString(vecChannelIds[iShown]));
    }
    if (!bOffered)
        KLOG_INFO("Hide linkChannel");
    pBar->SetBtnVisible(CWndBottomBar::LinkChannelBtn, bOffered);
}

void CBaseVideoWnd::CreateLinkChannelList()
{
    if (m_pLinkChannelList)
        return;
    m_pLinkChannelList = new CLinkChannelWgt(this);
    connect(m_pLinkChannelList, &CLinkChannelWgt::sgnChnlSelectChange, this, &CBaseVideoWnd::OnLinkChannelSelect);
}

void CBaseVideoWnd::ShowLinkChannelList(const CWndBottomBar* pBar, const std::vector<std::string>& vecChannelIds,
                                        int iCurrent)
{
    const CBaseVideoControl* pControl = GetVideoControl();
    if (!pControl || !pBar || !m_pLinkChannelList)
        return;

    // A channel whose record cannot be read keeps its row, without a name.
    std::vector<CLinkChannelWgt::Channel> channels;
    // Rows follow vecChannelIds without reordering, so iCurrent counts in the same order as the
    // ids passed in.
    for (const std::string& strId : vecChannelIds) {
        const auto channel = pControl->FindChannel(strId);
        channels.emplace_back(QString::fromStdString(strId),
                              channel ? QString::fromStdString(channel->strName) : QString());
    }
    m_pLinkChannelList->SetChannelList(channels);
    m_pLinkChannelList->UpdateChannelList();
    m_pLinkChannelList->UpdateCurrentIndex(iCurrent);
    m_pLinkChannelList->ExecAbove(pBar->GetBtnGlobalPos(CWndBottomBar::LinkChannelBtn));
}

} // namespace WindowModule
