#include "Corvane/MainWindow/MainContainer.h"

#include "Corvane/Login/InputNewPasswdDlg.h"
#include "Corvane/Login/LockDlg.h"
#include "Corvane/MainWindow/Dialogs/RestoreDlg.h"
#include "Corvane/MainWindow/Dialogs/ServerOffline.h"
#include "Corvane/MainWindow/Dialogs/VersionDlg.h"
#include "Corvane/MainWindow/ServerPages.h"
#include "Corvane/MainWindow/TitleBar/HomeLoginInfo.h"
#include "Corvane/Update/Updater.h"
#include "api/ResultCode.h"
#include "api/user/LoginManager.h"
#include "api/user/User.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LockDlgStatus.h"
#include "facade/VerifyPasswordDlg.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QWindowStateChangeEvent>

namespace Corvane {

using namespace std::chrono_literals;

namespace {

constexpr auto OfflinePageRestackDelay = 10ms;

/// Runs the dialog and deletes it. Its parent may be deleted meanwhile, which ends it as rejected.
int RunOnce(QDialog* pDialog)
{
    const QPointer<QDialog> guard(pDialog);
    const int iResult = pDialog->exec();
    delete guard;
    return iResult;
}

/// For windows that may be dropped from inside their own signals.
template <class Window>
void Discard(QPointer<Window>& pWindow)
{
    if (!pWindow)
        return;
    pWindow->hide();
    std::exchange(pWindow, nullptr)->deleteLater();
}

} // namespace

// The user pop-up

void CMainContainer::OnHomeLoginClicked(int iType)
{
    switch (static_cast<HomeLoginEntry_e>(iType)) {
    case HomeLoginEntry_e::Server:
        return OpenServerWebPage();
    case HomeLoginEntry_e::Lock:
        return ShowLockScreen();
    case HomeLoginEntry_e::ChangePassword:
        return BeginPasswordChange();
    case HomeLoginEntry_e::LogOut:
        return OnOfflineRestart();
    case HomeLoginEntry_e::About:
        return ShowVersionDlg();
    case HomeLoginEntry_e::Help:
        break;
    }
}

void CMainContainer::OpenServerWebPage()
{
    const QString strAddress = GetServerAddress(m_pInterfaceSetManager);
    if (!strAddress.isEmpty())
        QDesktopServices::openUrl(QUrl(strAddress));
}

void CMainContainer::ShowVersionDlg()
{
    const auto pUser = Vicore::GetUser(m_pInterfaceSetManager);
    UserLogical::ServerVersionInfo_t version;
    if (!pUser || !Vicore::GetLoginManager(m_pInterfaceSetManager)
        || pUser->GetServerVersionInfo(version) != ResultCode::Success)
        return;

    auto* pAbout = new CVersionDlg(this);
    pAbout->SetInterfaceSetManager(m_pInterfaceSetManager);
    pAbout->SetVersionInfo(version);
    pAbout->RefreshPatchBanner();
    if (RunOnce(pAbout) == CVersionDlg::UpdateRequested)
        emit SignalUpdatePatch();
}

bool CMainContainer::StartUpdatePatch()
{
    const auto pLogin = Vicore::GetLoginManager(m_pInterfaceSetManager);
    if (pLogin && CVersionDlg::StartPatchUpdater(SelectPatchPath(pLogin->GetPatchAddress())))
        return true;
    WYGUI::WyMessageNotify::Instance().AddErrorNotification(tr("Failed to start the updater."));
    return false;
}

void CMainContainer::BeginPasswordChange()
{
    if (!m_pPasswordDlg) {
        m_pPasswordDlg = new CInputNewPasswdDlg(this, m_pInterfaceSetManager);
        connect(m_pPasswordDlg, &CInputNewPasswdDlg::sgnCloseEvent, this, &CMainContainer::OnCloseModifyPwdDlg);
    }
    emit SignalBeforeModfiyPassword();
}

void CMainContainer::ShowModifyPasswordDlg(bool bShow)
{
    if (!m_pPasswordDlg)
        return;
    if (!bShow)
        m_pPasswordDlg->reject();
    else if (m_pPasswordDlg->exec() == QDialog::Accepted)
        emit SignalFinishedModifyPassword();
}

void CMainContainer::OnCloseModifyPwdDlg()
{
    Discard(m_pPasswordDlg);
}

void CMainContainer::OnOfflineRestart()
{
    // A question that belongs to the window would open beneath the offline page.
    QWidget* pOver = m_pServerOffline ? static_cast<QWidget*>(m_pServerOffline) : this;
    if (WYGUI::WyMessageBox::Confirm(pOver, tr("Prompt Message"), tr("Are you sure you want to log out now?")))
        CloseServerOffline();
}

// The server

void CMainContainer::ShowRestoreDlg()
{
    auto* pRestore = new CRestoreDlg(this);
    pRestore->Init(m_pInterfaceSetManager);
    pRestore->SetWaitText(tr("Restoring... Please wait."));
    if (RunOnce(pRestore) == QDialog::Accepted)
        emit SignalRestoreLogOut();
}

void CMainContainer::ShowServerOffline()
{
    if (!m_pServerOffline) {
        m_pServerOffline = new CServerOffline(this);
        connect(m_pServerOffline, &CServerOffline::SignalRestart, this, &CMainContainer::OnOfflineRestart);
    }
    CoverWith(m_pServerOffline);
}

void CMainContainer::HideServerOffline()
{
    Discard(m_pServerOffline);
}

void CMainContainer::CloseServerOffline()
{
    HideServerOffline();
    emit SignalExchangeUser();
    emit SignalClose();
}

void CMainContainer::CoverWith(QWidget* pCover)
{
    setWindowState(Qt::WindowActive);
    raise();
    // A cover takes the window's size itself and follows it; here it is only put in place.
    pCover->move(mapToGlobal(QPoint(0, 0)));
    pCover->show();
    pCover->activateWindow();
    pCover->raise();
}

// The lock

void CMainContainer::LockClient(bool bForce)
{
    if (bForce || windowState() != Qt::WindowMinimized)
        return ShowLockScreen();
    m_bLocked = true;
    emit SignalLocked(true);
}

/// The main window's own changes only decide the lock; hiding reports the minimised window to the modules.
void CMainContainer::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_bLocked || m_pLockScreen)
        return;
    if (static_cast<QWindowStateChangeEvent*>(event)->oldState() == Qt::WindowMinimized && !isMinimized())
        emit SignalLockClient();
}

void CMainContainer::OnToolBarLockClicked()
{
    ShowLockScreen();
}

void CMainContainer::ShowLockScreen()
{
    m_bLocked = true;
    emit SignalLocked(true);
    if (m_pUnlockDlg)
        return;

    if (!m_pLockScreen) {
        m_pLockScreen = new CLockDlg(this);
        connect(m_pLockScreen, &CLockDlg::sgnShowUnLockDlg, this, &CMainContainer::OnShowShowUnLockDlg);
    }
    CoverWith(m_pLockScreen);

    // Of two modal windows the newer one gets the input, and without a server nobody can unlock.
    QTimer::singleShot(OfflinePageRestackDelay, this, [this] {
        if (!m_pServerOffline)
            return;
        HideServerOffline();
        ShowServerOffline();
    });
}

void CMainContainer::OnShowShowUnLockDlg()
{
    if (!m_pLockScreen || m_pUnlockDlg)
        return;
    // Until the answer has been handled the screen asks for nothing more.
    disconnect(m_pLockScreen, &CLockDlg::sgnShowUnLockDlg, this, &CMainContainer::OnShowShowUnLockDlg);
    m_pUnlockDlg = new Vicore::CVerifyPasswordDlg(m_pLockScreen);
    m_pUnlockDlg->Init(m_pInterfaceSetManager);
    m_pUnlockDlg->SetTitle(tr("Unlock"));
    m_pUnlockDlg->ShowWidgetTip(false);
    m_pLockScreen->SetUnlockTipVisible(false);

    KLOG_INFO("Show unlock dialog.");
    const QPointer<CMainContainer> self(this);
    const bool bUnlocked = RunOnce(m_pUnlockDlg) == QDialog::Accepted;
    if (self && !bUnlocked) {
        if (m_pLockScreen)
            m_pLockScreen->SetUnlockTipVisible(true);
        emit signalUnlock(false);
    } else if (self) {
        emit signalUnlock(true);
        Vicore::CLockDlgStatus::Instance().SetLocked(false);
    }
    KLOG_INFO("Hide unlock dialog.");
}

void CMainContainer::OnClientUnlock(bool bUnlocked)
{
    // A refused password leaves the lock screen, which offers the dialog again on its next click.
    if (!bUnlocked) {
        if (m_pLockScreen)
            connect(m_pLockScreen, &CLockDlg::sgnShowUnLockDlg, this, &CMainContainer::OnShowShowUnLockDlg,
                    Qt::UniqueConnection);
        return;
    }
    Discard(m_pLockScreen);
    m_bLocked = false;
    activateWindow();
    raise();
    emit SignalLocked(false);
}

void CMainContainer::HideUserPopup()
{
    // Accepted only to end its modal run: the window is closed and the session ended right after.
    if (m_pLockScreen)
        m_pLockScreen->hide();
    if (m_pUnlockDlg)
        m_pUnlockDlg->accept();
}

} // namespace Corvane
