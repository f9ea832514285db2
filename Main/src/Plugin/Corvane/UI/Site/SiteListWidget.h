#pragma once

#include "Corvane/Site/SiteItemWidget.h"

#include <QTimer>
#include <QWidget>

class QListWidget;

namespace Corvane {

struct SiteMsg;

/// The pop-up that lists the current site and the remote ones. It also keeps those connected: it starts their logins
/// in batches, and tries again at intervals where a failure may pass.
class CSiteListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSiteListWidget(QWidget* parent = nullptr);

    void SetSiteControl(CSiteControl* pSiteControl);
    void DetachSiteControl();

    /// Does nothing once a remote site is listed.
    void LoadSiteItems();
    /// Deletes the site itself.
    void RemoveSiteItem(int iSiteId);
    /// Deletes every remote site.
    void DeleteAllSiteItems();
    /// Drops the rows and keeps the sites.
    void ClearSiteItems();

    // The second factor of a login that the user started here
    void OnVerifyClose(int iLoginId);
    void OnSendVerifyCodeByMail(int iLoginId);
    void OnLoginByVerify(int iLoginId, const UserLogical::VerifyLoginInfo& info);

signals:
    void SignalAddSiteClicked();
    void SignalEditSiteClicked(int iSiteId, const UserLogical::UserSiteInfo_t& siteInfo);
    void SignalDelSiteItem(int iSiteId);
    void SignalConnectSiteClicked(int iLoginID, const UserLogical::UserSiteInfo_t& siteInfo);

private:
    using State_e = CSiteItemWidget::ReconnectState_e;

    // SiteListWidget.cpp
    std::vector<CSiteItemWidget*> Rows() const;
    CSiteItemWidget* FindItemWidgetById(int iSiteId) const;
    CSiteItemWidget* FindItemWidgetByLoginId(int iLoginId) const;
    void AddSiteItem(const UserLogical::UserSiteInfo_t& site, bool bCurrentSite, bool bUpdateSize);
    void DropRow(int iIndex);
    void UpdateListSize();
    void OnBtnSelectClicked(int iSiteId);
    void OnBtnDelSiteClicked(int iSiteId);

    // SiteListReconnect.cpp
    void OnConnectSiteClicked(int iSiteId);
    int StartLogin(CSiteItemWidget& row, bool bNotify);
    bool HasRowIn(State_e eState) const;
    bool StartBatch();
    void ReconnectSites();
    void StartReconnectTimer();
    void OnTimeoutReconnect();
    void OnSiteControlGeneralEvent(const SiteMsg& msg);
    void OnSiteAdded(int iSiteId);
    void OnSiteModified(int iSiteId);
    void OnLoginSucceeded(CSiteItemWidget& row);
    void HandleStatus(const SiteMsg& msg);
    void HandleLoginFail(CSiteItemWidget& row, int iErrorId, int iArg1, int iArg2);
    /// True when the row of the login was marked as needing the second factor.
    bool HandleNeedVerify(int iLoginId);
    void HandleVersionMismatch(CSiteItemWidget& row);
    void HandleSiteInvalidUser(CSiteItemWidget& row);
    /// Shown when the user waits for that login.
    static void ShowNotice(CSiteItemWidget& row, int iLoginId, const QString& strText);

    CSiteControl* m_pSiteControl = nullptr;
    QTimer* m_pRetryTimer;
    /// The last batch found no row waiting: only the timer starts logins again.
    bool m_bBatchesDone = false;
    /// The login that the user started, whose first second-factor notice the main window answers.
    int m_iManualLoginId = -1;

    QWidget* m_pHeader;
    QLabel* m_pCount;
    QListWidget* m_pList;
    QWidget* m_pSeparator;
};

} // namespace Corvane
