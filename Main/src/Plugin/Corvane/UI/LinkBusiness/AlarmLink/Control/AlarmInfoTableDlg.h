#pragma once

#include "widgets/WyPopOver.h"

class QStandardItemModel;

namespace WYGUI {
class WyTableView;
}

namespace Corvane {

/// "Event List": the alarms that the pop-up holds, as a table beside its list button. The pop-up fills the model.
class CAlarmInfoTableDlg : public WYGUI::WyPopOver
{
    Q_OBJECT

public:
    explicit CAlarmInfoTableDlg(QWidget* parent = nullptr);
    ~CAlarmInfoTableDlg() override;

    /// With times that carry their time zone the time column is wider.
    void SetColumnWidth(bool bShowZoneTime);
    void SetModel(QStandardItemModel* pModel);
    /// Makes a row current without telling anybody.
    void SetCurrentRow(int iRow);
    int GetCurrentRow() const;
    /// Steps one row on or back where there is one, and reports the current row either way.
    void SelectAdjacentRow(bool bNext);
    WYGUI::WyTableView* GetTable() const { return m_pTable; }

signals:
    void SignalClicked(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyColumnWidths();
    void MakeCurrent(int iRow);
    bool IsPointerOnButton() const;

    WYGUI::WyTableView* m_pTable;
    QStandardItemModel* m_pModel = nullptr;
    bool m_bShowZoneTime = false;
    bool m_bColumnsSized = false;
};

} // namespace Corvane
