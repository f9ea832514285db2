#include "Corvane/MainWindow/MainContainer.h"

#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/MainWindow/Home/HomePage.h"
#include "Corvane/MainWindow/TitleBar/ToolBar.h"
#include "Corvane/Site/AddSiteWidget.h"
#include "Corvane/Site/SiteControl.h"
#include "Corvane/Site/SiteListWidget.h"
#include "Corvane/Site/SiteSecondFactor.h"
#include "api/ResultCode.h"
#include "api/user/LoginManager.h"
#include "api/user/User.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageBox.h"

namespace Corvane {

using namespace UserLogical;
using WYGUI::WyMessageBox;

namespace {

/// The edition whose servers can be subsites of one another.
constexpr auto CascadingProduct = "Orvix Pro";

} // namespace

void CMainContainer::ConnectSiteSignals(CToolBar* pToolBar)
{
    using Self = CMainContainer;
    connect(pToolBar, &CToolBar::SignalAddSiteClicked, this, &Self::OnToolBarAddSiteClicked);
    connect(pToolBar, &CToolBar::SignalEditSiteClicked, this, &Self::OnToolBarEditSiteClicked);
    connect(pToolBar, &CToolBar::SignalConnectSiteClicked, this, &Self::OnToolBarConnectSiteClicked);
    connect(pToolBar, &CToolBar::SignalDelSiteItem, this, &Self::OnDelSiteItem);
    connect(this, &Self::SignalVerifyClose, pToolBar, &CToolBar::SignalVerifyClose);
    connect(this, &Self::SignalSendVerifyCodeByMail, pToolBar, &CToolBar::SignalSendVerifyCodeByMail);
    connect(this, &Self::SignalLoginByVerify, pToolBar, &CToolBar::SignalLoginByVerify);
}

// The list

void CMainContainer::UpdateMultiSiteRight()
{
    KLOG_INFO("UpdateMultiSiteRight");
    const bool bFirst = !m_pSiteControl;
    if (bFirst) {
        m_pSiteControl = new CSiteControl(this);
        m_pSiteControl->Init(m_pInterfaceSetManager);
    }
    if (!m_pToolBar)
        return;
    m_pToolBar->UpdateMultiSiteRight(m_pSiteControl);
    if (bFirst && m_bGroupsLoaded)
        m_pSiteControl->LoadSiteList();
    if (!m_pSiteControl->HasMultiSiteRight()) {
        m_pSiteControl->DelAllSite();
        KLOG_INFO("DelAllSite");
    }
}

void CMainContainer::LoadSiteList()
{
    if (m_pSiteControl)
        m_pSiteControl->LoadSiteList();
    m_bGroupsLoaded = true;
    CheckMessageNotice();
}

void CMainContainer::ClearSiteList()
{
    if (m_pToolBar)
        m_pToolBar->ClearSiteList();
    if (m_pSiteControl)
        m_pSiteControl->UnInit();
}

// Adding, editing and deleting. Each first asks whether another client has changed the stored sites.

void CMainContainer::OnToolBarAddSiteClicked()
{
    CheckSitesBefore(SiteOperation_e::Add);
}

void CMainContainer::OnToolBarEditSiteClicked(int iSiteId, const UserSiteInfo_t& site)
{
    m_iOperationSiteId = iSiteId;
    m_editSite = site;
    CheckSitesBefore(SiteOperation_e::Edit);
}

void CMainContainer::OnAddSiteWidgetOkBtnClicked()
{
    CheckSitesBefore(SiteOperation_e::Submit);
}

void CMainContainer::OnDelSiteItem(int iSiteId)
{
    m_iOperationSiteId = iSiteId;
    CheckSitesBefore(SiteOperation_e::Delete);
}

void CMainContainer::CheckSitesBefore(SiteOperation_e eOperation)
{
    m_eSiteOperation = eOperation;
    m_pSiteControl->CheckSiteInfo();
}

void CMainContainer::OnSitesOutdated()
{
    const bool bConfirmed =
        WyMessageBox::ShowInformation(
            this, tr("Prompt Message"),
            tr("The current site information has been updated. Please log in again to perform site operations."))
        == WyMessageBox::Ok;
    // A site dialog keeps what the user entered unless the user gives it up.
    if (!bConfirmed && m_pSiteDlg)
        return;
    m_eSiteOperation = SiteOperation_e::None;
    if (m_pSiteDlg) {
        m_pSiteDlg->hide();
        m_pSiteDlg->ResetToNewSite();
    }
}

void CMainContainer::RunSiteOperation()
{
    switch (std::exchange(m_eSiteOperation, SiteOperation_e::None)) {
    case SiteOperation_e::Add:
        return ShowAddSiteDialog();
    case SiteOperation_e::Edit:
        return RunSiteDialog(true);
    case SiteOperation_e::Submit:
        return CheckSubmittedAddress();
    case SiteOperation_e::Delete:
        return m_pToolBar->RemoveSiteItem(m_iOperationSiteId);
    case SiteOperation_e::None:
        return;
    }
}

void CMainContainer::ShowAddSiteDialog()
{
    const QString strAdvice =
        tr("We recommend that the user linked to the added site disable two-factor authentication. If two-factor "
           "authentication for the user linked to the added site is enabled, every time the user of the current site "
           "tries to log in, they need to re-verify the user linked to the added site.");
    if (WyMessageBox::ShowInformation(this, WyMessageBox::Icon_e::Question, tr("Prompt Message"), strAdvice,
                                      WyMessageBox::OkCancel)
        == WyMessageBox::Ok)
        RunSiteDialog(false);
}

void CMainContainer::RunSiteDialog(bool bEdit)
{
    if (!m_pSiteDlg) {
        m_pSiteDlg = new CAddSiteWidget(m_pHomePage);
        m_pSiteDlg->SetSiteControl(m_pSiteControl);
        connect(m_pSiteDlg, &CAddSiteWidget::SignalBtnOkClicked, this, &CMainContainer::OnAddSiteWidgetOkBtnClicked);
        connect(m_pSiteDlg, &QDialog::finished, m_pSiteDlg, &CAddSiteWidget::ClearPassword);
    }
    m_pSiteDlg->ResetToNewSite();
    if (bEdit)
        m_pSiteDlg->SetEditSite(m_iOperationSiteId, m_editSite);
    m_pSiteDlg->exec();
}

void CMainContainer::CheckSubmittedAddress()
{
    const ServerAddress_t server = m_pSiteDlg->GetAddressAndPort();
    if (const auto pLogin = Vicore::GetLoginManager(m_pInterfaceSetManager))
        pLogin->CheckSiteAddress(server.strAddress, server.iPort);
}

void CMainContainer::OnNotifyLoginState(const LoginNotice& notice)
{
    if (notice.eKind != LoginNotice_e::SiteAddressChecked || !m_pSiteDlg)
        return;
    const auto pUser = Vicore::GetUser(m_pInterfaceSetManager);
    ServerVersionInfo_t version;
    if (!pUser || pUser->GetServerVersionInfo(version) != ResultCode::Success)
        return;

    const QString strFailed = tr("Login failed");
    if (version.strProductName == CascadingProduct && notice.iValue == WouldBecomeSubsite)
        m_pSiteDlg->ShowMessage(strFailed + tr(":")
                                + tr("The site being added cannot be a subsite of the current site."));
    else if (notice.iResult == ResultCode::EncryptionMismatch)
        m_pSiteDlg->ShowMessage(strFailed + tr(":") + tr("The encryption methods must be the same for the sites."));
    else if (notice.iResult != ResultCode::Success)
        m_pSiteDlg->ShowMessage(Vicore::CErrorCode::GetErroCodeInfor(strFailed, notice.iResult));
    else
        m_pSiteDlg->StartSiteLogin();
}

// Connecting from the list

void CMainContainer::OnToolBarConnectSiteClicked(int iLoginId, const UserSiteInfo_t& site)
{
    KLOG_DEBUG("OnToolBarConnectSiteClicked m_iSiteConnectId = %d", iLoginId);
    m_bSiteLoginPending = true;
    m_iSiteConnectId = iLoginId;
    m_connectSite = site;
}

void CMainContainer::OnNotifySiteManagerState(const SiteNotice& notice)
{
    if (notice.eKind == SiteNotice_e::SiteInfoChecked)
        return notice.iParam1 == ResultCode::Success ? RunSiteOperation() : OnSitesOutdated();
    if (notice.iLoginId != m_iSiteConnectId)
        return;

    if (notice.eKind == SiteNotice_e::NeedsVerify && std::exchange(m_bSiteLoginPending, false)) {
        ShowSiteVerification(notice);
    } else if (notice.eKind == SiteNotice_e::VerifyRefused && m_pVerification) {
        m_pVerification->ShowVerifyCodeError(notice.iParam1);
        // The refusal of a remote site comes only here: the user may try again.
        m_pVerification->SetButtonEnable(WYGUI::WyCustomDialog::Ok, true);
    } else if (notice.eKind == SiteNotice_e::LoggedIn || notice.eKind == SiteNotice_e::LoginFailed) {
        m_bSiteLoginPending = false;
        if (m_pVerification)
            m_pVerification->hide();
    }
}

void CMainContainer::ShowSiteVerification(const SiteNotice& notice)
{
    const QPointer<CMainContainer> self(this);
    if (!AskSecondFactor(SiteVerification(), m_connectSite, SecondFactor_t::Of(notice)) && self)
        emit SignalVerifyClose(m_iSiteConnectId);
}

VerificationCodeWidget& CMainContainer::SiteVerification()
{
    if (m_pVerification)
        return *m_pVerification;
    using Dialog = VerificationCodeWidget;
    m_pVerification = new Dialog(this);
    m_pVerification->Init(m_pInterfaceSetManager);
    m_pVerification->m_bAllowQuestion = false;
    connect(m_pVerification, &Dialog::SignalClose, this, [this] { emit SignalVerifyClose(m_iSiteConnectId); });
    connect(m_pVerification, &Dialog::SignSendVerifyCodeByMail, this,
            [this] { emit SignalSendVerifyCodeByMail(m_iSiteConnectId); });
    connect(m_pVerification, &Dialog::SignLoginByVerify, this,
            [this](const VerifyLoginInfo& info) { emit SignalLoginByVerify(m_iSiteConnectId, info); });
    return *m_pVerification;
}

} // namespace Corvane
