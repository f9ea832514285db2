#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"

#include <QAbstractTableModel>

#include <deque>
#include <vector>

namespace Pages {

/// The latest alarms, the newest first.
class CAlarmListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column_e { TimeColumn, LevelColumn, TypeColumn, SourceColumn, ColumnCount };
    /// The oldest alarm leaves the list beyond this many.
    static constexpr int Capacity = 500;

    using QAbstractTableModel::QAbstractTableModel;

    /// A new alarm, on top; one that is listed already stays where it is.
    void Add(const MonitorUI::AlarmDetailInfo_t& stuAlarm);
    /// Alarms raised earlier, each in its place by time; those listed already are left out.
    void AddEarlier(const std::vector<MonitorUI::AlarmDetailInfo_t>& vecAlarms);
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
    /// Codes are a site's own: two sites may give one code.
    bool Lists(const MonitorUI::AlarmDetailInfo_t& stuAlarm) const;

    std::deque<MonitorUI::AlarmDetailInfo_t> m_alarms;
};

} // namespace Pages
