#include "MonitorUI/UI/EventInfoView/Cards/PlateCard.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "facade/events/DictionaryManager.h"
#include "widgets/Skin.h"

#include <QBoxLayout>
#include <QImage>
#include <QLabel>

namespace MonitorUI {

namespace {

constexpr int UndefinedColorCode = 99;
constexpr int OtherColorCode = 100;
constexpr int HeadingHeight = 20;
constexpr QSize SwatchSize{20, 20};
/// The icons that stand for a colour that has no value.
constexpr QSize ColorIconSize{20, 16};

/// The shape in one colour: every pixel that shows takes the colour, with its own transparency.
QPixmap Painted(const QPixmap& shape, const QColor& color)
{
    QImage image =
        shape.toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied, Qt::NoFormatConversion);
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

QPixmap ColorSwatch(int iCode, const QColor& color)
{
    if (iCode == UndefinedColorCode)
        return WYGUI::SkinPixmap(RMX::GetSkinPath("public", "undefined.svg"), ColorIconSize);
    if (iCode == OtherColorCode)
        return WYGUI::SkinPixmap(RMX::IconPath("20_general_ellipsis.svg"), ColorIconSize);
    // The shape is drawn in the colour for text on colour, which no tint replaces.
    return color.isValid() ? Painted(WYGUI::SkinPixmap(RMX::IconPath("20_state_color.svg"), SwatchSize), color)
                           : QPixmap();
}

QLabel* MakeHeading(const QString& strName, const QString& strText)
{
    QLabel* pHeading = MakeTextLabel(strName, HeadingHeight, "heading");
    pHeading->setText(strText);
    return pHeading;
}

} // namespace

CPlateCard::CPlateCard(const QString& strName, QWidget* parent)
    : CFieldCard(strName, parent), m_pPlateRow(AddRow(new CPlateRow))
{}

void CPlateCard::AddOwnerSection(const Heights_t& heights, int iFirstPair, const QString& strHeading,
                                 int iOwnerPairSpacing)
{
    using Info = VehicleAndOwnerInfo;
    const auto text = [this](const char* szName, const QString& strTitle, QString Info::*pMember) {
        return m_vecTextFields.emplace_back(new CInfoField(szName, strTitle), pMember).first;
    };

    m_sectionHeights = heights;
    m_pColorIcon = new QLabel;
    m_pColorIcon->setObjectName("lbColorIcon");
    m_pColorIcon->setFixedSize(SwatchSize);
    m_pColor = new CInfoField("VehicleColor", tr("Vehicle Color"));
    m_pColor->AddIcon(m_pColorIcon);
    m_pBrand = new CInfoField("VehicleBrand", tr("Vehicle Brand"));

    m_pSection = AddRow(new QWidget);
    m_pSection->setObjectName("wgtOwnerInfo");
    m_pSection->hide();
    QBoxLayout* pRows = MakeColumn(CardRowSpacing, m_pSection);
    if (!strHeading.isEmpty())
        pRows->addWidget(MakeHeading("lbCarInfo", strHeading));
    int iPair = iFirstPair;
    const auto pair = [pRows, &iPair](QWidget* pFirst, QWidget* pSecond, int iSpacing = CardRowSpacing) {
        auto* pPair = new CFieldPair(pFirst, pSecond, iSpacing);
        pPair->setObjectName(QString("widget_%1").arg(iPair++, 2, 10, QChar('0')));
        pRows->addWidget(pPair);
    };
    pair(m_pColor, m_pBrand);
    pair(text("VehicleGroup", tr("Vehicle Group"), &Info::strVehicleGroup),
         text("Remark", tr("Remarks"), &Info::strVehicleRemark));
    pRows->addWidget(MakeHeading("lbCarOwner", tr("Owner Info")));
    pair(text("OwnerName", tr("Owner Name"), &Info::strOwnerName),
         text("PhoneNo", tr("Phone No."), &Info::strOwnerPhone), iOwnerPairSpacing);
    pair(text("Email", tr("Email Address"), &Info::strOwnerEmail),
         text("Company", tr("Company"), &Info::strOwnerCompany));
    pRows->addWidget(text("OwnerRemark", tr("Remarks"), &Info::strOwnerRemark));
}

void CPlateCard::SetCompactHeight(int iHeight)
{
    if (!m_pSection->isHidden())
        return;
    m_iCompactHeight = iHeight;
    SetCardHeight(iHeight);
}

void CPlateCard::SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo)
{
    SetVehicleColor(stuInfo.iColorCode);
    SetVehicleBrand(stuInfo.iBrandCode);
    for (const auto& [pField, pMember] : m_vecTextFields)
        pField->SetValue(OrDashes(stuInfo.*pMember));

    m_pSection->show();
    SetCardHeight(m_iCompactHeight + Pick(m_sectionHeights));
}

void CPlateCard::RefreshLayout()
{
    m_pSection->hide();
    SetCardHeight(m_iCompactHeight);
}

void CPlateCard::SetVehicleColor(int iCode)
{
    // An unrecognised colour leaves the swatch of the last one known.
    if (iCode == VehicleAndOwnerInfo::UnrecognizedCode)
        return m_pColor->SetValue(OrUnrecognized({}));

    RemoteConfigLogical::DictionaryInfo stuEntry;
    const Vicore::CDictionaryInfo* pDictionary = Vicore::CDictionaryManager::Instance().GetDictionaryInfo();
    const bool bFound = pDictionary && pDictionary->GetCarColorDictionaryByCode(iCode, stuEntry) == 0;
    m_pColor->SetValue(QString::fromStdString(stuEntry.strName));
    m_pColorIcon->setPixmap(bFound ? ColorSwatch(iCode, QColor(stuEntry.strColor.c_str())) : QPixmap());
    m_pColorIcon->setVisible(bFound);
}

void CPlateCard::SetVehicleBrand(int iCode)
{
    if (iCode == VehicleAndOwnerInfo::UnrecognizedCode)
        return m_pBrand->SetValue(OrUnrecognized({}));

    RemoteConfigLogical::DictionaryInfo stuEntry;
    const Vicore::CDictionaryInfo* pDictionary = Vicore::CDictionaryManager::Instance().GetDictionaryInfo();
    if (pDictionary && pDictionary->GetCarBrandDictionaryByCode(iCode, stuEntry) == 0)
        m_pBrand->SetValue(QString::fromStdString(stuEntry.strName));
}

} // namespace MonitorUI
