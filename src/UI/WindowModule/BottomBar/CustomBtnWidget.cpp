/*
 * Lays soft-trigger buttons out in a strip and offers those without room in a pop-up grid.
 * AddButton records a trigger, RefreshLayout finds the first entry that does not fit, and
 * UpdateMoreVisibility hides the entries from there on. OnShowPopup reads that hidden state to
 * fill the pop-up, so the two have to agree. Clicks in the strip and in the pop-up both leave
 * through the strip's SignalBtnClicked, with the trigger's iId as the argument.
 */
#include "WindowModule/BottomBar/CustomBtnWidget.h"

#include "facade/GlobalInfo.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtMath>

namespace WindowModule {

namespace {

constexpr int PopupButtonSide = 20;
constexpr int PopupGap = 8; // around and between the pop-up's buttons
constexpr int MostGridButtons = 100;
constexpr QPoint PopupOffset(-10, 10); // from the strip's bottom-right corner

constexpr int MoreSide = 32;
constexpr int StripHeight = 32;
// The width counted for one button in the row, whatever size its info gives it.
constexpr int NormalStep = 32;
constexpr int SmallStep = 12;

void ApplyBarStyle(QWidget* pWidget)
{
    // Both take the look of the bar they belong to.
    pWidget->setObjectName("CWndBottomBar");
    RMX::ApplyStyleSheet(pWidget, "WindowModule/BottomBar");
}

} // namespace

// Qt::Window makes this a top-level window although it has a parent, which still owns it.
CCustomBtnPopView::CCustomBtnPopView(QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint), m_pIcons(new QWidget)
{
    resize(176, 160);
    setWindowTitle("CCustomBtnPopView");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pIcons->setObjectName("wgtIcon");
    pLayout->addWidget(m_pIcons);

    // The widget filters its own events, so eventFilter sees them before the widget handles them.
    installEventFilter(this);
    ApplyBarStyle(this);
}

bool CCustomBtnPopView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A click elsewhere takes the activation away.
    if (pWatched == this && pEvent->type() == QEvent::ActivationChange && !isActiveWindow())
        hide();
    return QWidget::eventFilter(pWatched, pEvent);
}

void CCustomBtnPopView::SetButtons(const std::vector<CustomBtnInfo_t>& buttons)
{
    // The member is emptied before the old buttons are deleted, so it holds no dangling pointers.
    qDeleteAll(std::exchange(m_buttons, {}));
    if (buttons.empty())
        return;

    for (const CustomBtnInfo_t& info : buttons) {
        auto* pButton = new CCustomButton(m_pIcons);
        pButton->SetBtnInfo(info);
        pButton->setObjectName(info.strIconKey);
        pButton->setAccessibleName(info.strToolTip);
        pButton->setToolTip(WYGUI::PlainToolTip(info.strToolTip));
        pButton->setFixedSize(PopupButtonSide, PopupButtonSide);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->SetBackgroundImage(Vicore::CGlobalInfo::Instance().GetSoftTriggerIconPath(info.strIconKey));
        pButton->SetMainStyle();
        connect(pButton, &QAbstractButton::clicked, this, &CCustomBtnPopView::OnCustomBtnClicked);
        // A child made after its parent was shown stays hidden until it is shown itself, and the
        // pop-up may be open already.
        pButton->show();
        m_buttons.push_back(pButton);
    }
    LayoutButtons();
}

QSize PopupGridSize(int iButtons)
{
    // A count outside 1 to 100 gets a single cell, which also keeps 0 away from the division
    // below.
    if (iButtons < 1 || iButtons > MostGridButtons)
        return {1, 1};
    // The smallest square that holds them, less a row when that row would stay empty.
    const int iColumns = qCeil(qSqrt(iButtons));
    // The division rounds up: 5 buttons give 3 columns and (5 + 2) / 3 = 2 rows, 7 buttons give 3
    // columns and 3 rows.
    return {iColumns, (iButtons + iColumns - 1) / iColumns};
}

QRect PopupGeometry(const QPoint& stripCorner, const QSize& popup, const QRect& screen)
{
    // Below the strip's right end; to its left and above it where the screen would cut it off.
    const QSize size = popup.boundedTo(screen.size());
    QPoint corner = stripCorner;
    // For a 92 x 64 pop-up at the corner (1900, 1000) of a 1920 x 1040 area that starts at 0, both
    // tests hold: 1992 is past 1919 and 1064 past 1039. The corner becomes (1808, 936), and the
    // offset makes it (1798, 946).
    if (corner.x() + size.width() > screen.right())
        corner.rx() -= size.width();
    if (corner.y() + size.height() > screen.bottom())
        corner.ry() -= size.height();
    return {corner + PopupOffset, size};
}

// Places the buttons by hand, so it has to run whenever m_buttons changes. Five buttons give a 3 x
// 2 grid of 28-pixel cells and a size of 92 x 64; the last one, index 4, falls in row 1, column 1,
// at (36, 36).
void CCustomBtnPopView::LayoutButtons()
{
    const QSize grid = PopupGridSize(int(m_buttons.size()));
    const int iCell = PopupButtonSide + PopupGap;
    const QSize size(iCell * grid.width() + PopupGap, iCell * grid.height() + PopupGap);
    m_pIcons->setFixedSize(size);
    setFixedSize(size);
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        // Past the grid's last cell the buttons go on in the last row.
        const int iRow = std::min(i / grid.width(), grid.height() - 1);
        const int iColumn = i - iRow * grid.width();
        m_buttons[i]->move(PopupGap + iColumn * iCell, PopupGap + iRow * iCell);
    }
}

// The pop-up's buttons share this slot, so the trigger is read from the sender; a direct call
// without a sender emits nothing.
void CCustomBtnPopView::OnCustomBtnClicked()
{
    // The pop-up stays open, so that several triggers can be fired in a row.
    if (const auto* pButton = qobject_cast<const CCustomButton*>(sender()))
        emit SignalBtnClicked(pButton->GetBtnInfo().iId);
}

/// The strip's form: the shown buttons, then the More button in its container, then a spring.
struct CCustomBtnWidget::Ui_t
{
    QHBoxLayout* horizontalLayout_3;
    QHBoxLayout* horizontalContentLayout;
    QWidget* widgetMore;
    WYGUI::WyGhostButton* BTN_CUSTROM_MORE;
    QSpacerItem* horizontalSpacer;

    void setupUi(QWidget* pStrip)
    {
        if (pStrip->objectName().isEmpty())
            pStrip->setObjectName("CCustomBtnWidget");
        pStrip->resize(502, StripHeight);
        pStrip->setMinimumSize(0, StripHeight);
        pStrip->setMaximumHeight(StripHeight);
        pStrip->setWindowTitle("CCustomBtnWidget");

        horizontalLayout_3 = new QHBoxLayout(pStrip);
        horizontalLayout_3->setObjectName("horizontalLayout_3");
        horizontalLayout_3->setSpacing(0);
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        // This inner row holds nothing but trigger buttons, so RefreshLayout can empty it without
        // touching the More button or the spring.
        horizontalContentLayout = new QHBoxLayout;
        horizontalContentLayout->setObjectName("horizontalContentLayout");
        horizontalContentLayout->setSpacing(0);
        const QMargins margins = horizontalContentLayout->contentsMargins();
        horizontalContentLayout->setContentsMargins(0, margins.top(), margins.right(), margins.bottom());
        horizontalLayout_3->addLayout(horizontalContentLayout);

        widgetMore = new QWidget(pStrip);
        widgetMore->setObjectName("widgetMore");
        widgetMore->setFixedSize(MoreSide, MoreSide);
        // The button lies in widgetMore without a layout: hiding widgetMore hides it too, and its
        // position counts from that container's corner.
        BTN_CUSTROM_MORE = new WYGUI::WyGhostButton(widgetMore);
        BTN_CUSTROM_MORE->setObjectName("BTN_CUSTROM_MORE");
        BTN_CUSTROM_MORE->setGeometry(0, 0, MoreSide, MoreSide);
        BTN_CUSTROM_MORE->setFixedSize(MoreSide, MoreSide);
        BTN_CUSTROM_MORE->setToolTip(CCustomBtnWidget::tr("More"));
        BTN_CUSTROM_MORE->setText({});
        horizontalLayout_3->addWidget(widgetMore);

        // The spring takes up spare width, which keeps the buttons together at the left.
        horizontalSpacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer);
    }
};

CCustomBtnWidget::CCustomBtnWidget(QWidget* pParent) : QWidget(pParent), m_pUi(std::make_unique<Ui_t>())
{
    m_pUi->setupUi(this);
    m_pUi->BTN_CUSTROM_MORE->SetMainStyle();
    m_pUi->BTN_CUSTROM_MORE->SetBackgroundImage(RMX::IconPath("20_general_more.svg"));
    m_pUi->BTN_CUSTROM_MORE->setAccessibleName(m_pUi->BTN_CUSTROM_MORE->toolTip());
    m_pUi->BTN_CUSTROM_MORE->setFocusPolicy(Qt::NoFocus);
    connect(m_pUi->BTN_CUSTROM_MORE, &QAbstractButton::clicked, this, &CCustomBtnWidget::OnShowPopup);
    ApplyBarStyle(this);
    // Without entries a cut of 0 is not below the count, so the More button starts hidden.
    UpdateMoreVisibility(0);
}

// Defined here because the unique_ptr needs the complete Ui_t to delete it, and the header only
// declares that type.
CCustomBtnWidget::~CCustomBtnWidget() = default;

int CCustomBtnWidget::Step() const
{
    return m_bSmallMode ? SmallStep : NormalStep;
}

void CCustomBtnWidget::AddButton(const CustomBtnInfo_t& info)
{
    auto* pButton = new WYGUI::WyGhostButton(this);
    pButton->setGeometry(QRect(QPoint(0, 0), info.size));
    pButton->setObjectName(info.strIconKey);
    pButton->setAccessibleName(info.strToolTip);
    pButton->setToolTip(WYGUI::PlainToolTip(info.strToolTip));
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->SetBackgroundImage(Vicore::CGlobalInfo::Instance().GetSoftTriggerIconPath(info.strIconKey));
    pButton->SetMainStyle();
    // The entry is looked up by its button at the time of the click, since a growing m_entries may
    // move its elements and a kept reference would dangle.
    connect(pButton, &QAbstractButton::clicked, this, [this, pButton] {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                        [pButton](const Entry_t& e) { return e.pButton == pButton; });
        emit SignalBtnClicked(entry != m_entries.end() ? entry->info.iId : 0);
    });
    m_entries.push_back({info, pButton});
    RefreshLayout();
}

void CCustomBtnWidget::SetAvailableWidth(int iWidth)
{
    setFixedWidth(std::max(iWidth, 0));
    m_pUi->BTN_CUSTROM_MORE->move(0, 0);
    // With four buttons in normal mode 128 are needed: a width of 200 shrinks to 128, while 100
    // stays 100 and some buttons go behind More. AddButton and SetSmallMode do not adjust the
    // width, so this has to be called after them.
    const int iNeeded = Step() * GetBtnCount();
    if (iWidth > iNeeded)
        setFixedWidth(iNeeded);
}

// Walks the entries in order and adds up steps until one no longer fits. iCut ends as the index of
// the first entry left out, or as the count when all fit.
void CCustomBtnWidget::RefreshLayout()
{
    const int iWidth = width();
    const int iStep = Step();
    const int iCount = GetBtnCount();
    std::vector<QWidget*> row;
    int iUsed = 0;
    int iCut = 0;
    // After a full pass iCut still holds the last index, which would hide the last button; the
    // flag tells that case from a real cut there.
    bool bRanThrough = true;
    for (int i = 0; i < iCount; ++i) {
        iCut = i;
        WYGUI::WyGhostButton* pButton = m_entries[i].pButton;
        // The QPointer is null once its button has been destroyed; such an entry takes no room but
        // keeps its index.
        if (!pButton)
            continue;
        pButton->setFixedSize(m_entries[i].info.size);
        // At a width of 100 with four buttons of step 32, the third brings iUsed to 96 and More
        // would need 128, so the cut is 2. At 128 the fourth needs no room for More and all are
        // shown.
        iUsed += iStep;
        // The More button needs the room of one step, unless this is the last button.
        if (iUsed > iWidth || (iUsed + iStep > iWidth && i != iCount - 1)) {
            bRanThrough = false;
            break;
        }
        row.push_back(pButton);
    }
    if (bRanThrough)
        iCut = iCount;

    // Rebuilt only when the row changes, since every paint asks again.
    QHBoxLayout* pRow = m_pUi->horizontalContentLayout;
    std::vector<QWidget*> current;
    for (int i = 0; i < pRow->count(); ++i)
        current.push_back(pRow->itemAt(i)->widget());
    if (current != row) {
        // takeAt hands over the layout item, which must be deleted; the button itself stays a
        // child of the strip.
        while (QLayoutItem* pItem = pRow->takeAt(0))
            delete pItem;
        for (QWidget* pButton : row)
            pRow->addWidget(pButton);
    }
    // Needed even when the row is unchanged: a button added behind the cut leaves the row alone
    // but must be hidden, and More must appear.
    UpdateMoreVisibility(iCut);
}

// Picks up a new width or mode, since SetAvailableWidth and SetSmallMode do not lay out the row
// themselves.
void CCustomBtnWidget::paintEvent(QPaintEvent* pEvent)
{
    RefreshLayout();
    QWidget::paintEvent(pEvent);
}

void CCustomBtnWidget::UpdateMoreVisibility(int iCut)
{
    m_pUi->widgetMore->setVisible(iCut < GetBtnCount());
    for (int i = 0; i < GetBtnCount(); ++i) {
        if (m_entries[i].pButton)
            m_entries[i].pButton->setVisible(i < iCut);
    }
}

void CCustomBtnWidget::OnShowPopup()
{
    // Made on first use and then kept; as a child of the strip it is deleted with it.
    if (!m_pPopView) {
        m_pPopView = new CCustomBtnPopView(this);
        connect(m_pPopView, &CCustomBtnPopView::SignalBtnClicked, this, &CCustomBtnWidget::SignalBtnClicked);
    }

    std::vector<CustomBtnInfo_t> hidden;
    for (const Entry_t& entry : m_entries) {
        // isHidden is true just for buttons hidden themselves, while isVisible would also be false
        // when a parent is not shown.
        if (entry.pButton && entry.pButton->isHidden())
            hidden.push_back(entry.info);
    }
    m_pPopView->SetButtons(hidden);

    // Comes after SetButtons, which gives the pop-up the size that is used here.
    m_pPopView->setGeometry(
        PopupGeometry(mapToGlobal(QPoint(width(), height())), m_pPopView->size(), screen()->availableGeometry()));
    m_pPopView->show();
    m_pPopView->setFocus(Qt::OtherFocusReason);
}

} // namespace WindowModule
