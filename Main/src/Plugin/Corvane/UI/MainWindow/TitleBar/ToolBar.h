#pragma once

#include "Corvane/MainWindow/TitleBar/NavBar.h"
#include "api/user/SiteManager.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QAbstractAnimation;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace WindowModule {
class CBaseWndMenu;
}
namespace WYGUI {
class WyPopupButton;
}

namespace Corvane {

class CHomeLoginInfo;
class CNavBar;
class CSiteControl;
class CSiteListWidget;

/// The time zone beside the clock, from the zone's own offset name, its offset in seconds and its id.
QString FormatTimeZone(const QString& strOffsetName, int iOffsetSeconds, const QByteArray& zoneId);

/// The title bar of a container. It moves its frameless window; everything else leaves it as a signal.
class CToolBar : public QWidget
{
    Q_OBJECT

public:
    /// A detached window's bar has only the tabs and the buttons to return, maximise and close.
    CToolBar(QWidget* parent, bool bMainWindow);

    // The tabs
    void AddWidget(const QString& strWidgetId, const QString& strName, const QString& strTabName, QWidget* pWidget,
                   bool bConfig, const QString& strIconPath, bool bUseCustomName);
    void RemoveWidget(const QString& strWidgetId);
    void RemoveAllWidgets();
    void SetCurrentWidgetId(const QString& strWidgetId);
    void SetCurrentWidget(const QWidget* pWidget);
    QString GetCurrentWidgetId() const;
    QWidget* GetWidgetById(const QString& strWidgetId) const;
    /// The texts stay as they are when no tab holds the widget.
    void GetWidgetInfo(const QWidget* pWidget, QString& strWidgetId, QString& strName) const;
    CNavBar::AdjacentWidgets_t GetAdjacentWidgets(const QString& strWidgetId) const;
    QMap<QString, QPair<QString, QWidget*>> GetAllWidgets() const;
    bool HasWidgetName(const QString& strName) const;
    bool HasWidgetId(const QString& strWidgetId) const;
    void HideTabEditors();

    // The sites, once the multi-site right has been seen
    void RemoveSiteItem(int iSiteId);
    void ClearSiteList();
    void DetachSiteControl();

    void SetLoginInfo(const QString& strUser, const QString& strServer);
    void UpdatePatchState();
    void SetNotificationState(bool bNew);
    void SetMaximizedState(bool bMaximized);
    void UpdateMultiSiteRight(CSiteControl* pSiteControl);

signals:
    // The window
    void SignalBtnCloseClicked();
    void SignalBtnMinClicked();
    void SignalBtnMaxClicked();
    void SignalBtnBackHomeClicked();
    void SignalShowNormal();

    // The tabs. Closing and dragging out come after the tab bar has finished with its event.
    void SignalOpenWidgetEvent(const QString& strWidgetId);
    void SignalCloseWidgetEvent(const QString& strWidgetId);
    void SignalDragOutWidgetEvent(const QString& strWidgetId, const QString& strName, void* pDstTarget);
    void SignalTabNameChanged(const QString& strWidgetId, const QString& strTabName, bool bUseCustomName);
    void SignalGetPreSelectedItemEvent();

    // The session
    void SignalBtnLockClicked();
    void SignalBtnNotificationClicked();
    void SignalHomeLoginClicked(int iType);
    void SignalIpspeakerClicked();
    void SignalIntellilClicked();

    // From the site list
    void SignalAddSiteClicked();
    void SignalEditSiteClicked(int iSiteId, const UserLogical::UserSiteInfo_t& siteInfo);
    void SignalConnectSiteClicked(int iLoginID, const UserLogical::UserSiteInfo_t& siteInfo);
    void SignalDelSiteItem(int iSiteId);

    // To the site list
    void SignalVerifyClose(int iLoginId);
    void SignalSendVerifyCodeByMail(int iLoginId);
    void SignalLoginByVerify(int iLoginId, const UserLogical::VerifyLoginInfo& info);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// The user is moving the window.
    struct WindowDrag_t
    {
        QPoint pressPoint;
        QString strPressScreen;
        bool bMoved = false;
        /// A maximised window takes its normal size on the first move of a press, once.
        bool bRestoreOnDrag = true;
        bool bScreenChanged = false;
    };

    QWidget* CreateStatusGroup(QWidget* parent);
    QWidget* CreateWindowButtons(QWidget* parent);
    void SetUpMainWindow(QWidget* pAlarmSlot);
    void ConnectTabs();
    void CreateSiteList();

    void OnTimeOut();
    void OnBtnNotificationCenterClicked();
    void OnBtnDownloadProgessClicked();
    void OnBtnMixTalk();
    void OnIntellilClicked();
    void OnIpspeakerClicked();
    void PlayDownloadHint();

    const bool m_bMainWindow;
    CNavBar* m_pNavBar;
    QToolButton* m_bMixTalk;
    QToolButton* m_btnNotification;
    QToolButton* m_btnDownloadProgress;
    WYGUI::WyPopupButton* m_btnSiteMgr;
    WYGUI::WyPopupButton* m_btnUserInfo;
    QToolButton* m_btnMax;
    QLabel* m_pTime;
    QLabel* m_pTimeZone;
    QTimer* m_pClock = nullptr;
    WindowModule::CBaseWndMenu* m_pTalkMenu = nullptr;
    CHomeLoginInfo* m_pUserPopup = nullptr;
    CSiteListWidget* m_pSiteList = nullptr;
    QPointer<QAbstractAnimation> m_pDownloadHint;
    // Which entries the talk menu offers; both always, so far.
    bool m_bShowIntellil = true;
    bool m_bShowIPSpeaker = true;
    std::optional<WindowDrag_t> m_drag;
};

} // namespace Corvane
