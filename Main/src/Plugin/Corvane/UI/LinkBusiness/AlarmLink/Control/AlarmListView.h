#pragma once

#include "widgets/WyItemDelegates.h"
#include "widgets/WyItemViews.h"

#include <QRect>
#include <QVector>

namespace Corvane {

/// How the linkage rows show their buttons.
enum class LinkButtonMode_e { Always = 0, OnHover = 1 };

/// Where the buttons of a linkage row lie: the slots that hold a picture, packed against the row's right end.
/// A slot without a picture gets an empty rectangle. Any mode other than Always and OnHover gives no buttons.
QVector<QRect> LinkButtonSquares(const QRect& row, int iMode, const QVector<bool>& vecPresent);

/// `strText` shortened with an ellipsis so that it fits `iWidth` pixels of Arial 14 point, or whole when it does.
QString ElidedRowName(const QString& strText, int iWidth);

/// The list of the linkage control panel: the library's list view, whose rows carry buttons.
class CAlarmListView : public WYGUI::WyListView
{
    Q_OBJECT

public:
    explicit CAlarmListView(QWidget* parent = nullptr);
    ~CAlarmListView() override;
};

/// Paints a linkage row: its name at the left and up to five square buttons at the right.
class CAlarmListViewDelegate : public WYGUI::WyListViewDelegate
{
    Q_OBJECT

public:
    CAlarmListViewDelegate(QObject* parent, int iMode);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Rows are high enough for their buttons.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The hit test finds the buttons where paint puts them.
    QRect PixmapRect(WYGUI::ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    WYGUI::struTreeViewData::WyItemDataRole mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                       const QStyleOptionViewItem& optionItem,
                                                       const QModelIndex& miItem) override;

private:
    bool ShowsButtons(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QVector<QRect> Squares(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintButton(QPainter* painter, const QRect& square, WYGUI::ItemRole eIconRole,
                     const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QColor StateColor(int iPosition) const;

    int m_iMode;
    bool m_bHoverDisplay = true;
    bool m_bPressed = false;
};

} // namespace Corvane
