/*
 * Chooses which rows of the group model one tree shows, and gathers the channels below chosen rows
 * for opening or dragging. Setters change one condition each and then refilter; those for types
 * and text first have the group model read the organisations concerned. Filtering tests source
 * rows, while gathering walks the proxy's own rows, so channels hidden by the filter are left out.
 */
#include "facade/tree/GroupSortFilterProxyModel.h"

#include "facade/GlobalInfo.h"
#include "facade/tree/GroupManagerModel.h"

#include <QMimeData>

#include <algorithm>

namespace Vicore {

using GroupLogical::ChannelKind_e;

// The source is kept by reference as well as set as the source model, so it must outlive this
// proxy.
CGroupSortFilterProxyModel::CGroupSortFilterProxyModel(CGroupManagerModel& source, QObject* pParent)
    : QSortFilterProxyModel(pParent), m_source(source), m_setKinds{ChannelKind_e::Video,  ChannelKind_e::Door,
                                                                   ChannelKind_e::Pos,    ChannelKind_e::Lift,
                                                                   ChannelKind_e::Radar,  ChannelKind_e::Scanner,
                                                                   ChannelKind_e::Speaker}
{
    // A row also shows for the sake of any row below it.
    setRecursiveFilteringEnabled(true);
    setSourceModel(&source);
}

void CGroupSortFilterProxyModel::SetDeviceTypes(std::set<int> setTypes)
{
    // This must come before the move, which leaves setTypes without a known content.
    m_source.LoadDevicesOfTypes(setTypes);
    m_setDeviceTypes = std::move(setTypes);
    Refilter();
}

void CGroupSortFilterProxyModel::SetSessionId(int iSessionId)
{
    // A resolved id of 0 or less lifts the limit, because filterAcceptsRow compares sessions only
    // for an id above 0.
    m_iSessionId = CGlobalInfo::Instance().ResolveSessionId(iSessionId);
    Refilter();
}

void CGroupSortFilterProxyModel::SetFilterText(const QString& strText)
{
    const QString strWanted = strText.trimmed();
    if (strWanted == m_strText)
        return;
    // Rows must arrive while the filter still is the one that the mapping was made with.
    if (!strWanted.isEmpty())
        m_source.LoadMatches(strWanted);
    m_strText = strWanted;
    Refilter();
}

void CGroupSortFilterProxyModel::Refilter()
{
    invalidateFilter();
    // Sent last, because CTreeWnd walks the newly filtered rows in its slot.
    emit SignalFilterChanged();
}

bool CGroupSortFilterProxyModel::filterAcceptsRow(int iRow, const QModelIndex& parent) const
{
    const TreeNode_t& node = m_source.NodeAt(m_source.index(iRow, 0, parent));
    if (m_iSessionId > 0 && node.iSessionId != m_iSessionId)
        return false;

    switch (node.eLevel) {
    case TreeLevel_e::Organization:
        // An empty organisation shows while browsing. In a search, or below the top level when
        // device types are set, it shows only for the sake of a row below it.
        return !IsSearching() && (m_setDeviceTypes.empty() || !parent.isValid());
    case TreeLevel_e::Device:
        // Without chosen types the count is 0, so a device shows only through an accepted channel.
        return m_setDeviceTypes.count(node.iDeviceType) != 0 && Matches(node);
    case TreeLevel_e::Channel:
        break;
    }
    const TreeNode_t& above = m_source.NodeAt(parent);
    // A match on the device's name brings its channels too: searching "gate" shows a channel "Cam
    // 1" below a device "Gate 2".
    return m_setDeviceTypes.empty() && m_setKinds.count(node.eChannelKind) != 0
           && (Matches(node) || (above.eLevel == TreeLevel_e::Device && Matches(above)));
}

std::vector<TreeChannel_t> CGroupSortFilterProxyModel::ChannelsOf(const QModelIndexList& indexes) const
{
    std::vector<TreeChannel_t> vecChannels;
    for (const QModelIndex& index : indexes)
        Collect(index, vecChannels);
    return vecChannels;
}

void CGroupSortFilterProxyModel::Collect(const QModelIndex& index, std::vector<TreeChannel_t>& vecChannels) const
{
    if (!index.isValid() || vecChannels.size() >= MaxDraggedChannels)
        return;
    const TreeNode_t& node = m_source.NodeAt(mapToSource(index));
    if (node.eLevel == TreeLevel_e::Channel) {
        const auto isSame = [&node](const TreeChannel_t& channel) {
            return channel.iSessionId == node.iSessionId && channel.strChannelId == node.strId;
        };
        // A channel chosen both by itself and through its device is taken once.
        if (std::none_of(vecChannels.begin(), vecChannels.end(), isSame))
            vecChannels.push_back({node.iSessionId, node.strId});
        return;
    }

    // An organisation that was not opened yet has no device rows to walk until they are read.
    m_source.fetchMore(mapToSource(index));
    // A device lists its cameras first.
    bool bHasCameras = false;
    for (int iRow = 0; iRow < rowCount(index); ++iRow) {
        const QModelIndex child = this->index(iRow, 0, index);
        const bool bCamera = m_source.NodeAt(mapToSource(child)).eChannelKind == ChannelKind_e::Video;
        // Two cameras followed by a door yield the two cameras; a device with doors alone yields
        // the doors. The level test matters because eChannelKind starts as Video, so it tells
        // nothing about rows that are not channels.
        if (node.eLevel == TreeLevel_e::Device && bHasCameras && !bCamera)
            break;
        bHasCameras |= bCamera;
        Collect(child, vecChannels);
    }
}

QMimeData* CGroupSortFilterProxyModel::mimeData(const QModelIndexList& indexes) const
{
    const std::vector<TreeChannel_t> vecChannels = ChannelsOf(indexes);
    if (vecChannels.empty())
        return nullptr;
    // The caller takes ownership; a null result above keeps the view from starting a drag.
    auto* pData = new QMimeData;
    pData->setData(TreeDragFormat, EncodeTreeDrag(vecChannels));
    return pData;
}

} // namespace Vicore
