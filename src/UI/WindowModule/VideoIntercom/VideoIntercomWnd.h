#pragma once

#include "WindowModule/PreviewParam.h"
#include "WindowModule/SiteChannelInfo.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/Window/BaseWnd.h"
#include "api/access/AccessControlManager.h"
#include "api/group/GroupObservers.h"

#include <QPointer>

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyTimeMeter;
}

namespace WindowModule {

class CDoorCapturePicWgt;
class CNoResponseWgt;
class CPreviewControl;
class CPreviewWnd;
class CPreviewWndToolBar;
class CTalkTimeCover;
class CVideoIntercomCardWgt;
class CVideoIntercomControl;

/// A cell that calls an intercom device for one channel: with its call card, or with the device's live video and
/// the call buttons on the video's bottom bar.
/// Only the call notices are listened to; the door and group notices are passed on as signals when a caller
/// registers the window for them.
class CVideoIntercomWnd : public CBaseWnd,
                          public AccessControlLogical::IVideoTalkCenterManagerObserver,
                          public AccessControlLogical::IDoorManagerObserver,
                          public GroupLogical::IGroupObserver
{
    Q_OBJECT

public:
    explicit CVideoIntercomWnd(QWidget* pParent = nullptr);
    ~CVideoIntercomWnd() override;

    // What the window manager hands over
    /// A null control leaves the interface-set manager of the former one.
    int SetIntercomControl(CVideoIntercomControl* pControl);
    int SetPreviewControl(CPreviewControl* pControl);
    /// The channel's own rule-overlay switch, from the local switch file, while the global type leaves it to the
    /// channel.
    void ApplyLocalIvsOverlay();
    void SetIvsOverlayEnabled(bool bOn);
    /// Follows the call notices of a site other than the current one.
    void ListenCallSite(int iSiteId);
    void CreateCallCard(bool bVideo);
    void SetChannel(const QString& strChannelId, int iSiteId);
    void InitRClickAction(bool bVideo);
    void SetOpenInfo(const PreviewParam_t& info) { m_openInfo = info; }
    CPreviewWnd* CreatePreviewWnd(const PreviewParam_t& info);
    int PlayVideo();
    void SetDoorChannel(const QString& strDoorChannelId, int iSiteId);
    /// Ends a running call; without bKeepCard the card drops its channel too.
    void CloseCall(bool bKeepCard);

    // Getters
    CPreviewWnd* GetPreviewWnd() const { return m_pPreviewWnd; }
    CPreviewControl* GetPreviewControl() const { return m_pPreviewControl; }
    CVideoIntercomControl* GetControl() const { return m_pControl; }
    CVideoIntercomCardWgt* GetCard() const { return m_pCard; }
    CNoResponseWgt* GetNoResponse() const;
    CTalkTimeCover* GetTalkTimeCover() const;
    CPreviewWndToolBar* GetToolBar() const { return m_pToolBar; }
    QString GetChannelId() const;
    int GetCaptureCoverKind() const;
    bool IsImageOverlay() const { return m_bImageOverlay; }
    SiteChannelInfo_t GetWindowChannel() const;
    bool IsCalling() const { return m_bCall; }
    static QString GetRingFilePath(const QString& strName);

    // Own virtuals
    virtual CWndRClickAction* GetIntercomRClickAction() const { return GetRClickAction(); }
    virtual void RequestClose();
    virtual void RequestCloseAll();
    virtual void RequestWndEvent4() { EmitWndGeneralEvent(Wnd_GeneralEvent_e(4)); }
    virtual void ControlDoor(bool bOpen);

    // CBaseWnd
    WndType_e GetWndType() const override { return WndType_VideoIntercom; }
    int GetSessionId() const override;
    RMX::WndChannel_Info_t GetViewItem() const override;
    CPreviewWnd* GetInnerPreviewWnd() const override { return m_pPreviewWnd; }
    void ApplyImageOverlayMode(int iMode) override;
    void OnCloseWnd() override { CloseWnd(); }
    void ReleaseWnd() override { CloseWnd(); }
    bool IsStreamStoppedByHide() const override;
    void SetWndIndex(int iWndIndex) override;
    void SetAlarmWnd(bool bAlarmWnd) override;
    void CloseWnd();

    // Menu commands
    void OnMenuShowCapture() override;
    void OnMenuDoor(bool bOpen) override { ControlDoor(bOpen); }

signals:
    void
    SignalNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param struParam);
    void SignalNotifyVideoTalkStop(bool isOpen);
    void SignalNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam);
    void SignalNotifyAccessStateManagerState(AccessControlLogical::IAccessStateManagerObserver::Param struParam);
    void SignalNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);

public slots:
    void OnCardWndBottonClicked(bool bOpen);
    void OnUpdateIntercomBtnState();
    void SetBottomToolBarVisible(bool bVisible);

protected slots:
    void OnWndToolBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnSingleWndEvent(int iWndIndex, WindowModule::Wnd_ActiveEvent_e iEvent, const QVariant& param1,
                          const QVariant& param2);
    void OnWndBottomBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnUpdateFormatTime(const QString& strTime);
    void OnQuerySoftTriggerResult();
    /// The call's own notices carry what the window shows; the stream's general events change nothing here.
    void OnGeneralPreviewEvent(WindowModule::GeneralPreviewEvent_e iEvent, const QVariant& param1,
                               const QVariant& param2);

private slots:
    void OnNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param struParam);
    void OnVtFirstStreamReceiveNotify();
    void OnRejectInviteBtnClicked();
    void OnNoResponseDlgSgn(bool bRedial);
    void OnDeviceStateChanged(bool bOnline);
    void OnWindowMouseEvent(int iType, QEvent* pEvent, int64_t iVideoWndId);

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnNotify(const AccessControlLogical::IVideoTalkCenterManagerObserver::Param& param) override;
    void OnNotify(const AccessControlLogical::IDoorManagerObserver::Param& param) override
    {
        emit SignalNotifyDoorManagerState(param);
    }
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override
    {
        emit SignalNotifyGroupManagerState(param);
    }
    std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager> CallManager(int iSiteId) const;
    int CurrentSessionId() const;
    QWidget* CoverHost() const;
    QString OverlayChannelId() const;
    // The call's flow and notices (VideoIntercomWndCall.cpp)
    void ShowCallError(const QString& strFallback, int iCode) const;
    void HandleStartResult(const AccessControlLogical::IVideoTalkCenterManagerObserver::Param& param);
    void HandleServiceState(const AccessControlLogical::IVideoTalkCenterManagerObserver::Param& param);
    void HandleAnswer(const AccessControlLogical::IVideoTalkCenterManagerObserver::Param& param);
    void ShowTalkTimeCover();
    void HideTalkTimeCover();
    void ResetCall();
    /// The process-wide busy mark belongs to this window's call, which is over.
    void ReleaseCallBusy();
    void ShowNoResponse(int iSiteId);
    void OpenSound();
    void LayoutCover();
    void LayoutToolBar();
    void HideBarsUnlessInside(bool bOwnBarToo);

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    QPointer<CVideoIntercomControl> m_pControl; // the area's, which may close first
    CVideoIntercomCardWgt* m_pCard = nullptr;
    QPointer<CNoResponseWgt> m_pNoResponse;
    QPointer<CTalkTimeCover> m_pTalkTime;
    bool m_bRClickAction = false;
    QPointer<CDoorCapturePicWgt> m_pCover;
    bool m_bImageOverlay = false;
    CPreviewWndToolBar* m_pToolBar = nullptr;
    CPreviewWnd* m_pPreviewWnd = nullptr;
    CPreviewControl* m_pPreviewControl = nullptr;
    PreviewParam_t m_openInfo;
    QString m_strChannelId;
    QString m_strDoorChannelId;
    int m_iSiteId = -1;
    WYGUI::WyTimeMeter* m_pMeter = nullptr;
    int m_iFirstStreams = 0;
    AccessControlLogical::CallIds_t m_callIds;
    bool m_bCall = false;

    WyPluginAPI::CObserverRegistration m_callObservers;
    WyPluginAPI::CObserverRegistration m_otherSiteObserver;
    int m_iListenedSite = -1;
};

} // namespace WindowModule
