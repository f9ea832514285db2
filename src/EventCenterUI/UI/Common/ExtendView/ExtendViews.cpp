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
    if (m_iAlarmType != AlarmType::SubSystemNetwork) {
        // Nothing at all is "--"; a record without the subsystem's name shows none.
        const auto itName = mapInfo.find("subsystemName");
        const QString strName = itName == mapInfo.end() ? QString() : QString::fromStdString(itName->second);
        items.append({tr("Subsystem"), mapInfo.empty() || itName != mapInfo.end() ? OrDashes(strName) : strName});
    }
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

namespace {

bool IsPeopleKind(ExtDataKind_e eKind)
{
    return eKind == ExtDataKind_e::CrowdStatus || eKind == ExtDataKind_e::CrowdDensity
           || eKind == ExtDataKind_e::CrowdNumber;
}

} // namespace

CCrowAttributeInfo::CCrowAttributeInfo(QWidget* parent, unsigned int bPeople)
    : DynamicContentWidget("CCrowAttributeInfo", parent), m_bPeople(bPeople)
{}

CCrowAttributeInfo::CCrowAttributeInfo(ExtDataKind_e eKind, QWidget* parent)
    : CCrowAttributeInfo(parent, IsPeopleKind(eKind) ? 1 : 0)
{
    m_eKind = eKind;
}

void CCrowAttributeInfo::Read(ExtDataKind_e eKind, const QString& strJson)
{
    CCrowedMapAlarmInfo record;
    record.SetExtDataType(eKind);
    if (!ParseExtDataJson(strJson, &record))
        return;
    const CrowdInfo_t& stuInfo = record.GetCrowdInfo();
    m_texts[0] = stuInfo.strRuleName;
    m_texts[1] = stuInfo.strDensityLevel;
    m_texts[2] = stuInfo.strLevelName;
    m_texts[3] = stuInfo.strCount;
    m_texts[4] = stuInfo.strPixelPercent;
    UpdateLayout();
}

bool CCrowAttributeInfo::IsAllEmpty() const
{
    return std::all_of(std::begin(m_texts), std::end(m_texts), [](const QString& strText) { return strText.isEmpty(); });
}

void CCrowAttributeInfo::UpdateLayout()
{
    const QString titles[] = {tr("Area"), tr("Crowd Density Level"), tr("Crowd Level Name"),
                              m_bPeople ? tr("Number of People") : tr("Vehicles"), tr("Proportion")};
    Items items;
    for (size_t i = 0; i < std::size(m_texts); ++i) {
        if (!m_texts[i].isEmpty())
            items.append({titles[i], m_texts[i]});
    }
    SetItems(items, items.isEmpty() ? QString() : tr("Attribute Info"));
}

bool CCrowAttributeInfo::ParseExtData(const QString& strExtData)
{
    Read(m_eKind, strExtData);
    return !IsAllEmpty();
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
