#include "Corvane/LinkBusiness/AlarmLink/Control/KivraCustomExtend.h"

#include "widgets/Skin.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <sstream>

namespace Corvane {

using boost::property_tree::ptree;

namespace {

constexpr int ItemRowHeight = 68; ///< the item's minimum height and the grid's spacing
constexpr int GridSpacing = 20;
constexpr int AttributeLineHeight = 24;
constexpr int TitleAndSpacing = 44;
constexpr auto NoValue = "--";

QString Label(const char* pszText)
{
    return QCoreApplication::translate("Corvane::CKivraCustomExtend", pszText);
}

QString LeafText(const ptree& node)
{
    return node.empty() ? QString::fromStdString(node.data()) : QString();
}

/// The text of a direct child, empty when it is missing or not a leaf.
QString ChildText(const ptree& node, const char* pszKey)
{
    ptree child;
    return CKivraCustomExtend::GetChildValue(node, pszKey, child) ? LeafText(child) : QString();
}

/// The value of a decimal integer's leading digits; 0 when there are none.
int LeadingNumber(const QString& strText)
{
    int iValue = 0;
    for (const QChar ch : strText) {
        if (!ch.isDigit())
            break;
        iValue = iValue * 10 + ch.digitValue();
    }
    return iValue;
}

void AddTargets(const ptree& targets, std::vector<KivraRow_t>& rows, int& iExtraLines)
{
    for (const auto& [name, target] : targets) {
        rows.push_back({Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Object Type")),
                        ChildText(target, "objectTypeName"), 0});
        KivraRow_t attributes{Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Target Attribute")), {}, 0};
        ptree list;
        if (CKivraCustomExtend::GetChildValue(target, "objectAttribute", list)) {
            QStringList lines;
            for (const auto& [key, attribute] : list)
                lines << ChildText(attribute, "attrTypeName") + ":" + ChildText(attribute, "attrValueName");
            attributes.strValue = lines.join('\n');
            attributes.iLineCount = lines.size();
            iExtraLines += std::max(0, int(lines.size()) - 1);
        }
        rows.push_back(attributes);
    }
}

} // namespace

std::vector<KivraRow_t> ReadKivraRows(const QString& strExtData, int& iExtraLines)
{
    iExtraLines = 0;
    std::vector<KivraRow_t> rows;
    ptree root;
    try {
        std::istringstream stream(strExtData.toUtf8().toStdString());
        boost::property_tree::read_json(stream, root);
    } catch (const boost::property_tree::ptree_error&) {
        return rows;
    }

    ptree section;
    if (CKivraCustomExtend::GetChildValue(root, "openIntelliMsg", section))
        AddTargets(section, rows, iExtraLines);
    if (CKivraCustomExtend::GetChildValue(root, "actionCountMsg", section))
        rows.push_back(
            {Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Quantity")), ChildText(section, "actionCount")});
    if (CKivraCustomExtend::GetChildValue(root, "objectCountMsg", section)) {
        rows.push_back(
            {Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Object Type")), ChildText(section, "objectType")});
        rows.push_back(
            {Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Quantity")), ChildText(section, "count")});
    }
    if (CKivraCustomExtend::GetChildValue(root, "objectDetectionMsg", section))
        rows.push_back(
            {Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Object Type")), ChildText(section, "objectType")});
    if (CKivraCustomExtend::GetChildValue(root, "objectStatusMsg", section)) {
        ptree status;
        const bool bFound = CKivraCustomExtend::GetChildValue(section, "objectStatus", status);
        QString strValue;
        if (bFound)
            strValue = LeadingNumber(LeafText(status)) == 1
                           ? Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Normal"))
                           : Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Abnormal"));
        rows.push_back({Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Target Status")), strValue});
    }
    if (CKivraCustomExtend::GetChildValue(root, "regionDetectionMsg", section)) {
        ptree ratio;
        const bool bFound = CKivraCustomExtend::GetChildValue(section, "ratio", ratio);
        rows.push_back({Label(QT_TRANSLATE_NOOP("Corvane::CKivraCustomExtend", "Proportion")),
                        bFound ? LeafText(ratio) + " %" : QString()});
    }
    return rows;
}

// Row item

CUserDefineItem::CUserDefineItem(QWidget* parent)
    : QWidget(parent), m_pKey(new QLabel(this)), m_pValue(new QLabel(this))
{
    setObjectName("CUserDefineItem");
    setWindowTitle("CUserDefineItem");
    resize(320, 56);
    setMinimumHeight(48);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(4);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pKey->setObjectName("lblKey");
    m_pKey->setFixedHeight(20);
    m_pKey->setProperty("role", "caption");
    m_pValue->setObjectName("lblValue");
    m_pValue->setMinimumHeight(24);
    m_pValue->setWordWrap(true);
    m_pValue->setTextFormat(Qt::PlainText);
    m_pKey->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pKey);
    pLayout->addWidget(m_pValue);
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CUserDefineItem::SetData(const QString& strKey, const QString& strValue, int iLineCount)
{
    m_pKey->setText(strKey);
    m_pKey->setToolTip(strKey);
    m_pValue->setText(strValue);
    m_pValue->setToolTip(strValue);
    if (iLineCount > 0)
        m_pValue->setFixedHeight(AttributeLineHeight * iLineCount);
}

// View

CKivraCustomExtend::CKivraCustomExtend(QWidget* parent) : CBaseExentAlarmInfo(parent), m_pExtInfo(new QWidget(this))
{
    setObjectName("CKivraCustomExtend");
    resize(380, 161);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(GridSpacing);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QLabel(QCoreApplication::translate("CKivraCustomExtend", "Details"), this);
    pTitle->setObjectName("label");
    pTitle->setFixedHeight(24);
    pTitle->setProperty("role", "title");
    pLayout->addWidget(pTitle);
    m_pExtInfo->setObjectName("wgtExtInfo");
    auto* pGrid = new QGridLayout(m_pExtInfo);
    pGrid->setObjectName("gridLayout_2");
    pGrid->setHorizontalSpacing(12);
    pGrid->setVerticalSpacing(GridSpacing);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pExtInfo);
    RMX::ApplyStyleSheet(this, "Corvane");
}

bool CKivraCustomExtend::GetChildValue(const ptree& node, const std::string& strKey, ptree& child)
{
    const auto found = node.find(strKey);
    if (found == node.not_found())
        return false;
    child = found->second;
    return true;
}

bool CKivraCustomExtend::SetExtendData(const QString& strExtData)
{
    if (strExtData.isEmpty())
        return false;
    int iExtraLines = 0;
    const std::vector<KivraRow_t> rows = ReadKivraRows(strExtData, iExtraLines);
    if (rows.empty())
        return false;

    auto* pGrid = qobject_cast<QGridLayout*>(m_pExtInfo->layout());
    m_iColumnCount = std::max(1, m_iColumnCount);
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* pItem = new CUserDefineItem(m_pExtInfo);
        pItem->SetData(rows[i].strLabel, rows[i].strValue.isEmpty() ? NoValue : rows[i].strValue, rows[i].iLineCount);
        pGrid->addWidget(pItem, i / m_iColumnCount, i % m_iColumnCount);
    }
    const int iGridRows = (int(rows.size()) + m_iColumnCount - 1) / m_iColumnCount;
    const int iHeight = ItemRowHeight * iGridRows - GridSpacing + AttributeLineHeight * iExtraLines;
    m_pExtInfo->setFixedHeight(iHeight);
    setFixedHeight(iHeight + TitleAndSpacing);
    SetCardHeight(iHeight + TitleAndSpacing);
    update();
    return true;
}

void CKivraCustomExtend::showEvent(QShowEvent* event)
{
    setFixedHeight(m_pExtInfo->height() + TitleAndSpacing);
    CBaseExentAlarmInfo::showEvent(event);
}

} // namespace Corvane
