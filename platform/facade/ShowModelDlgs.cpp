/*
 * Fills two menus with picture layouts and draws an icon for each from its list of panes. Both
 * menus work alike: a setter stores the state and calls Rebuild, which empties the menu and adds
 * its entries anew. A click does not change the mark; it only emits the choice and then the signal
 * to hide. The owner reports the new state back through SetItemCheckState.
 */
#include "facade/ShowModelDlgs.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>

namespace Vicore {

namespace {

using VideoLogical::FisheyePane_t;
using Panes = std::vector<FisheyePane_t>;

// Draws the panes to scale, 6 pixels to a grid cell. A pane at column 4, row 2 that is 2 by 2
// cells covers 12 by 12 pixels from (24, 12).
QIcon Sketch(const Panes& panes, bool bCurrent)
{
    constexpr int CellSize = 6;
    constexpr int Size = CellSize * FisheyePane_t::GridSize;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WYGUI::SkinColor(bCurrent ? "brand-fg-normal" : "neutral-fg-3-normal"));
    for (const FisheyePane_t& pane : panes) {
        QRect rect(pane.iLeft * CellSize, pane.iTop * CellSize, pane.iWidth * CellSize, pane.iHeight * CellSize);
        // One pixel off each side leaves a gap of two between neighbours, so the panes can be told
        // apart.
        rect.adjust(1, 1, -1, -1);
        // A panorama that fills the height loses one cell at the top and bottom, so that it looks
        // like a wide strip and not like a plain view.
        if (pane.eKind == FisheyePane_t::Kind_e::Panorama && pane.iHeight == FisheyePane_t::GridSize)
            rect.adjust(0, CellSize, 0, -CellSize);

        if (pane.eKind == FisheyePane_t::Kind_e::Circle)
            painter.drawEllipse(rect);
        else
            painter.drawRoundedRect(rect, 2, 2);
    }
    // The icon is built before the local painter would be destroyed, so the painter has to release
    // the pixmap here.
    painter.end();
    return pixmap;
}

QAction* AddLayout(WYGUI::WyMenu& menu, const QString& strText, const Panes& panes, bool bCurrent)
{
    WYGUI::WyAction* pAction = menu.AddAction(strText);
    pAction->setIcon(Sketch(panes, bCurrent));
    pAction->SetChecked(bCurrent);
    QFont font = menu.font();
    font.setBold(bCurrent);
    pAction->setFont(font);
    return pAction;
}

} // namespace

QFishEyeShowModelDlg::QFishEyeShowModelDlg(QWidget* pParent) : WyMenu(pParent) {}

void QFishEyeShowModelDlg::SetShowModel(int iMountMode)
{
    m_eMount = Common::FISH_MOUNT_MODE(iMountMode);
    Rebuild();
}

void QFishEyeShowModelDlg::SetShowSingleModel(bool bSingleModel)
{
    m_bSingleModel = bSingleModel;
    Rebuild();
}

// Unchecking counts only for the layout that is marked now. The calls may thus come in either
// order: after checking 3, unchecking 1 leaves 3 marked.
void QFishEyeShowModelDlg::SetItemCheckState(int iModel, int iViewMode, bool bChecked)
{
    if (bChecked) {
        m_iChecked = iModel;
        m_eViewMode = Common::FISH_VIEW_MODE(iViewMode);
    } else if (m_iChecked == iModel) {
        m_iChecked = -1;
    }
    Rebuild();
}

void QFishEyeShowModelDlg::Rebuild()
{
    clear();
    if (m_eMount == Common::FISH_MOUNT_MODE::None)
        return;

    using Mode = Common::FISH_SHOWMODES_BASE;
    // The order here is the order in the menu.
    const std::pair<Mode, QString> layouts[] = {
        {Mode::Original, tr("Original")},
        {Mode::Panorama, tr("Panorama")},
        {Mode::SingleView, tr("Single View")},
        {Mode::DoublePanorama, tr("Double Panorama")},
        {Mode::PanoramaPlusOne, tr("Panorama + 1")},
        {Mode::PanoramaPlusThree, tr("Panorama + 3")},
        {Mode::FourViews, tr("4 Views")},
        {Mode::OriginalPlusThree, tr("Original + 3")},
        {Mode::OriginalPlusEight, tr("Original + 8")},
    };

    for (const auto& [eMode, strText] : layouts) {
        const Panes panes = VideoLogical::FisheyePanes(eMode);
        // The pane list itself decides what counts as a single-pane layout, so a new entry needs
        // no extra flag. A double panorama is left out for a wall mount, which sees only half the
        // room.
        if ((m_bSingleModel && panes.size() > 1)
            || (eMode == Mode::DoublePanorama && m_eMount == Common::FISH_MOUNT_MODE::Wall))
            continue;
        const bool bCurrent = int(eMode) == m_iChecked;
        // The capture is written as eMode = eMode because C++17 lambdas cannot capture a
        // structured binding directly.
        connect(AddLayout(*this, strText, panes, bCurrent), &QAction::triggered, this, [this, eMode = eMode] {
            // Choosing the current layout again keeps its stored view mode; another layout starts
            // with the default one.
            emit sgnModelChanged(eMode, eMode == Mode(m_iChecked) ? m_eViewMode : Common::FISH_VIEW_MODE::Default);
            emit sgnFishEyeDlgHide();
        });
    }
}

QSplitProcShowModelDlg::QSplitProcShowModelDlg(QWidget* pParent) : WyMenu(pParent)
{
    // Unlike the fisheye menu, this one depends on no mount mode and can be filled at once.
    Rebuild();
}

void QSplitProcShowModelDlg::SetItemCheckState(int iModel, bool bChecked)
{
    if (bChecked)
        m_iChecked = iModel;
    else if (m_iChecked == iModel)
        m_iChecked = -1;
    Rebuild();
}

void QSplitProcShowModelDlg::Rebuild()
{
    clear();
    using Mode = VideoLogical::SplitMode_e;
    // The numbers after the kind are left, top, width and height in grid cells. In "1+3", {V, 4,
    // 2, 2, 2} is the middle one of the three small panes on the right.
    constexpr auto V = FisheyePane_t::Kind_e::View;
    // clang-format off
    const std::tuple<Mode, QString, Panes> layouts[] = {
        {Mode::Normal, tr("Normal"), {{V, 0, 0, 6, 6}}},
        {Mode::OnePlusOne, "1+1", {{V, 0, 0, 3, 6}, {V, 3, 0, 3, 6}}},
        {Mode::OnePlusThree, "1+3", {{V, 0, 0, 4, 6}, {V, 4, 0, 2, 2}, {V, 4, 2, 2, 2}, {V, 4, 4, 2, 2}}},
        {Mode::OnePlusThreeTop, "1+3T", {{V, 0, 0, 6, 4}, {V, 0, 4, 2, 2}, {V, 2, 4, 2, 2}, {V, 4, 4, 2, 2}}},
        {Mode::OnePlusFive, "1+5", {{V, 0, 0, 4, 4}, {V, 4, 0, 2, 2}, {V, 4, 2, 2, 2}, {V, 4, 4, 2, 2},
                                    {V, 2, 4, 2, 2}, {V, 0, 4, 2, 2}}},
    };
    // clang-format on

    for (const auto& [eMode, strText, panes] : layouts) {
        connect(AddLayout(*this, strText, panes, int(eMode) == m_iChecked), &QAction::triggered, this,
                [this, iMode = int(eMode)] {
                    emit sgnSplitModelChanged(iMode);
                    emit sgnSplitProDlgHide();
                });
    }
}

} // namespace Vicore
