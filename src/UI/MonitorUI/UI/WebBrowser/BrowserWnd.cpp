#include "MonitorUI/UI/WebBrowser/BrowserWnd.h"

#include "MonitorUI/UI/WebBrowser/WebTabWidget.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyTabBars.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr int TabRowHeight = 40;
constexpr QSize CloseButtonSize = {20, 20};

} // namespace

BrowserWnd::BrowserWnd(QWidget* pParent)
    : QWidget(pParent),
      m_pTabBar(new WYGUI::WyBrowserTabBar),
      m_pClose(new WYGUI::WyGhostButton),
      m_pStack(new QStackedWidget)
{
    setObjectName("BrowserWnd");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto* pTabRow = new QWidget;
    pTabRow->setObjectName("tabBarWidget");
    pTabRow->setFixedHeight(TabRowHeight);
    m_pTabBar->setCursor(Qt::OpenHandCursor);
    m_pTabBar->SetNewTabButtonVisible(true);
    m_pClose->setObjectName("btnClose");
    m_pClose->setFixedSize(CloseButtonSize);
    m_pClose->setToolTip(tr("Close"));
    m_pClose->SetBackgroundImage(RMX::IconPath("20_general_cross.svg"));
    m_pStack->setObjectName("webStackedWidget");

    auto* pRow = new QHBoxLayout(pTabRow);
    pRow->setSpacing(0);
    pRow->setContentsMargins(12, 8, 8, 0);
    pRow->addWidget(m_pTabBar, 1);
    pRow->addWidget(m_pClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout_2");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins({});
    pLayout->addWidget(pTabRow);
    pLayout->addWidget(m_pStack, 1);
    RMX::ApplyStyleSheet(this, "WindowModule");

    connect(m_pTabBar, &WYGUI::WyBrowserTabBar::SignalNewTab, this, &BrowserWnd::OnNewTabSlot);
    connect(m_pTabBar, &QTabBar::tabCloseRequested, this, &BrowserWnd::OnTabBarCloseRequested);
    connect(m_pTabBar, &QTabBar::currentChanged, this, &BrowserWnd::CurrentChangedSlot);
    connect(m_pClose, &QPushButton::clicked, this, &BrowserWnd::sgnCloseClicked);
}

int BrowserWnd::GetPageCount() const
{
    return m_pStack->count();
}

WebTabWidget* BrowserWnd::GetPage(int iIndex) const
{
    return qobject_cast<WebTabWidget*>(m_pStack->widget(iIndex));
}

void BrowserWnd::GetPageList(QStringList& urls, QStringList& titles) const
{
    for (int i = 0; i < GetPageCount(); ++i) {
        urls << GetPage(i)->GetUrlText();
        titles << GetPage(i)->GetTitle();
    }
}

WebTabWidget* BrowserWnd::AddPage()
{
    auto* pPage = new WebTabWidget;
    connect(pPage, &WebTabWidget::sgnJumpCall, this, &BrowserWnd::OnJumpSlot);
    connect(pPage, &WebTabWidget::sgnTitleChange, this, &BrowserWnd::OnTitleChange);
    connect(pPage, &WebTabWidget::sgnFavoriteClicked, this, &BrowserWnd::sgnFavoriteClicked);
    m_pStack->addWidget(pPage);
    return pPage;
}

void BrowserWnd::ShowPageLimit() const
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        tr("Only %1 pages can be opened at most. Please close other pages first.").arg(MaxPages));
}

void BrowserWnd::OnJumpSlot(const QString& strUrl)
{
    if (GetPageCount() >= MaxPages)
        return ShowPageLimit();
    if (strUrl.isEmpty() && GetPageCount() > 0)
        return;
    WebTabWidget* pPage = AddPage();
    const int iTab = m_pTabBar->addTab(QString());
    m_pStack->setCurrentWidget(pPage);
    m_pTabBar->setCurrentIndex(iTab);
    pPage->OpenUrl(strUrl);
}

void BrowserWnd::OnNewTabSlot(int index)
{
    if (index >= MaxPages) {
        m_pTabBar->removeTab(index);
        return ShowPageLimit();
    }
    WebTabWidget* pPage = AddPage();
    m_pStack->setCurrentWidget(pPage);
    m_pTabBar->setCurrentIndex(index);
    pPage->OpenUrl({});
}

void BrowserWnd::OnTabBarCloseRequested(int iIndex)
{
    QWidget* pPage = m_pStack->widget(iIndex);
    m_pTabBar->removeTab(iIndex);
    if (pPage) {
        m_pStack->removeWidget(pPage);
        pPage->deleteLater();
    }
    if (GetPageCount() == 0)
        emit sgnCloseClicked();
}

void BrowserWnd::CurrentChangedSlot(int index)
{
    if (index >= 0 && index < GetPageCount())
        m_pStack->setCurrentIndex(index);
}

void BrowserWnd::OnTitleChange(const QString& strTitle)
{
    const int iIndex = m_pStack->indexOf(qobject_cast<QWidget*>(sender()));
    if (iIndex >= 0)
        m_pTabBar->setTabText(iIndex, strTitle);
}

} // namespace WindowModule
