#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"

#include <QAbstractTableModel>

#include <deque>

namespace Pages {

/// The latest alarms, the newest first.
class CAlarmListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column_e { TimeColumn, LevelColumn, TypeColumn, SourceColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void Add(const MonitorUI::AlarmDetailInfo_t& stuAlarm);
    void RemoveSession(int iSessionId);
    const MonitorUI::AlarmDetailInfo_t& At(int iRow) const { return m_alarms[iRow]; }
    /// -1 when the alarm is not listed.
    int RowOf(const QString& strAlarmCode) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int iRole) const override;
    QVariant headerData(int iSection, Qt::Orientation eOrientation, int iRole) const override;

private:
    void Remove(int iRow);

    std::deque<MonitorUI::AlarmDetailInfo_t> m_alarms;
};

} // namespace Pages
