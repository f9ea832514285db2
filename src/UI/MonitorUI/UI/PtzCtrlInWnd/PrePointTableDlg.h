#pragma once

#include "MonitorUI/UI/PtzCtrlInWnd/PtzOperatorTypes.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzTableFrame.h"

namespace MonitorUI {

/// The presets of a camera, with Go, Edit and Delete on the hovered row. The control does the work and then adds,
/// renames or removes rows.
class CPrePointTableDlg : public CPtzTableFrame
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 255;

    explicit CPrePointTableDlg(QWidget* pParent = nullptr);

    void SetPrePointList(const std::vector<DeviceFuncLogical::PrePointInfo_t>& vecPresets);
    /// A new preset, or a new name for one that is listed.
    void InsertPrePoint(int iId, const DeviceFuncLogical::PrePointInfo_t& stuPreset);
    void RemovePrePoint(int iId);

    const std::vector<DeviceFuncLogical::PrePointInfo_t>& GetPrePoints() const { return m_vecPresets; }
    bool GetPrePointById(int iId, DeviceFuncLogical::PrePointInfo_t& stuOut) const;
    int FindMinUnusedPrePointId() const;

signals:
    void sgnPrePointClicked(MonitorUI::PrePointOperatorType eOpetatorType, DeviceFuncLogical::PrePointInfo_t prePoint);

protected:
    void SetUpButtons(CPtzInWndTableDelegate& delegate) override;

private:
    void OnItemBtnClicked(const QVariant& id, int enumBtnType, bool bChecked) override;
    void OnAddBtnClicked() override;
    /// Asks for the preset's name, starting from the current one where given, and sends the request with it unless
    /// the user cancels; then shows the pop-up again. A new preset takes the first free number.
    void AskNameAndSend(PrePointOperatorType eType, const QString& strTitle, DeviceFuncLogical::PrePointInfo_t preset,
                        const std::optional<QString>& current);

    std::vector<DeviceFuncLogical::PrePointInfo_t> m_vecPresets;
};

} // namespace MonitorUI
