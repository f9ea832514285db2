#include "WindowModule/BottomBar/WndBottomBar.h"

#include "WindowModule/BottomBar/CustomComboBox.h"
#include "api/group/GroupManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/tree/TreeNode.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>

namespace WindowModule {

namespace {

constexpr int SelectorWidth = 154;
constexpr int SelectorTop = 1;
constexpr int EdgeGap = 8;
constexpr int LabelWidth = 110;
constexpr QPoint LabelTopLeft(3, 8); // where the text starts in a bar laid out right to left
constexpr int LabelRightGap = 10;    // beside the buttons, where the text would not fit at the right end
// The target-type boxes of a live bar, which stand apart from the icons around them
constexpr int FirstTargetTypeBox = 5;
// The range 5 to 7 equals LiveBottomBtn_Human to LiveBottomBtn_NonVehicle and has to change with
// them. Playback bars use none of these ids, so they get no extra gaps.
constexpr int LastTargetTypeBox = 7;
constexpr int TargetTypeEdgeGap = 6;
constexpr int TargetTypeInnerGap = 10;
constexpr QPoint BtnAnchor(21, 0);

// The three special kinds decide the icon alone; for any other value it is derived from the
// channel and its device.
Vicore::TreeNodeType_e LinkIconType(int iIconKind, const GroupLogical::ChannelInfo_t& channel,
                                    const GroupLogical::DeviceInfo_t& device)
{
    switch (iIconKind) {
    case LinkIcon_Fisheye:
        return Vicore::TreeNodeType_e::Fisheye;
    case LinkIcon_Thermal:
        return Vicore::TreeNodeType_e::Thermal;
    case LinkIcon_BatteryCamera:
        return Vicore::TreeNodeType_e::BatteryCamera;
    default:
        return Vicore::CTreeNodeType::ChangeChnlTypeFromDGP(channel, device);
    }
}

} // namespace

CWndBottomBar::CWndBottomBar(QWidget* pParent) : CWndBar(pParent), m_pLabel(new WYGUI::WyElidedLabel(this))
{
    m_pLabel->setObjectName("LAB_TEXT");
    m_pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLabel->move(LabelTopLeft);
    setObjectName("CWndBottomBar");
    RMX::ApplyStyleSheet(this, "WindowModule/BottomBar");
}

// Buttons

void CWndBottomBar::InitButtons(const std::vector<int>& ids)
{
    // A bar that keeps earlier buttons only adds to them, and its selector is rebuilt only if the
    // list names it. Other bars drop the buttons not listed, and the selector in any case.
    if (!KeepsEarlierButtons()) {
        RemoveButtonsExcept(ids);
        RemoveLinkChannelCombo();
    } else if (std::count(ids.begin(), ids.end(), LinkChannelBtn) > 0) {
        RemoveLinkChannelCombo();
    }
    for (const int iId : ids) {
        if (iId == LinkChannelBtn)
            CreateLinkChannelCombo();
        else if (!GetButton(iId))
            CreateButton(iId);
    }
    UpdateBtnPos();
}

// Unlike a tool bar's, a bottom bar's button takes its place at once.
void CWndBottomBar::SetBtnVisible(int iId, bool bVisible)
{
    // The selector's visibility is a flag that the layout weighs against the room. An id without a
    // button changes nothing and causes no layout.
    if (iId == LinkChannelBtn) {
        SetLinkChannelComboVisible(bVisible);
    } else if (GetButton(iId)) {
        CWndBar::SetBtnVisible(iId, bVisible);
        UpdateBtnPos();
    }
}

void CWndBottomBar::SetBtnsVisible(bool bVisible, const std::vector<int>& ids)
{
    // An empty list means all buttons, not none. The base class's method is used in the loop so
    // that the layout runs once at the end and not per button.
    if (ids.empty())
        SetAllBtnVisible(bVisible);
    for (const int iId : ids)
        CWndBar::SetBtnVisible(iId, bVisible);
    UpdateBtnPos();
}

void CWndBottomBar::ShowOnlyBtns(const std::vector<int>& ids)
{
    SetBtnsVisibleExcept(false, ids);
    for (const int iId : ids)
        CWndBar::SetBtnVisible(iId, true);
    UpdateBtnPos();
}

bool CWndBottomBar::HasShownBtn() const
{
    // Asks isHidden rather than isVisible, so the answer does not depend on whether the bar itself
    // is on screen. The selector does not count here.
    return std::any_of(Buttons().begin(), Buttons().end(), [](const auto& entry) { return !entry.second->isHidden(); });
}

void CWndBottomBar::SetAllBtnChecked(bool bChecked)
{
    for (const auto& entry : Buttons()) {
        if (auto* pBox = qobject_cast<QCheckBox*>(entry.second))
            pBox->setChecked(bChecked);
    }
}

QRect CWndBottomBar::GetBtnGlobalRect(int iId) const
{
    // For the selector this is the compact button, whether or not it is shown at the moment.
    // Without a widget the rectangle is null.
    const QWidget* pButton = iId == LinkChannelBtn ? m_pLinkChannelBtn : GetButton(iId);
    return pButton ? QRect(pButton->mapToGlobal(QPoint()), pButton->size()) : QRect();
}

QPoint CWndBottomBar::GetBtnGlobalPos(int iId) const
{
    const QRect rect = GetBtnGlobalRect(iId);
    // A button whose corner is at (100, 700) gives (121, 700); a missing one gives (0, 0).
    return rect.isNull() ? QPoint() : rect.topLeft() + BtnAnchor;
}

// Layout

void CWndBottomBar::SetLayoutFlag(bool bLeftToRight)
{
    m_bLeftToRight = bLeftToRight;
    m_pLabel->setAlignment((bLeftToRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    UpdateBtnPos();
}

void CWndBottomBar::UpdateBtnPos()
{
    if (!m_bLeftToRight) {
        // The selector and what a bar has besides its buttons stay where they are.
        const int iLeft = PlaceButtonsFromRight();
        m_pLabel->setGeometry(QRect(LabelTopLeft, QSize(iLeft, LastButtonHeight())));
        return;
    }
    const int iLeft = PlaceButtons();
    PlaceExtras(iLeft, PlaceLinkChannel(iLeft));
    PlaceLabel(iLeft);
}

int CWndBottomBar::LastButtonHeight() const
{
    // The last shown button in the order of Buttons() decides, and 0 remains when none is shown.
    int iHeight = 0;
    for (const auto& entry : Buttons()) {
        if (!entry.second->isHidden())
            iHeight = entry.second->height();
    }
    return iHeight;
}

/// Returns where the buttons end. One that does not fit whole goes beyond the right edge.
int CWndBottomBar::PlaceButtons()
{
    const bool bWideGaps = !IsSmallMode();
    int x = 0;
    for (const auto& [iId, pButton] : Buttons()) {
        if (pButton->isHidden())
            continue;
        // With spacing s and only the three 40-pixel boxes shown, they start at s + 6, 2s + 56 and
        // 3s + 106, and the method returns 3s + 152. Small mode drops the extra gaps.
        x += GetSpacing();
        if (bWideGaps && iId == FirstTargetTypeBox && m_bTargetType)
            x += TargetTypeEdgeGap;
        else if (bWideGaps && iId > FirstTargetTypeBox && iId <= LastTargetTypeBox)
            x += TargetTypeInnerGap;
        // In a bar 100 wide, a 32-pixel button due at 80 would end at 112, so it moves to 112,
        // wholly out of sight instead of cut in half. x still advances, so later buttons go out as
        // well and the returned end tells the next steps that no room is left.
        pButton->move(x + pButton->width() <= width() ? x : x + pButton->width(), CenteredTop(pButton));
        x += pButton->width();
        if (bWideGaps && iId == LastTargetTypeBox)
            x += TargetTypeEdgeGap;
    }
    return x;
}

/// Returns where the free room ends.
int CWndBottomBar::PlaceLinkChannel(int iLeft)
{
    if (!m_pLinkChannel)
        return width();

    // Placed first, because the fit test below reads the x of both widgets.
    m_pLinkChannel->setGeometry(LinkChannelRect());
    m_pLinkChannelBtn->move(width() - GetSpacing() - m_pLinkChannelBtn->width(), CenteredTop(m_pLinkChannelBtn));

    // The selector leaves room for one more button, behind which the soft triggers can go.
    const bool bWanted = m_bLinkChannelVisible && m_pLinkChannel->count() > 0;
    const bool bSelectorFits = m_pLinkChannel->x() >= iLeft + GetSpacing() + GetBtnSize();
    m_pLinkChannel->setVisible(bWanted && bSelectorFits);
    // At most one of the two shows: the full selector if it fits, else the compact button if that
    // at least clears the buttons, else neither. An empty selector shows neither.
    m_pLinkChannelBtn->setVisible(bWanted && !bSelectorFits && m_pLinkChannelBtn->x() >= iLeft);

    if (!m_pLinkChannel->isHidden())
        return m_pLinkChannel->x();
    return m_pLinkChannelBtn->isHidden() ? width() : m_pLinkChannelBtn->x();
}

/// At the right end when it has room there, else right after the buttons; only while the bar has a channel code.
QRect CWndBottomBar::LinkChannelRect() const
{
    // Depends on the bar's width alone: in a bar 400 wide the selector starts at 400 - 8 - 154 =
    // 238.
    return {width() - EdgeGap - SelectorWidth, SelectorTop, SelectorWidth, m_iLinkChannelHeight};
}

void CWndBottomBar::PlaceLinkChannelAtEnd(int iPerButton)
{
    if (!m_pLinkChannel)
        return;
    const auto shown =
        std::count_if(Buttons().begin(), Buttons().end(), [](const auto& entry) { return !entry.second->isHidden(); });
    // Changes only the place, not whether the selector shows; that remains the decision of
    // PlaceLinkChannel.
    if (width() > iPerButton * int(shown) + SelectorWidth)
        m_pLinkChannel->setGeometry(LinkChannelRect());
}

void CWndBottomBar::PlaceLabel(int iLeft)
{
    // Without a channel code the label keeps the geometry it had.
    if (m_strChannelCode.isEmpty())
        return;
    const int iHeight = LastButtonHeight();
    const int x = width() - LabelWidth - GetSpacing();
    // In a bar 400 wide with spacing s the label would start at 290 - s. If the buttons end at
    // 300, it goes to 300 + s instead and is 90 wide.
    if (x >= iLeft)
        m_pLabel->setGeometry(x, LabelTopLeft.y(), LabelWidth, iHeight);
    else
        m_pLabel->setGeometry(iLeft + GetSpacing(), LabelTopLeft.y(), width() - iLeft - LabelRightGap, iHeight);
}

// The text

void CWndBottomBar::SetChannelCode(const QString& strChannelCode)
{
    m_strChannelCode = strChannelCode;
    UpdateBtnPos();
}

int CWndBottomBar::SetText(const QString& strText, const QString& strTip)
{
    // The same text returns before the tip is looked at, and spares a layout.
    if (strText == m_pLabel->text())
        return WndResult_Ok;
    m_pLabel->setText(strText);
    m_pLabel->setToolTip(strTip);
    UpdateBtnPos();
    return WndResult_Ok;
}

int CWndBottomBar::SetBtnChecked(int iId, bool bChecked)
{
    // The cast also yields null for a missing button, so one test covers both a wrong id and a
    // button without a check state.
    auto* pBox = qobject_cast<QCheckBox*>(GetButton(iId));
    if (!pBox)
        return WndResult_Failed;
    pBox->setChecked(bChecked);
    return WndResult_Ok;
}

int CWndBottomBar::GetBtnChecked(int iId, bool* pChecked) const
{
    const auto* pBox = qobject_cast<const QCheckBox*>(GetButton(iId));
    // *pChecked is left untouched on failure, so callers have to look at the result first.
    if (!pBox)
        return WndResult_InvalidWnd;
    *pChecked = pBox->isChecked();
    return WndResult_Ok;
}

QFontMetrics CWndBottomBar::GetTextFontMetrics() const
{
    return m_pLabel->fontMetrics();
}

int CWndBottomBar::GetTextWidth(const QString& strText) const
{
    return GetTextFontMetrics().boundingRect(strText).width();
}

QRect CWndBottomBar::GetTextRect() const
{
    return m_pLabel->geometry();
}

// Linked channels

void CWndBottomBar::CreateLinkChannelCombo()
{
    if (m_pLinkChannel)
        return;

    // The size variant is fixed here from the current mode. Both widgets are made now, and the
    // next layout decides which one shows.
    m_pLinkChannel = new CCustomComboBox(this, IsSmallMode());
    m_pLinkChannel->setObjectName("BTN_LINKCHANNEL");
    m_pLinkChannel->setGeometry(LinkChannelRect());
    connect(m_pLinkChannel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CWndBottomBar::OnCmbLinkChannelChanged);

    m_pLinkChannelBtn =
        CreateBarButton({LinkChannelBtn, "BTN_LINKCHANNEL_LIST", "", "20_general_linkchannel.svg"}, GetBtnSize(), this);
    m_pLinkChannelBtn->setToolTip(tr("Linked Channels"));
    connect(m_pLinkChannelBtn, &QAbstractButton::clicked, this, [this] { OnBtnClicked(LinkChannelBtn); });
    m_bLinkChannelVisible = true;
}

void CWndBottomBar::RemoveLinkChannelCombo()
{
    if (!m_pLinkChannel)
        return;
    // Later, because a choice in the selector is what makes the window build its bar anew.
    const QWidgetList old = {std::exchange(m_pLinkChannel, nullptr), std::exchange(m_pLinkChannelBtn, nullptr)};
    for (QWidget* pWidget : old) {
        // Needed before the deferred deletion: the members are already null, and a late index
        // change would reach OnCmbLinkChannelChanged, which uses m_pLinkChannel unchecked.
        pWidget->disconnect(this);
        pWidget->setParent(nullptr);
        pWidget->deleteLater();
    }
}

void CWndBottomBar::AddLinkChannel(const Vicore::CInterfaceSetManager* pFacade, int iSessionId,
                                   const QString& strChannelId, int iIconKind)
{
    const auto pGroup = Vicore::GetGroup(pFacade, iSessionId);
    GroupLogical::ChannelInfo_t channel;
    GroupLogical::DeviceInfo_t device;
    // Without a selector, a group or a known channel nothing is added.
    if (!m_pLinkChannel || !pGroup || !pGroup->GetChannelInfoByCode(strChannelId.toStdString(), channel))
        return;
    pGroup->GetDevInfoByCode(channel.strDeviceId, device);

    const QIcon icon = Vicore::CTreeNodeIcon::GetIcon(LinkIconType(iIconKind, channel, device), channel.eStatus);
    // The first item added to an empty combo box becomes current and emits currentIndexChanged,
    // which would look like a choice by the user.
    const QSignalBlocker blocker(m_pLinkChannel);
    m_pLinkChannel->addItem(icon, QString::fromStdString(channel.strName), strChannelId);
    // The first channel makes an empty selector eligible to show, so the places are worked out
    // again.
    UpdateBtnPos();
}

void CWndBottomBar::ClearLinkChannel()
{
    if (!m_pLinkChannel)
        return;
    const QSignalBlocker blocker(m_pLinkChannel);
    m_pLinkChannel->clear();
    UpdateBtnPos();
}

void CWndBottomBar::SetCurrentLinkChannel(const QString& strChannelId)
{
    if (!m_pLinkChannel)
        return;
    const QSignalBlocker blocker(m_pLinkChannel);
    // findData gives -1 for an unknown channel, which becomes 0, the first entry. Signals are
    // blocked, so setting the channel from code does not report a selection.
    m_pLinkChannel->setCurrentIndex(std::max(m_pLinkChannel->findData(strChannelId), 0));
}

int CWndBottomBar::GetLinkChannelCount() const
{
    return m_pLinkChannel ? m_pLinkChannel->count() : 0;
}

void CWndBottomBar::SetLinkChannelComboVisible(bool bVisible)
{
    m_bLinkChannelVisible = bVisible;
    UpdateBtnPos();
}

bool CWndBottomBar::IsLinkChannelPopupVisible() const
{
    return m_pLinkChannel && (m_pLinkChannel->view()->isVisible() || m_pLinkChannel->view()->window()->isVisible());
}

void CWndBottomBar::BlockLinkChannelSignals(bool bBlock)
{
    // Stays in force until it is called with false. The QSignalBlocker objects in this class
    // restore the state they found, so they do not end it early.
    if (m_pLinkChannel)
        m_pLinkChannel->blockSignals(bBlock);
}

int CWndBottomBar::GetLinkChannelPopupHeight() const
{
    return m_pLinkChannel ? m_pLinkChannel->view()->window()->height() : -1;
}

int CWndBottomBar::GetLinkChannelPopupWidth() const
{
    return m_pLinkChannel ? m_pLinkChannel->view()->window()->width() : -1;
}

bool CWndBottomBar::IsCursorOnLinkChannel() const
{
    // The geometry is relative to the bar, so the global cursor position is mapped into the bar
    // first.
    return m_pLinkChannel && m_pLinkChannel->isVisible()
           && m_pLinkChannel->geometry().contains(mapFromGlobal(QCursor::pos()));
}

bool CWndBottomBar::ClaimsLeave() const
{
    // True only with the cursor over the selector, and then either with its list open or with this
    // bar or a child of it as the topmost widget there. Another window lying over the selector
    // gives false.
    if (!IsCursorOnLinkChannel())
        return false;
    if (IsLinkChannelPopupVisible())
        return true;
    const QWidget* pAt = QApplication::widgetAt(QCursor::pos());
    return pAt && (pAt == this || isAncestorOf(pAt));
}

void CWndBottomBar::OnCmbLinkChannelChanged(int iCmbIndex)
{
    // A copy, because the window answers by refilling the selector.
    const QString strChannelCode = m_pLinkChannel->itemData(iCmbIndex).toString();
    // An index of -1, as after the last entry is gone, has no data and yields an empty string, so
    // nothing is emitted.
    if (!strChannelCode.isEmpty())
        emit sgnChnlSelectChange(strChannelCode);
}

} // namespace WindowModule
