#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"

#include "api/alarm/AlarmTypeGroups.h"
#include "base/Log.h"
#include "widgets/Skin.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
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

namespace {

constexpr int ItemPitch = 76; ///< an item of 56 px and the 20 px to the next row
constexpr int RowGap = 20;
/// Outside data decides the number of fields, and every field is a widget.
constexpr size_t MaxFields = 200;

void ApplySheet(QWidget* pWidget)
{
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("EventCenterUI", pWidget->objectName() + ".qss"), strSheet))
        pWidget->setStyleSheet(strSheet);
}

} // namespace

CUserDefineItem::CUserDefineItem(QWidget* parent) : QWidget(parent), m_pKey(new QLabel), m_pValue(new QLabel)
{
    setMinimumHeight(48);
    QBoxLayout* pLayout = MakeColumn(4, this);
    pLayout->setObjectName("verticalLayout");
    m_pKey->setObjectName("lblKey");
    m_pKey->setFixedHeight(20);
    m_pKey->setTextFormat(Qt::PlainText);
    m_pKey->setProperty("role", "caption");
    m_pValue->setObjectName("lblValue");
    m_pValue->setMinimumHeight(24);
    m_pValue->setWordWrap(true);
    m_pValue->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pKey);
    pLayout->addWidget(m_pValue);
    setObjectName("CUserDefineItem");
    ApplySheet(this);
}

void CUserDefineItem::SetKeyValue(const QString& strKey, const QString& strValue)
{
    m_pKey->setText(strKey);
    m_pKey->setToolTip(strKey);
    m_pValue->setText(strValue);
    m_pValue->setToolTip(strValue);
}

CThirdPartyExtend::CThirdPartyExtend(QWidget* parent) : CBaseExentAlarmInfo(parent), m_pExtInfo(new QWidget)
{
    QBoxLayout* pLayout = MakeColumn(RowGap, this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setContentsMargins(0, RowGap, 0, 0);
    m_pExtInfo->setObjectName("wgtExtInfo");
    m_pExtInfo->setMinimumSize(0, 0);
    auto* pGrid = new QGridLayout(m_pExtInfo);
    pGrid->setObjectName("gridLayout_2");
    pGrid->setHorizontalSpacing(12);
    pGrid->setVerticalSpacing(RowGap);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pExtInfo);
    setObjectName("CThirdPartyExtend");
    ApplySheet(this);
}

void CThirdPartyExtend::SetUserDefineFields(const std::vector<UserDefineField_t>& vecFields)
{
    if (&vecFields != &m_vecFields)
        m_vecFields.assign(vecFields.begin(), vecFields.begin() + std::min(vecFields.size(), MaxFields));
    UpdateItems();
    update();
}

void CThirdPartyExtend::UpdateItems()
{
    auto* pGrid = qobject_cast<QGridLayout*>(m_pExtInfo->layout());
    if (!pGrid) {
        pGrid = new QGridLayout(m_pExtInfo);
        pGrid->setHorizontalSpacing(12);
        pGrid->setVerticalSpacing(RowGap);
        pGrid->setContentsMargins(0, 0, 0, 0);
    }
    m_iColumnCount = std::max(m_iColumnCount, 1);

    const int iCount = int(m_vecFields.size());
    for (int i = 0; i < iCount; ++i) {
        const UserDefineField_t& field = m_vecFields[size_t(i)];
        auto* pItem = new CUserDefineItem(m_pExtInfo);
        const QString strKey =
            field.needI18n ? QCoreApplication::translate("QObject", field.fieldName.toUtf8().constData()) : field.fieldName;
        pItem->SetKeyValue(strKey, OrDashes(field.fieldValue));
        pGrid->addWidget(pItem, i / m_iColumnCount, i % m_iColumnCount);
    }

    const int iRows = (iCount + m_iColumnCount - 1) / m_iColumnCount;
    const int iHeight = iRows == 0 ? RowGap : iRows * ItemPitch;
    m_pExtInfo->setFixedHeight(iHeight - RowGap);
    setFixedHeight(iHeight);
    SetCardHeight(iHeight);
}

void CThirdPartyExtend::showEvent(QShowEvent*)
{
    setFixedHeight(m_pExtInfo->height() + RowGap);
}

namespace {

bool IsPeopleKind(ExtDataKind_e eKind)
{
    return eKind == ExtDataKind_e::CrowdStatus || eKind == ExtDataKind_e::CrowdDensity
           || eKind == ExtDataKind_e::CrowdNumber;
}

} // namespace

CCrowAttributeInfo::CCrowAttributeInfo(QWidget* parent, unsigned int bPeople)
    : CBaseExentAlarmInfo(parent), m_bPeople(bPeople), m_pTitle(MakeLabel("Title", 24, tr("Attribute Info")))
{
    resize(414, 454);
    m_pTitle->setProperty("role", "heading");
    m_pairs[0] = {MakeLabel("ArealTitle", 20, tr("Area")), MakeLabel("AreaText", 20)};
    m_pairs[1] = {MakeLabel("CrowLevelTitle", 20, tr("Crowd Density Level")), MakeLabel("CrowLevelText", 20)};
    m_pairs[2] = {MakeLabel("CrowNameTitle", 20, tr("Crowd Level Name")), MakeLabel("CrowNameText", 20)};
    m_pairs[3] = {MakeLabel("PersonNumTitle", 20, bPeople ? tr("Number of People") : tr("Vehicles")),
                  MakeLabel("PersonNumText", 20)};
    m_pairs[4] = {MakeLabel("RatioTitle", 20, tr("Proportion")), MakeLabel("RatioText", 20)};
    for (const auto& [pTitle, pValue] : m_pairs)
        pTitle->setProperty("role", "caption");
    setObjectName("CCrowAttributeInfo");
    ApplySheet(this);
}

CCrowAttributeInfo::CCrowAttributeInfo(ExtDataKind_e eKind, QWidget* parent)
    : CCrowAttributeInfo(parent, IsPeopleKind(eKind) ? 1 : 0)
{
    m_eKind = eKind;
}

QLabel* CCrowAttributeInfo::MakeLabel(const char* szName, int iHeight, const QString& strText)
{
    auto* pLabel = new QLabel(this);
    pLabel->setObjectName(szName);
    pLabel->setFixedHeight(iHeight);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setText(strText);
    pLabel->setToolTip(strText);
    return pLabel;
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
    UpdateLayout(true);
}

bool CCrowAttributeInfo::IsAllEmpty() const
{
    return std::all_of(std::begin(m_texts), std::end(m_texts), [](const QString& strText) { return strText.isEmpty(); });
}

void CCrowAttributeInfo::UpdateLayout(bool bFixHeight)
{
    constexpr int Margin = 12;
    const int iWidth = width() - 2 * Margin;
    m_pTitle->setVisible(!IsAllEmpty());
    if (!IsAllEmpty()) {
        m_pTitle->setFixedWidth(iWidth);
        m_pTitle->move(Margin, 0);
    }

    int y = 24;
    for (size_t i = 0; i < std::size(m_pairs); ++i) {
        auto [pTitle, pValue] = m_pairs[i];
        const bool bShown = !m_texts[i].isEmpty();
        pTitle->setVisible(bShown);
        pValue->setVisible(bShown);
        if (!bShown)
            continue;
        for (QLabel* pLabel : {pTitle, pValue}) {
            pLabel->setFixedWidth(iWidth);
            pLabel->move(Margin, y + Margin);
            y += Margin + pLabel->height();
        }
        pValue->setText(m_texts[i]);
        pValue->setToolTip(m_texts[i]);
    }
    if (bFixHeight) {
        setFixedHeight(y + Margin);
        SetCardHeight(y + Margin);
    }
}

bool CCrowAttributeInfo::ParseExtData(const QString& strExtData)
{
    Read(m_eKind, strExtData);
    return !IsAllEmpty();
}

void CCrowAttributeInfo::resizeEvent(QResizeEvent* event)
{
    CBaseExentAlarmInfo::resizeEvent(event);
    UpdateLayout(false);
}

void CCrowAttributeInfo::showEvent(QShowEvent* event)
{
    CBaseExentAlarmInfo::showEvent(event);
    UpdateLayout(false);
}

CTheftDetectionInfo::CTheftDetectionInfo(QWidget* parent) : CBaseExentAlarmInfo(parent), m_pAction(new QLabel(this))
{
    constexpr int FormHeight = 92;
    resize(349, FormHeight);
    const auto place = [this](QLabel* pLabel, const char* szName, const QRect& geometry, const QString& strText) {
        pLabel->setObjectName(szName);
        pLabel->setGeometry(geometry);
        pLabel->setFixedHeight(geometry.height());
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setText(strText);
        pLabel->setToolTip(strText);
    };
    auto* pTitle = new QLabel(this);
    place(pTitle, "Title", {12, 0, 241, 24}, tr("Attribute Info"));
    pTitle->setProperty("role", "heading");
    auto* pBehaviorTitle = new QLabel(this);
    place(pBehaviorTitle, "lbBehaviorTypeTitle", {12, 36, 251, 20}, tr("Behavior Type"));
    pBehaviorTitle->setProperty("role", "caption");
    place(m_pAction, "lbAction", {12, 60, 301, 20}, {});
    SetCardHeight(FormHeight);
    setObjectName("CTheftDetectionInfo");
    ApplySheet(this);
}

bool CTheftDetectionInfo::ParaseExtData(const QString& strExtData)
{
    CTheftDetectionAlarmInfo record;
    if (!ParseExtDataJson(strExtData, &record))
        return false;
    const QString strAction = record.GetAction();
    KLOG_INFO("strAction is %s", qUtf8Printable(strAction));

    const QString strText = strAction == "SupermarketLoss" ? tr("Hidden In Bag")
                            : strAction == "HideInClothes" ? tr("Hidden In Clothes")
                                                           : strAction;
    m_pAction->setText(strText);
    m_pAction->setToolTip(strText);
    return true;
}

} // namespace EventCenterUI
