#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/PersonCard.h"

namespace MonitorUI {

class CVerifaceCtrl;
struct FaceArmAlarmInfo;
struct PersonDetailInfo;

/// The card of a recognised face, which opens to show the person's details.
class CFaceInfo : public CPersonCard
{
    Q_OBJECT

public:
    explicit CFaceInfo(QWidget* parent = nullptr);

    QString GetPersonId() const { return m_strPersonId; }
    void SetFaceArmAlarmInfo(const FaceArmAlarmInfo& stuInfo);
    /// Adds the remark and the e-mail address to the compact card.
    void SetPersonInfo(const PersonDetailInfo& stuInfo);
    /// Opens the card.
    void SetPersonDetailInfo(const PersonDetailInfo& stuInfo);
    void RefreshLayout() override;

private:
    void AddPersonRows();
    int OpenHeight(int iCustomRows) const;

    QString m_strPersonId;
    CVerifaceCtrl* m_pVerifaceCtrl;
    QLabel* m_pRemark;
    QLabel* m_pId = nullptr;
    QLabel* m_pGroup = nullptr;
    QLabel* m_pPhone = nullptr;
    QLabel* m_pEmail = nullptr;

    QWidget* m_pPersonRows;
    CInfoField* m_pGender;
    CInfoField* m_pAddress;
    CInfoField* m_pCardType;
    CInfoField* m_pCardNo;
    CInfoField* m_pPosition;
    QVector<CInfoField*> m_vecCustomFields;
};

/// The card of a face that matches nobody, or that wears no mask.
class CFaceInfoStranger : public CFieldCard
{
    Q_OBJECT

public:
    explicit CFaceInfoStranger(QWidget* parent = nullptr);

    static bool Shows(int iAlarmType);
    void SetFaceInfo(const FaceArmAlarmInfo& stuInfo);

private:
    QLabel* m_pScenePicture;
    QLabel* m_pFacePicture;
    QLabel* m_pTip;
};

} // namespace MonitorUI
