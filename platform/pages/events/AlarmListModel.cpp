#include "pages/events/AlarmListModel.h"

#include "widgets/WyStyleConfigMgr.h"

namespace Pages {

using AlarmLogical::AlarmLevel_e;

namespace {

constexpr int MaxAlarms = 500;

} // namespace

void CAlarmListModel::Add(const MonitorUI::AlarmDetailInfo_t& stuAlarm)
{
    beginInsertRows({}, 0, 0);
    m_alarms.push_front(stuAlarm);
    endInsertRows();
    if (rowCount() > MaxAlarms)
        Remove(MaxAlarms);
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
