/*
 * Runs the pop-up for picking a window split: built-in layouts above a separator, saved custom
 * ones and an edit button below it. Clicks on either kind of layout button, and results from the
 * edit dialog, all end in sgnCustomSplitChanged with an index and a type, which GetChosenLayout
 * turns back into a layout. The custom buttons mirror the store's list by position, so a change to
 * that list must be saved and followed by RebuildCustomButtons, which reloads the list and makes
 * the buttons anew. The dialog works on the same store and must not outlive it.
 */
#include "WindowModule/Split/CustomSplitWidget.h"

#include "WindowModule/Split/CustomSplitButton.h"
#include "WindowModule/Split/CustomSplitDlg.h"
#include "facade/GlobalInfo.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr int LimitedWndCount = 36;
constexpr int PopupWidth = 270;
constexpr int OneCustomRowHeight = 165;
constexpr int TwoCustomRowsHeight = 200;
constexpr int GapAbove = 10;
constexpr int GapBelow = 30;

// The buttons stand on a grid of slots; the edit button takes the first slot of the custom rows.
constexpr int SlotsPerRow = 6;
constexpr int SlotPitch = 40;
constexpr QPoint FirstNormalSlot(20, 18);
constexpr QPoint FirstCustomSlot(20, 117);
constexpr QSize CustomButtonSize(26, 23);
constexpr QRect CloseMarkRect(10, 0, 16, 16);
constexpr QRect SeparatorRect(4, 99, 262, 1);
constexpr QRect EditButtonRect(20, 122, 20, 20);

// Slots count from 0, left to right and then down: slot 7 of the built-in buttons is column 1, row
// 1, so (20, 18) + (40, 40) = (60, 58).
QPoint SlotPos(const QPoint& first, int iSlot)
{
    return first + QPoint(iSlot % SlotsPerRow, iSlot / SlotsPerRow) * SlotPitch;
}

} // namespace

QCustomSplitWidget::QCustomSplitWidget(const QPoint& anchor, QWidget* pParent, int iLimit)
    : QWidget(pParent, Qt::Popup), m_anchor(anchor), m_iLimit(iLimit), m_pRoot(new QWidget(this))
{
    setObjectName("QCustomSplitWidget");
    setWindowTitle("QCustomSplitWidget");
    setMinimumSize(PopupWidth, OneCustomRowHeight);
    setMaximumSize(PopupWidth, TwoCustomRowsHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    RMX::ApplyStyleSheet(this, "WindowModule/CustomSplitWidget");
    // A click on the host's split button closes the pop-up; replayed, it would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    m_pRoot->setObjectName("wgtRoot");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->addWidget(m_pRoot);

    auto* pSeparator = new QWidget(m_pRoot);
    pSeparator->setObjectName("upLine");
    pSeparator->setGeometry(SeparatorRect);

    // The order counts: the buttons take their colours from m_colors, and RebuildCustomButtons
    // enables or disables the edit button, which must exist by then.
    ReadSplitColors(ColorConfigPath(), m_colors);
    CreateNormalButtons();
    CreateEditButton();
    RebuildCustomButtons();

    // The host is the dialog's parent and may destroy it first; the QPointer is then null, which
    // the destructor and the edit button's slot allow for.
    m_pDialog = new QCustomSplitDlg(&m_splitConfig, pParent, DialogMaxWindows());
    connect(m_pDialog, &QCustomSplitDlg::sgnNormalSplit, this, &QCustomSplitWidget::OnNormalSplit);
    connect(m_pDialog, &QCustomSplitDlg::sgnCustomSplitChanged, this, &QCustomSplitWidget::OnCustomSplitChanged);
    connect(m_pDialog, &QCustomSplitDlg::sgnCustomSplitNoChanged, this, &QCustomSplitWidget::OnCustomSplitNoChanged);
}

QCustomSplitWidget::~QCustomSplitWidget()
{
    // The dialog belongs to the host, but works on this pop-up's store.
    delete m_pDialog;
    // Hidden here, while hideEvent of this class can still run and clear the chooser's flag; in
    // the base destructor the override is no longer called.
    hide();
}

bool QCustomSplitWidget::IsBeyondLimit(int iWndCount) const
{
    return m_iLimit == SplitLimit_Chooser && iWndCount > LimitedWndCount;
}

int QCustomSplitWidget::DialogMaxWindows() const
{
    return m_iLimit != SplitLimit_None ? LimitedWndCount : MaxWndCount;
}

void QCustomSplitWidget::CreateNormalButtons()
{
    for (int id = 0; id < int(NormalSplitCounts.size()); ++id) {
        auto* pButton = new QCustomSplitButton(m_pRoot);
        pButton->setObjectName(QString("splitButton_%1").arg(NormalSplitCounts[id]));
        pButton->setGeometry({SlotPos(FirstNormalSlot, id), QCustomSplitButton::FrameSize});
        pButton->SetColors(m_colors);
        pButton->SetSplitLayout(m_splitConfig.GetNormalSplit(id));
        // A layout beyond the limit is hidden but still gets its button, so that a position in
        // m_normalButtons stays equal to the layout id.
        pButton->setHidden(IsBeyondLimit(NormalSplitCounts[id]));
        connect(pButton, &QCustomSplitButton::clicked, this, &QCustomSplitWidget::OnNormalClicked);
        m_normalButtons.push_back(pButton);
    }
}

void QCustomSplitWidget::CreateEditButton()
{
    auto* pButton = new WYGUI::WyGhostButton(this);
    pButton->setObjectName("BTN_CUSTOM_EDIT");
    pButton->SetCanDrawBorder(false);
    pButton->SetMainStyle();
    pButton->SetBackgroundImage(RMX::IconPath("20_video_customwindow.svg"));
    pButton->setToolTip(tr("Custom Split"));
    pButton->setFocusPolicy(Qt::TabFocus);
    pButton->setGeometry(EditButtonRect);
    connect(pButton, &QAbstractButton::clicked, this, &QCustomSplitWidget::OnBtnEditSplitClicked);
    m_pEditButton = pButton;
}

void QCustomSplitWidget::RebuildCustomButtons()
{
    // Later, because one of them may hold the close mark that was just clicked.
    for (const CustomEntry_t& entry : std::exchange(m_customButtons, {})) {
        // Without a parent the old button leaves the pop-up at once, whereas its deletion waits
        // for the event loop; otherwise old and new buttons would overlap until then.
        entry.pButton->setParent(nullptr);
        entry.pButton->deleteLater();
    }

    m_splitConfig.ReloadCustomSplit();
    const size_t count = m_splitConfig.GetCustomSplits().size();
    for (size_t i = 0; i < count; ++i)
        AddCustomButton(int(i));
    m_pEditButton->setEnabled(count < CWndSplitConfig::MaxCustomSplits);
    resize(PopupWidth, count < SlotsPerRow ? OneCustomRowHeight : TwoCustomRowsHeight);
    MoveToAnchor();
}

void QCustomSplitWidget::AddCustomButton(int nIndex)
{
    const WndSplitLayout_t& layout = m_splitConfig.GetCustomSplits()[nIndex];
    auto* pButton = new QCustomSplitButton(this);
    // One slot further on, past the edit button: index 4 takes slot 5 at (220, 117), and index 5
    // begins the second row at (20, 157).
    pButton->setGeometry({SlotPos(FirstCustomSlot, nIndex + 1), CustomButtonSize});
    pButton->SetColors(m_colors);
    pButton->SetMode(QCustomSplitButton::CustomMode);
    pButton->SetSplitLayout(&layout);
    if (IsBeyondLimit(layout.count)) {
        pButton->setEnabled(false);
        pButton->SetState(SplitCanvas_Disabled);
    }

    // Must stay a direct child of the button, since OnCloseSubWidget finds the entry through the
    // mark's parent.
    auto* pCloseMark = new QPushButton(pButton);
    pCloseMark->setObjectName("BTN_CLOSE_ON");
    pCloseMark->setFocusPolicy(Qt::NoFocus);
    pCloseMark->move(CloseMarkRect.topLeft());
    pCloseMark->setFixedSize(CloseMarkRect.size());
    connect(pCloseMark, &QPushButton::clicked, this, &QCustomSplitWidget::OnCloseSubWidget);
    connect(pButton, &QCustomSplitButton::clicked, this, &QCustomSplitWidget::OnCustomClicked);
    connect(pButton, &QCustomSplitButton::sgnEnter, this, &QCustomSplitWidget::OnEnter);
    connect(pButton, &QCustomSplitButton::sgnLeave, this, &QCustomSplitWidget::OnLeave);

    // A child added to a visible parent stays hidden until it is shown, and a deletion rebuilds
    // the buttons while the pop-up is open.
    pButton->show();
    m_customButtons.push_back({pButton, pCloseMark, nIndex});
}

const QCustomSplitWidget::CustomEntry_t* QCustomSplitWidget::FindEntry(const QObject* pButton) const
{
    const auto found = std::find_if(m_customButtons.begin(), m_customButtons.end(),
                                    [pButton](const CustomEntry_t& entry) { return entry.pButton == pButton; });
    return found == m_customButtons.end() ? nullptr : &*found;
}

void QCustomSplitWidget::MoveToAnchor()
{
    // With height 165, an anchor at y 500 gives a top of 325; one at y 150 would give -25, so the
    // pop-up goes below it, at 180.
    const int iTop = m_anchor.y() - height() - GapAbove;
    move(m_anchor.x() - width(), iTop < 0 ? m_anchor.y() + GapBelow : iTop);
}

const WndSplitLayout_t* QCustomSplitWidget::GetChosenLayout(int nIndex, int nSplitType)
{
    if (nSplitType == SplitType_Normal)
        return m_splitConfig.GetNormalSplit(nIndex);
    const auto& layouts = m_splitConfig.GetCustomSplits();
    // The pointer leads into the store's own list, so use it before the list is reloaded or
    // changed.
    return nIndex >= 0 && nIndex < int(layouts.size()) ? &layouts[nIndex] : nullptr;
}

void QCustomSplitWidget::OnNormalClicked()
{
    const auto found = std::find(m_normalButtons.begin(), m_normalButtons.end(), sender());
    // The position is the id. When the sender is none of these buttons, as in a direct call, the
    // four-window layout is chosen.
    const int id = found == m_normalButtons.end() ? NormalSplitIdOf(4) : int(found - m_normalButtons.begin());
    emit sgnCustomSplitChanged(id, SplitType_Normal);
}

void QCustomSplitWidget::OnCustomClicked()
{
    // The host may rebuild the buttons while it applies the layout.
    if (const CustomEntry_t* pEntry = FindEntry(sender()))
        OnCustomSplitNoChanged(pEntry->nIndex);
}

void QCustomSplitWidget::OnEnter()
{
    if (const CustomEntry_t* pEntry = FindEntry(sender()); pEntry && pEntry->pButton->isEnabled())
        pEntry->pCloseMark->show();
}

void QCustomSplitWidget::OnLeave()
{
    if (const CustomEntry_t* pEntry = FindEntry(sender()))
        pEntry->pCloseMark->hide();
}

void QCustomSplitWidget::OnNormalSplit(int iWndCount)
{
    emit sgnCustomSplitChanged(NormalSplitIdOf(iWndCount), SplitType_Normal);
}

void QCustomSplitWidget::OnCustomSplitNoChanged(int nIndex)
{
    emit sgnCustomSplitChanged(nIndex, SplitType_Custom);
}

void QCustomSplitWidget::OnCustomSplitChanged()
{
    RebuildCustomButtons();
    // The dialog put the new layout at the end, so with three buttons after the rebuild, index 2
    // is reported.
    OnCustomSplitNoChanged(int(m_customButtons.size()) - 1);
}

void QCustomSplitWidget::OnBtnEditSplitClicked()
{
    if (!m_pDialog || m_customButtons.size() >= CWndSplitConfig::MaxCustomSplits)
        return;
    const QScreen* pScreen = QGuiApplication::screenAt(QCursor::pos());
    const QRect area = (pScreen ? pScreen : screen())->availableGeometry();
    m_pDialog->move(area.left() + (area.width() - m_pDialog->width()) / 2,
                    area.top() + (area.height() - m_pDialog->height()) / 2);
    // exec() does not return until the dialog closes; its signals reach this widget although it is
    // hidden.
    hide();
    m_pDialog->exec();
}

void QCustomSplitWidget::OnCloseSubWidget()
{
    const auto* pCloseMark = qobject_cast<QWidget*>(sender());
    const CustomEntry_t* pEntry = pCloseMark ? FindEntry(pCloseMark->parent()) : nullptr;
    auto& layouts = m_splitConfig.GetCustomSplits();
    if (!pEntry || pEntry->nIndex >= int(layouts.size()))
        return;
    const int nIndex = pEntry->nIndex;
    layouts.erase(layouts.begin() + nIndex);
    // Saved before the rebuild, which reloads the store and would otherwise bring the layout back.
    // The buttons after it need the rebuild too, as their indexes have moved down by one.
    m_splitConfig.SaveCustomSplit();
    RebuildCustomButtons();
}

void QCustomSplitWidget::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::SplitChooser, true);
}

void QCustomSplitWidget::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::SplitChooser, false);
}

} // namespace WindowModule
