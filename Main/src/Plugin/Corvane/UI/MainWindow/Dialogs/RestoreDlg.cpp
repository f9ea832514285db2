#include "Corvane/MainWindow/Dialogs/RestoreDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "api/user/LoginManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QLabel>
#include <QLayout>
#include <QMovie>

namespace Corvane {

using namespace FormParts;
using UserLogical::LoginNotice_e;

namespace {

enum RestoreOutcome_e { RestoreFailed = 0, RestoreSucceeded = 1 };
constexpr int WaitRowHeight = 46;
constexpr int WaitRowSpacing = 6;

} // namespace

CRestoreDlg::CRestoreDlg(QWidget* parent) : WyDialog(parent, NoTitleButtons)
{
    QWidget* pRoot = Create(GetCentralWidget(), "wgtRootRestore");
    Column(GetCentralWidget(), 0, {pRoot});
    QWidget* pWait = Create(pRoot, "wgtWait", {0, WaitRowHeight});
    Column(pRoot, 0, {Stretch, pWait, Stretch});
    m_pIcon = Create<QLabel>(pWait, "lbWaitIcon", {WaitRowHeight, WaitRowHeight});
    m_pPrompt = Create<QLabel>(pWait, "lbWaitPrompt", {0, WaitRowHeight});
    m_pPrompt->setText(tr("Restoring... Please wait."));
    Row(pWait, WaitRowSpacing, {m_pIcon, m_pPrompt, Stretch});

    SetTitle(tr("Restore"));
    setFixedSize(376, 183);
    setObjectName("CRestoreDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
    qRegisterMetaType<Param>("UserLogical::ILoginManagerObserver::Param");
    connect(this, &CRestoreDlg::SignalNotifyLoginState, this, &CRestoreDlg::OnNotifyLoginState);
    m_pIcon->hide();
    m_pPrompt->hide();
}

CRestoreDlg::~CRestoreDlg()
{
    if (!m_pManager)
        return;
    m_registration.DetachObservers();
    if (m_pAnimation)
        m_pAnimation->stop();
    delete m_pAnimation;
}

void CRestoreDlg::Init(Vicore::CInterfaceSetManager* pManager)
{
    if (!pManager)
        return;
    m_pManager = pManager;
    m_registration.AttachObserver(Vicore::GetLoginManager(pManager), this);
}

void CRestoreDlg::SetWaitText(const QString& strText)
{
    m_pAnimation = new QMovie(RMX::IconPath("loading.png"), "apng", this);
    m_pIcon->setMovie(m_pAnimation);
    m_pAnimation->start();
    m_pPrompt->setText(strText);
}

/// The icon and the text stand together in the middle of their row.
void CRestoreDlg::showEvent(QShowEvent* event)
{
    QWidget* pWait = m_pIcon->parentWidget();
    pWait->layout()->activate();
    const int iTextWidth = m_pPrompt->fontMetrics().boundingRect(m_pPrompt->text()).width();
    QMargins margins = pWait->layout()->contentsMargins();
    margins.setLeft((pWait->width() - m_pIcon->width() - iTextWidth - WaitRowSpacing) / 2);
    pWait->layout()->setContentsMargins(margins);
    m_pIcon->show();
    m_pPrompt->show();
    WyDialog::showEvent(event);
}

void CRestoreDlg::OnNotify(const Param& param)
{
    if (param.eKind == LoginNotice_e::ServerOffline || param.eKind == LoginNotice_e::RestoreResult)
        emit SignalNotifyLoginState(param);
}

void CRestoreDlg::OnNotifyLoginState(UserLogical::ILoginManagerObserver::Param param)
{
    const bool bResult = param.eKind == LoginNotice_e::RestoreResult;
    if (bResult && param.iValue == RestoreSucceeded)
        return accept();
    if (bResult && param.iValue == RestoreFailed)
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to restore."), true);
    reject();
}

} // namespace Corvane
