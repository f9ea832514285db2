/*
 * Runs the home page: a grid of module cards, a configuration page beside it, and a side column
 * with the overview. Cards are added hidden, and UpdateCardRights() decides which ones show, lays
 * out the page and then reports the forbidden pages to the shell. Showing, resizing and switching
 * pages all lead to the same two layout methods, which share the width of the centre's scroll
 * area. The interface set manager should be set before cards are added, since the rights of
 * sub-pages are read through it.
 */
#include "Corvane/MainWindow/Home/HomePage.h"

#include "Corvane/MainWindow/Home/CenterCard.h"
#include "Corvane/MainWindow/Home/ConfigCenterCard.h"
#include "Corvane/MainWindow/Home/VideoOverview.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "api/MenuRight.h"
#include "api/localdb/LocalDBManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UIPluginMessage.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtDebug>

#include <algorithm>

namespace Corvane {

using namespace std::chrono_literals;

namespace {

constexpr int CardsPerRow = 4;
constexpr int CardGap = 12;
// Two full rows of four; the ninth card brings the shadows.
constexpr int MaxCardsWithoutShadow = 8;
constexpr int ShadowHeight = 80;
constexpr auto ScrollBarLinger = 2s;
/// Room kept beside the configuration page for the centre's vertical scroll bar.
constexpr int MaxScrollBarRoom = 15;
constexpr int ScrollBarGap = 5;

// A card open to any user still needs a user with at least one right, so an empty list forbids
// every card.
bool IsAllowed(const CCenterCard& card, const std::vector<std::string>& vecRights)
{
    if (card.GetRightCode() == MenuRight::AnyUser)
        return !vecRights.empty();
    return std::find(vecRights.begin(), vecRights.end(), card.GetRightCode()) != vecRights.end();
}

// An allowed card reports only its refused sub-pages. A forbidden one reports all of its
// sub-pages, or its own id when it has none, so its result is never empty.
QVector<std::string> ForbiddenPagesOf(const CCenterCard& card)
{
    const QVector<std::string> pages = card.GetForbiddenPages(card.IsAllowed());
    return pages.isEmpty() && !card.IsAllowed() ? QVector<std::string>{card.GetWidgetId()} : pages;
}

} // namespace

// The limits are inclusive: a page 1280 wide gets cards of 200 by 250, one of 1281 gets 228 by
// 285, and anything above 1680 gets the largest size.
QSize CardSizeFor(int iPageWidth)
{
    constexpr std::pair<int, QSize> sizes[] = {{1280, {200, 250}}, {1440, {228, 285}}, {1680, {268, 335}}};
    for (const auto& [iMaxWidth, size] : sizes) {
        if (iPageWidth <= iMaxWidth)
            return size;
    }
    return {308, 385};
}

int ConfigMarginFor(int iCentreWidth)
{
    constexpr int MaxColumns = 7;
    constexpr int MinMargin = 25;
    constexpr int TabWidth = Vicore::CPluginPanel::TabWidth;

    // The columns are counted without gaps, so the normal gap may not fit. If a tab were 200 wide,
    // a centre of 1100 would hold five with a margin of (1100 - 1060 + 12) / 2 = 26. A centre of
    // 1000 would give -24, so the gap shrinks to 1 and the margin becomes -2. The result can thus
    // be negative, and callers must allow for that.
    const int iColumns = std::min(iCentreWidth / TabWidth, MaxColumns);
    const auto marginWith = [=](int iGap) { return (iCentreWidth - (TabWidth + iGap) * iColumns + iGap) / 2; };
    return marginWith(CardGap) < MinMargin ? marginWith(1) : marginWith(CardGap);
}

// With a negative margin the result exceeds the centre: 1000 with a margin of -2 gives 1004.
int ConfigWidthFor(int iCentreWidth)
{
    return iCentreWidth - 2 * ConfigMarginFor(iCentreWidth);
}

// A second manager is ignored until ClearInterfaceSetManager() has dropped the first.
void CHomePage::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    if (!pManager || m_pManager)
        return;
    m_pManager = pManager;
    m_pOverview->SetInterfaceSetManager(pManager);
}

void CHomePage::ClearInterfaceSetManager()
{
    m_pOverview->ClearInterfaceSetManager();
    m_pManager = nullptr;
}

// Cards

void CHomePage::AddModuleCard(const PluginInstance_t& plugin)
{
    // Describing a module creates it, which those without a card need as well in order to hear bus events.
    const auto description = DescribeModule(plugin.pPlugin, plugin.strWidgetName);
    if (!description || plugin.iType != PluginInstance_t::CardType)
        return;

    auto* pCard = new CCenterCard(m_pCardArea);
    // The card stays hidden until UpdateCardRights() finds the user entitled to it.
    pCard->hide();
    pCard->SetCardInfo(*description);
    m_cards.push_back(pCard);

    // Without the menu store the card is kept but knows no sub-page rights, so a click falls back
    // to its own page.
    LocalDBLogical::ILocalDBManager* pDatabase = m_pManager ? m_pManager->GetLocalDBManager() : nullptr;
    const LocalDBLogical::IMenuStore* pMenus = pDatabase ? pDatabase->GetMenuStore() : nullptr;
    if (!pMenus)
        return;
    // The ids are derived from the description, so SetCardInfo() must have run before.
    for (const std::string& strPageId : pCard->GetSubPageIds())
        pCard->SetSubPageRights(strPageId, pMenus->GetRightCodes(strPageId));
}

void CHomePage::CreateConfigCard(CClientPluginManager* pPluginManager)
{
    if (m_pConfigCard)
        return;
    m_pConfigCard = new CConfigCenterCard(m_pManager, m_pConfigArea);
    m_pConfigCard->SetClientPluginManager(pPluginManager);
    // The two buttons are of use only once there is a second page to switch to.
    m_pConfigButton->show();
    m_pApplicationsButton->show();
    m_pConfigArea->layout()->setContentsMargins({});
    m_pConfigArea->layout()->addWidget(m_pConfigCard);
}

void CHomePage::ReleaseConfigPlugins()
{
    if (m_pConfigCard)
        m_pConfigCard->ReleaseToolPlugins();
}

void CHomePage::UpdateCardRights(const std::vector<std::string>& vecRights)
{
    if (m_pConfigCard)
        m_pConfigCard->UpdateConfigRights();
    // The pages are copied out here, so the sending below does not depend on cards that may change
    // while an event is handled.
    std::map<std::string, QVector<std::string>> forbidden;
    for (CCenterCard* pCard : m_cards) {
        // The permission and the sub-page rights must both be up to date before ForbiddenPagesOf()
        // reads them.
        pCard->SetAllowed(IsAllowed(*pCard, vecRights));
        pCard->setVisible(pCard->IsAllowed());
        pCard->UpdateSubPageRights(vecRights);
        if (const QVector<std::string> pages = ForbiddenPagesOf(*pCard); !pages.isEmpty())
            forbidden[pCard->GetWidgetId()] = pages;
    }
    ShowManagementEntries(vecRights);
    LayOutCheckedPage();

    // Last, because the shell answers each of these with a countdown that runs its own event loop.
    for (const auto& [strWidgetId, pages] : forbidden)
        Vicore::CUIPluginMessage::Instance().SendEvent(
            {Vicore::PluginEvent::ModuleRightChanged, QString::fromStdString(strWidgetId), QVariant::fromValue(pages)});
}

// Layout

void CHomePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayOutCentre();
}

void CHomePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutCentre();
}

bool CHomePage::eventFilter(QObject* watched, QEvent* event)
{
    // The bar appearing or vanishing changes the room for the contents without resizing this page.
    // The event is only observed and still goes on to the base class.
    if (watched == m_pSideColumn->verticalScrollBar()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        FitSideColumn();
    return QWidget::eventFilter(watched, event);
}

/// The right column is exactly as wide as its contents with their margins. When its scroll bar shows, the right
/// margins of the overview and of the management list give up what the bar takes, rather than the contents running
/// on under the bar.
void CHomePage::FitSideColumn()
{
    constexpr int RightMargin = 24;
    constexpr int LeastRightMargin = 8;
    QLayout* layouts[] = {m_pOverview->parentWidget()->layout(), findChild<QWidget*>("wgtWizard")->layout()};
    const auto setRightMargin = [&layouts](int iMargin) {
        for (QLayout* pLayout : layouts) {
            QMargins margins = pLayout->contentsMargins();
            margins.setRight(iMargin);
            pLayout->setContentsMargins(margins);
        }
    };
    // The full margin is restored first, so that the size measured below does not include an
    // earlier reduction.
    setRightMargin(RightMargin);
    const QScrollBar* pBar = m_pSideColumn->verticalScrollBar();
    if (!pBar->isVisible())
        return;
    const int iRoom = m_pSideColumn->width() - 2 * m_pSideColumn->frameWidth() - pBar->width();
    // With a room of 330 and contents that need 340, the margin drops from 24 to 14. If they
    // needed 350 it would be 4, which is raised to the least margin of 8.
    const int iOver = m_pSideColumn->widget()->minimumSizeHint().width() - iRoom;
    setRightMargin(std::max(RightMargin - std::max(iOver, 0), LeastRightMargin));
}

void CHomePage::OnBtnSwitchPage()
{
    // Only the configuration button leads to the configuration page; a call from any other sender
    // shows the cards.
    ShowPage(sender() == m_pConfigButton);
}

void CHomePage::ShowPage(bool bConfigPage)
{
    // The buttons hold the state that LayOutCheckedPage() reads, so they are set before it is
    // called.
    m_pApplicationsButton->setChecked(!bConfigPage);
    m_pConfigButton->setChecked(bConfigPage);
    // The hidden page's contents must not decide how far the centre scrolls.
    m_pCardArea->setHidden(bConfigPage);
    m_pConfigArea->setVisible(bConfigPage);
    m_pPages->setCurrentWidget((bConfigPage ? m_pConfigArea : m_pCardArea)->parentWidget());
    LayOutCheckedPage();
}

void CHomePage::OnScrollValueChanged()
{
    m_pCentre->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each scroll step restarts the timer, so the bar vanishes two seconds after the last one.
    m_scrollBarTimer.start(ScrollBarLinger);
}

void CHomePage::OnTimeout()
{
    m_pCentre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBarTimer.stop();
}

/// The width of the centre's scroll area, from the fixed widths beside it.
int CHomePage::CentreWidth() const
{
    return m_pRoot->width() - m_pSideColumn->width() - m_pLine->width() - m_pPageButtons->width();
}

// The cards come last because they may widen the scrolled widget beyond the centre, while the
// configuration page sets it back to the centre's width.
void CHomePage::LayOutCentre()
{
    LayOutConfigPage();
    LayOutCards();
}

void CHomePage::LayOutCheckedPage()
{
    if (m_pApplicationsButton->isChecked())
        LayOutCards();
    else if (m_pConfigButton->isChecked())
        LayOutConfigPage();
}

void CHomePage::LayOutConfigPage()
{
    const QScrollBar* pBar = m_pCentre->verticalScrollBar();
    // A bar 8 wide reserves 8 + 5 = 13, and one 12 wide reserves the maximum of 15 rather than 17.
    const int iBarRoom = std::min(pBar ? pBar->width() + ScrollBarGap : 0, MaxScrollBarRoom);
    m_pCentre->widget()->setFixedWidth(m_pCentre->width() - iBarRoom);

    const int iCentreWidth = CentreWidth();
    const int iMargin = ConfigMarginFor(iCentreWidth);
    QLayout* pLayout = m_pConfigArea->parentWidget()->layout();
    // The first and last items are the spacers on either side of the configuration area; an item
    // of another kind is left alone.
    for (const int iSpacer : {0, pLayout->count() - 1}) {
        if (QSpacerItem* pSpacer = pLayout->itemAt(iSpacer)->spacerItem())
            pSpacer->changeSize(std::max(iMargin, 0), 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    }
    // A spacer's changed size takes effect only after its layout has been invalidated.
    pLayout->invalidate();
    m_pConfigArea->setFixedWidth(std::max(iCentreWidth - 2 * iMargin, 0));
}

void CHomePage::LayOutCards()
{
    if (m_cards.empty())
        return;
    const QSize size = CardSizeFor(m_pRoot->width());
    const QSize step = size + QSize(CardGap, CardGap);
    int iCount = 0;
    for (CCenterCard* pCard : m_cards) {
        // Forbidden cards are not counted, so the others close up without holes.
        if (!pCard->IsAllowed())
            continue;
        // With cards of 200 by 250 the step is 212 by 262, so the sixth allowed card, index 5,
        // goes to column 1 and row 1 at (212, 262).
        pCard->setGeometry({QPoint(iCount % CardsPerRow * step.width(), iCount / CardsPerRow * step.height()), size});
        ++iCount;
    }
    // The area is always four cards wide, so that a short row stands where a full one starts.
    const int iRows = (iCount + CardsPerRow - 1) / CardsPerRow;
    // The last gap is taken off: four columns make 4 * 212 - 12 = 836, and two rows make 512. With
    // no allowed card the height would be -12, hence the lower limit of 0.
    m_pCardArea->setFixedSize(CardsPerRow * step.width() - CardGap, std::max(iRows * step.height() - CardGap, 0));
    QWidget* pCardsPage = m_pCardArea->parentWidget();
    pCardsPage->layout()->setContentsMargins(0, 100, 0, 100);

    // A centre narrower than the cards scrolls sideways over them.
    if (m_pCentre->width() < m_pCardArea->width()) {
        // The sizes are adjusted from the inside out, since the scrolled widget takes its width
        // from the cards' page.
        pCardsPage->adjustSize();
        m_pPages->adjustSize();
        m_pCentre->widget()->setFixedWidth(pCardsPage->width());
        m_pCentre->updateGeometry();
    }

    const bool bShadows = iCount > MaxCardsWithoutShadow;
    m_pTopShadow->setGeometry(m_pPageButtons->width(), 0, m_pCentre->width(), ShadowHeight);
    // The bottom shadow ends flush with the root's lower edge: at a height of 800 it starts at
    // 720.
    m_pBottomShadow->setGeometry(m_pTopShadow->geometry().translated(0, m_pRoot->height() - ShadowHeight));
    m_pTopShadow->setVisible(bShadows);
    m_pBottomShadow->setVisible(bShadows);

    // A centre too narrow for the cards starts in their middle, where the bottom shadow would only cover them.
    QScrollBar* pSideways = m_pCentre->horizontalScrollBar();
    if (pSideways->maximum() >= 1) {
        pSideways->setValue((pSideways->maximum() + pSideways->minimum()) / 2);
        m_pBottomShadow->hide();
    }
}

} // namespace Corvane
