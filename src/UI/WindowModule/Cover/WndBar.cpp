/*
 * Builds, finds and lays out the buttons of a bar, and paints the background behind them.
 * AddButton files a button in a map by its id; the setters search that map, and
 * PlaceButtonsFromRight walks it in ascending order. A click runs through OnBtnClicked, which by
 * default emits the window index and the button id. Button size is read when a button is built and
 * spacing when it is placed, so the mode has to be chosen before the buttons are added.
 */
#include "WindowModule/Cover/WndBar.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"

#include <QPainter>

namespace WindowModule {

namespace {

constexpr int SmallBtnSize = 12;
constexpr int SmallSpacing = 10;

bool Contains(const std::vector<int>& ids, int iId)
{
    return std::find(ids.begin(), ids.end(), iId) != ids.end();
}

} // namespace

WYGUI::WyGhostButton* CreateBarButton(const BarButtonRow_t& row, int iSize, QWidget* pBar)
{
    auto* pButton = new WYGUI::WyGhostButton(pBar);
    pButton->setObjectName(row.szObjectName);
    pButton->setToolTip(pBar->metaObject()->tr(row.szToolTip, nullptr));
    // The button shows just an icon, so assistive tools get the tool tip as its name.
    pButton->setAccessibleName(pButton->toolTip());
    pButton->setFixedSize(iSize, iSize);
    pButton->setCheckable(row.eKind == BarButtonRow_t::Toggle);
    pButton->SetBackgroundImage(RMX::IconPath(row.szIcon));
    if (row.szCheckedIcon)
        pButton->SetBackgroundCheckedImage(RMX::IconPath(row.szCheckedIcon));
    return pButton;
}

CWndBar::CWndBar(QWidget* pParent)
    : CWndCover(pParent),
      m_iSmallBtnSize(SmallBtnSize),
      m_normalBgColor(WYGUI::SkinColor("bar-bg-normal")),
      m_alarmBgColor(WYGUI::SkinColor("bar-bg-alarm"))
{
    // The picture underneath may show the cursor of a zoom or PTZ mode.
    setCursor(Qt::ArrowCursor);
}

void CWndBar::SetSmallMode(bool bSmall)
{
    m_bSmallMode = bSmall;
    m_iSpacing = bSmall ? SmallSpacing : 0;
    for (QWidget* pChild : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A direct child that is not in the button map takes the property too; a listed button
        // takes it only if TakesIconSize agrees.
        const auto button = std::find_if(m_buttons.begin(), m_buttons.end(),
                                         [pChild](const auto& entry) { return entry.second == pChild; });
        if (button == m_buttons.end() || TakesIconSize(button->first))
            WYGUI::SetStyleProperty(pChild, "IconSize", bSmall ? "Small" : "Normal");
    }
}

void CWndBar::SetAlarmState(bool bAlarm)
{
    if (std::exchange(m_bAlarmState, bAlarm) == bAlarm)
        return;
    // The two colours may differ in alpha, so the opacity is settled before the repaint is
    // requested.
    UpdateOpacity();
    update();
}

void CWndBar::UpdateOpacity()
{
    // Qt leaves an opaque child out of its parent's repaints, so the bar need not follow each frame of the picture
    // underneath.
    setAttribute(Qt::WA_OpaquePaintEvent, IsOpaque());
}

int CWndBar::GetBtnSize() const
{
    // A normal button is as high as the normal bar, 32; a small one is 12 unless SetSmallBtnSize
    // has set another side.
    return m_bSmallMode ? m_iSmallBtnSize : NormalThickness;
}

int CWndBar::PlaceButtonsFromRight()
{
    int x = width();
    for (const auto& [iId, pButton] : m_buttons) {
        if (pButton->isHidden())
            continue;
        // In a bar 80 wide with three buttons of 32 and no spacing, x runs 48, 16, -16. The third
        // would be cut off, so it moves to -32, wholly out of sight, and -16 is returned.
        x -= GetSpacing() + pButton->width();
        pButton->move(x < 0 ? -pButton->width() : x, CenteredTop(pButton));
    }
    return x;
}

// Building

WYGUI::WyGhostButton* CWndBar::AddButton(const BarButtonRow_t& row)
{
    WYGUI::WyGhostButton* pButton = CreateBarButton(row, GetBtnSize(), this);
    AddButton(row.iId, pButton);
    return pButton;
}

void CWndBar::AddButton(int iId, QAbstractButton* pButton)
{
    if (TakesIconSize(iId))
        pButton->setProperty("IconSize", m_bSmallMode ? "Small" : "Normal");
    // The keys belong to the player area, and a bar that hides must not pass the focus on to another window.
    pButton->setFocusPolicy(Qt::NoFocus);
    // A child added to a bar that is already on screen stays hidden until it is shown.
    pButton->show();
    connect(pButton, &QAbstractButton::clicked, this, [this, iId] { OnBtnClicked(iId); });
    m_buttons[iId] = pButton;
}

void CWndBar::RemoveButtonsExcept(const std::vector<int>& kept)
{
    // Walks a copy, since erasing the current entry would invalidate the loop's iterator.
    for (const auto& [iId, pButton] : std::map(m_buttons)) {
        if (Contains(kept, iId))
            continue;
        m_buttons.erase(iId);
        // Later, because its click may be what led here.
        pButton->setParent(nullptr);
        // With its parent cleared the button is no longer deleted along with the bar, so this call
        // is what frees it.
        pButton->deleteLater();
    }
}

// Buttons

QAbstractButton* CWndBar::GetButton(int iId) const
{
    const auto entry = m_buttons.find(iId);
    return entry == m_buttons.end() ? nullptr : entry->second;
}

int CWndBar::SetBtnChecked(int iId, bool bChecked)
{
    QAbstractButton* pButton = GetButton(iId);
    if (!pButton)
        return WndResult_InvalidWnd;
    // setChecked emits no clicked signal, so a state set by the window does not come back to it as
    // a click.
    pButton->setChecked(bChecked);
    return WndResult_Ok;
}

int CWndBar::GetBtnChecked(int iId, bool* pChecked) const
{
    // An unknown id leaves *pChecked as it was, whereas IsBtnChecked answers false for it.
    if (!GetButton(iId))
        return WndResult_InvalidWnd;
    *pChecked = IsBtnChecked(iId);
    return WndResult_Ok;
}

bool CWndBar::IsBtnChecked(int iId) const
{
    return GetButton(iId) && GetButton(iId)->isChecked();
}

void CWndBar::SetBtnVisible(int iId, bool bVisible)
{
    if (QAbstractButton* pButton = GetButton(iId))
        pButton->setVisible(bVisible);
}

bool CWndBar::IsBtnVisible(int iId) const
{
    // Asks isHidden because isVisible would be false for every button while the bar itself is
    // hidden.
    return GetButton(iId) && !GetButton(iId)->isHidden();
}

void CWndBar::SetBtnEnabled(int iId, bool bEnabled)
{
    if (QAbstractButton* pButton = GetButton(iId))
        pButton->setEnabled(bEnabled);
}

void CWndBar::SetBtnToolTip(int iId, const QString& strTip)
{
    if (QAbstractButton* pButton = GetButton(iId))
        pButton->setToolTip(strTip);
}

void CWndBar::SetBtnsVisibleExcept(bool bVisible, const std::vector<int>& except)
{
    for (const auto& [iId, pButton] : m_buttons) {
        // Works on the button directly, so an override of SetBtnVisible is not run.
        if (!Contains(except, iId))
            pButton->setVisible(bVisible);
    }
}

void CWndBar::SetAllBtnEnabled(bool bEnabled)
{
    for (const auto& entry : m_buttons)
        entry.second->setEnabled(bEnabled);
}

// Events

bool CWndBar::event(QEvent* pEvent)
{
    // Before it is first shown, and after a style sheet may have given other colours.
    if (pEvent->type() == QEvent::Polish)
        UpdateOpacity();
    return CWndCover::event(pEvent);
}

void CWndBar::paintEvent(QPaintEvent*)
{
    // The colours can also be written through the properties, which run no code of the bar, so the
    // opacity is brought up to date on each paint.
    UpdateOpacity();
    QPainter(this).fillRect(rect(), GetBgColor());
}

void CWndBar::resizeEvent(QResizeEvent*)
{
    UpdateBtnPos();
}

} // namespace WindowModule
