#pragma once

#include "WindowModule/Cover/WndBar.h"

#include <set>

class QLabel;

namespace WindowModule {

/// The strip over a window's top edge: the title, a mobile device's signal and battery, and buttons from the right.
class CVideoWndToolBar : public CWndBar
{
    Q_OBJECT

public:
    /// All bits set: the device tells no battery level.
    static constexpr unsigned int UnknownBattery = 0xFFFFFFFFu;

    CoverType_e GetCoverType() const override { return CoverType_ToolBar; }
    /// Also sets the title's size and place for the mode.
    void SetSmallMode(bool bSmall) override;
    /// Names the bar and gives it the style sheet of that name.
    virtual void InitStyle() = 0;

    /// The ids that a window of this kind of use shows.
    virtual std::vector<int> GetBtnList(int iKind) const = 0;
    /// Replaces the buttons, each of them counted as shown (a bar that keeps its earlier ones only adds, and counts
    /// none); ids that the bar does not know are skipped.
    void InitButtons(const std::vector<int>& ids);
    void UpdateBtnPos() override;
    void SetBtnVisible(int iId, bool bVisible) override;
    void SetAllBtnVisible(bool bVisible) override;
    /// Whether a button that the bar has shown is not hidden since.
    bool HasVisibleBtn() const { return !m_visibleBtns.empty(); }
    /// Also sets the tool tip that says what a click will do. Fails for an id without a button.
    int SetInstantPlaybackChecked(int iId, bool bChecked);

    /// A title that does not fit is shortened by the bar. -1 without a title label.
    int SetText(const QString& strText, const QString& strTip);
    QString GetText() const;
    QFontMetrics GetTextFontMetrics() const;
    QRect GetTextRect() const;

    void SetDeviceCommInfo(const QPixmap& signal, const QPixmap& power, unsigned int uBattery);
    void SetDeviceCommInfoVisible(bool bVisible);

protected:
    /// A bar whose window sets it up once keeps what it built before, and leaves it to the window to say which of
    /// its buttons show.
    virtual bool KeepsEarlierButtons() const { return false; }
    CVideoWndToolBar(const QString& strObjectName, QWidget* pParent);

    virtual void CreateButton(int iId) = 0;
    /// The object name, and the sheet "<object name>.qss" of the tool bars' skin folder when it can be read.
    void ApplyNamedStyle(const char* szObjectName);

private:
    int TitleTop() const;
    void PlaceStatusLabels();

    QLabel* const m_pTitle;
    QLabel* const m_pSignal;
    QLabel* const m_pPower;
    QLabel* const m_pBattery;
    QPixmap m_signalSource;
    QPixmap m_powerSource;
    /// Ids of the buttons built or shown by the bar and not hidden since by the bar's own operations.
    std::set<int> m_visibleBtns;
};

} // namespace WindowModule
