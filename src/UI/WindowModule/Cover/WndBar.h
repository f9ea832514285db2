#pragma once

#include "WindowModule/Cover/WndCover.h"
#include "WindowModule/WndTypes.h"

#include <QAbstractButton>

#include <algorithm>
#include <map>

namespace WYGUI {
class WyGhostButton;
}

namespace WindowModule {

/// One icon button of a bar.
struct BarButtonRow_t
{
    enum Kind_e { Push, Toggle };

    int iId;
    const char* szObjectName;
    const char* szToolTip;
    const char* szIcon;
    Kind_e eKind = Push;
    const char* szCheckedIcon = nullptr;
};

/// Null for an id without a row.
template <class Rows>
const BarButtonRow_t* FindButtonRow(const Rows& rows, int iId)
{
    const auto row = std::find_if(std::begin(rows), std::end(rows), [iId](auto& row) { return row.iId == iId; });
    return row == std::end(rows) ? nullptr : &*row;
}

/// The tool tip is translated in the context of the bar's class.
WYGUI::WyGhostButton* CreateBarButton(const BarButtonRow_t& row, int iSize, QWidget* pBar);

/// A strip of buttons over a window's picture. It only reports clicks; the window says what to show, enable and check.
class CWndBar : public CWndCover
{
    Q_OBJECT
    Q_PROPERTY(QColor normalBgColor MEMBER m_normalBgColor)
    Q_PROPERTY(QColor alarmBgColor MEMBER m_alarmBgColor)
    Q_PROPERTY(bool alarmState READ IsAlarmState WRITE SetAlarmState)

public:
    static constexpr int NormalThickness = 32;
    static constexpr int SmallThickness = 20;

    void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    int GetWndIndex() const { return m_iWndIndex; }
    /// Holds for the buttons that are built afterwards.
    virtual void SetSmallMode(bool bSmall);
    bool IsSmallMode() const { return m_bSmallMode; }
    /// The bar's height in its present mode.
    int GetThickness() const { return m_bSmallMode ? SmallThickness : NormalThickness; }
    /// Paints the bar in the alarm colour.
    void SetAlarmState(bool bAlarm);
    bool IsAlarmState() const { return m_bAlarmState; }

    // Buttons. An id without one is ignored, or answered with WndResult_InvalidWnd.
    virtual int SetBtnChecked(int iId, bool bChecked);
    virtual int GetBtnChecked(int iId, bool* pChecked) const;
    bool IsBtnChecked(int iId) const;
    /// Shows or hides the button where it stands; the bar is laid out by UpdateBtnPos.
    virtual void SetBtnVisible(int iId, bool bVisible);
    /// Whether the button shows when the bar does.
    bool IsBtnVisible(int iId) const;
    void SetBtnEnabled(int iId, bool bEnabled);
    void SetBtnToolTip(int iId, const QString& strTip);
    virtual void SetAllBtnVisible(bool bVisible) { SetBtnsVisibleExcept(bVisible, {}); }
    /// Shows or hides every button but those listed. A tool bar's record of what it has shown stays as it is.
    void SetBtnsVisibleExcept(bool bVisible, const std::vector<int>& except);
    void SetAllBtnEnabled(bool bEnabled);
    int GetBtnCount() const { return int(m_buttons.size()); }
    QAbstractButton* GetButton(int iId) const;

    /// Runs by itself whenever the bar is resized or its buttons are built; whoever shows or hides buttons calls it
    /// when done.
    virtual void UpdateBtnPos() = 0;

signals:
    void SignalBtnClicked(int nWndIndex, int nBtnIndex);

protected:
    explicit CWndBar(QWidget* pParent);

    WYGUI::WyGhostButton* AddButton(const BarButtonRow_t& row);
    void AddButton(int iId, QAbstractButton* pButton);
    void RemoveButtonsExcept(const std::vector<int>& kept);
    const std::map<int, QAbstractButton*>& Buttons() const { return m_buttons; }
    virtual void OnBtnClicked(int iId) { emit SignalBtnClicked(m_iWndIndex, iId); }

    int GetBtnSize() const;
    /// Whether the button of the id carries the property "IconSize", on which the style sheets select its size.
    virtual bool TakesIconSize(int /*iId*/) const { return true; }
    /// The side of a button in small mode.
    void SetSmallBtnSize(int iSize) { m_iSmallBtnSize = iSize; }
    /// The gap before each button: 10 in small mode and 0 otherwise, until it is set.
    int GetSpacing() const { return m_iSpacing; }
    void StoreSpacing(int iSpacing) { m_iSpacing = iSpacing; }
    int CenteredTop(const QWidget* pChild) const { return (height() - pChild->height()) / 2; }
    /// Lays the shown buttons out from the right edge in id order and returns where they begin. One that does not
    /// fit whole goes beyond the left edge.
    int PlaceButtonsFromRight();
    QColor GetBgColor() const { return m_bAlarmState ? m_alarmBgColor : m_normalBgColor; }
    /// Whether the bar paints every one of its pixels without letting the picture through.
    virtual bool IsOpaque() const { return GetBgColor().alpha() == 255; }

    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    /// Opaque while its colour is.
    void UpdateOpacity();

private:
    std::map<int, QAbstractButton*> m_buttons; // in layout order
    int m_iWndIndex = NoWndIndex;
    bool m_bSmallMode = false;
    int m_iSpacing = 0;
    int m_iSmallBtnSize;
    bool m_bAlarmState = false;
    QColor m_normalBgColor;
    QColor m_alarmBgColor;
};

} // namespace WindowModule
