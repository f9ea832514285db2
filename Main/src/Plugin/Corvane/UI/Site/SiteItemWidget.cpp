#include "Corvane/Site/SiteItemWidget.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Site/SiteControl.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QMovie>

namespace Corvane {

using namespace FormParts;
using namespace UserLogical;

namespace {

/// By SiteState_e, for the style sheet.
constexpr const char* StatusNames[] = {"Load", "Online", "Offline"};
constexpr QSize RowSize(232, 32);
constexpr int RowMaxHeight = 33;
constexpr int RowSpacing = 4;
constexpr QSize IconSize(20, 20);
constexpr QSize ButtonSize(24, 24);
constexpr QMargins OperationMargins(12, 0, 12, 0);

} // namespace

CSiteItemWidget::CSiteItemWidget(QWidget* parent)
    : QWidget(parent),
      m_pRoot(Create(this, "wgtRoot")),
      m_pIcon(Create<QLabel>(m_pRoot, "lbIcon", IconSize)),
      m_pName(Create<WYGUI::WyElidedLabel>(m_pRoot, "lbSiteName"))
{
    resize(RowSize);
    setMaximumHeight(RowMaxHeight);
    Column(this, 0, {m_pRoot})->layout()->setObjectName("verticalLayout_8");
    m_pOperations = CreateOperations(m_pRoot);
    m_pOperations->hide();
    QWidget* pSpacer = new QWidget(m_pRoot);
    pSpacer->setMinimumSize(40, 20);
    pSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    Row(m_pRoot, RowSpacing, {m_pIcon, m_pName, pSpacer, m_pOperations})->layout()->setObjectName("horizontalLayout");
    setObjectName("CSiteItemWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

QWidget* CSiteItemWidget::CreateOperations(QWidget* parent)
{
    QWidget* pBox = Create(parent, "wgtOP");
    const auto add = [&](const char* pszName, const char* pszIcon, const char* pszTip, auto onClick) {
        auto* pButton = Create<WYGUI::WyGhostButton>(pBox, pszName, ButtonSize);
        pButton->SetBackgroundImage(RMX::GetSkinPath("Icon", "") + pszIcon);
        // The form's own texts.
        pButton->setToolTip(QCoreApplication::translate("CSiteItemWidget", pszTip));
        pButton->setFocusPolicy(Qt::NoFocus);
        connect(pButton, &QPushButton::clicked, this, onClick);
        return pButton;
    };
    m_pConnect = add("btnConnect", "16_input_refresh.svg", QT_TRANSLATE_NOOP("CSiteItemWidget", "Reconnect"),
                     &CSiteItemWidget::OnConnectBtnClicked);
    QWidget* pEdit = add("btnEdit", "16_input_edit.svg", QT_TRANSLATE_NOOP("CSiteItemWidget", "Edit"),
                         &CSiteItemWidget::OnEditBtnClicked);
    QWidget* pDelete = add("btnDel", "16_input_delete.svg", QT_TRANSLATE_NOOP("CSiteItemWidget", "Remove"),
                           &CSiteItemWidget::OnDelBtnClicked);
    Row(pBox, 0, {m_pConnect, pEdit, pDelete}, OperationMargins)->layout()->setObjectName("horizontalLayout_2");
    return pBox;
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
    if (m_pSiteControl)
        m_iLoginId = m_pSiteControl->GetLoginId(site.iSiteId);
    KLOG_DEBUG("UpdateSite m_id = %d, m_iLoginID = %d", site.iSiteId, m_iLoginId);
    m_site = site;
    m_pName->setText(QString::fromStdString(site.strSiteName));
    m_pName->setToolTip(WYGUI::PlainToolTip(
        QString("%1 %2").arg(QString::fromStdString(site.strAddress), QString::fromStdString(site.strUserName))));
}

void CSiteItemWidget::SetSite(const UserSiteInfo_t& site, bool bCurrentSite)
{
    UpdateSite(site);
    if (bCurrentSite)
        m_bOperable = false;
}

void CSiteItemWidget::SetSiteControl(CSiteControl* pSiteControl)
{
    if (!pSiteControl)
        return;
    m_pSiteControl = pSiteControl;
    RefreshLoginStatus();
}

void CSiteItemWidget::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    WYGUI::SetStyleProperty(m_pRoot, "selected", bSelected);
    UpdateOperations();
    UpdateStatusLook();
}

void CSiteItemWidget::SetLoginStatus(SiteState_e eStatus)
{
    m_eStatus = eStatus;
    UpdateStatusLook();
    if (eStatus != SiteState_e::LoggingIn) {
        delete m_pIcon->movie();
        m_pIcon->clear();
    } else if (!m_pIcon->movie()) {
        auto* pMovie = new QMovie(":/Corvane/Load.png", "apng", this);
        m_pIcon->setMovie(pMovie);
        pMovie->start();
    }
    UpdateOperations();
    m_pIcon->setToolTip({});
}

void CSiteItemWidget::UpdateStatusLook()
{
    for (QLabel* pLabel : {m_pIcon, m_pName})
        WYGUI::SetStyleProperty(pLabel, "type", StatusNames[static_cast<int>(m_eStatus)]);
}

void CSiteItemWidget::RefreshLoginStatus()
{
    if (!m_pSiteControl)
        return;
    SetLoginStatus(m_pSiteControl->GetSiteState(GetId()));
    if (m_eStatus == SiteState_e::Online)
        m_eReconnectState = ReconnectState_e::Online;
}

void CSiteItemWidget::UpdateOperations()
{
    m_pOperations->setVisible(m_bSelected && m_bOperable && m_eStatus != SiteState_e::LoggingIn);
    m_pConnect->setVisible(m_eStatus != SiteState_e::Online);
}

void CSiteItemWidget::SetRetry(bool bRetry)
{
    m_bRetry = bRetry;
    if (!bRetry)
        m_pConnect->setEnabled(true);
}

int CSiteItemWidget::Relogin(bool bNotify)
{
    if (!m_pSiteControl)
        return ResultCode::Failed;
    m_pConnect->setEnabled(false);
    SetLoginStatus(SiteState_e::LoggingIn);
    const int iLoginId = m_pSiteControl->LoginSite(GetId());
    KLOG_DEBUG("Relogin m_id = %d, m_iLoginID = %d", GetId(), iLoginId);
    // A login that did not start keeps the last login id; the list counts the row as failed.
    if (iLoginId <= 0)
        return iLoginId;
    m_iLoginId = iLoginId;
    if (bNotify)
        m_pendingNotices.insert(iLoginId);
    return iLoginId;
}

void CSiteItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalSelectClicked(GetId());
}

} // namespace Corvane
