#pragma once

#include "MonitorUI/UI/PtzCtrlInWnd/PtzOperatorTypes.h"
#include "widgets/WyCustomDialog.h"
#include "widgets/WyItemViews.h"

namespace WYGUI {
class WyComboBox;
class WyLineEdit;
class WySubPushButton;
} // namespace WYGUI

namespace MonitorUI {

class CPtzFunModel;

/// Why a tour name is refused; empty when it is fine. The name is the trimmed one.
QString CheckTourName(const QString& strName);

/// The point table of the tour editor.
class CPtzTableView : public WYGUI::WyTableViewSvg
{
    Q_OBJECT

public:
    explicit CPtzTableView(QWidget* pParent = nullptr);
};

/// Draws the remove button of a point as an SVG picture with its hover, pressed and disabled looks.
class CPtzTableDelegate : public WYGUI::WyTableViewItemDelegate
{
    Q_OBJECT

public:
    explicit CPtzTableDelegate(QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    WYGUI::struTreeViewData::WyItemDataRole mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                       const QStyleOptionViewItem& optionItem,
                                                       const QModelIndex& miIndex) override;

protected:
    QRect GetItemPixmapRect(WYGUI::ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index,
                            Qt::Alignment alignment) const override;
    QRect GetAllItemPixmapRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                               Qt::Alignment alignment) const;

private:
    void PaintSvg(QPainter* pPainter, WYGUI::ItemRole role, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const;
    /// The option's rectangle, its right edge kept inside the viewport.
    static QRect CellRect(const QStyleOptionViewItem& option);

    bool m_bPressed = false;
};

/// Names a tour and lists its points, each a preset of the camera. A valid tour leaves as SignalCruiseInfoChange.
class CCruiseSetDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    static constexpr int MaxPoints = 128;
    static constexpr int StaySeconds = 10;

    explicit CCruiseSetDlg(QWidget* pParent = nullptr);
    ~CCruiseSetDlg() override;

    void SetCruiseInfo(const DeviceFuncLogical::CruiseInfo_t& stuTour,
                       const std::vector<DeviceFuncLogical::PrePointInfo_t>& vecPresets);

    WYGUI::WyLineEdit* GetNameEdit() const { return m_pEditName; }
    QPushButton* GetAddButton() const;
    CPtzTableView* GetTableView() const { return m_pTableView; }
    CPtzFunModel* GetModel() const { return m_pModel; }
    /// The preset box of a row; null when there is none.
    WYGUI::WyComboBox* GetPresetBox(int iRow) const;

signals:
    void SignalCruiseInfoChange(DeviceFuncLogical::CruiseInfo_t info);

protected slots:
    void OnBnClickedOk();
    void OnCloseBtmClicked() override;
    void OnPointTableDoubleClicked(QModelIndex index);
    void OnPresetPointTableClicked(QModelIndex index, WYGUI::struTreeViewData::WyItemDataRole eRole);
    void OnAddPrePoint();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void BuildForm();
    void InsertPointRow(int iRow, const DeviceFuncLogical::CruisePoint_t& stuPoint);
    void UpdateAddButton();

    WYGUI::WyLineEdit* m_pEditName = nullptr;
    WYGUI::WySubPushButton* m_pBtnAdd = nullptr;
    CPtzTableView* m_pTableView = nullptr;
    CPtzFunModel* m_pModel = nullptr;
    std::vector<DeviceFuncLogical::PrePointInfo_t> m_vecPresets;
    int m_iTourId = 0;
};

} // namespace MonitorUI
