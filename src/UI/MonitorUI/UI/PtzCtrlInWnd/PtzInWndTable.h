#pragma once

#include "widgets/WyItemDelegates.h"
#include "widgets/WyItemViews.h"

#include <QPixmap>
#include <QStandardItemModel>

#include <map>
#include <optional>
#include <vector>

namespace MonitorUI {

/// What the rows of a PTZ pop-up table carry for the delegate.
enum PtzItemRole_e : int {
    PtzItemIdRole = 756,      ///< passed back unchanged with a click
    PtzItemKindRole = 757,    ///< 0 for an ordinary row; other rows never show buttons
    PtzBtn1CheckedRole = 759, ///< absent counts as unchecked
    PtzBtn2CheckedRole = 760,
    PtzBtn4CheckedRole = 761,
    PtzBtnEnabledRole = 762, ///< true: the row shows its buttons while hovered
    PtzEditTextRole = 766,   ///< where an edit of a model of kind 0 or 3 goes
};

/// The buttons of a row are the bits of a mask, shown left to right in this order.
enum PtzBtnType_e : int { PtzBtn_First = 1, PtzBtn_Second = 2, PtzBtn_Third = 4 };
inline constexpr int PtzBtnTypes[] = {PtzBtn_First, PtzBtn_Second, PtzBtn_Third};

inline constexpr int PtzRowBtnSize = 24;
inline constexpr int PtzRowBtnMargin = 4;

/// The width that a row's n buttons take at its right end, with the margin.
constexpr int PtzRowBtnStripWidth(int iButtons)
{
    return PtzRowBtnMargin + PtzRowBtnSize * iButtons;
}

/// The square of a row's button, counted from the right starting at 1.
QRect PtzRowBtnRect(const QRect& row, int iFromRight);

/// The role that holds whether a button type is checked; 0 for no type.
int PtzCheckedRoleOf(int iBtnType);

/// A one-column list that hands every mouse and hover event of its viewport to its delegate by name.
class CPtzInWndTableView : public WYGUI::WyListView
{
    Q_OBJECT

public:
    explicit CPtzInWndTableView(QWidget* pParent = nullptr);

protected:
    bool viewportEvent(QEvent* pEvent) override;
};

/// The rows of the PTZ tables and of the tour editor. In a model of kind 0 or 3 an edit is only proposed: it lands
/// under PtzEditTextRole, and the owner decides.
class CPtzFunModel : public QStandardItemModel
{
    Q_OBJECT

public:
    CPtzFunModel(int iRows, int iColumns, int iModelKind, QObject* pParent = nullptr);

    int GetModelKind() const { return m_iModelKind; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void SignalItemEditDataChanged(QModelIndex index, bool bSave);

private:
    const int m_iModelKind;
};

/// Paints the buttons of the hovered row at its right end, an icon and a tool tip by the row's checked state,
/// and reports a click as SignalBtnClicked.
class CPtzInWndTableDelegate : public WYGUI::WyBaseViewItemDelegate
{
    Q_OBJECT

public:
    CPtzInWndTableDelegate(QObject* pParent, int iBtnMask);

    /// Types other than 1, 2 and 4 are ignored.
    void SetBtnNormalPixmap(const QPixmap& pixmap, const QString& strTip, int iBtnType);
    void SetBtnCheckedPixmap(const QPixmap& pixmap, const QString& strTip, int iBtnType);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The row painted last with its buttons; hover, tool tips and clicks are tested against it.
    QRect GetBtnRowRect() const { return m_btnRowRect; }

signals:
    void SignalBtnClicked(QVariant id, int enumBtnType, bool bChecked);

public slots:
    // The view calls these by name.
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                   const QModelIndex& miItem) override;
    void hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                    const QModelIndex& miItem) override;
    WYGUI::struTreeViewData::WyItemDataRole mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                       const QStyleOptionViewItem& optionItem,
                                                       const QModelIndex& miItem) override;

private:
    struct RowBtn_t
    {
        int iType = 0;
        QPixmap pixmap;
        QString strTip;
        bool bChecked = false;
        QRect rect;
    };

    struct BtnLook_t
    {
        QPixmap normal;
        QPixmap checked;
        QString strNormalTip;
        QString strCheckedTip;
    };

    static bool ShowsButtons(const QModelIndex& index);
    /// The buttons that the row shows, left to right, placed in `row`.
    std::vector<RowBtn_t> RowButtons(const QModelIndex& index, const QRect& row) const;
    /// The button under the point, found from the right; null when none.
    std::optional<RowBtn_t> ButtonAt(const QModelIndex& index, const QPoint& point) const;
    void RepaintInParent(const QModelIndex& index) const;

    const int m_iBtnMask;
    std::map<int, BtnLook_t> m_looks;
    mutable QRect m_btnRowRect;
    bool m_bPressed = false;
};

} // namespace MonitorUI
