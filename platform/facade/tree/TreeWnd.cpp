/*
 * Shows the filtered device tree and turns a double click or the Enter key into a signal that
 * carries the row's channels. CreateTreeWnd attaches a proxy model and DestroyTreeWnd lets go of
 * it without deleting it; in between, each filter change sets anew which rows are unfolded. Rows
 * the user opens are noted as positions in the group model, not in the proxy.
 */
#include "facade/tree/TreeWnd.h"

#include "facade/tree/GroupManagerModel.h"
#include "facade/tree/GroupSortFilterProxyModel.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QKeyEvent>
#include <QPainter>

namespace Vicore {
namespace {

/// Up to so many rows below it, a site opens with its organisations open too.
constexpr int SmallSiteRows = 8;
constexpr int Indentation = 16;

} // namespace

CTreeWnd::CTreeWnd(QWidget* pParent) : WyBaseView(pParent)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIndentation(Indentation);
    // Qt then measures one row for all of them, which keeps large trees quick but requires rows of
    // equal height.
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    setDragDropMode(DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    // A double click opens what the row stands for; only a row that opens nothing folds or unfolds.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!Activate(index))
            setExpanded(index, !isExpanded(index));
    });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { RememberOpened(index, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { RememberOpened(index, false); });
}

void CTreeWnd::CreateTreeWnd(CGroupSortFilterProxyModel* pModel)
{
    // Drops the connection to the previous model, which would otherwise go on calling
    // OnFilterChanged.
    DestroyTreeWnd();
    m_pModel = pModel;
    m_opened.clear();
    setModel(pModel);
    connect(pModel, &CGroupSortFilterProxyModel::SignalFilterChanged, this, &CTreeWnd::OnFilterChanged);
    // The model may have been filtered before it was connected, so its present state is applied by
    // hand.
    OnFilterChanged();
}

void CTreeWnd::DestroyTreeWnd()
{
    if (m_pModel)
        disconnect(m_pModel, &CGroupSortFilterProxyModel::SignalFilterChanged, this, nullptr);
    m_pModel = nullptr;
    m_opened.clear();
    setModel(nullptr);
}

std::vector<TreeChannel_t> CTreeWnd::GetSelectedChannels() const
{
    return m_pModel ? m_pModel->ChannelsOf(selectedIndexes()) : std::vector<TreeChannel_t>();
}

void CTreeWnd::keyPressEvent(QKeyEvent* pEvent)
{
    // The key ends here even when the row opens nothing. With no current row, Activate reads a
    // default node, whose level is Organization, and returns false.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
        Activate(currentIndex());
    else
        WyBaseView::keyPressEvent(pEvent);
}

void CTreeWnd::paintEvent(QPaintEvent* pEvent)
{
    WyBaseView::paintEvent(pEvent);
    if (m_pModel && m_pModel->rowCount() == 0) {
        // The base class has finished its own painting by now, so a second painter may open on the
        // viewport.
        QPainter painter(viewport());
        painter.setPen(WYGUI::SkinColor("neutral-fg-3-normal"));
        painter.drawText(viewport()->rect(), Qt::AlignCenter, tr("No data"));
    }
}

void CTreeWnd::rowsInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    WyBaseView::rowsInserted(parent, iFirst, iLast);
    // Later, because opening a site makes the model insert rows.
    for (int iRow = iFirst; !parent.isValid() && iRow <= iLast; ++iRow) {
        // Rows can move or vanish before the queued call runs. A persistent index follows them,
        // and once invalid it has no model, so OpenSite returns at its first test.
        const QPersistentModelIndex site = model()->index(iRow, 0);
        QMetaObject::invokeMethod(
            this, [this, site] { OpenSite(site); }, Qt::QueuedConnection);
    }
}

// Returns whether channels were sent out. Organisations are refused before any channels are
// gathered, so a double click on one folds it instead of opening everything below it.
bool CTreeWnd::Activate(const QModelIndex& index)
{
    if (!m_pModel || index.data(TreeRole::Node).value<TreeNode_t>().eLevel == TreeLevel_e::Organization)
        return false;
    const std::vector<TreeChannel_t> vecChannels = m_pModel->ChannelsOf({index});
    if (vecChannels.empty())
        return false;
    emit SignalChannelsActivated(vecChannels);
    return true;
}

void CTreeWnd::OnFilterChanged()
{
    if (m_pModel->IsSearching())
        return expandAll();
    // Folding everything first takes back what a search unfolded, before the sites are opened from
    // the newly filtered rows.
    collapseAll();
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
        OpenSite(m_pModel->index(iRow, 0));
    ReopenRemembered();
}

void CTreeWnd::RememberOpened(const QModelIndex& index, bool bOpened)
{
    // Rows unfolded during a search are the search's doing and not the user's choice, so they are
    // not noted.
    if (!m_pModel || m_pModel->IsSearching() || index.model() != m_pModel)
        return;
    // A proxy index is lost when the filter hides its row; the source index lasts as long as the
    // row itself.
    const QPersistentModelIndex row(m_pModel->mapToSource(index));
    if (bOpened)
        m_opened.insert(row);
    else
        m_opened.erase(row);
}

/// The rows open before the search open again, and the row chosen in the search stays in sight.
void CTreeWnd::ReopenRemembered()
{
    for (auto row = m_opened.begin(); row != m_opened.end();) {
        // A row removed from the group model is forgotten, while one that is only hidden by the
        // filter maps to an invalid index and stays noted.
        const QModelIndex shown = row->isValid() ? m_pModel->mapFromSource(*row) : QModelIndex();
        if (!row->isValid())
            row = m_opened.erase(row);
        else
            ++row;
        if (shown.isValid())
            expand(shown);
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
        expand(above);
    scrollTo(current);
}

void CTreeWnd::OpenSite(const QModelIndex& site)
{
    if (!m_pModel || site.model() != m_pModel)
        return;
    // Reading comes first, so that the count below includes the site's rows.
    m_pModel->fetchMore(site);
    expand(site);
    const int iRows = m_pModel->rowCount(site);
    // A site with 8 rows gets all 8 expanded; one with 9 opens alone.
    for (int iRow = 0; iRows <= SmallSiteRows && iRow < iRows; ++iRow)
        expand(m_pModel->index(iRow, 0, site));
}

} // namespace Vicore
