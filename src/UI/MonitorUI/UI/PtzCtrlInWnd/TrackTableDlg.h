#pragma once

#include "MonitorUI/UI/PtzCtrlInWnd/PtzOperatorTypes.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzTableFrame.h"

class QLabel;

namespace MonitorUI {

/// The patterns of a camera by number, each with Start Recording or Stop Recording and Start or Stop. Add makes a
/// numbered row at once; the pattern exists once it has been recorded.
class CTrackTableDlg : public CPtzTableFrame
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 8;
    static constexpr int AddLimit = 5;

    explicit CTrackTableDlg(QWidget* pParent = nullptr);

    void SetTrackList(const std::vector<DeviceFuncLogical::PreTrailsInfo_t>& vecPatterns,
                      const std::vector<DeviceFuncLogical::PrePointInfo_t>& vecPresets);
    /// For a pattern that the list lacks.
    void InsertTrack(int iId, const DeviceFuncLogical::PreTrailsInfo_t& stuPattern);
    void SetTrackRecording(int iId, bool bOn);
    void SetTrackRunning(int iId, bool bOn);

    bool GetTrackById(int iId, DeviceFuncLogical::PreTrailsInfo_t& stuOut) const;
    QLabel* GetInfoMark() const { return m_pInfoMark; }

signals:
    void sgnTrackClicked(MonitorUI::TrackOperatorType eOpetatorType, DeviceFuncLogical::PreTrailsInfo_t track);

protected:
    void SetUpButtons(CPtzInWndTableDelegate& delegate) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void OnItemBtnClicked(const QVariant& id, int enumBtnType, bool bChecked) override;
    void OnAddBtnClicked() override;
    void SetRowsChecked(int iRole, int iId, bool bOn);
    /// The first row whose pattern runs; -1 when none does.
    int RunningRowNumber() const;
    /// Whether recording may start although a pattern runs.
    bool ConfirmStopRunning();

    std::vector<DeviceFuncLogical::PreTrailsInfo_t> m_vecPatterns;
    std::vector<DeviceFuncLogical::PrePointInfo_t> m_vecPresets;
    QLabel* m_pInfoMark = nullptr;
    bool m_bStyled = false;
};

} // namespace MonitorUI
