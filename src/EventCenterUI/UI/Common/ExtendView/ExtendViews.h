#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"
#include "MonitorUI/UI/EventInfoView/ExtData/ExtDataInfo.h"

class QLabel;

// The cards that show an alarm's extended data as it comes, with no help from the site.
namespace EventCenterUI {

/// The filled card for an alarm of that type, which the caller owns; null when the data holds nothing to show.
MonitorUI::CBaseExentAlarmInfo* CreateExtendView(int iAlarmType, const QString& strExtData);

/// A column of title and value labels.
class DynamicContentWidget : public QWidget
{
    Q_OBJECT

public:
    using Items = MonitorUI::CCommLabelAlarmInfo::Rows;

    explicit DynamicContentWidget(QWidget* parent = nullptr);

    /// Replaces all labels. Each title is 20 px high, its value 24 px, with 4 px between them and 20 px to the next.
    void SetItems(const Items& items);
};

/// The card of every alarm that has no card of its own: a title over its list of labels.
class CommLableExtendInfo : public MonitorUI::CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    explicit CommLableExtendInfo(unsigned int uAlarmType, QWidget* parent = nullptr);

    bool ParseExtData(const QString& strExtData);

private:
    unsigned int m_uAlarmType;
    QLabel* m_pTitle;
    DynamicContentWidget* m_pList;
};

/// The card of an intrusion panel's subsystem alarm: its name, the attribute in words, and the user.
class CSubSystemExtend : public MonitorUI::CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    explicit CSubSystemExtend(QWidget* parent = nullptr);

    void SetAlarmType(int iAlarmType);
    /// True once the record was read; the card is shown either way.
    bool ParseExtData(const QString& strExtData);
    void UpdateRows();
    QString GetAttributeText(int iAttribute) const;

protected:
    void resizeEvent(QResizeEvent*) override {}

private:
    QLabel* AddLabel(QBoxLayout* pRow, const char* szName, int iHeight, const QString& strText = {});

    std::map<std::string, std::string> m_mapFields;
    int m_iAlarmType = 0;
    int m_iAttributeClass = 0;
    QLabel* m_pSystemName;
    QLabel* m_pSystemNameText;
    QLabel* m_pAttribute;
    QLabel* m_pAttributeText;
    QLabel* m_pUserId;
    QLabel* m_pUserIdText;
    QLabel* m_pUserName;
    QLabel* m_pUserNameText;
};

/// One field of another system's alarm: its name above its value.
class CUserDefineItem : public QWidget
{
    Q_OBJECT

public:
    explicit CUserDefineItem(QWidget* parent = nullptr);

    void SetKeyValue(const QString& strKey, const QString& strValue);

private:
    QLabel* m_pKey;
    QLabel* m_pValue;
};

/// The card of an alarm that another system raised: its own fields, in a grid.
class CThirdPartyExtend : public MonitorUI::CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    explicit CThirdPartyExtend(QWidget* parent = nullptr);

    void SetUserDefineFields(const std::vector<MonitorUI::UserDefineField_t>& vecFields);
    /// Takes effect at the next layout.
    void SetColumnCount(int iColumns) { m_iColumnCount = iColumns; }
    void UpdateItems();

protected:
    void resizeEvent(QResizeEvent*) override {}
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_pExtInfo;
    std::vector<MonitorUI::UserDefineField_t> m_vecFields;
    int m_iColumnCount = 1;
};

/// The card of an alarm about the number or density of people or vehicles: a heading and up to five pairs of title
/// and value, one under the other; a pair without a value is left out.
class CCrowAttributeInfo : public MonitorUI::CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    /// `bPeople` names the count a number of people, else of vehicles.
    CCrowAttributeInfo(QWidget* parent, unsigned int bPeople);
    /// The people flag that belongs to the kind.
    explicit CCrowAttributeInfo(MonitorUI::ExtDataKind_e eKind, QWidget* parent = nullptr);

    // One read for each kind of record; a text without it changes nothing.
    void ParseCrowdStatusInfo(const QString& strJson) { Read(MonitorUI::ExtDataKind_e::CrowdStatus, strJson); }
    void ParseVehicleStatusInfo(const QString& strJson) { Read(MonitorUI::ExtDataKind_e::VehicleStatus, strJson); }
    void ParseCrowdMapInfo22(const QString& strJson) { Read(MonitorUI::ExtDataKind_e::CrowdDensity, strJson); }
    void ParseCrowdMapInfo23(const QString& strJson) { Read(MonitorUI::ExtDataKind_e::CrowdNumber, strJson); }
    void ParseCongestionDetectionInfo(const QString& strJson) { Read(MonitorUI::ExtDataKind_e::Congestion, strJson); }
    void ParseParkingUpperLimitInfo(const QString& strJson) { Read(MonitorUI::ExtDataKind_e::ParkingLimit, strJson); }
    /// True while none of the five values has been read.
    bool IsAllEmpty() const;

    /// The read of the kind given at construction; false when the data holds none of the values.
    bool ParseExtData(const QString& strExtData);
    /// Places the labels for the current width; `bFixHeight` also fits the card's height to them.
    void UpdateLayout(bool bFixHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Read(MonitorUI::ExtDataKind_e eKind, const QString& strJson);
    QLabel* MakeLabel(const char* szName, int iHeight, const QString& strText = {});

    MonitorUI::ExtDataKind_e m_eKind = MonitorUI::ExtDataKind_e::CrowdStatus;
    unsigned int m_bPeople;
    QLabel* m_pTitle;
    /// Title and value of the area, density level, level name, number and proportion.
    std::pair<QLabel*, QLabel*> m_pairs[5];
    QString m_texts[5];
};

/// The card of a theft alarm: the behaviour that set it off.
class CTheftDetectionInfo : public MonitorUI::CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    explicit CTheftDetectionInfo(QWidget* parent = nullptr);

    /// False, with nothing changed, for a text without the record.
    bool ParaseExtData(const QString& strExtData);

private:
    QLabel* m_pAction;
};

} // namespace EventCenterUI
