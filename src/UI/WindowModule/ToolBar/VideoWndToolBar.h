#pragma once

#include "WindowModule/Cover/WndBar.h"

class QLabel;

namespace WindowModule {

/// The strip over a window's top edge: the title, a mobile device's signal and battery, and buttons from the right.
class CVideoWndToolBar : public CWndBar
{
    Q_OBJECT

public:
    static constexpr int UnknownBattery = -1;

    CoverType_e GetCoverType() const override { return CoverType_ToolBar; }

    /// The ids that a window of this kind of use shows.
    virtual std::vector<int> GetBtnList(int iKind) const = 0;
    /// Replaces the buttons; ids that the bar does not know are skipped.
    void InitButtons(const std::vector<int>& ids);
    void UpdateBtnPos() override;
    /// Also sets the tool tip that says what a click will do. Fails for an id without a button.
    int SetInstantPlaybackChecked(int iId, bool bChecked);

    /// A title that does not fit is shortened by the bar.
    void SetText(const QString& strText, const QString& strTip);
    QString GetText() const;
    QFontMetrics GetTextFontMetrics() const;
    QRect GetTextRect() const;

    void SetDeviceCommInfo(const QPixmap& signal, const QPixmap& power, int iBattery);
    void SetDeviceCommInfoVisible(bool bVisible);

protected:
    CVideoWndToolBar(const QString& strObjectName, QWidget* pParent);

    virtual void CreateButton(int iId) = 0;

private:
    void PlaceStatusLabels();

    QLabel* const m_pTitle;
    QLabel* const m_pSignal;
    QLabel* const m_pPower;
    QLabel* const m_pBattery;
};

} // namespace WindowModule
