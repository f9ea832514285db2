#pragma once

#include "facade/tree/TreeNode.h"

#include <QSortFilterProxyModel>

#include <set>

namespace Vicore {

class CGroupManagerModel;

/// One tree's choice from the group model. At first it shows the channels that a player window can open, of all sites.
class CGroupSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    CGroupSortFilterProxyModel(CGroupManagerModel& source, QObject* pParent);

    /// Shows the devices of these types, and no channels.
    void SetDeviceTypes(std::set<int> setTypes);
    /// Shows this session's site alone.
    void SetSessionId(int iSessionId);
    /// Shows the devices and channels with the text in their name, whatever its case; an empty text shows all again.
    void SetFilterText(const QString& strText);
    bool IsSearching() const { return !m_strText.isEmpty(); }

    /// The channels shown at and below the rows, at most MaxDraggedChannels. A device with cameras stands for those.
    std::vector<TreeChannel_t> ChannelsOf(const QModelIndexList& indexes) const;

    QStringList mimeTypes() const override { return {TreeDragFormat}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

signals:
    void SignalFilterChanged();

protected:
    bool filterAcceptsRow(int iRow, const QModelIndex& parent) const override;

private:
    void Refilter();
    bool Matches(const TreeNode_t& node) const { return node.strName.contains(m_strText, Qt::CaseInsensitive); }
    void Collect(const QModelIndex& index, std::vector<TreeChannel_t>& vecChannels) const;

    CGroupManagerModel& m_source;
    std::set<GroupLogical::ChannelKind_e> m_setKinds;
    std::set<int> m_setDeviceTypes;
    int m_iSessionId = 0;
    QString m_strText;
};

} // namespace Vicore
