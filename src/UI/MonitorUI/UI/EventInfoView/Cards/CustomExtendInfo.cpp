/*
 * Shows the details of an alarm as titled fields on two kinds of card. The first has a type row
 * and a rule row that start hidden; its setters turn a code into a translated name and pass it to
 * ShowRow, which reveals the row, sets the card's height and fills the field. The second has three
 * rows about a user, which a single call fills. The name lookups are static and keep no state, so
 * they work without a card.
 */
#include "MonitorUI/UI/EventInfoView/Cards/CustomExtendInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"

#include <QHash>

namespace MonitorUI {

namespace {

constexpr QSize CustomDesignSize{379, 120};
constexpr QSize UserBehaviorDesignSize{379, 188};
/// The card's height after a type row, and after the rule row.
constexpr int TypeRowHeight = 48;
// Applies whenever the rule row is the one just shown, whether or not a type row stands above it.
constexpr int RuleRowsHeight = 106;

} // namespace

CCustomExtendInfo::CCustomExtendInfo(QWidget* parent)
    : CFieldCard("CCustomExtendInfo", parent, CardRowSpacing, "widget_01"),
      m_pTypeRow(AddRow(new CInfoField({"wgtInfo_1", "lbInfoTitle_1", "lbInfoText_1"}, {}))),
      m_pRuleRow(AddRow(new CInfoField({"wgtInfo_2", "lbInfoTitle_2", "lbInfoText_2"}, {})))
{
    resize(CustomDesignSize);
    m_pTypeRow->TitleLabel()->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pRuleRow->TitleLabel()->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pTypeRow->hide();
    m_pRuleRow->hide();
}

// The five setters of the first row share m_pTypeRow, so the last one called decides its title and
// its value.
void CCustomExtendInfo::SetAnimalTypeRow(const QString& strAnimalType)
{
    ShowRow(m_pTypeRow, tr("Animal Type"), GetAnimalTypeName(strAnimalType));
}

void CCustomExtendInfo::SetObjectDetectionTypeRow(const QString& strObjectSubType)
{
    ShowRow(m_pTypeRow, tr("Object Detection Type"), GetObjectDetectionTypeName(strObjectSubType));
}

void CCustomExtendInfo::SetClassRoomBehaviorRow(int iAttitudeType)
{
    ShowRow(m_pTypeRow, tr("Behavior Type"), GetClassRoomBehaviorName(iAttitudeType));
}

void CCustomExtendInfo::SetExaminationBehaviorRow(int iAttitudeType)
{
    ShowRow(m_pTypeRow, tr("Behavior Type"), GetExaminationBehaviorName(iAttitudeType));
}

void CCustomExtendInfo::SetThresholdRow(const QString& strThreshold)
{
    ShowRow(m_pTypeRow, tr("Threshold"), OrDashes(strThreshold));
}

void CCustomExtendInfo::SetRuleRow(const QString& strRuleName)
{
    // An empty rule name is shown as it is, without the dashes that an empty threshold gets.
    ShowRow(m_pRuleRow, tr("Rule"), strRuleName);
}

void CCustomExtendInfo::ShowRow(CInfoField* pRow, const QString& strTitle, const QString& strValue)
{
    pRow->show();
    // The height follows the row of the latest call, not the rows in view. The rule row therefore
    // has to be set after the type row: the other way round, the height would go back from 106 to
    // 48.
    SetCardHeight(pRow == m_pRuleRow ? RuleRowsHeight : TypeRowHeight);
    pRow->SetTitle(strTitle);
    // Passing the value as its own tip replaces the one from ShowText, which is cut and wrapped.
    pRow->SetValue(strValue, strValue);
}

QString CCustomExtendInfo::GetAnimalTypeName(const QString& strAnimalType)
{
    // The keys are matched exactly, including case, so "Cat" is found but "cat" gives "Unknown".
    // The table is built on each call, so its names follow the translation installed at that
    // moment.
    const QHash<QString, QString> names = {
        {"Cat", tr("Cat")},       {"Dog", tr("Dog")},           {"Cattle", tr("Cattle")}, {"Sheep", tr("Sheep")},
        {"Horse", tr("Horse")},   {"Bear", tr("Bear")},         {"Deer", tr("Deer")},     {"Bird", tr("Bird")},
        {"Monkey", tr("Monkey")}, {"Elephant", tr("Elephant")}, {"Lion", tr("Lion")},     {"Tiger", tr("Tiger")},
    };
    return names.value(strAnimalType, tr("Unknown"));
}

QString CCustomExtendInfo::GetObjectDetectionTypeName(const QString& strObjectSubType)
{
    // Code and shown name can differ: "Luggage" appears as "Suitcase", and "Electricbike" joins
    // two separately translated words into "Motorcycle/Moped". Change the values to reword a name,
    // not the keys.
    const QHash<QString, QString> names = {
        {"Box", tr("Box")},
        {"Bag", tr("Bag")},
        {"Bicycle", tr("Bicycle")},
        {"Tricycle", tr("Tricycle")},
        {"Luggage", tr("Suitcase")},
        {"MobilePhone", tr("Phone")},
        {"Laptop", tr("Laptop")},
        {"Monitor", tr("Monitor")},
        {"Electricbike", tr("Motorcycle") + '/' + tr("Moped")},
        {"Trashcan", tr("Garbage Can")},
        {"FireExtinguisher", tr("Fire Extinguisher")},
        {"GasTank", tr("Gas Cylinder")},
        {"ToteBag", tr("Sack")},
        {"Other", tr("Other")},
    };
    return names.value(strObjectSubType, tr("Unknown"));
}

QString CCustomExtendInfo::GetClassRoomBehaviorName(int iAttitudeType)
{
    const QHash<int, QString> names = {
        {1, tr("Using Mobile Phone")}, {2, tr("Hands Up")},           {3, tr("Listening to the Class")},
        {4, tr("Read/Write")},         {5, tr("Lying on the Table")}, {6, tr("Turning Head to Look Around")},
    };
    // A missing code yields an empty string, which becomes dashes: 2 gives "Hands Up", while 7
    // gives "--".
    return OrDashes(names.value(iAttitudeType));
}

QString CCustomExtendInfo::GetExaminationBehaviorName(int iAttitudeType)
{
    // These codes are separate from the classroom ones: "Hands Up" is 17 here but 2 there. The
    // numbers have gaps, so 11 and 14 give "--".
    const QHash<int, QString> names = {
        {10, tr("Standing Up")},
        {12, tr("Turning Head to Look Back")},
        {13, tr("Passing Something")},
        {15, tr("Looking Down with Hand Under Table")},
        {16, tr("Picking Up Something")},
        {17, tr("Hands Up")},
        {18, tr("Writing")},
    };
    return OrDashes(names.value(iAttitudeType));
}

CUserBehaviorInfo::CUserBehaviorInfo(QWidget* parent)
    : CFieldCard("CUserBehaviorInfo", parent, CardRowSpacing, "widget_01"),
      m_pClient(AddRow(new CInfoField({"wgtClientType", "lbClientTitle", "lbClientText"}, {}))),
      m_pAddress(AddRow(new CInfoField({"wgtIP", "lbIPTitle", "lbIPText"}, {}))),
      m_pGroup(AddRow(new CInfoField({"wgtBelongsGroup", "lbBelongsGroupTitle", "lbBelongsGroupText"}, {})))
{
    constexpr int Height = 200;
    // The height asked for takes precedence over the widget's own in GetCardHeight, so a host
    // reads 200 and not the 188 of the resize below.
    SetCardHeight(Height);
    resize(UserBehaviorDesignSize);
}

void CUserBehaviorInfo::SetUserBehaviorInfo(UserBehaviorInfo stuInfo)
{
    const QMap<UserClient_e, QString> clients = {
        {UserClient_e::Desktop, tr("PC Client")},
        {UserClient_e::Web, tr("Web Client")},
        {UserClient_e::App, tr("App")},
    };
    // Each row treats a lack of data in its own way: an unlisted client type leaves the value
    // empty, an empty address becomes "--" and an empty group becomes "Ungrouped".
    const QString strClient = clients.value(stuInfo.iClientType);
    const QString strAddress = OrDashes(QString::fromStdString(stuInfo.strIpAddress));
    const QString strGroup =
        stuInfo.strUserGroup.empty() ? tr("Ungrouped") : QString::fromStdString(stuInfo.strUserGroup);
    m_pClient->SetTitle(tr("Client Type"));
    m_pClient->SetValue(strClient, strClient);
    m_pAddress->SetTitle(tr("IP Address"));
    m_pAddress->SetValue(strAddress, strAddress);
    m_pGroup->SetTitle(tr("User Group"));
    m_pGroup->SetValue(strGroup, strGroup);
}

} // namespace MonitorUI
