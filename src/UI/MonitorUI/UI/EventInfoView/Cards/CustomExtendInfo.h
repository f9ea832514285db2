#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

namespace MonitorUI {

/// The card of an alarm that tells one thing, and perhaps the rule that it set off.
class CCustomExtendInfo : public CFieldCard
{
    Q_OBJECT

public:
    explicit CCustomExtendInfo(QWidget* parent = nullptr);

    // The first row is one of these.
    void SetAnimalTypeRow(const QString& strAnimalType);
    void SetObjectDetectionTypeRow(const QString& strObjectSubType);
    void SetClassRoomBehaviorRow(int iAttitudeType);
    void SetExaminationBehaviorRow(int iAttitudeType);
    void SetThresholdRow(const QString& strThreshold);

    void SetRuleRow(const QString& strRuleName);

    static QString GetAnimalTypeName(const QString& strAnimalType);
    static QString GetObjectDetectionTypeName(const QString& strObjectSubType);
    static QString GetClassRoomBehaviorName(int iAttitudeType);
    static QString GetExaminationBehaviorName(int iAttitudeType);

private:
    void ShowRow(CInfoField* pRow, const QString& strTitle, const QString& strValue);

    CInfoField* m_pTypeRow;
    CInfoField* m_pRuleRow;
};

/// The card of an alarm about what a user of the system did.
class CUserBehaviorInfo : public CFieldCard
{
    Q_OBJECT

public:
    explicit CUserBehaviorInfo(QWidget* parent = nullptr);

    void SetUserBehaviorInfo(UserBehaviorInfo stuInfo);

private:
    CInfoField* m_pClient;
    CInfoField* m_pAddress;
    CInfoField* m_pGroup;
};

} // namespace MonitorUI
