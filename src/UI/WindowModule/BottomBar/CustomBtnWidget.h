#pragma once

#include "widgets/WyButtons.h"

#include <QFrame>
#include <QSize>

#include <vector>

class QAbstractButton;

namespace WindowModule {

/// One soft-trigger button.
struct CustomBtnInfo_t
{
    QString strIconKey;
    QString strToolTip;
    QSize size{20, 20};
    int iId = 0;
};

/// A soft-trigger button that knows which trigger it stands for.
class CCustomButton : public WYGUI::WyGhostButton
{
    Q_OBJECT

public:
    using WyGhostButton::WyGhostButton;

    void SetBtnInfo(const CustomBtnInfo_t& info) { m_info = info; }
    CustomBtnInfo_t GetBtnInfo() const { return m_info; }

private:
    CustomBtnInfo_t m_info;
};

/// Columns and rows of the pop-up's grid for that many buttons; beyond a hundred they run on in one row.
QSize PopupGridSize(int iButtons);
/// Where the pop-up opens, from the global bottom-right corner of its strip and the screen's available area.
QRect PopupGeometry(const QPoint& stripCorner, const QSize& popup, const QRect& screen);

/// The soft triggers that found no room in their strip, as a nearly square grid.
class CCustomBtnPopView : public QFrame
{
    Q_OBJECT

public:
    explicit CCustomBtnPopView(QWidget* pParent);

    /// An empty list leaves the pop-up as large as it was.
    void SetButtons(const std::vector<CustomBtnInfo_t>& buttons);

signals:
    void SignalBtnClicked(int nBtnIndex);

private:
    void LayoutButtons();
    void OnCustomBtnClicked();

    std::vector<CCustomButton*> m_buttons;
};

/// A row of soft-trigger buttons; those that do not fit go behind a "More" button.
class CCustomBtnWidget : public QWidget
{
    Q_OBJECT

public:
    CCustomBtnWidget(int iBtnSize, int iSpacing, QWidget* pParent);

    void AddButton(const CustomBtnInfo_t& info);
    int GetBtnCount() const { return int(m_entries.size()); }
    /// The strip takes no more of it than its buttons need.
    void SetAvailableWidth(int iWidth);
    bool IsPopupVisible() const { return m_pPopView && m_pPopView->isVisible(); }

signals:
    void SignalBtnClicked(int nBtnIndex);

private:
    struct Entry_t
    {
        CustomBtnInfo_t info;
        QAbstractButton* pButton;
    };

    /// Shows the entries below the cut and, when some are left over, the More button in the place after them.
    void UpdateMoreVisibility(int iCut);
    void OnShowPopup();

    const int m_iBtnSize;
    const int m_iSpacing;
    QAbstractButton* const m_pMore;
    CCustomBtnPopView* m_pPopView = nullptr;
    std::vector<Entry_t> m_entries;
};

} // namespace WindowModule
