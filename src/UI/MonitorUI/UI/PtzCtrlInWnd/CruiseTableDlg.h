#pragma once

#include "MonitorUI/UI/PtzCtrlInWnd/PtzOperatorTypes.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzTableFrame.h"

namespace MonitorUI {

/// The tours of a camera, at most eight, with Start or Stop and Edit on the hovered row. Add and Edit open the tour
/// editor, whose result goes to the control.
class CCruiseTableDlg : public CPtzTableFrame
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 8;

    explicit CCruiseTableDlg(QWidget* pParent = nullptr);

    void SetCruiseList(const std::vector<DeviceFuncLogical::CruiseInfo_t>& vecTours,
                       const std::vector<DeviceFuncLogical::PrePointInfo_t>& vecPresets);
    void SetCruiseRunning(int iId, bool bRunning);
    /// Empty when no stored tour has the number.
    std::string GetCruiseName(int iId) const;

    /// The number of the first row that shows Stop; -1 when none does.
    int GetRunningCruiseNumber() const;
    bool GetCruiseById(int iId, DeviceFuncLogical::CruiseInfo_t& stuOut) const;
    int FindMinUnusedCruiseId() const;

signals:
    void sgnCruiseClicked(MonitorUI::CruiseOperatorType eOpetatorType, DeviceFuncLogical::CruiseInfo cruise);

protected:
    void SetUpButtons(CPtzInWndTableDelegate& delegate) override;

private slots:
    void OnCruiseChanged(const DeviceFuncLogical::CruiseInfo_t& info);

private:
    // The frame's slots
    void OnItemBtnClicked(const QVariant& id, int enumBtnType, bool bChecked) override;
    void OnAddBtnClicked() override;
    /// Runs the tour editor; an empty title keeps its own.
    void EditTour(const DeviceFuncLogical::CruiseInfo_t& stuTour, const QString& strTitle);

    std::vector<DeviceFuncLogical::CruiseInfo_t> m_vecTours;
    std::vector<DeviceFuncLogical::PrePointInfo_t> m_vecPresets;
};

} // namespace MonitorUI
