#pragma once

#include "WindowModule/Cover/WndBar.h"

class QLabel;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CCustomComboBox;

/// How the linked-channel selector draws a channel.
enum LinkIcon_e : int { LinkIcon_ByRecord = 0, LinkIcon_Fisheye = 1, LinkIcon_Thermal = 2, LinkIcon_BatteryCamera = 3 };

/// The strip over a window's bottom edge. Left to right, the buttons run from the left edge and the linked-channel
/// selector stands at the right end; right to left, the buttons run from the right edge and the text takes the rest.
class CWndBottomBar : public CWndBar
{
    Q_OBJECT

public:
    /// In a bar too narrow for the selector a button stands in for it, whose click is reported with this id.
    static constexpr int LinkChannelBtn = 8;

    CoverType_e GetCoverType() const override { return CoverType_BottomBar; }

    /// Keeps the buttons that are listed again; the selector starts empty.
    void InitButtons(const std::vector<int>& ids);
    /// A bar starts right to left; the windows switch theirs to left to right.
    void SetLayoutFlag(bool bLeftToRight);
    bool IsLeftToRight() const { return m_bLeftToRight; }
    /// The gap before every button, until the next change of mode. Returns 0.
    int SetSpacing(int iSpacing)
    {
        StoreSpacing(iSpacing);
        UpdateBtnPos();
        return 0;
    }
    void UpdateBtnPos() override;
    void SetBtnVisible(int iId, bool bVisible) override;
    /// An empty list means every button.
    void SetBtnsVisible(bool bVisible, const std::vector<int>& ids);
    void ShowOnlyBtns(const std::vector<int>& ids);
    /// Whether any button shows when the bar does.
    bool HasShownBtn() const;
    /// The check boxes only.
    void SetAllBtnChecked(bool bChecked);
    /// Null for an id without a button.
    QPoint GetBtnGlobalPos(int iId) const;
    QRect GetBtnGlobalRect(int iId) const;

    // A text at the right end, placed only while the bar has a channel code
    void SetChannelCode(const QString& strChannelCode);
    /// 0; the text changes only when it differs.
    int SetText(const QString& strText, const QString& strTip);
    /// Only the check boxes take a check state: -1 for any other id.
    int SetBtnChecked(int iId, bool bChecked) override;
    /// WndResult_InvalidWnd for an id without a check box.
    int GetBtnChecked(int iId, bool* pChecked) const override;
    QFontMetrics GetTextFontMetrics() const;
    int GetTextWidth(const QString& strText) const;
    QRect GetTextRect() const;

    // Linked channels. Without a selector these do nothing, and filling it never reports a choice.
    /// Add the window's own channel first. One that the site does not know is skipped.
    /// The icon kind is one of LinkIcon_e; by default the channel's records choose the icon.
    void AddLinkChannel(const Vicore::CInterfaceSetManager* pFacade, int iSessionId, const QString& strChannelId,
                        int iIconKind = LinkIcon_ByRecord);
    void ClearLinkChannel();
    void SetCurrentLinkChannel(const QString& strChannelId);
    int GetLinkChannelCount() const;
    bool HasLinkChannelCombo() const { return m_pLinkChannel; }
    void SetLinkChannelComboVisible(bool bVisible);
    bool IsLinkChannelPopupVisible() const;
    void BlockLinkChannelSignals(bool bBlock);
    /// Size of the selector's open list; -1 without a selector.
    int GetLinkChannelPopupHeight() const;
    int GetLinkChannelPopupWidth() const;
    bool IsCursorOnLinkChannel() const;
    /// A leave of the window that the bar takes for its own: the pointer is on the linked-channel selector, whose
    /// open list or floating bar took it from the window. A notice card lying over the selector takes no leave.
    bool ClaimsLeave() const;
    /// True while a pop-up of the bar is open; the pointer has then left the window, but the bar must stay.
    virtual bool IsPopupVisible() const { return IsLinkChannelPopupVisible(); }

signals:
    void sgnChnlSelectChange(const QString& strChannelCode);

protected:
    explicit CWndBottomBar(QWidget* pParent);

    virtual void CreateButton(int iId) = 0;
    /// A bar that keeps what it built before only adds buttons, and replaces its selector only with a new one.
    virtual bool KeepsEarlierButtons() const { return false; }
    /// The target-type boxes of a live bar get wider gaps around them.
    void SetTargetTypeFlag() { m_bTargetType = true; }
    /// Places what a bar has besides its buttons, in the room that they and the selector have left.
    virtual void PlaceExtras(int /*iLeft*/, int /*iRight*/) {}
    /// The selector's height, which differs between the bars.
    void SetLinkChannelHeight(int iHeight) { m_iLinkChannelHeight = iHeight; }
    /// Before each paint: a bar wider than the room of its shown buttons (iPerButton each) and the selector puts the
    /// selector at its right end.
    void PlaceLinkChannelAtEnd(int iPerButton);

private:
    void CreateLinkChannelCombo();
    void RemoveLinkChannelCombo();
    int PlaceButtons();
    /// Returns where the buttons begin.
    int PlaceLinkChannel(int iLeft);
    QRect LinkChannelRect() const;
    void PlaceLabel(int iLeft);
    /// Of the last button in sight; 0 without one.
    int LastButtonHeight() const;
    void OnCmbLinkChannelChanged(int iCmbIndex);

    QLabel* const m_pLabel;
    QString m_strChannelCode;
    bool m_bLeftToRight = false;
    bool m_bTargetType = false;
    CCustomComboBox* m_pLinkChannel = nullptr;
    QAbstractButton* m_pLinkChannelBtn = nullptr;
    bool m_bLinkChannelVisible = true;
    int m_iLinkChannelHeight = 20;
};

} // namespace WindowModule
