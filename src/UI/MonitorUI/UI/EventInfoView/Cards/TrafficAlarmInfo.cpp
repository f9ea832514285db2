#include "MonitorUI/UI/EventInfoView/Cards/TrafficAlarmInfo.h"

#include "facade/events/DictionaryManager.h"

#include <QBoxLayout>

namespace MonitorUI {

namespace {

/// The size of the card before the host fits it.
constexpr QSize DesignSize{235, 606};
constexpr int UsualHeight = 440;

template <class LookUp>
QString DictionaryName(LookUp pfnLookUp, const QString& strCode)
{
    RemoteConfigLogical::DictionaryInfo stuEntry;
    if (const Vicore::CDictionaryInfo* pDictionary = Vicore::CDictionaryManager::Instance().GetDictionaryInfo())
        (pDictionary->*pfnLookUp)(strCode.toInt(), stuEntry);
    return OrUnrecognized(QString::fromStdString(stuEntry.strName));
}

/// A block of the card that holds rows.
QWidget* Block(const QString& strName, std::initializer_list<QWidget*> rows)
{
    auto* pBlock = new QWidget;
    pBlock->setObjectName(strName);
    QBoxLayout* pLayout = MakeColumn(CardRowSpacing, pBlock);
    for (QWidget* pRow : rows)
        pLayout->addWidget(pRow);
    return pBlock;
}

} // namespace

CTrafficAlarmInfo::CTrafficAlarmInfo(QWidget* parent)
    : CFieldCard("CTrafficInfo", parent, CardRowSpacing, "wgtRoot_00"),
      m_pPlateRow(new CPlateRow("wgtNum", "lbNum", "lbPicture")),
      m_pSpeed(new CInfoField({"wgtSpeed", "lbSpeedTitle", "lbSpeed"}, tr("Vehicle Speed"))),
      m_pLane(new CInfoField({"wgtLane", "lbLaneTitle", "lbLane"}, tr("Lane No."))),
      m_pDirection(new CInfoField({"wgtDirection", "lbDirectionTitle", "lbDirection"}, tr("Direction"))),
      m_pType(new CInfoField({"wgtVehicleType", "lbVehicleTypeTitle", "lbVehicleType"}, tr("Vehicle Type"))),
      m_pBrand(new CInfoField({"wgtVehicleBrand", "lbVehicleBrandTitle", "lbVehicleBrand"}, tr("Vehicle Brand"))),
      m_pColor(new CInfoField({"wgtColor", "lbColorTitle", "lbColor"}, tr("Vehicle Color"))),
      m_pSection(new CInfoField({"wgtSectionName", "label_4", "lbSecName"}, tr("Section"))),
      m_pRestriction(new CInfoField({"wgtRestrictionName", "label_2", "lbResName"}, tr("Traffic Restriction Area"))),
      m_pSpeedBlock(Block("widget_01", {m_pSpeed})),
      m_pDirectionBlock(Block("widget_03", {m_pDirection})),
      m_pVehicleBlock(Block("widget_04", {m_pType, m_pBrand, m_pColor, m_pSection, m_pRestriction}))
{
    resize(DesignSize);
    for (QWidget* pBlock : {Block("wgtBaseInfo", {m_pPlateRow}), m_pSpeedBlock, Block("widget_02", {m_pLane}),
                            m_pDirectionBlock, m_pVehicleBlock})
        AddRow(pBlock);
}

void CTrafficAlarmInfo::SetTrafficInfo(const TrafficInfo& stuInfo)
{
    using Vicore::CDictionaryInfo;

    m_pSpeedBlock->setHidden(stuInfo.strSpeed.isEmpty());
    m_pDirectionBlock->setHidden(stuInfo.strDirection.isEmpty());
    // A camera that cannot tell the type of vehicle tells none of the rest.
    m_pVehicleBlock->setHidden(stuInfo.strVehicleTypeCode.isEmpty());
    if (!stuInfo.vecPicPath.isEmpty())
        m_pPlateRow->SetPicture(stuInfo.vecPicPath.first());

    const QString strType = DictionaryName(&CDictionaryInfo::GetCarTypeDictionaryByCode, stuInfo.strVehicleTypeCode);
    const QString strBrand = DictionaryName(&CDictionaryInfo::GetCarBrandDictionaryByCode, stuInfo.strBrandCode);
    const QString strColor = DictionaryName(&CDictionaryInfo::GetCarColorDictionaryByCode, stuInfo.strColorCode);
    const QString strSpeed = stuInfo.strSpeed + "km/h";
    const QString strDirection = GetDirectionText(stuInfo.strDirection);
    m_pPlateRow->SetPlate(stuInfo.strPlateNo, stuInfo.strPlateNo);
    m_pSpeed->SetValue(strSpeed, strSpeed);
    m_pLane->SetValue(OrDashes(stuInfo.strLaneNo), stuInfo.strLaneNo);
    m_pDirection->SetValue(strDirection, strDirection);
    m_pType->SetValue(strType, strType);
    m_pBrand->SetValue(strBrand, strBrand);
    m_pColor->SetValue(strColor, strColor);

    m_pRestriction->setHidden(stuInfo.strRestrictionName.isEmpty());
    if (!stuInfo.strRestrictionName.isEmpty())
        m_pRestriction->SetValue(stuInfo.strRestrictionName, stuInfo.strRestrictionName);
    m_pSection->setHidden(stuInfo.strSectionName.isEmpty());
    if (!stuInfo.strSectionName.isEmpty())
        m_pSection->SetValue(stuInfo.strSectionName, stuInfo.strSectionName);

    SetCardHeight(UsualHeight);
}

QString CTrafficAlarmInfo::GetDirectionText(const QString& strCode)
{
    const QHash<QString, QString> directions = {
        {"0", tr("S to N")}, {"1", tr("SW to NE")}, {"2", tr("W to E")}, {"3", tr("NW to SE")},
        {"4", tr("N to S")}, {"5", tr("NE to SW")}, {"6", tr("E to W")}, {"7", tr("SE to NW")},
    };
    return OrUnrecognized(directions.value(strCode));
}

} // namespace MonitorUI
