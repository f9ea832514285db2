/*
 * Builds a pop-up list of search kinds and reports the one the user presses. SetItems looks each
 * kind up in a table of texts and icons, AddItem makes a list item with a row widget on it, and
 * the row's signal is passed straight on as the list's own. The height is computed from the number
 * of rows, so it has to be adjusted after rows change and before ShowAbove, which places the list
 * by its height.
 */
#include "WindowModule/BottomBar/SearchListWidget.h"

#include "widgets/Skin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <map>

namespace WindowModule {

namespace {

constexpr int GapToButton = 3;
constexpr int ListWidth = 240;
constexpr int RowHeight = 32;
constexpr int RowSpacing = 2; // around every row
constexpr QMargins ListMargins(2, 4, 2, 4);
constexpr QSize IconSize(20, 20);
constexpr int IconGap = 8;
constexpr int NameWidth = 188;

// Holds the untranslated text; tr looks it up when the list is filled. The table marks its texts
// with the context of CSearchListWidget, because that is the class whose tr is called.
struct SearchRow_t
{
    const char* szText;
    const char* szIcon;
};

// clang-format off
const std::map<SearchItemType_e, SearchRow_t> SearchRows = {
    {SearchItem_Tripwire,  {QT_TRANSLATE_NOOP("WindowModule::CSearchListWidget", "Search by Tripwire"),  "20_general_crosslinesearch.svg"}},
    {SearchItem_Area,      {QT_TRANSLATE_NOOP("WindowModule::CSearchListWidget", "Search by Area"),      "20_general_areasearch"}},
    {SearchItem_Thumbnail, {QT_TRANSLATE_NOOP("WindowModule::CSearchListWidget", "Search by Thumbnail"), "20_general_thumbnail.svg"}},
    {SearchItem_Movix,     {QT_TRANSLATE_NOOP("WindowModule::CSearchListWidget", "Search by Movix"),     "20_general_smartsearch.svg"}},
};
// clang-format on

QHBoxLayout* PlainRow(QWidget* pOwner, const char* szName, const QMargins& margins = {})
{
    auto* pLayout = new QHBoxLayout(pOwner);
    pLayout->setObjectName(szName);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

} // namespace

// A row

CSearchItemWidget::CSearchItemWidget(QListWidgetItem* pItem, QWidget* pParent)
    : QWidget(pParent), m_pIcon(new QLabel), m_pName(new QLabel), m_pItem(pItem)
{
    setObjectName("CSearchItemWidget");
    setMinimumSize(ListWidth, RowHeight);
    setMaximumSize(ListWidth, RowHeight + 1);

    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName("verticalLayout_8");
    pOuter->setSpacing(0);
    pOuter->setContentsMargins({});
    auto* pRoot = new QWidget;
    pRoot->setObjectName("wgtRoot");
    pOuter->addWidget(pRoot);

    m_pIcon->setObjectName("lbIcon");
    m_pIcon->setFixedSize(IconSize);
    m_pName->setObjectName("lbName");
    m_pName->setFixedWidth(NameWidth);
    // Shows the text literally, so characters that look like markup are not interpreted.
    m_pName->setTextFormat(Qt::PlainText);
    QHBoxLayout* pRow = PlainRow(pRoot, "horizontalLayout");
    pRow->addWidget(m_pIcon);
    pRow->addSpacerItem(new QSpacerItem(IconGap, IconSize.height(), QSizePolicy::Fixed, QSizePolicy::Minimum));
    pRow->addWidget(m_pName);
    pRow->addSpacerItem(new QSpacerItem(40, IconSize.height(), QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Applied after the object names are set, since a style sheet can select widgets by them.
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CSearchItemWidget::SetItem(SearchItemType_e eKind, const QString& strIconPath, const QString& strText)
{
    m_eKind = eKind;
    m_pName->setText(strText);
    m_pIcon->setStyleSheet(QString("QLabel{background-image:url(%1);}").arg(strIconPath));
}

void CSearchItemWidget::mousePressEvent(QMouseEvent* pEvent)
{
    QWidget::mousePressEvent(pEvent);
    // Emitting is the last step, so nothing here touches the row after a receiver has emptied the
    // list. Other mouse buttons choose nothing.
    if (pEvent->button() == Qt::LeftButton)
        emit SignalSelectClicked(m_eKind);
}

// The list

CSearchListWidget::CSearchListWidget(QWidget* pParent) : CWndCover(pParent), m_pList(new QListWidget)
{
    // A pop-up closes at a click elsewhere even where the window manager gives it no focus, and the click on the
    // button that closes it does not open it again.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedWidth(ListWidth);

    auto* pBody = new QWidget;
    pBody->setObjectName("widget");
    PlainRow(this, "horizontalLayout_2")->addWidget(pBody);
    m_pList->setObjectName("listWidget");
    m_pList->setSpacing(RowSpacing);
    // A choice is made through the row's own signal, so the list needs no selection.
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    // No scroll bars are needed, as AdjustHeight makes the list tall enough for its rows.
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setFrameShape(QFrame::NoFrame);
    PlainRow(pBody, "horizontalLayout", ListMargins)->addWidget(m_pList);

    setObjectName("CSearchListWidget");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CSearchListWidget::SetItems(const std::vector<SearchItemType_e>& kinds)
{
    // Rows already in the list stay, so a caller who wants a fresh list calls ClearItems first.
    for (const SearchItemType_e eKind : kinds) {
        if (const auto row = SearchRows.find(eKind); row != SearchRows.end())
            AddItem(eKind, RMX::IconPath(row->second.szIcon), tr(row->second.szText));
    }
    AdjustHeight();
}

void CSearchListWidget::AddItem(SearchItemType_e eKind, const QString& strIconPath, const QString& strText)
{
    auto* pItem = new QListWidgetItem;
    // The row keeps a pointer to its item but does not own it; the item belongs to the list once
    // added.
    auto* pRow = new CSearchItemWidget(pItem, this);
    pRow->show();
    pRow->SetItem(eKind, strIconPath, strText);
    connect(pRow, &CSearchItemWidget::SignalSelectClicked, this, &CSearchListWidget::SignalSelectSearchItemClicked);
    // The view takes the row's place and size from this hint, not from the widget. AddItem leaves
    // the window's height alone, so a direct caller has to call AdjustHeight.
    pItem->setSizeHint(QSize(ListWidth, RowHeight));
    m_pList->addItem(pItem);
    // Has to follow addItem, because a widget can only be set on an item that is in the list. The
    // list takes ownership of the widget.
    m_pList->setItemWidget(pItem, pRow);
}

void CSearchListWidget::ClearItems()
{
    // Deletes the items together with their row widgets; the window keeps its height until
    // AdjustHeight.
    m_pList->clear();
}

int CSearchListWidget::GetItemCount() const
{
    return m_pList->count();
}

void CSearchListWidget::AdjustHeight()
{
    const int iCount = m_pList->count();
    if (iCount == 0)
        return hide();
    // Spacing counts above and below each row: four rows give (32 + 4) * 4 + 4 + 4 = 152 pixels,
    // one row gives 44.
    const int iHeight = (RowHeight + 2 * RowSpacing) * iCount + ListMargins.top() + ListMargins.bottom();
    m_pList->setFixedHeight(iHeight);
    setFixedHeight(iHeight);
}

void CSearchListWidget::ShowAbove(const QPoint& point)
{
    if (GetItemCount() == 0)
        return;
    // With a button corner at y = 800 and a height of 152 the list starts at 645, which leaves 3
    // pixels above the button.
    move(point - QPoint(0, height() + GapToButton));
    show();
    // Once the window system has mapped it.
    QTimer::singleShot(1, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void CSearchListWidget::focusOutEvent(QFocusEvent* pEvent)
{
    CWndCover::focusOutEvent(pEvent);
    hide();
}

} // namespace WindowModule
