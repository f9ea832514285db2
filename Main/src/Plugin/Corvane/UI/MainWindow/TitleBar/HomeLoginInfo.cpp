#include "Corvane/MainWindow/TitleBar/HomeLoginInfo.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/TitleBar/LoginInfoButton.h"
#include "Corvane/Startup/StartParam.h"
#include "facade/GlobalInfo.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"

#include <QLayout>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QSize PanelSize(240, 184);
constexpr QSize DomainUserPanelSize(240, 152);
constexpr int Gap = 4;
constexpr QSize EntrySize(PanelSize.width() - 2 * Gap, 32);

} // namespace

CHomeLoginInfo::CHomeLoginInfo(QWidget* parent)
    : QWidget(parent), m_pEntries(Column(Create(this, "widget"), Gap, {}, {Gap, Gap, Gap, Gap}))
{
    Row(this, 0, {m_pEntries});
    const Vicore::CGlobalInfo& global = Vicore::CGlobalInfo::Instance();
    setFixedSize(global.IsDomainUser() ? DomainUserPanelSize : PanelSize);

    m_pUser = AddEntry("btnUserName", "20_general_user.svg");
    m_pServer = AddEntry("btnServerIP", "20_general_server.svg");
    m_pServer->SetLinkStyle(true);
    m_pServer->setCursor(Qt::PointingHandCursor);
    m_pServer->setEnabled(!global.IsEXPServer());
    Report(m_pServer, HomeLoginEntry_e::Server);

    if (!global.IsDomainUser())
        Report(AddEntry("btnEditPassword", "20_general_password.svg", tr("Change Password")),
               HomeLoginEntry_e::ChangePassword);
    Report(AddEntry("btnLogout", "20_general_leave.svg", tr("Log Out")), HomeLoginEntry_e::LogOut);
    m_pAbout = AddEntry("btnAbout", "20_general_about.svg", tr("About"));
    Report(m_pAbout, HomeLoginEntry_e::About);
    UpdatePatchState();

    setObjectName("CHomeLoginInfo");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CLoginInfoButton* CHomeLoginInfo::AddEntry(const char* pszName, const char* pszIcon, const QString& strText)
{
    auto* pEntry = Create<CLoginInfoButton>(m_pEntries, pszName, EntrySize);
    pEntry->SetIconPath(RMX::IconPath(pszIcon));
    SetTextAndTip(pEntry, strText);
    m_pEntries->layout()->addWidget(pEntry);
    return pEntry;
}

void CHomeLoginInfo::Report(CLoginInfoButton* pEntry, HomeLoginEntry_e eEntry)
{
    connect(pEntry, &QPushButton::clicked, this, [this, eEntry] {
        // An open pop-up would keep the mouse from the dialog that follows.
        hide();
        emit sgnHomeLoginWidgetClicked(eEntry);
    });
}

void CHomeLoginInfo::SetLoginInfo(const QString& strUser, const QString& strServer)
{
    SetTextAndTip(m_pServer, strServer);
    SetTextAndTip(m_pUser, strUser);
    m_pUser->ensurePolished();
    m_pUser->setText(RMX::QCommon::GetSuitableTextEx(m_pUser->fontMetrics(), m_pUser->TextRect().width(), strUser));
}

void CHomeLoginInfo::UpdatePatchState()
{
    m_pAbout->SetRedDotVisible(!IsClientPatchCurrent());
}

void CHomeLoginInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::UserPanel, true);
}

void CHomeLoginInfo::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::UserPanel, false);
}

} // namespace Corvane
