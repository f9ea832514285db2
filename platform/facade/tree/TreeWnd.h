#pragma once

#include "facade/tree/TreeNode.h"
#include "widgets/WyItemViews.h"

#include <QPersistentModelIndex>
#include <QPointer>

#include <set>

namespace Vicore {

class CGroupSortFilterProxyModel;

/// The device tree. Its rows can be dragged to player windows; a search is the filter model's SetFilterText.
class CTreeWnd : public WYGUI::WyBaseView
{
    Q_OBJECT

public:
    explicit CTreeWnd(QWidget* pParent = nullptr);

    /// Does not take ownership.
    void CreateTreeWnd(CGroupSortFilterProxyModel* pModel);
    void DestroyTreeWnd();

    std::vector<TreeChannel_t> GetSelectedChannels() const;

signals:
    /// A double click, or Enter, on a channel, or on a device: the channels it stands for, as a drag of it carries.
    void SignalChannelsActivated(const std::vector<Vicore::TreeChannel_t>& channels);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void rowsInserted(const QModelIndex& parent, int iFirst, int iLast) override;

private:
    /// False when the row opens nothing.
    bool Activate(const QModelIndex& index);
    void OnFilterChanged();
    void OpenSite(const QModelIndex& site);
    /// What the user opened and closed outside a search, so that the end of a search brings it back.
    void RememberOpened(const QModelIndex& index, bool bOpened);
    void ReopenRemembered();

    QPointer<CGroupSortFilterProxyModel> m_pModel;
    std::set<QPersistentModelIndex> m_opened; ///< rows of the model below the filter
};

} // namespace Vicore
