#include "Corvane/Site/SiteListWidget.h"

#include "Corvane/Site/SiteControl.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "widgets/WyMessageNotify.h"

#include <algorithm>

namespace Corvane {

using namespace UserLogical;
using Type_e = SiteMsg::Type_e;

namespace {

constexpr int BatchSize = 5;

/// Trying again with the stored account would not help, or would lock it.
bool IsLasting(SiteStatus_e eStatus)
{
    constexpr SiteStatus_e lasting[] = {SiteStatus_e::VersionMismatch, SiteStatus_e::UserDeleted,
                                        SiteStatus_e::UserLocked,      SiteStatus_e::PasswordChanged,
                                        SiteStatus_e::PasswordReset,   SiteStatus_e::InvalidUser,
                                        SiteStatus_e::WrongPassword};
    return std::find(std::begin(lasting), std::end(lasting), eStatus) != std::end(lasting);
}

QString FailureTitle(const CSiteItemWidget& row)
{
    return CSiteListWidget::tr("Failed to log in to %1").arg(QString::fromStdString(row.GetSiteInfo().strSiteName));
}

} // namespace

// Starting logins

void CSiteListWidget::OnConnectSiteClicked(int iSiteId)
{
    CSiteItemWidget* pRow = FindItemWidgetById(iSiteId);
    if (!pRow || !m_pSiteControl)
        return;
    if (const int iResult = StartLogin(*pRow, true); iResult <= 0) {
        KLOG_DEBUG("OnConnectBtnClicked Relogin fail iRet = %d", iResult);
        return;
    }
    m_iManualLoginId = pRow->GetLoginId();
    KLOG_DEBUG("OnConnectBtnClicked m_id = %d, m_iLoginID = %d", iSiteId, m_iManualLoginId);
    emit SignalConnectSiteClicked(m_iManualLoginId, pRow->GetSiteInfo());
}

int CSiteListWidget::StartLogin(CSiteItemWidget& row, bool bNotify)
{
    const int iLoginId = row.Relogin(bNotify);
    if (iLoginId > 0)
        return iLoginId;
    // A login that cannot start would hold every later batch up, and leave the row loading: it counts as failed.
    row.SetRetry(false);
    row.SetReconnectState(State_e::RetryLater);
    if (m_pSiteControl)
        m_pSiteControl->SetSiteState(row.GetId(), SiteState_e::Offline);
    row.RefreshLoginStatus();
    if (bNotify)
        WYGUI::WyMessageNotify::Instance().AddTextNotification(FailureTitle(row));
    StartReconnectTimer();
    return iLoginId;
}

bool CSiteListWidget::HasRowIn(State_e eState) const
{
    const std::vector<CSiteItemWidget*> rows = Rows();
    return std::any_of(rows.begin(), rows.end(), [eState](auto* pRow) { return pRow->GetReconnectState() == eState; });
}

/// Starts the logins of up to five waiting rows; true when it started any.
bool CSiteListWidget::StartBatch()
{
    int iStarted = 0;
    for (CSiteItemWidget* pRow : Rows()) {
        if (iStarted == BatchSize)
            break;
        if (pRow->GetReconnectState() != State_e::Waiting)
            continue;
        pRow->SetReconnectState(State_e::LoggingIn);
        // One that cannot start counts as failed at once, and leaves its place in the batch to the next.
        iStarted += StartLogin(*pRow, !pRow->IsRetry()) > 0;
    }
    return iStarted > 0;
}

void CSiteListWidget::ReconnectSites()
{
    if (m_bBatchesDone || HasRowIn(State_e::LoggingIn))
        return;
    if (!StartBatch()) {
        m_bBatchesDone = true;
        StartReconnectTimer();
    }
}

void CSiteListWidget::StartReconnectTimer()
{
    if (m_bBatchesDone && HasRowIn(State_e::RetryLater) && !m_pRetryTimer->isActive())
        m_pRetryTimer->start();
}

void CSiteListWidget::OnTimeoutReconnect()
{
    m_pRetryTimer->stop();
    bool bAny = false;
    for (CSiteItemWidget* pRow : Rows()) {
        if (pRow->GetReconnectState() != State_e::RetryLater)
            continue;
        pRow->SetReconnectState(State_e::Waiting);
        pRow->SetRetry(true);
        bAny = true;
    }
    if (!bAny)
        return;
    m_bBatchesDone = false;
    if (HasRowIn(State_e::LoggingIn))
        return;
    if (!StartBatch()) {
        m_bBatchesDone = true;
        StartReconnectTimer();
    }
}

// Their outcomes

void CSiteListWidget::OnSiteControlGeneralEvent(const SiteMsg& msg)
{
    CSiteItemWidget* pRow = FindItemWidgetByLoginId(msg.iLoginId);
    switch (msg.eMsgType) {
    case Type_e::LoggedIn:
        if (!pRow)
            return;
        OnLoginSucceeded(*pRow);
        break;
    case Type_e::LoginFailed:
        if (!pRow)
            return;
        HandleLoginFail(*pRow, msg.var1.toInt(), msg.var2.toInt(), msg.var3.toInt());
        break;
    case Type_e::VersionDiffers:
        if (!pRow)
            return;
        HandleVersionMismatch(*pRow);
        break;
    case Type_e::Online:
        if (pRow)
            pRow->SetLoginStatus(SiteState_e::Online);
        return;
    case Type_e::SiteAdded:
        return OnSiteAdded(msg.var1.toInt());
    case Type_e::SiteModified:
        return OnSiteModified(msg.var1.toInt());
    case Type_e::StatusChanged:
        HandleStatus(msg);
        break;
    case Type_e::NotAdministrator:
        if (pRow)
            HandleSiteInvalidUser(*pRow);
        return;
    case Type_e::ListLoaded:
        LoadSiteItems();
        break;
    case Type_e::NeedsVerify:
        // Left waiting for its second factor, the login would be taken for one under way at the next click.
        if (HandleNeedVerify(msg.iLoginId) && m_pSiteControl)
            m_pSiteControl->CancelVerify(msg.iLoginId);
        return;
    default:
        return;
    }
    ReconnectSites();
}

void CSiteListWidget::OnSiteAdded(int iSiteId)
{
    const std::optional<UserSiteInfo_t> site = m_pSiteControl ? m_pSiteControl->GetSiteInfo(iSiteId) : std::nullopt;
    if (!site)
        return;
    // A list that has been loaded since has its row already.
    if (CSiteItemWidget* pRow = FindItemWidgetById(site->iSiteId))
        return pRow->UpdateSite(*site);
    AddSiteItem(*site, false, true);
}

void CSiteListWidget::OnSiteModified(int iSiteId)
{
    CSiteItemWidget* pRow = FindItemWidgetById(iSiteId);
    const std::optional<UserSiteInfo_t> site = m_pSiteControl ? m_pSiteControl->GetSiteInfo(iSiteId) : std::nullopt;
    if (!pRow || !site)
        return;
    pRow->UpdateSite(*site);
    pRow->RefreshLoginStatus();
}

void CSiteListWidget::OnLoginSucceeded(CSiteItemWidget& row)
{
    row.SetRetry(false);
    row.SetReconnectState(State_e::Online);
    if (m_pSiteControl)
        m_pSiteControl->SetSiteState(row.GetId(), SiteState_e::Online);
}

void CSiteListWidget::ShowNotice(CSiteItemWidget& row, int iLoginId, const QString& strText)
{
    if (row.TakeNotice(iLoginId))
        WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

void CSiteListWidget::HandleVersionMismatch(CSiteItemWidget& row)
{
    row.SetReconnectState(State_e::GivenUp);
    row.SetRetry(false);
    ShowNotice(row, row.GetLoginId(),
               FailureTitle(row) + tr(":") + ' '
                   + tr("The remote platform version must be the same as the local platform version."));
    if (m_pSiteControl)
        m_pSiteControl->SetSiteState(row.GetId(), SiteState_e::Offline);
    row.RefreshLoginStatus();
}

/// A remote site is only of use to an administrator of it.
void CSiteListWidget::HandleSiteInvalidUser(CSiteItemWidget& row)
{
    RemoveSiteItem(row.GetId());
    KLOG_INFO("The user must be an administrator or super administrator.");
}

void CSiteListWidget::HandleStatus(const SiteMsg& msg)
{
    CSiteItemWidget* pRow = FindItemWidgetByLoginId(msg.iLoginId);
    if (!pRow)
        pRow = FindItemWidgetById(msg.var2.toInt());
    if (!pRow)
        return;
    const auto eStatus = static_cast<SiteStatus_e>(msg.var1.toInt());
    if (eStatus == SiteStatus_e::Online) {
        pRow->SetLoginStatus(SiteState_e::Online);
        pRow->SetRetry(false);
        pRow->SetReconnectState(State_e::Online);
        if (m_pSiteControl)
            m_pSiteControl->SetSiteState(pRow->GetId(), SiteState_e::Online);
    } else {
        pRow->SetLoginStatus(SiteState_e::Offline);
        pRow->SetRetry(false);
        if (IsLasting(eStatus)) {
            pRow->SetReconnectState(State_e::GivenUp);
        } else {
            if (eStatus == SiteStatus_e::Offline)
                pRow->RemoveNotice(msg.iLoginId);
            pRow->SetReconnectState(State_e::RetryLater);
            StartReconnectTimer();
        }
        if (m_pSiteControl)
            m_pSiteControl->SetSiteState(pRow->GetId(), SiteState_e::Offline);
    }
    pRow->RefreshLoginStatus();
}

void CSiteListWidget::HandleLoginFail(CSiteItemWidget& row, int iErrorId, int iArg1, int iArg2)
{
    if (row.GetReconnectState() == State_e::Online)
        return;
    row.SetRetry(false);
    const int iCode = iErrorId == ResultCode::NotInitialized ? ResultCode::WrongPassword : iErrorId;
    const QString strTitle = FailureTitle(row);
    QString strText = Vicore::CErrorCode::GetErroCodeInfor(strTitle, iCode, true, -1);
    switch (iCode) {
    case ResultCode::ServerUnreachable:
        strText = Vicore::CErrorCode::GetErroCodeInfor(strTitle, ResultCode::ServiceLinkFailed, true, -1);
        row.SetReconnectState(State_e::RetryLater);
        break;
    case ResultCode::WrongPassword:
        strText = strText.arg(QString::number(iArg1)).arg(iArg2);
        row.SetReconnectState(State_e::GivenUp);
        break;
    case ResultCode::AccountLocked:
    case ResultCode::ComputerLockedOut:
        strText = strText.arg(QString::number(iArg1));
        row.SetReconnectState(State_e::GivenUp);
        break;
    case ResultCode::AccountDisabled:
        row.SetReconnectState(State_e::GivenUp);
        break;
    default:
        row.SetReconnectState(State_e::RetryLater);
        StartReconnectTimer();
        KLOG_INFO("HandleLoginFail iErrorID %d", iErrorId);
        break;
    }
    ShowNotice(row, row.GetLoginId(), strText);
    if (m_pSiteControl)
        m_pSiteControl->SetSiteState(row.GetId(), SiteState_e::Offline);
    row.RefreshLoginStatus();
}

bool CSiteListWidget::HandleNeedVerify(int iLoginId)
{
    // The main window opens its dialog for the login that the user started, once, and needs the mouse for it. Only
    // that login's notice is left to it: another one would leave its row logging in, and hold every batch up.
    if (iLoginId == m_iManualLoginId) {
        m_iManualLoginId = -1;
        hide();
        return false;
    }
    CSiteItemWidget* pRow = FindItemWidgetByLoginId(iLoginId);
    if (!pRow || pRow->GetReconnectState() == State_e::Online)
        return false;
    pRow->SetRetry(false);
    pRow->SetReconnectState(State_e::GivenUp);
    ShowNotice(*pRow, iLoginId,
               tr("Two-Factor Authentication is enabled for the added site, so it cannot come online automatically. "
                  "Please click the reconnect button."));
    if (m_pSiteControl)
        m_pSiteControl->SetSiteState(pRow->GetId(), SiteState_e::Offline);
    pRow->RefreshLoginStatus();
    return true;
}

// The second factor

void CSiteListWidget::OnVerifyClose(int iLoginId)
{
    HandleNeedVerify(iLoginId);
    if (m_pSiteControl)
        m_pSiteControl->CancelVerify(iLoginId);
}

void CSiteListWidget::OnSendVerifyCodeByMail(int iLoginId)
{
    if (m_pSiteControl)
        m_pSiteControl->SendVerifyCodeByMail(iLoginId);
}

void CSiteListWidget::OnLoginByVerify(int iLoginId, const VerifyLoginInfo& info)
{
    if (m_pSiteControl)
        m_pSiteControl->LoginByVerify(iLoginId, info);
}

} // namespace Corvane
