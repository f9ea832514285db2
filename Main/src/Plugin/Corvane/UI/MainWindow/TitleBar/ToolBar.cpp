#include "Corvane/MainWindow/TitleBar/ToolBar.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/SignalContainer.h"
#include "Corvane/MainWindow/TitleBar/HomeLoginInfo.h"
#include "Corvane/MainWindow/TitleBar/NavBar.h"
#include "Corvane/Site/SiteControl.h"
#include "Corvane/Site/SiteListWidget.h"
#include "Corvane/Startup/StartParam.h"
#include "WindowModule/Menu/BaseWndMenu.h"
#include "facade/AlarmNotifyWidget.h"
#include "facade/DownloadTaskManager.h"
#include "facade/GlobalInfo.h"
#include "facade/TimeConvert.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QStyle>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

namespace {

constexpr int BarHeight = 48;
constexpr int MaxBarHeight = 50;
constexpr QSize InitialSize(1008, BarHeight);
constexpr QSize StatusButtonSize(24, 24);
constexpr QSize WindowButtonSize(36, BarHeight);
constexpr auto ClockInterval = 1s;
constexpr int HintJump = 12;
constexpr int HintStepMs = 250;

template <class Button = QToolButton>
Button* CreateButton(QWidget* parent, const char* pszName, QSize size, const QString& strTip)
{
    auto* pButton = Create<Button>(parent, pszName, size);
    pButton->setToolTip(strTip);
    pButton->setFocusPolicy(Qt::TabFocus);
    return pButton;
}

void MarkNews(QWidget* pButton, bool bNew)
{
    WYGUI::SetStyleProperty(pButton, "buttonStatus", bNew ? "NewMessage" : "noNewMessage");
}

QPropertyAnimation* HintStep(QWidget* pButton, const QPoint& to, const QPointF& firstControl,
                             const QPointF& secondControl)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(firstControl, secondControl, {1, 1});
    auto* pStep = new QPropertyAnimation(pButton, "pos");
    pStep->setDuration(HintStepMs);
    pStep->setEasingCurve(curve);
    pStep->setEndValue(to);
    return pStep;
}

/// Whether a window that was dragged to `frame` should take its normal size on the screen with this `available` area.
bool NeedsNormalSize(const QRect& frame, const QRect& available, const QSize& normal, bool bCrossedScreens)
{
    const bool bCouldGrow = normal.width() > frame.width() && available.width() > normal.width();
    if (available.contains(frame))
        return bCrossedScreens || bCouldGrow;
    return frame.width() > available.width() || frame.height() > available.height();
}

} // namespace

QString FormatTimeZone(const QString& strOffsetName, int iOffsetSeconds, const QByteArray& zoneId)
{
    if (strOffsetName != "UTC" && strOffsetName != "UTC+00:00")
        return strOffsetName;
    if (iOffsetSeconds != 0)
        return (iOffsetSeconds > 0 ? "UTC+" : "UTC-") + QTime(0, 0).addSecs(qAbs(iOffsetSeconds)).toString("hh:mm");
    if (zoneId.toLower() == "africa/casablanca")
        return "UTC+01:00";
    return zoneId.toLower() == "etc/utc" ? "UTC" : "UTC+00:00";
}

CToolBar::CToolBar(QWidget* parent, bool bMainWindow) : QWidget(parent), m_bMainWindow(bMainWindow)
{
    resize(InitialSize);
    setMinimumHeight(BarHeight);
    setMaximumHeight(MaxBarHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QWidget* pGround = Create(this, "toolBarBg");
    Row(this, 0, {pGround});
    m_pNavBar = Create<CNavBar>(pGround, "m_pNavBar");
    QWidget* pAlarmSlot = Create(pGround, "wgtAlarmNotify", {57, 0});
    Row(pGround, 0,
        {Create<QLabel>(pGround, "m_labLogo", {124, BarHeight}), m_pNavBar, pAlarmSlot, CreateStatusGroup(pGround),
         CreateWindowButtons(pGround)});

    if (bMainWindow)
        SetUpMainWindow(pAlarmSlot);
    m_pTimeZone->setVisible(Vicore::CTimeConvert::GetInstance().GetShowZoneTime());
    UpdatePatchState();
    connect(&Vicore::CDownloadTaskManager::GetInstance(), &Vicore::CDownloadTaskManager::SgnDownLoadNumChange, this,
            &CToolBar::PlayDownloadHint);
    ConnectTabs();
    setObjectName("CToolBar");
    RMX::ApplyStyleSheet(this, "Corvane");
}

QWidget* CToolBar::CreateStatusGroup(QWidget* parent)
{
    using WYGUI::WyPopupButton;
    QWidget* pGroup = Create(parent, "wgtStatus");
    m_bMixTalk = CreateButton(pGroup, "m_bMixTalk", StatusButtonSize, {});
    m_btnNotification = CreateButton(pGroup, "m_btnNotification", StatusButtonSize, tr("Notification Center"));
    m_btnDownloadProgress = CreateButton(pGroup, "m_btnDownloadProgress", StatusButtonSize, tr("Download File"));
    m_btnSiteMgr = CreateButton<WyPopupButton>(pGroup, "m_btnSiteMgr", StatusButtonSize, tr("Multi-site"));
    m_btnUserInfo = CreateButton<WyPopupButton>(pGroup, "m_btnUserInfo", StatusButtonSize, tr("User Info"));
    m_pTime = Create<QLabel>(pGroup, "lbTime");
    m_pTimeZone = Create<QLabel>(pGroup, "lbTimeZone");
    Row(pGroup, 12,
        {m_bMixTalk, m_btnNotification, m_btnDownloadProgress, m_btnSiteMgr, m_btnUserInfo, m_pTime, m_pTimeZone},
        {16, 0, 16, 0});

    // A detached window shows only the clock's labels here, which stay empty.
    for (QWidget* pButton : std::initializer_list<QWidget*>{m_btnUserInfo, m_btnNotification, m_btnDownloadProgress})
        pButton->setVisible(m_bMainWindow);
    m_bMixTalk->hide();
    m_btnSiteMgr->hide();
    MarkNews(m_btnNotification, false);
    MarkNews(m_btnDownloadProgress, false);
    connect(m_bMixTalk, &QToolButton::clicked, this, &CToolBar::OnBtnMixTalk);
    connect(m_btnNotification, &QToolButton::clicked, this, &CToolBar::OnBtnNotificationCenterClicked);
    connect(m_btnDownloadProgress, &QToolButton::clicked, this, &CToolBar::OnBtnDownloadProgessClicked);
    return pGroup;
}

QWidget* CToolBar::CreateWindowButtons(QWidget* parent)
{
    QWidget* pGroup = Create(parent, "wgtWindowButtons");
    const auto add = [&](const char* pszName, const QString& strTip, void (CToolBar::*signal)(), bool bVisible) {
        QToolButton* pButton = CreateButton(pGroup, pszName, WindowButtonSize, strTip);
        pButton->setVisible(bVisible);
        connect(pButton, &QToolButton::clicked, this, signal);
        return pButton;
    };
    return Row(pGroup, 0,
               {add("m_btnLock", tr("Lock Client"), &CToolBar::SignalBtnLockClicked, m_bMainWindow),
                add("m_btnBackHome", tr("Return"), &CToolBar::SignalBtnBackHomeClicked, !m_bMainWindow),
                add("m_btnMin", tr("Minimize"), &CToolBar::SignalBtnMinClicked, m_bMainWindow),
                m_btnMax = add("m_btnMax", tr("Maximize"), &CToolBar::SignalBtnMaxClicked, true),
                add("m_btnClose", tr("Close"), &CToolBar::SignalBtnCloseClicked, true)});
}

void CToolBar::SetUpMainWindow(QWidget* pAlarmSlot)
{
    m_pUserPopup = new CHomeLoginInfo(this);
    m_btnUserInfo->SetPopupWidget(m_pUserPopup);
    connect(m_pUserPopup, &CHomeLoginInfo::sgnHomeLoginWidgetClicked, this, &CToolBar::SignalHomeLoginClicked);

    Row(pAlarmSlot, 0, {&Vicore::CAlarmNotifyWidget::Instance()});

    m_pClock = new QTimer(this);
    connect(m_pClock, &QTimer::timeout, this, &CToolBar::OnTimeOut);
}

void CToolBar::ConnectTabs()
{
    connect(m_pNavBar, &CNavBar::SignalOpenWidgetEvent, this, &CToolBar::SignalOpenWidgetEvent);
    connect(m_pNavBar, &CNavBar::SignalTabNameChanged, this, &CToolBar::SignalTabNameChanged);
    connect(m_pNavBar, &CNavBar::SignalGetPreSelectedItemEvent, this, &CToolBar::SignalGetPreSelectedItemEvent);
    connect(m_pNavBar, &CNavBar::SignalCloseWidgetEvent, this, &CToolBar::SignalCloseWidgetEvent, Qt::QueuedConnection);
    connect(m_pNavBar, &CNavBar::SignalDragOutWidgetEvent, this, &CToolBar::SignalDragOutWidgetEvent,
            Qt::QueuedConnection);
}

// The tabs

void CToolBar::AddWidget(const QString& strWidgetId, const QString& strName, const QString& strTabName,
                         QWidget* pWidget, bool bConfig, const QString& strIconPath, bool bUseCustomName)
{
    m_pNavBar->AddButton(strWidgetId, strName, strTabName, pWidget, bConfig, strIconPath, bUseCustomName);
    m_pNavBar->SetCurrentButton(strWidgetId);
}

void CToolBar::RemoveWidget(const QString& strWidgetId)
{
    m_pNavBar->RemoveButton(strWidgetId);
}

void CToolBar::RemoveAllWidgets()
{
    m_pNavBar->RemoveAllButtons();
}

void CToolBar::SetCurrentWidgetId(const QString& strWidgetId)
{
    m_pNavBar->SetCurrentButton(strWidgetId);
}

void CToolBar::SetCurrentWidget(const QWidget* pWidget)
{
    m_pNavBar->SetCurrentWidget(pWidget);
}

QString CToolBar::GetCurrentWidgetId() const
{
    return m_pNavBar->GetCurrentWidgetId();
}

QWidget* CToolBar::GetWidgetById(const QString& strWidgetId) const
{
    return m_pNavBar->GetWidgetById(strWidgetId);
}

void CToolBar::GetWidgetInfo(const QWidget* pWidget, QString& strWidgetId, QString& strName) const
{
    m_pNavBar->GetWidgetInfo(pWidget, strWidgetId, strName);
}

CNavBar::AdjacentWidgets_t CToolBar::GetAdjacentWidgets(const QString& strWidgetId) const
{
    return m_pNavBar->GetAdjacentWidgets(strWidgetId);
}

QMap<QString, QPair<QString, QWidget*>> CToolBar::GetAllWidgets() const
{
    return m_pNavBar->GetAllWidgets();
}

bool CToolBar::HasWidgetName(const QString& strName) const
{
    return m_pNavBar->HasWidgetName(strName);
}

bool CToolBar::HasWidgetId(const QString& strWidgetId) const
{
    return m_pNavBar->HasWidgetId(strWidgetId);
}

void CToolBar::HideTabEditors()
{
    m_pNavBar->HideEditors();
}

// The sites

void CToolBar::RemoveSiteItem(int iSiteId)
{
    if (m_pSiteList)
        m_pSiteList->RemoveSiteItem(iSiteId);
}

void CToolBar::ClearSiteList()
{
    if (m_pSiteList)
        m_pSiteList->ClearSiteItems();
}

void CToolBar::DetachSiteControl()
{
    if (m_pSiteList)
        m_pSiteList->DetachSiteControl();
}

// States

void CToolBar::SetLoginInfo(const QString& strUser, const QString& strServer)
{
    if (m_pUserPopup)
        m_pUserPopup->SetLoginInfo(strUser, strServer);
}

void CToolBar::UpdatePatchState()
{
    const bool bCurrent = IsClientPatchCurrent();
    WYGUI::SetStyleProperty(m_btnUserInfo, "buttonStatus", bCurrent ? "noPatch" : "newPatch");
    m_btnUserInfo->SetBackgroundImage(RMX::GetSkinPath("Corvane/TitleBar", bCurrent ? "user.svg" : "user-new.svg"));
    if (m_pUserPopup)
        m_pUserPopup->UpdatePatchState();
}

void CToolBar::SetNotificationState(bool bNew)
{
    MarkNews(m_btnNotification, bNew);
}

void CToolBar::SetMaximizedState(bool bMaximized)
{
    m_btnMax->setObjectName(bMaximized ? "m_btnReduction" : "m_btnMax");
    m_btnMax->setToolTip(bMaximized ? tr("Restore") : tr("Maximize"));
    m_btnMax->style()->polish(m_btnMax);
    m_btnMax->update();
}

void CToolBar::UpdateMultiSiteRight(CSiteControl* pSiteControl)
{
    if (!pSiteControl || !m_bMainWindow || Vicore::CGlobalInfo::Instance().IsEXPServer())
        return;
    const bool bAllowed = pSiteControl->HasMultiSiteRight();
    if (bAllowed && !m_pSiteList)
        CreateSiteList();
    if (!m_pSiteList)
        return;

    m_btnSiteMgr->setVisible(bAllowed);
    if (bAllowed)
        m_pSiteList->SetSiteControl(pSiteControl);
    else
        m_pSiteList->DeleteAllSiteItems();
}

void CToolBar::CreateSiteList()
{
    using List = CSiteListWidget;
    qRegisterMetaType<UserLogical::UserSiteInfo_t>("UserLogical::UserSiteInfo_t");
    m_pSiteList = new List(this);
    m_btnSiteMgr->SetBackgroundImage(RMX::GetSkinPath("Corvane/TitleBar", "sites.svg"));
    m_btnSiteMgr->SetPopupWidget(m_pSiteList);
    connect(m_btnSiteMgr, &QPushButton::pressed, m_pSiteList, &List::LoadSiteItems);

    connect(m_pSiteList, &List::SignalAddSiteClicked, this, &CToolBar::SignalAddSiteClicked);
    connect(m_pSiteList, &List::SignalEditSiteClicked, this, &CToolBar::SignalEditSiteClicked);
    connect(m_pSiteList, &List::SignalConnectSiteClicked, this, &CToolBar::SignalConnectSiteClicked);
    connect(m_pSiteList, &List::SignalDelSiteItem, this, &CToolBar::SignalDelSiteItem);
    connect(this, &CToolBar::SignalVerifyClose, m_pSiteList, &List::OnVerifyClose);
    connect(this, &CToolBar::SignalSendVerifyCodeByMail, m_pSiteList, &List::OnSendVerifyCodeByMail);
    connect(this, &CToolBar::SignalLoginByVerify, m_pSiteList, &List::OnLoginByVerify);
}

// Status buttons and clock

void CToolBar::OnBtnNotificationCenterClicked()
{
    MarkNews(m_btnNotification, false);
    emit SignalBtnNotificationClicked();
}

void CToolBar::OnBtnDownloadProgessClicked()
{
    Vicore::CDownloadTaskManager::GetInstance().ShowProgressDlg();
    MarkNews(m_btnDownloadProgress, false);
}

void CToolBar::OnBtnMixTalk()
{
    if (!m_pTalkMenu) {
        using namespace WindowModule;
        auto* pMenu = new CBaseWndMenu(this);
        connect(pMenu->AddMenuItem(MenuId_IPSpeaker), &QAction::triggered, this, &CToolBar::OnIpspeakerClicked);
        connect(pMenu->AddMenuItem(MenuId_Voxlane), &QAction::triggered, this, &CToolBar::OnIntellilClicked);
        m_pTalkMenu = pMenu;
    }
    MarkNews(m_bMixTalk, false);
    m_pTalkMenu->SetActionVisible(WindowModule::MenuId_IPSpeaker, m_bShowIPSpeaker);
    m_pTalkMenu->SetActionVisible(WindowModule::MenuId_Voxlane, m_bShowIntellil);
    m_pTalkMenu->popup(QCursor::pos());
}

void CToolBar::OnIntellilClicked()
{
    emit SignalIntellilClicked();
}

void CToolBar::OnIpspeakerClicked()
{
    emit SignalIpspeakerClicked();
}

void CToolBar::PlayDownloadHint()
{
    MarkNews(m_btnDownloadProgress, true);
    // A second jump from the middle of the first would leave the button in the air.
    if (m_pDownloadHint)
        return;
    const QPoint rest = m_btnDownloadProgress->pos();
    auto* pHint = new QSequentialAnimationGroup(m_btnDownloadProgress);
    pHint->addAnimation(HintStep(m_btnDownloadProgress, rest - QPoint(0, HintJump), {0.32, 0.94}, {0.6, 1.0}));
    pHint->addAnimation(HintStep(m_btnDownloadProgress, rest, {0.4, 0.0}, {0.68, 0.06}));
    m_pDownloadHint = pHint;
    pHint->start(QAbstractAnimation::DeleteWhenStopped);
}

void CToolBar::OnTimeOut()
{
    if (!isVisible())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    if (Vicore::CTimeConvert::GetInstance().GetShowZoneTime()) {
        // The local zone's standard offset is what the system gives as its bias.
        const QTimeZone zone = now.timeZone();
        m_pTimeZone->setText(FormatTimeZone(zone.displayName(QTimeZone::StandardTime, QTimeZone::OffsetName),
                                            zone.standardTimeOffset(now), zone.id()));
    }
    m_pTime->setText(now.toString("hh:mm:ss"));
}

void CToolBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_pClock || m_pClock->isActive())
        return;
    OnTimeOut();
    m_pClock->start(ClockInterval);
}

void CToolBar::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_pClock)
        m_pClock->stop();
}

// Moving the window

void CToolBar::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (parentWidget())
        m_drag = WindowDrag_t{mapToParent(event->pos()), screen() ? screen()->name() : QString()};
}

void CToolBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag)
        return;
    window()->move(WYGUI::WyPoint::GetDesktopAvailableMovePoint(event->globalPos() - m_drag->pressPoint, window()));
    m_drag->bMoved = true;
    const auto* pContainer = qobject_cast<CSignalContainer*>(parentWidget());
    if (m_drag->bRestoreOnDrag && pContainer && pContainer->IsMaximized()) {
        m_drag->bRestoreOnDrag = false;
        emit SignalShowNormal();
    }
    const QString strScreen = screen() ? screen()->name() : QString();
    if (!m_drag->strPressScreen.isEmpty() && strScreen != m_drag->strPressScreen)
        m_drag->bScreenChanged = true;
}

void CToolBar::mouseReleaseEvent(QMouseEvent*)
{
    const std::optional<WindowDrag_t> drag = std::exchange(m_drag, std::nullopt);
    const auto* pContainer = qobject_cast<CSignalContainer*>(parentWidget());
    if (!drag || !pContainer || !screen())
        return;
    const bool bCrossedScreens = drag->bMoved && !drag->strPressScreen.isEmpty()
                                 && screen()->name() != drag->strPressScreen && drag->bScreenChanged;
    if (NeedsNormalSize(pContainer->frameGeometry(), screen()->availableGeometry(), pContainer->GetNormalSize(),
                        bCrossedScreens))
        emit SignalShowNormal();
}

void CToolBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag.reset();
    emit SignalBtnMaxClicked();
}

} // namespace Corvane
