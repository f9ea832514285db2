#include "MonitorUI/UI/EventInfoView/Cards/PlateCard.h"

#include "facade/events/DictionaryManager.h"
#include "widgets/Skin.h"

#include <QImage>
#include <QLabel>

namespace MonitorUI {

namespace {

constexpr int UndefinedColorCode = 99;
constexpr int OtherColorCode = 100;
constexpr QSize SwatchSize{20, 20};
/// The icons that stand for a colour that has no value.
constexpr QSize ColorIconSize{20, 16};

/// The shape in one colour: every pixel that shows takes the colour, with its own transparency.
QPixmap Painted(const QPixmap& shape, const QColor& color)
{
    QImage image = shape.toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied, Qt::NoFormatConversion);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int iAlpha = image.pixelColor(x, y).alpha();
            if (iAlpha == 0)
                continue;
            QColor pixel = color;
            pixel.setAlpha(iAlpha);
            image.setPixelColor(x, y, pixel);
        }
    }
    QPixmap painted = QPixmap::fromImage(image);
    painted.setDevicePixelRatio(shape.devicePixelRatio());
    return painted;
}

QPixmap ColorSwatch(const CPlateCard::CarColorItem& stuColor)
{
    if (stuColor.iType == CPlateCard::DictionaryColor && stuColor.iCode == UndefinedColorCode)
        return WYGUI::SkinPixmap(RMX::GetSkinPath("public", "undefined.svg"), ColorIconSize);
    if (stuColor.iType == CPlateCard::DictionaryColor && stuColor.iCode == OtherColorCode)
        return WYGUI::SkinPixmap(RMX::IconPath("20_general_ellipsis.svg"), ColorIconSize);
    if (stuColor.strColor.isEmpty())
        return {};
    // The shape is drawn in the colour for text on colour, which no tint replaces.
    return Painted(WYGUI::SkinPixmap(RMX::IconPath("20_state_color.svg"), SwatchSize), QColor(stuColor.strColor));
}

} // namespace

CPlateCard::CPlateCard(const QString& strName, QWidget* parent, const QString& strRoot)
    : CFieldCard(strName, parent, CardRowSpacing, strRoot),
      m_pPlateRow(new CPlateRow),
      m_pColorIcon(new QLabel),
      m_pColor(new CInfoField({"wgtVehicleColor", "lbVehicleColorTitle", "lbVehicleColor"}, tr("Vehicle Color"))),
      m_pBrand(new CInfoField({"wgtVehicleBrand", "lbVehicleBrandTitle", "lbVehicleBrand"}, tr("Vehicle Brand"))),
      m_pGroup(new CInfoField({"wgtVehicleGroup", "lbVehicleGroupTitle", "lbVehicleGroup"}, tr("Vehicle Group"))),
      m_pRemark(new CInfoField({"wgtRemark", "lbRemarkTitle", "lbRemark"}, tr("Remarks"))),
      m_pOwnerName(new CInfoField({"wgtOwnerName", "lbOwnerNameTitle", "lbOwnerName"}, tr("Owner Name"))),
      m_pPhone(new CInfoField({"wgtPhoneNo", "lbPhoneNoTitle", "lbPhoneNo"}, tr("Phone No."))),
      m_pEmail(new CInfoField({"wgtEmail", "lbEmailTitle", "lbEmail"}, tr("Email Address"))),
      m_pCompany(new CInfoField({"wgtCompany", "lbCompanyTitle", "lbCompany"}, tr("Company"))),
      m_pOwnerRemark(new CInfoField({"wgtOwnerRemark", "lbOwnerRemarkTitle", "lbOwnerRemark"}, tr("Remarks")))
{
    m_pColorIcon->setObjectName("lbColorIcon");
    m_pColorIcon->setFixedSize(SwatchSize);
    m_pColor->AddIcon(m_pColorIcon);
}

void CPlateCard::FillVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo)
{
    m_struVehicleAndOwnerInfo = stuInfo;
    SetVehicleColor(stuInfo.iColorCode);
    SetVehicleBrand(stuInfo.iBrandCode);
    for (const auto& [pField, strText] : {std::pair{m_pGroup, stuInfo.strVehicleGroup},
                                          {m_pRemark, stuInfo.strVehicleRemark},
                                          {m_pOwnerName, stuInfo.strOwnerName},
                                          {m_pCompany, stuInfo.strOwnerCompany},
                                          {m_pOwnerRemark, stuInfo.strOwnerRemark}})
        pField->SetValue(OrDashes(strText));
    for (const auto& [pField, strText] :
         {std::pair{m_pPhone, stuInfo.strOwnerPhone}, {m_pEmail, stuInfo.strOwnerEmail}})
        pField->SetValue(OrDashes(strText), OrDashes(strText));
}

void CPlateCard::RefitOwnerTexts(bool bEmail)
{
    const VehicleAndOwnerInfo& stuInfo = m_struVehicleAndOwnerInfo;
    SetElidedText(m_pGroup->ValueLabel(), stuInfo.strVehicleGroup);
    SetElidedText(m_pRemark->ValueLabel(), stuInfo.strVehicleRemark);
    SetElidedText(m_pOwnerName->ValueLabel(), stuInfo.strOwnerName);
    SetElidedText(m_pOwnerRemark->ValueLabel(), stuInfo.strOwnerRemark);
    if (bEmail)
        SetElidedText(m_pEmail->ValueLabel(), stuInfo.strOwnerEmail);
    SetElidedText(m_pCompany->ValueLabel(), stuInfo.strOwnerCompany);
}

void CPlateCard::LoadCarColorList()
{
    const Vicore::CDictionaryInfo* pDictionary = Vicore::CDictionaryManager::Instance().GetDictionaryInfo();
    if (!pDictionary)
        return;
    m_vecCarColor.clear();
    for (const RemoteConfigLogical::DictionaryInfo& stuListed : pDictionary->GetCarColorDictionary()) {
        RemoteConfigLogical::DictionaryInfo stuEntry;
        if (pDictionary->GetCarColorDictionaryByCode(stuListed.iCode, stuEntry) == 0)
            m_vecCarColor.append({QString::fromStdString(stuEntry.strName), QString::fromStdString(stuEntry.strColor),
                                  stuEntry.iCode, DictionaryColor});
    }
}

void CPlateCard::SetVehicleColor(int iCode)
{
    // An unrecognised colour leaves the swatch of the last one known.
    if (iCode == VehicleAndOwnerInfo::UnrecognizedCode)
        return m_pColor->SetValue(OrUnrecognized({}));

    LoadCarColorList();
    CarColorItem stuColor;
    for (const CarColorItem& stuListed : m_vecCarColor) {
        if (stuListed.iCode == iCode) {
            stuColor = stuListed;
            break;
        }
    }
    m_pColor->SetValue(stuColor.strName, stuColor.strName);
    m_pColorIcon->setPixmap(ColorSwatch(stuColor));
}

void CPlateCard::SetVehicleBrand(int iCode)
{
    if (iCode == VehicleAndOwnerInfo::UnrecognizedCode)
        return m_pBrand->SetValue(OrUnrecognized({}), OrUnrecognized({}));

    RemoteConfigLogical::DictionaryInfo stuEntry;
    const Vicore::CDictionaryInfo* pDictionary = Vicore::CDictionaryManager::Instance().GetDictionaryInfo();
    if (pDictionary && pDictionary->GetCarBrandDictionaryByCode(iCode, stuEntry) == 0)
        m_pBrand->SetValue(QString::fromStdString(stuEntry.strName), QString::fromStdString(stuEntry.strName));
}

} // namespace MonitorUI
