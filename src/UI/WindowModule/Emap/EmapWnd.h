#pragma once

#include "WindowModule/Emap/EmapControl.h"
#include "WindowModule/Window/BaseWnd.h"
#include "api/talk/AudioTalkManager.h"
#include "facade/JsonAnalyse.h"

#include <QPointer>

class QTimer;

namespace Vicore {
class CWebControl;
class CWebView;
} // namespace Vicore

namespace WindowModule {

class CEmapWndToolBar;

/// A cell that shows the server's map page. The page and the client call each other, and the page can start and
/// stop talk to IP speakers, which this window then owns.
class CEmapWnd : public CBaseWnd, public AudioTalkLogical::IAudioTalkObserver
{
    Q_OBJECT

public:
    static constexpr int HoverPollMs = 300;

    explicit CEmapWnd(QWidget* pParent = nullptr);
    ~CEmapWnd() override;

    // As a window
    WndType_e GetWndType() const override { return WndType_Emap; }
    int GetSessionId() const override;
    RMX::WndChannel_Info_t GetViewItem() const override;
    void SetWndIndex(int iWndIndex) override;
    /// Ends this window's talk and unhooks it from the talk manager and the facade.
    void ReleaseWnd() override;
    void OnCloseWnd() override { ClosePage(); }
    /// Ends a talk that the map's page started.
    void StopVoiceTalk();
    void ExecuteJavaScript(const QString& strScript) override;
    void RequestClose() { EmitWndGeneralEvent(WndEvent_CloseWnd); }

    // Set-up by the manager
    /// -1 when the facade offers no user or talk manager; the control is kept anyway.
    int SetEmapControl(CEmapControl* pControl);
    CEmapControl* GetEmapControl() const { return m_pControl; }
    void InitRClickAction();

    // The page
    /// With bReady the address is loaded as it is; otherwise the map's address is built.
    int OpenEMap(const QString& strMapId, const QString& strUrl, bool bReady, int iSessionId);
    int LocateChannel(const MapLocationReq_t& request);
    /// Also announces the page closed, and hides the window.
    void ClosePage();
    void ReloadPage();
    /// Answers a call of the page, or calls one of its functions. Nothing is called unless strJson is JSON.
    void CallPage(const QString& strName, const QString& strJson);
    bool IsRadarPointPush() const { return m_bRadarPointPush; }
    /// Takes the keyboard focus when the page is ready, or leaves its view.
    void SetFocusWidget(QWidget* pWidget) { m_pFocusWidget = pWidget; }
    Vicore::CWebView* GetWebView() const { return m_pWebView; }
    bool IsToolBarShown() const;

signals:
    void signalNotifyTalkState(const AudioTalkLogical::IAudioTalkObserver::Param& struParam);

public slots:
    void onMainCall(const QString& szCallOperate, const QString& szExternData, const QString& szCallbackName);
    void OnInitComplete();
    void onTimeOut();
    void OnEmapCloseChannelFlash(const QString& strChannelId);
    void OnWndToolBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnChangeWndOrder(const QByteArray& btArray);
    void OnWndDoubleClick(const QPoint& point);
    void OnOperateIPSpeakerTalk(const RMX::OperateIPSpeakerTalk& struOperateInfo, const QString& strCallBackName);
    void OnNotifyTalkState(const AudioTalkLogical::IAudioTalkObserver::Param& struParam);
    void OnOpenVoiceIntercom(const RMX::OpenVoiceIntercom& struParam);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void OnNotify(const Param& param) override;

    void LoadUrl(const QString& strUrl);
    void HandleClick(const std::string& strJson);
    void HandleDoubleClick(const std::string& strJson);
    void LeftClickAt(const QPoint& point);
    void RightClickAt(const QPoint& point);
    void FocusHost();

    // The hover bar
    bool IsSmallBar() const;
    int BarHeight() const;
    void CreateToolBar();
    void ShowToolBar();
    void HideToolBar();
    void PlaceToolBar();
    void DeleteToolBar();
    bool IsCursorInside() const;
    bool IsPointerOnMap() const;

    // Talk (EmapWndTalk.cpp)
    AudioTalkLogical::IAudioTalkManager* Talk() const;
    void StopSpeakerTalk(const RMX::OperateIPSpeakerTalk& request);
    void StartSpeakerTalk(const RMX::OperateIPSpeakerTalk& request);
    enum class MediaChoice_e { Chosen, Refused, Closed };
    MediaChoice_e ChooseTalkMedia(const std::string& strChannelId, AudioTalkLogical::TalkMediaInfo_t& media);
    void ShowTalkRefusal(const std::string& strChannelId);
    void HandleTalkStarted(const Param& param);
    void HandleTalkStopped(const Param& param);
    void HandleTalkBroken(const Param& param);
    void AnswerTalkRequest(bool bSucceeded);
    void SendWebExceptionMessage(const std::string& strChannelId);
    void WriteTalkLog(bool bSucceeded, bool bStarted, AudioTalkLogical::TalkKind_e eKind,
                      const std::string& strChannelId) const;

    QPointer<CEmapControl> m_pControl;
    Vicore::CWebControl* m_pWebControl = nullptr;
    QTimer* m_pHoverTimer = nullptr;
    QPointer<QWidget> m_pFocusWidget;
    bool m_bRadarPointPush = true;
    QPointer<CEmapWndToolBar> m_pToolBar;
    Vicore::CWebView* m_pWebView = nullptr;
    bool m_bShown = false;

    QString m_strTalkCallback;
    int m_iLastTalkResult = -1;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    bool m_bTalkStartedHere = false;
    std::string m_strTalkChannel;
    WyPluginAPI::CObserverRegistration m_talkObserver;
};

} // namespace WindowModule
