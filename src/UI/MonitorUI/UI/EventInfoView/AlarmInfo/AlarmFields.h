#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "api/access/DoorRecords.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace WYGUI {
class WyTag;
}

namespace MonitorUI {

class CAlarmExtendInfo;

/// The column of an alarm card: the alarm's own fields, its extended information and the event's remark.
class CAlarmFields : public QWidget
{
    Q_OBJECT

public:
    enum class Form_e {
        Narrow, ///< one column, with the rows that only a live alarm has
        Wide,   ///< two columns
    };

    explicit CAlarmFields(Form_e eForm);

    void SetAlarm(const AlarmDetailInfo_t& stuAlarm);
    void SetOperateInfo(AccessControlLogical::DoorOperator_e eOperator, const QString& strInfo);
    void Clear();

    void SetColumnWidth(int iWidth);
    int GetContentHeight() const { return m_iContentHeight; }
    CAlarmExtendInfo* GetAlarmExtendInfo() const { return m_pAlarmExtendInfo; }

    void SetContactBtnVisible(bool bVisible);
    void SetShowMoreBtnVisible(bool bVisible);

    /// The rule of a combined event as a sentence.
    static QString DescribeCombination(const AlarmSubRecord_t& stuCombination);

signals:
    void SignalViewProtocolClicked();
    void SignalViewContactClicked();
    void SignalShowMoreClicked(bool bShowMore);

private:
    /// An icon that says what the text beside it is.
    struct Row_t
    {
        QWidget* pRow = nullptr;
        QLabel* pText = nullptr;
    };

    static QWidget* MakeIconRow(const QString& strName, const QString& strIconName, const QString& strIcon,
                                const QString& strTip, QWidget* pContent, int iSpacing = 4);
    static Row_t MakeTextRow(const QString& strRowName, const QString& strIconName, const QString& strLabelName,
                             const QString& strIcon, const QString& strTip, bool bTwoLines = false);
    QWidget* BuildHeadline();
    QWidget* BuildBaseInfo();
    QWidget* BuildEventRemark();
    QWidget* BuildShowMore();

    static void ShowUnlessEmpty(const Row_t& row, const QString& strText);
    void ShowLevel(AlarmLogical::AlarmLevel_e eLevel);
    void SetElidedText(const Row_t& row, const QString& strText);
    void OnShowModeBtnClicked(bool bShowMore);
    void onBtnCopy();
    void FixWidth(int iWidth);
    void Fit();
    /// The height that the column reports for the rows that show.
    int ColumnHeight() const;

    const Form_e m_eForm;
    QLabel* m_pEventType = nullptr;
    WYGUI::WyTag* m_pLevel = nullptr;
    Row_t m_source;
    Row_t m_alarmTime;
    Row_t m_deviceTime;
    Row_t m_operation;
    Row_t m_hydrology; ///< the live card's only
    Row_t m_remark;
    Row_t m_combination;
    Row_t m_eventRemark;
    QWidget* m_pProtocolRow = nullptr;
    // The live card's only
    QPushButton* m_pContact = nullptr;
    QPushButton* m_pShowMore = nullptr;
    QWidget* m_pShowMoreRow = nullptr;
    CAlarmExtendInfo* m_pAlarmExtendInfo;

    QString m_strRemark;
    QString m_strCombAlarmDesc;
    int m_iContentHeight = 0; ///< as the last fit computed it
};

} // namespace MonitorUI
