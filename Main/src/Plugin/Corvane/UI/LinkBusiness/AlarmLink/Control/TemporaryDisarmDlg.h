#pragma once

#include "api/alarm/AlarmRecords.h"
#include "widgets/WyCustomDialog.h"

#include <QDateTime>

class QButtonGroup;

namespace WYGUI {
class WyDateTimeEdit;
class WyNumberLineEdit;
class WyRadioButton;
class WyTextEdit;
} // namespace WYGUI

namespace EventCenterUI {

/// What is wrong with a chosen end time; empty when it may be used. The end may lie up to seven days ahead.
QString CheckDisarmEndTime(const QDateTime& end, const QDateTime& now);

/// "Temporarily Disarm": how, for how long and why one alarm source is held back. The opener adds the source.
class QTemporaryDisarmDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit QTemporaryDisarmDlg(QWidget* parent = nullptr);
    ~QTemporaryDisarmDlg() override;

    /// Resets every control and applies the rights; `iRightScope` goes to the permission check unchanged.
    void InitDialog(int iRightScope);

signals:
    void SignalBlockAlarm(AlarmLogical::BlockAlarmParam_t struParam);

protected slots:
    void OnCloseBtmClicked() override;

private slots:
    void OnBtnOK();
    void OnBtnCancel();
    void OnRadioBtnClicked(int iIndex);
    void OnCurrentIndexChanged(int iIndex);

private:
    void BuildForm();
    void InitControls();
    void ResetControls();

    WYGUI::WyRadioButton* m_pRadioDisable = nullptr;
    WYGUI::WyRadioButton* m_pRadioBlock = nullptr;
    WYGUI::WyRadioButton* m_pRadioSomeTime = nullptr;
    WYGUI::WyRadioButton* m_pRadioUntilTime = nullptr;
    QButtonGroup* m_pTypeGroup = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QWidget* m_pTypeArea = nullptr;
    WYGUI::WyNumberLineEdit* m_pDisarmTime = nullptr;
    WYGUI::WyDateTimeEdit* m_pDisarmDateTime = nullptr;
    WYGUI::WyTextEdit* m_pRemark = nullptr;
    int m_iRightScope = -1;
};

} // namespace EventCenterUI
