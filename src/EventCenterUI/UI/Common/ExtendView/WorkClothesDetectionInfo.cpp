#include "EventCenterUI/UI/Common/ExtendView/WorkClothesDetectionInfo.h"

#include "EventCenterUI/UI/Common/ExtendView/ExtendPictureCtrl.h"
#include "MonitorUI/UI/EventInfoView/ExtData/ExtDataInfo.h"

#include <QLabel>

namespace EventCenterUI {

using namespace MonitorUI;

namespace {

constexpr int BodyPictureKey = 14;
constexpr int AlarmTypeHeight = 32;

/// By colour code. Shoes report their colour by these names.
constexpr const char* ColorNames[] = {
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Unknown"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "White"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Orange"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Pink"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Black"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Red"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Yellow"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Gray"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Blue"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Green"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Purple"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Brown"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Dark Orange"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Other"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Silver"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Dark Violet"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Chestnut"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Dark Gray"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "White Smoke"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Light Rose"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Tomato"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Olive"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Gold"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Dark Olive Green"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Chartreuse"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Green Yellow"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Forest Green"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Ocean Green"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Dark Sky Blue"),
    QT_TRANSLATE_NOOP("EventCenterUI::CWorkClothesDetectionInfo", "Cyan"),
};

} // namespace

CWorkClothesDetectionInfo::CWorkClothesDetectionInfo(QWidget* parent)
    : CFieldCard("CWorkClothesDetectionInfo", parent),
      m_pAlarmType(AddRow(MakeTextLabel("lbAlarmType", AlarmTypeHeight, "title"))),
      m_pPictures(AddRow(new CExtendPictureCtrl))
{}

bool CWorkClothesDetectionInfo::ParseExtData(const QString& strExtData)
{
    CPPEDetectionAlarmInfo record;
    if (!ParseExtDataJson(strExtData, &record))
        return false;

    const QStringList listAlarmTypes = {OrDashes({}), tr("No Match Alarm"), tr("Match Alarm")};
    ShowText(m_pAlarmType, listAlarmTypes.value(record.GetLegalAlarmType()));
    AddPicture(BodyPictureKey, record.GetPictureUrls().front());
    ShowItemsByTypes(record);
    SetCardHeight(RowsHeight());
    return true;
}

void CWorkClothesDetectionInfo::OnPictureReady(int)
{
    QStringList listFiles;
    for (const Picture_t& picture : GetPictures())
        listFiles.append(picture.strFilePath);
    m_pPictures->SetFiles(listFiles);
}

void CWorkClothesDetectionInfo::ShowItemsByTypes(const CPPEDetectionAlarmInfo& record)
{
    using Item = PPEAttribute_e;
    const auto code = [&record](Item eItem) { return record.GetAttrStateMap().at(eItem); };
    const auto state = [&code](Item eItem) { return GetStateText(code(eItem)); };
    const auto color = [&record](Item eItem) { return GetColorText(record.GetAttrColorMap().at(eItem)); };
    const QString strWorkwear =
        code(Item::WorkClothesMatch) ? tr("Match with Image Database") : tr("No Match with Image Database");

    const struct
    {
        Item eItem;
        const char* szName;
        QString strTitle;
        QString strValue;
    } rows[] = {
        {Item::Mask, "Mask", tr("Face Mask"), state(Item::Mask)},
        {Item::Vest, "Vest", tr("Vest"), state(Item::Vest)},
        {Item::WorkClothesColor, "TopColor", tr("Tops Color"), color(Item::WorkClothesColor)},
        {Item::TrousersColor, "BottomColor", tr("Bottom Color"), color(Item::TrousersColor)},
        {Item::ShoesCover, "ShoesCover", tr("Shoe Covers"), state(Item::ShoesCover)},
        {Item::WorkClothesMatch, "WorkClothes", tr("Workwear"), strWorkwear},
        {Item::SafetyHelmet, "SafetyHelmet", tr("Safety Helmet"), state(Item::SafetyHelmet)},
        {Item::SafetyHelmet, "SafetyHelmetColor", tr("Helmet Color"), color(Item::SafetyHelmet)},
        {Item::Glasses, "Glasses", tr("Glasses"), GetGlassesText(record.GetGlasses())},
        {Item::SafeBelt, "Seatbelt", tr("Seatbelt"), state(Item::SafeBelt)},
        {Item::Gloves, "Gloves", tr("Gloves"), state(Item::Gloves)},
        {Item::Boot, "Boots", tr("Boots"), state(Item::Boot)},
        {Item::Apron, "Apron", tr("Apron"), state(Item::Apron)},
        {Item::Helmet, "Helmet", tr("Helmet"), state(Item::Helmet)},
        {Item::Shoes, "ShoesType", tr("Shoes"), GetShoesText(code(Item::Shoes))},
        {Item::Shoes, "ShoesColor", tr("Shoe Color"),
         GetColorTextByName(record.GetAttrColorTextMap().at(Item::ShoesColor))},
    };

    const std::vector<int>& vecExamined = record.GetAlarmTypes();
    for (const auto& row : rows) {
        if (std::count(vecExamined.begin(), vecExamined.end(), int(row.eItem)))
            AddField(row.szName, row.strTitle)->SetValue(row.strValue);
    }
}

QString CWorkClothesDetectionInfo::GetStateText(int iState)
{
    return QStringList{tr("Other"), tr("No"), tr("Yes")}.value(iState, tr("Other"));
}

QString CWorkClothesDetectionInfo::GetColorText(int iCode)
{
    return tr(ColorNames[iCode >= 0 && iCode < int(std::size(ColorNames)) ? iCode : 0]);
}

QString CWorkClothesDetectionInfo::GetColorTextByName(const QString& strName)
{
    return GetColorText(int(std::find(std::begin(ColorNames), std::end(ColorNames), strName) - std::begin(ColorNames)));
}

QString CWorkClothesDetectionInfo::GetGlassesText(int iCode)
{
    const QStringList listNames = {tr("No"),
                                   tr("Sunglasses"),
                                   tr("Black-rimmed Glasses"),
                                   tr("Half-rimmed Glasses"),
                                   tr("Rimless Glasses"),
                                   tr("General Glasses"),
                                   tr("Industrial Goggles")};
    return listNames.value(iCode, tr("Unknown"));
}

QString CWorkClothesDetectionInfo::GetShoesText(int iCode)
{
    const QStringList listNames = {tr("No"),          tr("Sandals"),     tr("Leather Shoes"), tr("Sneakers"),
                                   tr("Boots"),       tr("Slippers"),    tr("Casual shoes"),  tr("Others"),
                                   tr("Shoe Covers"), tr("Safety Shoes")};
    return listNames.value(iCode, tr("No"));
}

} // namespace EventCenterUI
