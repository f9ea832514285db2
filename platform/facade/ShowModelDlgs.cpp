#include "facade/ShowModelDlgs.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>

namespace Vicore {

namespace {

using VideoLogical::FisheyePane_t;
using Panes = std::vector<FisheyePane_t>;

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
        rect.adjust(1, 1, -1, -1);
        if (pane.eKind == FisheyePane_t::Kind_e::Panorama && pane.iHeight == FisheyePane_t::GridSize)
            rect.adjust(0, CellSize, 0, -CellSize);

        if (pane.eKind == FisheyePane_t::Kind_e::Circle)
            painter.drawEllipse(rect);
        else
            painter.drawRoundedRect(rect, 2, 2);
    }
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

QFishEyeShowModelDlg::QFishEyeShowModelDlg(Common::FISH_MOUNT_MODE eMount, Common::FISH_SHOWMODES_BASE eCurrent,
                                           bool bSingleModel, QWidget* pParent)
    : WyMenu(pParent)
{
    using Mode = Common::FISH_SHOWMODES_BASE;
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
        // A camera on a wall sees only one half of the room.
        if ((bSingleModel && panes.size() > 1)
            || (eMode == Mode::DoublePanorama && eMount == Common::FISH_MOUNT_MODE::Wall))
            continue;
        connect(AddLayout(*this, strText, panes, eMode == eCurrent), &QAction::triggered, this, [this, eMode = eMode] {
            emit sgnModelChanged(eMode, Common::FISH_VIEW_MODE::Default);
            emit sgnFishEyeDlgHide();
        });
    }
}

QSplitProcShowModelDlg::QSplitProcShowModelDlg(VideoLogical::SplitMode_e eCurrent, QWidget* pParent) : WyMenu(pParent)
{
    using Mode = VideoLogical::SplitMode_e;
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
        connect(AddLayout(*this, strText, panes, eMode == eCurrent), &QAction::triggered, this,
                [this, iMode = int(eMode)] {
                    emit sgnSplitModelChanged(iMode);
                    emit sgnSplitProDlgHide();
                });
    }
}

} // namespace Vicore
