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
    if (!pRow)
        return;
    if (const int iResult = StartLogin(*pRow, true); iResult <= 0) {
        KLOG_DEBUG("OnConnectBtnClicked Relogin fail iRet = %d", iResult);
        return ReconnectSites();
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
    MarkOffline(row, State_e::RetryLater);
    if (bNotify)
        WYGUI::WyMessageNotify::Instance().AddTextNotification(FailureTitle(row));
    return iLoginId;
}

bool CSiteListWidget::HasRowIn(State_e eState) const
{
    const std::vector<CSiteItemWidget*> rows = Rows();
    return std::any_of(rows.begin(), rows.end(), [eState](auto* pRow) { return pRow->GetReconnectState() == eState; });
}

void CSiteListWidget::ReconnectSites()
{
    if (HasRowIn(State_e::LoggingIn))
        return;
    int iStarted = 0;
    for (CSiteItemWidget* pRow : Rows()) {
        if (iStarted == BatchSize || pRow->GetReconnectState() != State_e::Waiting)
            continue;
        pRow->SetReconnectState(State_e::LoggingIn);
        iStarted += StartLogin(*pRow, !pRow->IsRetry()) > 0;
    }
    if (iStarted == 0)
        StartReconnectTimer();
}

void CSiteListWidget::StartReconnectTimer()
{
    if (HasRowIn(State_e::RetryLater) && !m_pRetryTimer->isActive())
        m_pRetryTimer->start();
}

void CSiteListWidget::OnTimeoutReconnect()
{
    for (CSiteItemWidget* pRow : Rows()) {
        if (pRow->GetReconnectState() != State_e::RetryLater)
            continue;
        pRow->SetReconnectState(State_e::Waiting);
        pRow->SetRetry(true);
    }
    ReconnectSites();
}

// Their outcomes

void CSiteListWidget::OnSiteControlGeneralEvent(const SiteMsg& msg)
{
    if (msg.eMsgType == Type_e::GraphicCode)
        return;
    if (msg.eMsgType == Type_e::ListLoaded)
        LoadSiteItems();
    else if (msg.eMsgType == Type_e::SiteAdded || msg.eMsgType == Type_e::SiteModified)
        OnSiteStored(msg.var1.toInt());
    else if (msg.eMsgType == Type_e::StatusChanged)
        HandleStatus(msg);
    else if (CSiteItemWidget* pRow = FindItemWidgetByLoginId(msg.iLoginId))
        OnLoginOutcome(*pRow, msg);
    ReconnectSites();
}

void CSiteListWidget::OnSiteStored(int iSiteId)
{
    const std::optional<UserSiteInfo_t> site = m_pSiteControl->GetSiteInfo(iSiteId);
    if (!site)
        return;
    CSiteItemWidget* pRow = FindItemWidgetById(iSiteId);
    if (!pRow)
        return AddSiteItem(*site);
    pRow->UpdateSite(*site);
    pRow->RefreshLoginStatus();
}

void CSiteListWidget::OnLoginOutcome(CSiteItemWidget& row, const SiteMsg& msg)
{
    switch (msg.eMsgType) {
    case Type_e::LoggedIn:
    case Type_e::Online:
        return MarkOnline(row);
    case Type_e::LoginFailed:
        return HandleLoginFail(row, msg.var1.toInt(), msg.var2.toInt(), msg.var3.toInt());
    case Type_e::VersionDiffers:
        return HandleVersionMismatch(row);
    case Type_e::NotAdministrator:
        return HandleSiteInvalidUser(row);
    case Type_e::NeedsVerify:
        // The main window opens its dialog for a login that the user started, and needs the mouse for it.
        return msg.iLoginId == m_iManualLoginId ? hide() : HandleNeedVerify(row);
    default:
        return;
    }
}

void CSiteListWidget::HandleVersionMismatch(CSiteItemWidget& row)
{
    MarkOffline(row, State_e::GivenUp,
                FailureTitle(row) + tr(":") + ' '
                    + tr("The remote platform version must be the same as the local platform version."));
}

/// A remote site is only of use to an administrator of it.
void CSiteListWidget::HandleSiteInvalidUser(CSiteItemWidget& row)
{
    KLOG_INFO("The user must be an administrator or super administrator.");
    RemoveSiteItem(row.GetId());
}

void CSiteListWidget::HandleStatus(const SiteMsg& msg)
{
    CSiteItemWidget* pRow = FindItemWidgetByLoginId(msg.iLoginId);
    if (!pRow)
        pRow = FindItemWidgetById(msg.var2.toInt());
    if (!pRow)
        return;
    const auto eStatus = static_cast<SiteStatus_e>(msg.var1.toInt());
    if (eStatus == SiteStatus_e::Online)
        MarkOnline(*pRow);
    else
        MarkOffline(*pRow, IsLasting(eStatus) ? State_e::GivenUp : State_e::RetryLater);
}

void CSiteListWidget::HandleLoginFail(CSiteItemWidget& row, int iErrorId, int iArg1, int iArg2)
{
    if (row.GetReconnectState() == State_e::Online)
        return;
    const auto textOf = [&row](int iCode) { return Vicore::CErrorCode::GetErroCodeInfor(FailureTitle(row), iCode); };
    switch (iErrorId) {
    case ResultCode::ServerUnreachable:
        return MarkOffline(row, State_e::RetryLater, textOf(ResultCode::ServiceLinkFailed));
    case ResultCode::NotInitialized:
    case ResultCode::WrongPassword:
        return MarkOffline(row, State_e::GivenUp, textOf(ResultCode::WrongPassword).arg(iArg1).arg(iArg2));
    case ResultCode::AccountLocked:
    case ResultCode::ComputerLockedOut:
        return MarkOffline(row, State_e::GivenUp, textOf(iErrorId).arg(iArg1));
    case ResultCode::AccountDisabled:
        return MarkOffline(row, State_e::GivenUp, textOf(iErrorId));
    default:
        KLOG_INFO("HandleLoginFail iErrorID %d", iErrorId);
        return MarkOffline(row, State_e::RetryLater, textOf(iErrorId));
    }
}

void CSiteListWidget::HandleNeedVerify(CSiteItemWidget& row)
{
    if (row.GetReconnectState() == State_e::Online)
        return;
    // Left waiting for its second factor, the login would be taken for one under way at the next click.
    m_pSiteControl->CancelVerify(row.GetLoginId());
    MarkOffline(row, State_e::GivenUp,
                tr("Two-Factor Authentication is enabled for the added site, so it cannot come online automatically. "
                   "Please click the reconnect button."));
}

void CSiteListWidget::MarkOnline(CSiteItemWidget& row)
{
    row.SetRetry(false);
    m_pSiteControl->SetSiteState(row.GetId(), SiteState_e::Online);
    row.SetReconnectState(State_e::Online);
    row.SetLoginStatus(SiteState_e::Online);
}

void CSiteListWidget::MarkOffline(CSiteItemWidget& row, State_e eState, const QString& strText)
{
    row.SetRetry(false);
    m_pSiteControl->SetSiteState(row.GetId(), SiteState_e::Offline);
    row.SetReconnectState(eState);
    row.SetLoginStatus(SiteState_e::Offline);
    if (row.TakeNotice(row.GetLoginId()) && !strText.isEmpty())
        WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

// The second factor

void CSiteListWidget::OnVerifyClose(int iLoginId)
{
    if (CSiteItemWidget* pRow = FindItemWidgetByLoginId(iLoginId))
        HandleNeedVerify(*pRow);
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
