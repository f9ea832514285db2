#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"

#include "api/alarm/AlarmTypeGroups.h"
#include "base/Log.h"

#include <QBoxLayout>
#include <QLabel>

namespace EventCenterUI {

using namespace MonitorUI;
namespace AlarmType = AlarmLogical::AlarmType;

void DynamicContentWidget::SetItems(const Items& items, const QString& strHeading)
{
    constexpr int HeadingHeight = 24;
    // Outside data decides the number of rows, and every row is a widget.
    constexpr int MaxRows = 200;

    delete m_pRows;
    m_pRows = new QWidget;
    QBoxLayout* pLayout = MakeColumn(CardRowSpacing, m_pRows);
    if (!strHeading.isEmpty()) {
        QLabel* pHeading = MakeTextLabel("m_pTitle", HeadingHeight, "heading");
        pHeading->setText(strHeading);
        pLayout->addWidget(pHeading);
    }
    for (int i = 0; i < std::min(items.size(), MaxRows); ++i) {
        auto* pField = new CInfoField(QStringLiteral("Value%1").arg(i), items[i].first);
        pField->SetValue(items[i].second);
        pLayout->addWidget(pField);
    }
    AddRow(m_pRows)->show();
    SetCardHeight(RowsHeight());
}

CommLableExtendInfo::CommLableExtendInfo(int iAlarmType, QWidget* parent)
    : DynamicContentWidget("CommLableExtendInfo", parent), m_iAlarmType(iAlarmType)
{}

bool CommLableExtendInfo::ParseExtData(const QString& strExtData)
{
    CCommLabelAlarmInfo record(m_iAlarmType);
    if (!ParseExtDataJson(strExtData, &record))
        return false;
    SetItems(record.GetRows(), record.GetTitle());
    return true;
}

CSubSystemExtend::CSubSystemExtend(QWidget* parent) : DynamicContentWidget("CSubSystemExtend", parent) {}

void CSubSystemExtend::ParseExtData(const QString& strExtData)
{
    CSubSystemExtendAlarmInfo record;
    ParseExtDataJson(strExtData, &record);
    std::map<std::string, std::string> mapInfo = record.GetExtendInfoMap();
    const int iAttribute = mapInfo.count("attribute") ? std::atoi(mapInfo["attribute"].c_str()) : -1;
    const auto text = [&mapInfo](const char* szKey) { return OrDashes(QString::fromStdString(mapInfo[szKey])); };

    Items items;
    if (m_iAlarmType != AlarmType::SubSystemNetwork)
        items.append({tr("Subsystem"), text("subsystemName")});
    if (const QStringList listTexts = GetAttributeTexts(); !listTexts.isEmpty())
        items.append({tr("Alarm Attribute"), OrDashes(listTexts.value(iAttribute))});
    if (m_iAlarmType == AlarmType::SubSystemArmed || m_iAlarmType == AlarmType::SubSystemDisarmed)
        items += Items{{tr("User ID"), text("userId")}, {tr("User Name"), text("userName")}};
    SetItems(items);
}

QStringList CSubSystemExtend::GetAttributeTexts() const
{
    switch (m_iAlarmType) {
    case AlarmType::SubSystemTemperature:
        return {tr("Temperature Restored"), tr("Temperature Below Lower Limit"), tr("Temperature Above Upper Limit")};
    case AlarmType::SubSystemPower:
        return {tr("Overvoltage"), tr("Overheat"), tr("Overcurrent")};
    case AlarmType::SubSystemNetwork:
        return {tr("Wired Network Error"), tr("Wi-Fi Error"), tr("Cellular Network Error")};
    default:
        return {};
    }
}

CThirdPartyExtend::CThirdPartyExtend(QWidget* parent) : DynamicContentWidget("CThirdPartyExtend", parent) {}

void CThirdPartyExtend::SetUserDefineFields(const std::vector<UserDefineField_t>& vecFields)
{
    Items items;
    for (const UserDefineField_t& field : vecFields)
        items.append(
            {field.needI18n ? QObject::tr(field.fieldName.toUtf8()) : field.fieldName, OrDashes(field.fieldValue)});
    SetItems(items);
}

CCrowAttributeInfo::CCrowAttributeInfo(ExtDataKind_e eKind, QWidget* parent)
    : DynamicContentWidget("CCrowAttributeInfo", parent), m_eKind(eKind)
{}

bool CCrowAttributeInfo::ParseExtData(const QString& strExtData)
{
    CCrowedMapAlarmInfo record;
    record.SetExtDataType(m_eKind);
    ParseExtDataJson(strExtData, &record);

    const CrowdInfo_t& stuInfo = record.GetCrowdInfo();
    const bool bPeople = m_eKind == ExtDataKind_e::CrowdStatus || m_eKind == ExtDataKind_e::CrowdDensity
                         || m_eKind == ExtDataKind_e::CrowdNumber;
    Items items = {
        {tr("Area"), stuInfo.strRuleName},
        {tr("Crowd Density Level"), stuInfo.strDensityLevel},
        {tr("Crowd Level Name"), stuInfo.strLevelName},
        {bPeople ? tr("Number of People") : tr("Vehicles"), stuInfo.strCount},
        {tr("Proportion"), stuInfo.strPixelPercent},
    };
    items.erase(std::remove_if(items.begin(), items.end(), [](const auto& item) { return item.second.isEmpty(); }),
                items.end());
    SetItems(items, tr("Attribute Info"));
    return !items.isEmpty();
}

CTheftDetectionInfo::CTheftDetectionInfo(QWidget* parent) : DynamicContentWidget("CTheftDetectionInfo", parent) {}

bool CTheftDetectionInfo::ParseExtData(const QString& strExtData)
{
    CTheftDetectionAlarmInfo record;
    if (!ParseExtDataJson(strExtData, &record))
        return false;
    KLOG_INFO("strAction is %s", qUtf8Printable(record.GetAction()));

    const QHash<QString, QString> names = {{"SupermarketLoss", tr("Hidden In Bag")},
                                           {"HideInClothes", tr("Hidden In Clothes")}};
    SetItems({{tr("Behavior Type"), names.value(record.GetAction(), record.GetAction())}}, tr("Attribute Info"));
    return true;
}

} // namespace EventCenterUI
