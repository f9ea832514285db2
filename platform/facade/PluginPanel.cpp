/*
 * Shows plugins as a wrapping grid of tiles, and works out which plugins the current user may see.
 * CBasePanel filters its widget descriptions by menu right and turns one into a PluginTab;
 * CPluginPanel makes a tile from such a tab. A click on a tile sends a JumpByMenuCode event with
 * the tab's id and right code.
 */
#include "facade/PluginPanel.h"

#include "api/user/User.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UIPluginMessage.h"
#include "widgets/Skin.h"

#include <QToolButton>

namespace Vicore {
namespace {

constexpr QSize TileSize(CPluginPanel::TabWidth, 116);
constexpr QSize TileIconSize(48, 48);
constexpr int TileGap = 12;

} // namespace

CPluginPanel::CPluginPanel(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("CPluginPanel");
    RMX::ApplyStyleSheet(this, "Vicore");
}

// Adds to the tiles already there; call RemoveAllTab first to replace them.
void CPluginPanel::AddPanelTab(const std::vector<PluginTab>& vecTabs)
{
    for (const PluginTab& tab : vecTabs) {
        auto* pTile = new QToolButton(this);
        pTile->setObjectName("tab" + tab.strId);
        pTile->setFixedSize(TileSize);
        pTile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        pTile->setIconSize(TileIconSize);
        pTile->setIcon(tab.icon);
        pTile->setText(tab.strName);
        pTile->setToolTip(tab.strName);
        // A child created after its parent became visible stays hidden until it is shown.
        pTile->show();
        // The tab is captured by copy, since the caller's vector may be gone by the time of a
        // click.
        connect(pTile, &QToolButton::clicked, this, [tab] {
            CUIPluginMessage::Instance().SendEvent({PluginEvent::JumpByMenuCode, tab.strId, tab.strRightCode});
        });
        m_vecTiles.push_back(pTile);
    }
    ReLayout();
}

void CPluginPanel::RemoveAllTab()
{
    // The member is emptied first, so that ReLayout no longer meets tiles due for deletion. They
    // are hidden at once because deleteLater waits for the event loop, which also lets a tile's
    // own click lead here.
    for (QWidget* pTile : std::exchange(m_vecTiles, {})) {
        pTile->hide();
        pTile->deleteLater();
    }
}

void CPluginPanel::resizeEvent(QResizeEvent*)
{
    ReLayout();
}

// Fills rows from left to right and then fits the height. A second row starts at 116 + 12 = 128
// and ends the panel at a height of 244. Without tiles the height of one row remains.
void CPluginPanel::ReLayout()
{
    QRect place({0, 0}, TileSize);
    for (size_t i = 0; i < m_vecTiles.size(); ++i) {
        if (i > 0)
            place.translate(TileSize.width() + TileGap, 0);
        // QRect::right() is the last pixel inside, so a tile that ends exactly at the edge still
        // fits. The first tile never wraps, even in a panel narrower than itself.
        if (i > 0 && place.right() >= width())
            place.moveTo(0, place.y() + TileSize.height() + TileGap);
        m_vecTiles[i]->setGeometry(place);
    }
    setFixedHeight(place.bottom() + 1);
}

// Without a logged-in user nothing is granted.
bool CBasePanel::IsGranted(const WidgetInfo& info) const
{
    const auto pUser = GetUser(m_pFacade);
    return pUser && pUser->HasMenuRight(info.description.strRightCode);
}

std::vector<WidgetInfo> CBasePanel::GetRightWidgetInfo() const
{
    std::vector<WidgetInfo> vecGranted;
    std::copy_if(m_vecWidgets.begin(), m_vecWidgets.end(), std::back_inserter(vecGranted),
                 [this](const WidgetInfo& info) { return IsGranted(info); });
    return vecGranted;
}

void CBasePanel::UpdateMenuRight() const
{
    QVector<std::string> forbidden;
    for (const WidgetInfo& info : m_vecWidgets) {
        if (!IsGranted(info))
            forbidden << info.strName;
    }
    // The event carries only the names of forbidden widgets, and none is sent when all are
    // granted. A receiver has to take the list out as QVector<std::string>, the type stored here.
    if (!forbidden.isEmpty())
        CUIPluginMessage::Instance().SendEvent({PluginEvent::ModuleRightChanged, {}, QVariant::fromValue(forbidden)});
}

PluginTab CBasePanel::CreatePluginTab(const WidgetInfo& info)
{
    // The widget's name becomes the tab's id, the title its visible text.
    return {QIcon(info.description.strPicture), QString::fromStdString(info.strName), info.description.strTitle,
            QString::fromStdString(info.description.strRightCode)};
}

} // namespace Vicore
