#include "Corvane/MainWindow/Dialogs/RestoreDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "api/user/LoginManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QLabel>
#include <QMovie>

namespace Corvane {

using namespace FormParts;
using UserLogical::LoginNotice_e;

namespace {

enum RestoreOutcome_e { RestoreFailed = 0, RestoreSucceeded = 1 };

} // namespace

CRestoreDlg::CRestoreDlg(QWidget* parent)
    : WyDialog(parent, NoTitleButtons), m_pPrompt(Create<QLabel>(GetCentralWidget(), "lbWaitPrompt"))
{
    auto* pIcon = Create<QLabel>(GetCentralWidget(), "lbWaitIcon", {46, 46});
    auto* pAnimation = new QMovie(RMX::IconPath("loading.png"), "apng", this);
    pIcon->setMovie(pAnimation);
    pAnimation->start();
    Row(GetCentralWidget(), 12, {Stretch, pIcon, m_pPrompt, Stretch});

    qRegisterMetaType<Param>();
    connect(this, &CRestoreDlg::SignalNotifyLoginState, this, &CRestoreDlg::OnNotifyLoginState);
    SetTitle(tr("Restore"));
    setFixedSize(376, 183);
    setObjectName("CRestoreDlg");
}

void CRestoreDlg::Init(Vicore::CInterfaceSetManager* pManager)
{
    m_registration.AttachObserver(Vicore::GetLoginManager(pManager), this);
}

void CRestoreDlg::SetWaitText(const QString& strText)
{
    m_pPrompt->setText(strText);
}

void CRestoreDlg::OnNotify(const Param& param)
{
    if (param.eKind == LoginNotice_e::ServerOffline || param.eKind == LoginNotice_e::RestoreResult)
        emit SignalNotifyLoginState(param);
}

void CRestoreDlg::OnNotifyLoginState(const Param& param)
{
    const bool bResult = param.eKind == LoginNotice_e::RestoreResult;
    if (bResult && param.iValue == RestoreSucceeded)
        return accept();
    if (bResult && param.iValue == RestoreFailed)
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to restore."), true);
    reject();
}

} // namespace Corvane
