#include "pages/events/AlarmListModel.h"

#include "widgets/WyStyleConfigMgr.h"

#include <algorithm>

namespace Pages {

using AlarmLogical::AlarmLevel_e;

void CAlarmListModel::Add(const MonitorUI::AlarmDetailInfo_t& stuAlarm)
{
    if (Lists(stuAlarm))
        return;
    beginInsertRows({}, 0, 0);
    m_alarms.push_front(stuAlarm);
    endInsertRows();
    if (rowCount() > Capacity)
        Remove(Capacity);
}

void CAlarmListModel::AddEarlier(const std::vector<MonitorUI::AlarmDetailInfo_t>& vecAlarms)
{
    for (const MonitorUI::AlarmDetailInfo_t& stuAlarm : vecAlarms) {
        if (Lists(stuAlarm))
            continue;
        // Below those of the same time, which came first.
        const auto place = std::find_if(m_alarms.begin(), m_alarms.end(),
                                        [&](const auto& listed) { return listed.nAlarmTime < stuAlarm.nAlarmTime; });
        const int iRow = int(place - m_alarms.begin());
        if (iRow >= Capacity)
            continue;
        beginInsertRows({}, iRow, iRow);
        m_alarms.insert(place, stuAlarm);
        endInsertRows();
        if (rowCount() > Capacity)
            Remove(Capacity);
    }
}

void CAlarmListModel::RemoveSession(int iSessionId)
{
    for (int iRow = rowCount() - 1; iRow >= 0; --iRow) {
        if (At(iRow).iSessionID == iSessionId)
            Remove(iRow);
    }
}

void CAlarmListModel::Remove(int iRow)
{
    beginRemoveRows({}, iRow, iRow);
    m_alarms.erase(m_alarms.begin() + iRow);
    endRemoveRows();
}

bool CAlarmListModel::Lists(const MonitorUI::AlarmDetailInfo_t& stuAlarm) const
{
    return std::any_of(m_alarms.begin(), m_alarms.end(), [&](const MonitorUI::AlarmDetailInfo_t& listed) {
        return listed.strAlarmCode == stuAlarm.strAlarmCode && listed.iSessionID == stuAlarm.iSessionID;
    });
}

int CAlarmListModel::RowOf(const QString& strAlarmCode) const
{
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        if (At(iRow).strAlarmCode == strAlarmCode)
            return iRow;
    }
    return -1;
}

int CAlarmListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_alarms.size());
}

int CAlarmListModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant CAlarmListModel::data(const QModelIndex& index, int iRole) const
{
    const MonitorUI::AlarmDetailInfo_t& stuAlarm = At(index.row());
    if (iRole == Qt::ForegroundRole && index.column() == LevelColumn && stuAlarm.eAlarmLevel == AlarmLevel_e::High)
        return WYGUI::SkinColor("error-fg-normal");
    if (iRole != Qt::DisplayRole)
        return {};

    const QMap<AlarmLevel_e, QString> levels = {
        {AlarmLevel_e::High, tr("High")}, {AlarmLevel_e::Medium, tr("Medium")}, {AlarmLevel_e::Low, tr("Low")}};
    return QStringList{stuAlarm.strAlarmTime, levels.value(stuAlarm.eAlarmLevel), stuAlarm.strAlarmTypeName,
                       stuAlarm.strSourceName}
        .value(index.column());
}

QVariant CAlarmListModel::headerData(int iSection, Qt::Orientation, int iRole) const
{
    if (iRole != Qt::DisplayRole)
        return {};
    return QStringList{tr("Event Time"), tr("Priority"), tr("Event Type"), tr("Event Source")}.value(iSection);
}

} // namespace Pages
