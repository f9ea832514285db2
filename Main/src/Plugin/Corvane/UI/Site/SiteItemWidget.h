#pragma once

#include "api/user/SiteManager.h"

#include <QWidget>

#include <set>

class QLabel;

namespace Corvane {

class CSiteControl;

/// A row of the site list: the site's name and state and, while it is selected, what can be done with it.
class CSiteItemWidget : public QWidget
{
    Q_OBJECT

public:
    /// The row's place in the list's reconnect cycle.
    enum class ReconnectState_e { Waiting = 0, LoggingIn = 1, Online = 2, GivenUp = 3, RetryLater = 4 };

    explicit CSiteItemWidget(QWidget* parent);

    /// The login id is asked for only once the row has the bridge.
    void UpdateSite(const UserLogical::UserSiteInfo_t& site);
    /// The current site (id LocalSiteInfo_t::SiteId) cannot be operated on.
    void SetSite(const UserLogical::UserSiteInfo_t& site, bool bCurrentSite);
    void SetSiteControl(CSiteControl* pSiteControl);
    const UserLogical::UserSiteInfo_t& GetSiteInfo() const { return m_site; }
    int GetId() const { return m_site.iSiteId; }
    int GetLoginId() const { return m_iLoginId; }

    void SetSelected(bool bSelected);
    void SetLoginStatus(UserLogical::SiteState_e eStatus);
    void RefreshLoginStatus();

    // The reconnect cycle
    /// The login id; 0 or less when the login did not start. With `bNotify` its failure is to be shown to the user.
    int Relogin(bool bNotify);
    /// Whether the outcome of that login is to be shown; true only once.
    bool TakeNotice(int iLoginId) { return m_pendingNotices.erase(iLoginId) > 0; }
    void RemoveNotice(int iLoginId) { m_pendingNotices.erase(iLoginId); }
    ReconnectState_e GetReconnectState() const { return m_eReconnectState; }
    void SetReconnectState(ReconnectState_e eState) { m_eReconnectState = eState; }
    /// Set while the timer, and not the user or the start of the session, is behind the login.
    /// Clearing it lets the user reconnect again.
    void SetRetry(bool bRetry);
    bool IsRetry() const { return m_bRetry; }

signals:
    void SignalSelectClicked(int iSiteId);
    void SignalConnectSiteClicked(int iSiteId);
    void SignalEditSiteClicked(int iSiteId, const UserLogical::UserSiteInfo_t& siteInfo);
    void SignalDelSiteClicked(int iSiteId);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnConnectBtnClicked();
    void OnEditBtnClicked();
    void OnDelBtnClicked();
    QWidget* CreateOperations(QWidget* parent);
    void UpdateOperations();
    void UpdateStatusLook();

    CSiteControl* m_pSiteControl = nullptr;
    bool m_bOperable = true;
    UserLogical::UserSiteInfo_t m_site;
    int m_iLoginId = -1;
    UserLogical::SiteState_e m_eStatus = UserLogical::SiteState_e::Online;
    ReconnectState_e m_eReconnectState = ReconnectState_e::Waiting;
    bool m_bSelected = false;
    bool m_bRetry = false;
    std::set<int> m_pendingNotices;

    QWidget* m_pRoot;
    QLabel* m_pIcon;
    QLabel* m_pName;
    QWidget* m_pOperations;
    QWidget* m_pConnect;
};

} // namespace Corvane
