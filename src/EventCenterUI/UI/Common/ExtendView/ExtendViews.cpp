/*
 * Builds the label cards for an alarm's extended data and the small widgets inside them. A card's
 * constructor creates and names its labels and then loads the skin sheet that bears the card's
 * object name. A later read parses the JSON text into a record, moves its values into the labels
 * and reports the new height through SetCardHeight. CThirdPartyExtend differs in that it gets
 * fields already parsed, and the theft card in that its height is fixed from the start. A failed
 * read returns before any label is changed.
 */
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

namespace {

// Used to work out the grid's height from its row count alone, so it has to change together with
// the item height or RowGap.
constexpr int ItemPitch = 76; ///< an item of 56 px and the 20 px to the next row
constexpr int RowGap = 20;
/// Outside data decides the number of fields, and every field is a widget.
constexpr size_t MaxFields = 200;

// The file name comes from the object name, so setObjectName has to be called before this. A sheet
// that does not load leaves the widget with the style it inherits.
void ApplySheet(QWidget* pWidget)
{
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("EventCenterUI", pWidget->objectName() + ".qss"), strSheet))
        pWidget->setStyleSheet(strSheet);
}

} // namespace

// The list of labels

DynamicContentWidget::DynamicContentWidget(QWidget* parent) : QWidget(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setAlignment(Qt::AlignTop);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
}

// Rebuilds the column from nothing and works out its height by sum, without waiting for the layout
// to run. A pair is 20 + 4 + 24 = 48 px and there is a gap only between pairs, so three items give
// 3 * 48 + 2 * 20 = 184 px.
void DynamicContentWidget::SetItems(const Items& items)
{
    constexpr int LabelWidth = 280;
    constexpr int PairHeight = 48;
    constexpr int PairGap = 20;
    // Outside data decides the number of rows, and every row is two widgets.
    constexpr int MaxItems = 200;

    QLayout* pLayout = layout();
    // takeAt hands over the layout item but not the widget in it, so both have to be disposed of.
    // Spacings come out as items without a widget. The labels go through deleteLater, so they live
    // on until control returns to the event loop.
    while (QLayoutItem* pItem = pLayout->takeAt(0)) {
        if (QWidget* pWidget = pItem->widget())
            pWidget->deleteLater();
        delete pItem;
    }

    const auto label = [this](const char* szName, int iHeight, const QString& strText) {
        auto* pLabel = new QLabel(this);
        pLabel->setObjectName(szName);
        pLabel->setWordWrap(false);
        pLabel->setFixedSize(LabelWidth, iHeight);
        pLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The texts come from outside data; as plain text, any tags in them are shown as they are
        // instead of being rendered.
        pLabel->setTextFormat(Qt::PlainText);
        // Wrapping is off and the width is fixed, so a long text is cut with dots to fit 280 px.
        // The tooltip keeps the full text.
        pLabel->setText(pLabel->fontMetrics().elidedText(strText, Qt::ElideRight, LabelWidth));
        pLabel->setToolTip(strText);
        return pLabel;
    };
    // The cast holds because the constructor installs a QVBoxLayout on this widget.
    auto* pColumn = static_cast<QVBoxLayout*>(pLayout);
    int iHeight = 0;
    const int iCount = std::min(items.size(), MaxItems);
    for (int i = 0; i < iCount; ++i) {
        QLabel* pTitle = label("CommonTitleLabel", 20, items[i].first);
        pTitle->setProperty("role", "caption");
        pColumn->addWidget(pTitle, 0, Qt::AlignLeft);
        pColumn->addSpacing(4);
        pColumn->addWidget(label("CommonValueLabel", 24, items[i].second), 0, Qt::AlignLeft);
        iHeight += PairHeight;
        // No gap follows the last pair, neither in the layout nor in the sum.
        if (i != iCount - 1) {
            pColumn->addSpacing(PairGap);
            iHeight += PairGap;
        }
    }
    // The minimum height is also what CommLableExtendInfo::ParseExtData reads back to work out its
    // card height, so it has to be set even for an empty list, where it is 0.
    setMinimumSize(LabelWidth, iHeight);
    adjustSize();
}

// The card of any other alarm

CommLableExtendInfo::CommLableExtendInfo(unsigned int uAlarmType, QWidget* parent)
    : CBaseExentAlarmInfo(parent), m_uAlarmType(uAlarmType), m_pTitle(new QLabel), m_pList(new DynamicContentWidget)
{
    resize(400, 300);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName("m_pMainLayout");
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);
    auto* pWidget = new QWidget;
    pWidget->setObjectName("widget");
    pMain->addWidget(pWidget);
    auto* pColumn = new QVBoxLayout(pWidget);
    pColumn->setObjectName("verticalLayout");
    pColumn->setContentsMargins(0, 0, 0, 0);
    pColumn->setSpacing(0);
    auto* pTitleRow = new QHBoxLayout;
    pTitleRow->setObjectName("horizontalLayout");
    m_pTitle->setObjectName("m_pTitle");
    m_pTitle->setFixedHeight(24);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setProperty("role", "title");
    pTitleRow->addWidget(m_pTitle);
    pTitleRow->addSpacerItem(new QSpacerItem(397, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pColumn->addLayout(pTitleRow);
    // This fixed 20 px gap and the 24 px title above it are the two constants in the height that
    // ParseExtData reports.
    pColumn->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_pList->setObjectName("scrollAreaWidgetContents");
    m_pList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pColumn->addWidget(m_pList);
    setWindowTitle("CommLableExtendInfo");
    setObjectName("CommLableExtendInfo");
    ApplySheet(this);
}

bool CommLableExtendInfo::ParseExtData(const QString& strExtData)
{
    CCommLabelAlarmInfo record{int(m_uAlarmType)};
    if (!ParseExtDataJson(strExtData, &record))
        return false;
    m_pTitle->setText(record.GetTitle());
    m_pList->SetItems(record.GetRows());

    // The host sizes itself to its cards, so the sizes up to it follow. Until it is first shown the host still
    // carries the name its card's form gives it.
    adjustSize();
    // Goes up from the parent and stops after resizing the host, known by either of its two names.
    // If neither name is found, it resizes ancestors up to the top window. A card without a parent
    // skips the loop.
    for (QWidget* pAncestor = parentWidget(); pAncestor; pAncestor = pAncestor->parentWidget()) {
        pAncestor->adjustSize();
        if (pAncestor->objectName() == "CAlarmExtendInfo" || pAncestor->objectName() == "wgtExtendInfo")
            break;
    }
    // Title, gap and list: with three rows, 24 + 20 + 184 = 228 px.
    SetCardHeight(24 + 20 + m_pList->minimumHeight());
    update();
    return true;
}

// The card of a subsystem alarm

CSubSystemExtend::CSubSystemExtend(QWidget* parent) : CBaseExentAlarmInfo(parent)
{
    resize(119, 280);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setObjectName("horizontalLayout");
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->setSpacing(0);
    auto* pInfo = new QWidget;
    pInfo->setObjectName("wgtSubSystemExtendInfo");
    pInfo->setMinimumSize(0, 0);
    pInfo->setContextMenuPolicy(Qt::NoContextMenu);
    pOuter->addWidget(pInfo);
    pOuter->addSpacerItem(new QSpacerItem(29, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pRows = new QVBoxLayout(pInfo);
    pRows->setObjectName("verticalLayout");
    pRows->setContentsMargins(0, 0, 0, 0);
    pRows->setSpacing(20);

    const auto row = [pRows](const char* szName) {
        auto* pRow = new QVBoxLayout;
        pRow->setObjectName(szName);
        pRow->setSpacing(4);
        pRows->addLayout(pRow);
        return pRow;
    };
    QBoxLayout* pRow1 = row("verticalLayout_2");
    m_pSystemName = AddLabel(pRow1, "lblSystemName", 20, tr("Subsystem"));
    m_pSystemNameText = AddLabel(pRow1, "lblSystemNameText", 24);
    QBoxLayout* pRow2 = row("verticalLayout_6");
    m_pAttribute = AddLabel(pRow2, "lbAttribute", 20, tr("Alarm Attribute"));
    m_pAttribute->setToolTip(m_pAttribute->text());
    m_pAttributeText = AddLabel(pRow2, "lbAttributeText", 24);
    QBoxLayout* pRow3 = row("verticalLayout_3");
    m_pUserId = AddLabel(pRow3, "lblUserID", 20, tr("User ID"));
    m_pUserIdText = AddLabel(pRow3, "lblUserIDText", 24);
    QBoxLayout* pRow4 = row("verticalLayout_5");
    m_pUserName = AddLabel(pRow4, "lblUserName", 20, tr("User Name"));
    m_pUserNameText = AddLabel(pRow4, "lblUserNameText", 24);
    pRows->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // An explicit hide() keeps these labels hidden when the card itself is shown. The attribute
    // row comes up only when UpdateRows finds an attribute class.
    for (QLabel* pLabel : {m_pSystemNameText, m_pUserIdText, m_pUserNameText, m_pAttribute, m_pAttributeText})
        pLabel->hide();
    setObjectName("CSubSystemExtend");
    ApplySheet(this);
}

// Adding the label to the row's layout makes it a child of the widget that holds the rows, so it
// is freed with the card.
QLabel* CSubSystemExtend::AddLabel(QBoxLayout* pRow, const char* szName, int iHeight, const QString& strText)
{
    auto* pLabel = new QLabel(strText);
    pLabel->setObjectName(szName);
    pLabel->setTextFormat(Qt::PlainText);
    // The height doubles as the label's kind: 20 px marks a caption, which gets the role that a
    // style sheet can select. Any other height makes a value label.
    if (iHeight == 20) {
        pLabel->setFixedHeight(20);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pLabel->setProperty("role", "caption");
    } else {
        pLabel->setFixedHeight(iHeight);
    }
    pRow->addWidget(pLabel);
    return pLabel;
}

// Maps the alarm type to the attribute class, the index of the text table in GetAttributeText.
// Other types leave the class as it is, which is 0 on a new card and means no attribute row. Call
// it before ParseExtData; it does not refresh the rows itself.
void CSubSystemExtend::SetAlarmType(int iAlarmType)
{
    m_iAlarmType = iAlarmType;
    if (iAlarmType == AlarmType::SubSystemTemperature)
        m_iAttributeClass = 1;
    else if (iAlarmType == AlarmType::SubSystemPower)
        m_iAttributeClass = 2;
    else if (iAlarmType == AlarmType::SubSystemNetwork)
        m_iAttributeClass = 3;
}

bool CSubSystemExtend::ParseExtData(const QString& strExtData)
{
    CSubSystemExtendAlarmInfo record;
    // On failure UpdateRows does not run, so the fields and labels stay as they were.
    if (!ParseExtDataJson(strExtData, &record))
        return false;
    m_mapFields = record.GetExtendInfoMap();
    UpdateRows();
    update();
    return true;
}

// Looks up the words by class and then by attribute number: class 3 with attribute 1 gives "Wi-Fi
// Error". The empty list in front lets the class serve as the index without an offset.
QString CSubSystemExtend::GetAttributeText(int iAttribute) const
{
    const QStringList texts[] = {
        {},
        {tr("Temperature Restored"), tr("Temperature Below Lower Limit"), tr("Temperature Above Upper Limit")},
        {tr("Overvoltage"), tr("Overheat"), tr("Overcurrent")},
        {tr("Wired Network Error"), tr("Wi-Fi Error"), tr("Cellular Network Error")},
    };
    // Guards the array access, since class 0 is a normal state. The attribute needs no such check,
    // because value() returns the dashes for an index outside the list, negative ones included.
    if (m_iAttributeClass < 1 || m_iAttributeClass > 3)
        return QStringLiteral("--");
    return texts[m_iAttributeClass].value(iAttribute, QStringLiteral("--"));
}

// Fills the rows from m_mapFields and adds up the card height as it shows them. A row is 20 + 4 +
// 24 = 48 px, and a further one adds 68 px with the 20 px spacing. A card with name and attribute
// is thus 48 + 68 = 116 px high, and one with a single row 48 px.
void CSubSystemExtend::UpdateRows()
{
    constexpr int RowHeight = 48;
    constexpr int RowPitch = 68;
    // An empty optional means that the key is missing, which the code below treats differently
    // from a key with an empty text.
    const auto value = [this](const char* szKey) {
        const auto itValue = m_mapFields.find(szKey);
        return itValue == m_mapFields.end() ? std::optional<QString>() : QString::fromStdString(itValue->second);
    };
    const auto show = [](QLabel* pLabel, const QString& strText) {
        pLabel->setText(strText);
        pLabel->setToolTip(strText);
    };

    // Clears and hides first, so that a second read leaves no text of the first one in these rows.
    for (QLabel* pLabel : {m_pSystemNameText, m_pUserIdText, m_pUserNameText})
        pLabel->clear();
    for (QLabel* pLabel : {m_pSystemName, m_pSystemNameText, m_pUserId, m_pUserIdText, m_pUserName, m_pUserNameText})
        pLabel->hide();

    int iHeight = 0;
    // A network alarm shows no subsystem name; its attribute row then becomes the first row.
    if (m_iAlarmType != AlarmType::SubSystemNetwork) {
        iHeight = RowHeight;
        m_pSystemName->show();
        m_pSystemNameText->show();
        QString strName = QStringLiteral("--");
        // Without any fields the name shows dashes. With fields but no "subsystemName" key it
        // stays blank.
        if (!m_mapFields.empty())
            strName = value("subsystemName") ? OrDashes(*value("subsystemName")) : QString();
        show(m_pSystemNameText, strName);
    }
    if (m_iAttributeClass != 0) {
        m_pAttribute->show();
        m_pAttributeText->show();
        // The first visible row counts 48 px, a row under another one 68 px, since only then is
        // there a gap above it.
        iHeight = iHeight == 0 ? RowHeight : iHeight + RowPitch;
        // A missing attribute becomes -1, which GetAttributeText turns into dashes.
        const std::optional<QString> attribute = value("attribute");
        show(m_pAttributeText, GetAttributeText(attribute ? std::atoi(attribute->toUtf8().constData()) : -1));
    }
    SetCardHeight(iHeight);
}

CUserDefineItem::CUserDefineItem(QWidget* parent) : QWidget(parent), m_pKey(new QLabel), m_pValue(new QLabel)
{
    resize(320, 56);
    // The least height that holds the parts: key 20, spacing 4 and one value line of 24.
    setMinimumHeight(48);
    QBoxLayout* pLayout = MakeColumn(4, this);
    pLayout->setObjectName("verticalLayout");
    m_pKey->setObjectName("lblKey");
    m_pKey->setFixedHeight(20);
    m_pKey->setTextFormat(Qt::PlainText);
    m_pKey->setProperty("role", "caption");
    m_pValue->setObjectName("lblValue");
    m_pValue->setMinimumHeight(24);
    // The value may wrap, unlike the labels of DynamicContentWidget, which cut their text.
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
    resize(380, 161);
    QBoxLayout* pLayout = MakeColumn(RowGap, this);
    pLayout->setObjectName("verticalLayout");
    // This top margin is the extra RowGap by which the card is higher than the grid in UpdateItems
    // and showEvent.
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
    // assign must not be given iterators into the vector it fills, so passing the card's own list
    // skips the copy and only lays the items out. The copy is capped: of 250 fields the first 200
    // are kept.
    if (&vecFields != &m_vecFields)
        m_vecFields.assign(vecFields.begin(), vecFields.begin() + std::min(vecFields.size(), MaxFields));
    UpdateItems();
    update();
}

// Makes one item for each stored field, puts them into the grid row by row and fixes the heights
// of grid and card from the number of rows.
void CThirdPartyExtend::UpdateItems()
{
    auto* pGrid = qobject_cast<QGridLayout*>(m_pExtInfo->layout());
    if (!pGrid) {
        pGrid = new QGridLayout(m_pExtInfo);
        pGrid->setHorizontalSpacing(12);
        pGrid->setVerticalSpacing(RowGap);
        pGrid->setContentsMargins(0, 0, 0, 0);
    }
    // SetColumnCount takes any number, and the divisions below need at least 1.
    m_iColumnCount = std::max(m_iColumnCount, 1);

    const int iCount = int(m_vecFields.size());
    for (int i = 0; i < iCount; ++i) {
        const UserDefineField_t& field = m_vecFields[size_t(i)];
        auto* pItem = new CUserDefineItem(m_pExtInfo);
        // A marked name is looked up in the "QObject" translation context. Without a translation,
        // translate() gives back the source text, so the field still has its name.
        const QString strKey = field.needI18n
                                   ? QCoreApplication::translate("QObject", field.fieldName.toUtf8().constData())
                                   : field.fieldName;
        pItem->SetKeyValue(strKey, OrDashes(field.fieldValue));
        // With two columns, item 3 goes to row 3 / 2 = 1 and column 3 % 2 = 1.
        pGrid->addWidget(pItem, i / m_iColumnCount, i % m_iColumnCount);
    }

    // Rounds up, so a row that is only partly filled counts in full: five fields in two columns
    // give (5 + 1) / 2 = 3 rows.
    const int iRows = (iCount + m_iColumnCount - 1) / m_iColumnCount;
    // Three rows give 3 * 76 = 228 px for the card. The grid gets 208 px, which is three items of
    // 56 px and two gaps of 20 px; the remaining 20 px are the layout's top margin. With no rows
    // the grid shrinks to 0 and the margin alone remains.
    const int iHeight = iRows == 0 ? RowGap : iRows * ItemPitch;
    m_pExtInfo->setFixedHeight(iHeight - RowGap);
    setFixedHeight(iHeight);
    SetCardHeight(iHeight);
}

// Sets the same total as UpdateItems, grid height plus top margin, in case the card's height was
// changed before it is shown.
void CThirdPartyExtend::showEvent(QShowEvent*)
{
    setFixedHeight(m_pExtInfo->height() + RowGap);
}

namespace {

// Decides the count's title: these three kinds say "Number of People", the others "Vehicles".
bool IsPeopleKind(ExtDataKind_e eKind)
{
    return eKind == ExtDataKind_e::CrowdStatus || eKind == ExtDataKind_e::CrowdDensity
           || eKind == ExtDataKind_e::CrowdNumber;
}

} // namespace

// Creates all labels without a layout; UpdateLayout places them by hand. The order of the pairs
// has to match the order in which Read fills m_texts, as both are used with the same index.
CCrowAttributeInfo::CCrowAttributeInfo(QWidget* parent, unsigned int bPeople)
    : CBaseExentAlarmInfo(parent), m_bPeople(bPeople), m_pTitle(MakeLabel("Title", 24, tr("Attribute Info")))
{
    resize(414, 454);
    m_pTitle->setProperty("role", "title");
    m_pairs[0] = {MakeLabel("ArealTitle", 20, tr("Area")), MakeLabel("AreaText", 20)};
    m_pairs[1] = {MakeLabel("CrowLevelTitle", 20, tr("Crowd Density Level")), MakeLabel("CrowLevelText", 20)};
    m_pairs[2] = {MakeLabel("CrowNameTitle", 20, tr("Crowd Level Name")), MakeLabel("CrowNameText", 20)};
    m_pairs[3] = {MakeLabel("PersonNumTitle", 20, bPeople ? tr("Number of People") : tr("Vehicles")),
                  MakeLabel("PersonNumText", 20)};
    m_pairs[4] = {MakeLabel("RatioTitle", 20, tr("Proportion")), MakeLabel("RatioText", 20)};
    for (const auto& [pTitle, pValue] : m_pairs)
        pTitle->setProperty("role", "caption");
    setWindowTitle("CCrowAttributeInfo");
    setObjectName("CCrowAttributeInfo");
    ApplySheet(this);
}

// The kind is stored for ParseExtData, which reads that kind of record. The other constructor
// leaves it at CrowdStatus.
CCrowAttributeInfo::CCrowAttributeInfo(ExtDataKind_e eKind, QWidget* parent)
    : CCrowAttributeInfo(parent, IsPeopleKind(eKind) ? 1 : 0)
{
    m_eKind = eKind;
}

// Called from the constructor's initializer list, before the later members are set, so it must not
// use any of them. Being a child of the card, the label is freed with it.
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

// Reads a record of the given kind, whatever kind the card was built for. The texts are replaced
// only after a successful parse, and the layout then fits the card to the pairs that have a value.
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
    return std::all_of(std::begin(m_texts), std::end(m_texts),
                       [](const QString& strText) { return strText.isEmpty(); });
}

// Stacks the pairs from the top and skips those without a value, so no holes remain. A pair takes
// 2 * (12 + 20) = 64 px. With two pairs y ends at 24 + 2 * 64 = 152 and the card becomes 164 px
// high.
void CCrowAttributeInfo::UpdateLayout(bool bFixHeight)
{
    constexpr int Margin = 12;
    const int iWidth = width() - 2 * Margin;
    m_pTitle->setVisible(!IsAllEmpty());
    if (!IsAllEmpty()) {
        m_pTitle->setFixedWidth(iWidth);
        m_pTitle->move(Margin, 0);
    }

    // Starts below the 24 px heading, so the first title stands at 24 + 12 = 36 and its value at
    // 68.
    int y = 24;
    for (size_t i = 0; i < std::size(m_pairs); ++i) {
        auto [pTitle, pValue] = m_pairs[i];
        const bool bShown = !m_texts[i].isEmpty();
        pTitle->setVisible(bShown);
        pValue->setVisible(bShown);
        if (!bShown)
            continue;
        // Title before value: y moves on after each label, so this order puts the value below its
        // title.
        for (QLabel* pLabel : {pTitle, pValue}) {
            pLabel->setFixedWidth(iWidth);
            pLabel->move(Margin, y + Margin);
            y += Margin + pLabel->height();
        }
        pValue->setText(m_texts[i]);
        pValue->setToolTip(m_texts[i]);
    }
    // Only a read changes the height. The resize and show handlers pass false; setting the height
    // here can itself cause a resize event, and that one then only places the labels again.
    if (bFixHeight) {
        setFixedHeight(y + Margin);
        SetCardHeight(y + Margin);
    }
}

// Judges by the stored texts and not by the parse, so a record that parses but holds five empty
// values also gives false, and IfItReads then drops the card.
bool CCrowAttributeInfo::ParseExtData(const QString& strExtData)
{
    Read(m_eKind, strExtData);
    return !IsAllEmpty();
}

void CCrowAttributeInfo::resizeEvent(QResizeEvent* event)
{
    CBaseExentAlarmInfo::resizeEvent(event);
    // The labels have fixed widths taken from the card's width, so they have to be set again when
    // it changes.
    UpdateLayout(false);
}

void CCrowAttributeInfo::showEvent(QShowEvent* event)
{
    CBaseExentAlarmInfo::showEvent(event);
    UpdateLayout(false);
}

CTheftDetectionInfo::CTheftDetectionInfo(QWidget* parent) : CBaseExentAlarmInfo(parent), m_pAction(new QLabel(this))
{
    // The value label ends at 60 + 20 = 80, and 12 px below it make 92. All positions are fixed,
    // so the card height can be reported here, before any data is read.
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
    pTitle->setProperty("role", "title");
    auto* pBehaviorTitle = new QLabel(this);
    place(pBehaviorTitle, "lbBehaviorTypeTitle", {12, 36, 251, 20}, tr("Behavior Type"));
    pBehaviorTitle->setProperty("role", "caption");
    // Placed empty; ParaseExtData sets its text and tooltip.
    place(m_pAction, "lbAction", {12, 60, 301, 20}, {});
    SetCardHeight(FormHeight);
    setWindowTitle("TheftDetectionInfo");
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

    // Two known codes are turned into words. Any other code is shown as it came, so a new one
    // still appears on the card, untranslated.
    const QString strText = strAction == "SupermarketLoss" ? tr("Hidden In Bag")
                            : strAction == "HideInClothes" ? tr("Hidden In Clothes")
                                                           : strAction;
    m_pAction->setText(strText);
    m_pAction->setToolTip(strText);
    return true;
}

} // namespace EventCenterUI
