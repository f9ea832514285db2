#include "Corvane/Site/SiteItemWidget.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Site/SiteControl.h"
#include "base/Log.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"

#include <QMouseEvent>
#include <QMovie>

namespace Corvane {

using namespace FormParts;
using namespace UserLogical;

namespace {

/// By SiteState_e, for the style sheet.
constexpr const char* StatusNames[] = {"Load", "Online", "Offline"};

} // namespace

CSiteItemWidget::CSiteItemWidget(CSiteControl* pSiteControl, const UserSiteInfo_t& site, QWidget* parent)
    : QWidget(parent),
      m_pSiteControl(pSiteControl),
      m_pRoot(Create(this, "wgtRoot")),
      m_pIcon(Create<QLabel>(m_pRoot, "lbIcon", {20, 20})),
      m_pName(Create<WYGUI::WyElidedLabel>(m_pRoot, "lbSiteName"))
{
    Column(this, 0, {m_pRoot});
    m_pName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pOperations = CreateOperations(m_pRoot);
    Row(m_pRoot, 8, {m_pIcon, m_pName, m_pOperations}, {8, 0, 4, 0});
    setObjectName("CSiteItemWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
    setObjectName("CSiteItemWidget_" + QString::fromStdString(site.strSiteName));

    UpdateSite(site);
    RefreshLoginStatus();
}

QWidget* CSiteItemWidget::CreateOperations(QWidget* parent)
{
    QWidget* pBox = Create(parent, "wgtOP");
    const auto add = [&](const char* pszName, const char* pszIcon, const QString& strTip, auto onClick) {
        auto* pButton = Create<WYGUI::WyGhostButton>(pBox, pszName, {24, 24});
        pButton->SetBackgroundImage(RMX::IconPath(pszIcon));
        pButton->setToolTip(strTip);
        pButton->setFocusPolicy(Qt::NoFocus);
        connect(pButton, &QPushButton::clicked, this, onClick);
        return pButton;
    };
    m_pConnect = add("btnConnect", "16_input_refresh.svg", tr("Reconnect"), &CSiteItemWidget::OnConnectBtnClicked);
    return Row(pBox, 0,
               {m_pConnect, add("btnEdit", "16_input_edit.svg", tr("Edit"), &CSiteItemWidget::OnEditBtnClicked),
                add("btnDel", "16_input_delete.svg", tr("Remove"), &CSiteItemWidget::OnDelBtnClicked)});
}

void CSiteItemWidget::OnConnectBtnClicked()
{
    emit SignalConnectSiteClicked(GetId());
}

void CSiteItemWidget::OnEditBtnClicked()
{
    emit SignalEditSiteClicked(GetId(), m_site);
}

void CSiteItemWidget::OnDelBtnClicked()
{
    emit SignalDelSiteClicked(GetId());
}

void CSiteItemWidget::UpdateSite(const UserSiteInfo_t& site)
{
    m_site = site;
    m_iLoginId = m_pSiteControl->GetLoginId(site.iSiteId);
    KLOG_DEBUG("UpdateSite m_id = %d, m_iLoginID = %d", site.iSiteId, m_iLoginId);
    m_pName->setText(QString::fromStdString(site.strSiteName));
    m_pName->setToolTip(WYGUI::PlainToolTip(QString::fromStdString(site.strAddress + ' ' + site.strUserName)));
}

void CSiteItemWidget::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    WYGUI::SetStyleProperty(m_pRoot, "selected", bSelected);
    UpdateOperations();
}

void CSiteItemWidget::SetLoginStatus(SiteState_e eStatus)
{
    m_eStatus = eStatus;
    for (QLabel* pLabel : {m_pIcon, m_pName})
        WYGUI::SetStyleProperty(pLabel, "type", StatusNames[static_cast<int>(eStatus)]);
    UpdateOperations();

    const QScopedPointer<QMovie> previous(m_pIcon->movie());
    m_pIcon->clear();
    if (eStatus == SiteState_e::LoggingIn) {
        m_pIcon->setMovie(new QMovie(RMX::GetSkinPath("Corvane", "Load.png"), "apng", this));
        m_pIcon->movie()->start();
    }
}

void CSiteItemWidget::RefreshLoginStatus()
{
    SetLoginStatus(m_pSiteControl->GetSiteState(GetId()));
    if (m_eStatus == SiteState_e::Online)
        m_eReconnectState = ReconnectState_e::Online;
}

void CSiteItemWidget::UpdateOperations()
{
    m_pOperations->setVisible(m_bSelected && GetId() != LocalSiteInfo_t::SiteId && m_eStatus != SiteState_e::LoggingIn);
    m_pConnect->setVisible(m_eStatus != SiteState_e::Online);
}

int CSiteItemWidget::Relogin(bool bNotify)
{
    const int iLoginId = m_pSiteControl->LoginSite(GetId());
    KLOG_DEBUG("Relogin m_id = %d, m_iLoginID = %d", GetId(), iLoginId);
    if (iLoginId <= 0)
        return iLoginId;
    m_iLoginId = iLoginId;
    if (bNotify)
        m_pendingNotices.insert(iLoginId);
    SetLoginStatus(SiteState_e::LoggingIn);
    return iLoginId;
}

void CSiteItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalSelectClicked(GetId());
}

} // namespace Corvane
