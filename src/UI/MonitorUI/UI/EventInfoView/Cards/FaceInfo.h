#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Cards/PersonCard.h"

namespace MonitorUI {

class CVerifaceCtrl;

/// The card of a recognised face, which opens to show the person's details.
class CFaceInfo : public CPersonCard
{
    Q_OBJECT

public:
    explicit CFaceInfo(QWidget* parent = nullptr);

    QString GetPersonId() const { return m_strPersonId; }
    void SetFaceArmAlarmInfo(const FaceArmAlarmInfo& stuInfo);
    /// Adds the remark and the e-mail address to the card.
    void SetPersonInfo(const PersonDetailInfo& stuInfo);
    /// Opens the person's rows.
    void SetPersonDetailInfo(const PersonDetailInfo& stuInfo);
    /// The card's pairs one above the other, or side by side.
    void SetVerticalLayout(bool bVertical);
    /// The width of the texts; nothing for 0 or less.
    void SetContentWidth(int iWidth);
    /// Closes the person's rows.
    void RefreshLayout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetPersonInfoVisible(bool bVisible);
    void Clear();
    void ElideLabelText(QLabel* pLabel, const QString& strText);
    /// The person's own fields, then nickname, birthday and region.
    QVector<QPair<QString, QString>> CustomRows() const;
    void ShowCustomRows(int iCount);

    CVerifaceCtrl* m_pVerifaceCtrl;
    QString m_strPersonId;
    QVector<QPair<QLabel*, QLabel*>> m_vecCustomLabel;
    FaceArmAlarmInfo m_struFaceArmAlarmInfo;
    PersonDetailInfo m_struPersonDetailInfo;

    QLabel* m_pRemark;
    QLabel* m_pId = nullptr;
    QLabel* m_pGroup = nullptr;
    QLabel* m_pPhone = nullptr;
    QLabel* m_pEmail = nullptr;
    CInfoField* m_pGender;
    CInfoField* m_pAddress;
    CInfoField* m_pCardType;
    CInfoField* m_pCardNo;
    CInfoField* m_pPosition;
    QVector<CInfoField*> m_vecCustomFields;
    QVector<QWidget*> m_vecPersonRows; ///< "widget_03" to "widget_12"
};

/// The card of a face that matches nobody, or that wears no mask.
class CFaceInfoStranger : public CFieldCard
{
    Q_OBJECT

public:
    explicit CFaceInfoStranger(QWidget* parent = nullptr);

    static bool Shows(int iAlarmType);
    void SetFaceInfo(const FaceArmAlarmInfo& stuInfo, int iAlarmType);

private:
    QLabel* m_pLeftPicture;
    QLabel* m_pRightPicture;
    QLabel* m_pTip;
};

} // namespace MonitorUI
