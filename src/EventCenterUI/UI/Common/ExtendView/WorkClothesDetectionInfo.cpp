#include "EventCenterUI/UI/Common/ExtendView/WorkClothesDetectionInfo.h"

#include "MonitorUI/UI/EventInfoView/ExtData/ExtDataInfo.h"
#include "widgets/Skin.h"

#include <QBoxLayout>
#include <QLabel>

namespace EventCenterUI {

using namespace MonitorUI;

namespace {

constexpr int BodyPictureKey = 14;
constexpr int PictureTop = 52;
constexpr int CellHeight = 48;
constexpr int TitleHeight = 20;
constexpr int ValueHeight = 24;
constexpr int ShoesColorKey = 15;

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

/// The value label of each item key whose value is its state text.
const std::map<int, const char*> StateLabels = {
    {1, "lbMask"},    {2, "lbVest"},   {5, "lbShoesCover"}, {6, "lbWorkClothes"}, {9, "lbSeatbelt"},
    {10, "lbGloves"}, {11, "lbBoots"}, {12, "lbApron"},     {13, "lbHelmet"},     {7, "lbSafetyHelmet"},
};

QBoxLayout* Box(QBoxLayout::Direction eDirection, const char* szName, int iSpacing, QWidget* pOwner = nullptr)
{
    auto* pLayout = new QBoxLayout(eDirection, pOwner);
    if (szName)
        pLayout->setObjectName(szName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pLayout;
}

template <class Map>
auto& Entry(Map& map, int iKey)
{
    return map[iKey];
}

} // namespace

CWorkClothesDetectionInfo::CWorkClothesDetectionInfo(QWidget* parent) : CExtendPictureCtrl(parent)
{
    BuildForm();
    SetPictureTop(PictureTop);
    setObjectName("CWorkClothesDetectionInfo");
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("EventCenterUI", objectName() + ".qss"), strSheet))
        setStyleSheet(strSheet);
}

void CWorkClothesDetectionInfo::BuildForm()
{
    resize(218, 1314);
    QBoxLayout* pOuter = Box(QBoxLayout::LeftToRight, "horizontalLayout", 0, this);
    auto* pRoot = new QWidget;
    pRoot->setObjectName("wgtRoot_00");
    pOuter->addWidget(pRoot);
    pOuter->addSpacerItem(new QSpacerItem(15, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QBoxLayout* pRootLayout = Box(QBoxLayout::TopToBottom, "verticalLayout_6", 20, pRoot);

    auto* pBase = new QWidget;
    pBase->setObjectName("wgtBaseInfo");
    QBoxLayout* pBaseLayout = Box(QBoxLayout::TopToBottom, "verticalLayout", 20, pBase);
    auto* pAlarmTypeRow = new QWidget;
    pAlarmTypeRow->setObjectName("wgtAlarmType");
    pAlarmTypeRow->setFixedHeight(32);
    QBoxLayout* pAlarmType = Box(QBoxLayout::LeftToRight, "horizontalLayout_3", 12, pAlarmTypeRow);
    m_pAlarmType = new QLabel;
    m_pAlarmType->setObjectName("lbAlarmType");
    m_pAlarmType->setFixedHeight(ValueHeight);
    m_pAlarmType->setTextFormat(Qt::PlainText);
    pAlarmType->addWidget(m_pAlarmType);
    pAlarmType->addStretch();
    auto* pPictureRow = new QWidget;
    pPictureRow->setObjectName("wgtPicture");
    QBoxLayout* pPicture = Box(QBoxLayout::LeftToRight, "horizontalLayout_6", 0, pPictureRow);
    auto* pPictureRoom = new QLabel;
    pPictureRoom->setObjectName("lbPicture");
    pPictureRoom->setFixedSize(200, 144);
    pPicture->addWidget(pPictureRoom);
    pPicture->addStretch();
    pBaseLayout->addWidget(pAlarmTypeRow);
    pBaseLayout->addWidget(pPictureRow);
    pRootLayout->addWidget(pBase);

    const struct
    {
        const char* szRow;
        int iSpacing;
        std::vector<std::tuple<int, const char*, QString>> cells;
    } rows[] = {
        {"widget_01", 20, {{1, "Mask", tr("Face Mask")}, {2, "Vest", tr("Vest")}}},
        {"widget_02", 20, {{3, "TopColor", tr("Tops Color")}, {4, "BottomColor", tr("Bottom Color")}}},
        {"widget_03", 6, {{5, "ShoesCover", tr("Shoe Covers")}, {6, "WorkClothes", tr("Workwear")}}},
        {"widget_04",
         20,
         {{7, "SafetyHelmet", tr("Safety Helmet")},
          {7, "SafetyHelmetColor", tr("Helmet Color")},
          {8, "Glasses", tr("Glasses")}}},
        {"widget_05", 20, {{9, "Seatbelt", tr("Seatbelt")}, {10, "Gloves", tr("Gloves")}}},
        {"widget_06", 20, {{11, "Boots", tr("Boots")}, {12, "Apron", tr("Apron")}}},
    };
    for (const auto& row : rows) {
        QWidget* pRow = AddRow(pRootLayout, row.szRow, row.iSpacing);
        for (const auto& [iKey, szName, strTitle] : row.cells)
            AddCell(static_cast<QBoxLayout*>(pRow->layout()->itemAt(0)->layout()), iKey, szName, strTitle);
    }

    // The helmet stands alone; the shoes are a group of two that shows and hides as one.
    QWidget* pHelmet = AddCell(pRootLayout, 13, "Helmet", tr("Helmet"));
    m_vecRows.push_back(pHelmet);
    m_mapCellRows[13] = pHelmet;
    auto* pShoes = new QWidget;
    pShoes->setObjectName("wgtShoes");
    QBoxLayout* pShoesLayout = Box(QBoxLayout::TopToBottom, "verticalLayout_3", 20, pShoes);
    AddCell(pShoesLayout, 14, "ShoesType", tr("Shoes"));
    AddCell(pShoesLayout, 14, "ShoesColor", tr("Shoe Color"));
    pRootLayout->addWidget(pShoes);
    m_vecRows.push_back(pShoes);
    m_mapCellRows[14] = pShoes;
    m_mapCells.erase(14);
    // The helmet colour's two labels share their cell as the layout gives it.
    for (const char* szName : {"lbSafetyHelmetColorTitle", "lbSafetyHelmetColor"}) {
        if (auto* pLabel = findChild<QLabel*>(szName)) {
            pLabel->setMinimumHeight(0);
            pLabel->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    pRootLayout->addSpacerItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QWidget* CWorkClothesDetectionInfo::AddRow(QBoxLayout* pRoot, const char* szName, int iSpacing)
{
    auto* pRow = new QWidget;
    pRow->setObjectName(szName);
    QBoxLayout* pOuter = Box(QBoxLayout::TopToBottom, nullptr, 0, pRow);
    pOuter->addLayout(Box(QBoxLayout::TopToBottom, nullptr, iSpacing));
    pRoot->addWidget(pRow);
    m_vecRows.push_back(pRow);
    return pRow;
}

QWidget* CWorkClothesDetectionInfo::AddCell(QBoxLayout* pRow, int iKey, const char* szName, const QString& strTitle)
{
    auto* pCell = new QWidget;
    pCell->setObjectName(QStringLiteral("wgt%1").arg(szName));
    pCell->setFixedHeight(CellHeight);
    QBoxLayout* pLayout = Box(QBoxLayout::TopToBottom, nullptr, 4, pCell);
    auto* pTitle = new QLabel(strTitle);
    pTitle->setObjectName(QStringLiteral("lb%1Title").arg(szName));
    pTitle->setFixedHeight(TitleHeight);
    pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pTitle->setProperty("role", "caption");
    auto* pValue = new QLabel;
    pValue->setObjectName(QStringLiteral("lb%1").arg(szName));
    pValue->setFixedHeight(ValueHeight);
    pValue->setTextFormat(Qt::PlainText);
    pLayout->addWidget(pTitle);
    pLayout->addWidget(pValue);
    pRow->addWidget(pCell);

    m_mapCells[iKey].push_back(pCell);
    if (pRow->parentWidget() && !m_mapCellRows.count(iKey))
        m_mapCellRows[iKey] = pRow->parentWidget();
    return pCell;
}

// Reading

bool CWorkClothesDetectionInfo::ParseExtData(const QString& strExtData, int* pMatchAlarmType)
{
    CPPEDetectionAlarmInfo record;
    if (!ParseExtDataJson(strExtData, &record))
        return false;

    m_mapState.clear();
    m_mapColor.clear();
    m_mapColorName.clear();
    m_iGlasses = 0;
    for (const auto& [eKey, iState] : record.GetAttrStateMap())
        m_mapState[int(eKey)] = iState;
    for (const auto& [eKey, iColor] : record.GetAttrColorMap())
        m_mapColor[int(eKey)] = iColor;
    for (const auto& [eKey, strName] : record.GetAttrColorTextMap())
        m_mapColorName[int(eKey)] = strName;
    m_iGlasses = record.GetGlasses();

    const int iMatch = record.GetLegalAlarmType();
    if (pMatchAlarmType)
        *pMatchAlarmType = iMatch;
    const QString strMatch = iMatch == 0   ? QStringLiteral("--")
                             : iMatch == 1 ? tr("No Match Alarm")
                             : iMatch == 2 ? tr("Match Alarm")
                                           : QString();
    m_pAlarmType->setText(strMatch);
    m_pAlarmType->setToolTip(m_pAlarmType->text());

    std::vector<QString> vecUrls;
    for (const QString& strUrl : record.GetPictureUrls())
        vecUrls.push_back(strUrl);
    SetPictureUrls(vecUrls);
    HideAllItems();
    ShowItemsByTypes(record.GetAlarmTypes());
    UpdateItemTexts();
    update();

    // The host sizes its page to the card.
    layout()->activate();
    SetCardHeight(layout()->sizeHint().height());
    return true;
}

void CWorkClothesDetectionInfo::SetPictureUrls(const std::vector<QString>& vecUrls)
{
    // One picture only, the person's, under its own key.
    if (!vecUrls.empty() && GetPictures().empty())
        AddPicture(BodyPictureKey, vecUrls.front());
}

void CWorkClothesDetectionInfo::HideAllItems()
{
    for (QWidget* pRow : m_vecRows)
        pRow->hide();
    for (const auto& [iKey, vecCells] : m_mapCells) {
        for (QWidget* pCell : vecCells)
            pCell->hide();
    }
}

void CWorkClothesDetectionInfo::ShowItemsByTypes(const std::vector<int>& vecTypes)
{
    for (int iType = 1; iType <= 14; ++iType) {
        if (std::find(vecTypes.begin(), vecTypes.end(), iType) == vecTypes.end())
            continue;
        if (const auto itCells = m_mapCells.find(iType); itCells != m_mapCells.end()) {
            for (QWidget* pCell : itCells->second)
                pCell->show();
        }
        if (const auto itRow = m_mapCellRows.find(iType); itRow != m_mapCellRows.end())
            itRow->second->show();
    }
}

void CWorkClothesDetectionInfo::ShowValue(const char* szLabel, const QString& strText)
{
    if (auto* pLabel = findChild<QLabel*>(szLabel)) {
        pLabel->setText(strText);
        pLabel->setToolTip(strText);
    }
}

void CWorkClothesDetectionInfo::UpdateItemTexts()
{
    for (int iKey = 1; iKey <= ShoesColorKey; ++iKey) {
        const auto itState = m_mapState.find(iKey);
        QString strState = tr("No");
        if (itState != m_mapState.end())
            strState = itState->second == 2 ? tr("Yes") : itState->second == 1 ? tr("No") : tr("Other");
        if (iKey == 6 && itState != m_mapState.end())
            strState = itState->second != 0 ? tr("Match with Image Database") : tr("No Match with Image Database");

        if (const auto itLabel = StateLabels.find(iKey); itLabel != StateLabels.end())
            ShowValue(itLabel->second, strState);
        if (iKey == 3)
            ShowValue("lbTopColor", GetColorText(Entry(m_mapColor, 3)));
        else if (iKey == 4)
            ShowValue("lbBottomColor", GetColorText(Entry(m_mapColor, 4)));
        else if (iKey == 7)
            ShowValue("lbSafetyHelmetColor", GetColorText(Entry(m_mapColor, 7)));
        else if (iKey == 8)
            ShowValue("lbGlasses", GetGlassesText(m_iGlasses));
        else if (iKey == 14)
            ShowValue("lbShoesType", GetShoesText(Entry(m_mapState, 14)));
    }
    if (const auto itName = m_mapColorName.find(ShoesColorKey); itName != m_mapColorName.end())
        ShowValue("lbShoesColor", GetColorTextByName(itName->second));
}

// Texts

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
