#include "Corvane/Shell/Idle/AutoLogoutClient.h"

#include "Corvane/Shell/WarningRow.h"
#include "facade/LocalIniFile.h"
#include "widgets/WyDialog.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace Corvane {
namespace {

constexpr int WarningSeconds = 10;
/// The panel's title bar and the margins around its text, with a little air below.
constexpr int PanelHeightBesideText = 92;

} // namespace

CAutoLogoutClient::CAutoLogoutClient(QObject* pParent) : CIdleClient(LocalConfigLogical::IdleAction_e::LogOut, pParent)
{
    connect(&m_timer, &QTimer::timeout, this, &CAutoLogoutClient::OnLogoutAppTimeOut);
}

CAutoLogoutClient::~CAutoLogoutClient()
{
    delete m_pPanel;
}

void CAutoLogoutClient::SetPanelParent(QWidget* pParent)
{
    m_pPanelParent = pParent;
}

void CAutoLogoutClient::StartCountdown(int iHours)
{
    m_llRemainingSeconds = std::chrono::hours(iHours) / 1s;
    m_timer.start(1s);
}

void CAutoLogoutClient::StopCountdown()
{
    CIdleClient::StopCountdown();
    HideWarning();
}

void CAutoLogoutClient::OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& struParam)
{
    if (struParam.eKind == UserLogical::LoginNotice_e::LoggedOut)
        StopCountdown();
}

void CAutoLogoutClient::OnLogoutAppTimeOut()
{
    if (--m_llRemainingSeconds > WarningSeconds)
        return;
    if (m_llRemainingSeconds > 0)
        return ShowWarning();

    HideWarning();
    // Otherwise the restarted client would log the absent user in again.
    if (m_bAutoLogin)
        Vicore::CLocalIniFile::WriteValue("AutoLogin", "disable", "1");
    emit SignalLogoutApp();
}

void CAutoLogoutClient::ShowWarning()
{
    if (!m_pPanel) {
        m_pPanel = new WYGUI::WyDialog(m_pPanelParent);
        m_pPanel->setModal(true);
        m_pPanel->SetTitle(tr("Prompt"));
        m_pPanel->setFixedWidth(CWarningRow::DialogWidth);
        m_pPanelRow = new CWarningRow;
        auto* pLayout = new QVBoxLayout(m_pPanel->GetCentralWidget());
        pLayout->setContentsMargins({});
        pLayout->addWidget(m_pPanelRow);
    }
    m_pPanelRow->TextLabel()->setText(
        tr("You have not performed any operations for a long time. You will be automatically logged "
           "out in %1 seconds and all the tasks on the client will be suspended.")
            .arg(m_llRemainingSeconds));
    m_pPanel->setFixedHeight(m_pPanelRow->TextHeightForWidth(CWarningRow::DialogWidth) + PanelHeightBesideText);
    m_pPanel->show();
}

void CAutoLogoutClient::HideWarning()
{
    if (m_pPanel)
        m_pPanel->hide();
}

} // namespace Corvane
