/*
 * Edits a tour: its name and an ordered table of presets, each row with a combo box and a remove
 * picture. SetCruiseInfo fills the form and creates the model, rows are then added or removed in
 * that model, and OK reads name and rows back into a new tour that goes out by signal. The
 * delegate places the pictures within a cell and draws them according to mouse and enabled state.
 * Before SetCruiseInfo there is no model, which the slots check for.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/CruiseSetDlg.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace MonitorUI {

using DeviceFuncLogical::CruiseInfo_t;
using DeviceFuncLogical::CruisePoint_t;
using DeviceFuncLogical::PrePointInfo_t;
using WYGUI::ItemPixmapValue;
using WYGUI::ItemRole;

namespace {

constexpr int MaxNameLength = 10;
constexpr QSize RemoveButtonSize(40, 32);
/// The remove button's picture is 20 x 20 in the middle of its 40 x 32.
constexpr QMargins RemovePictureMargins(10, 6, 10, 6);
constexpr int PresetColumnWidth = 265;
constexpr int OperationColumnWidth = 200;
constexpr int ComboMargin = 12;
constexpr int PixmapSpace = 12;
constexpr int PixmapMargin = 6;
// The order here is the order of the pictures in a cell from left to right.
constexpr ItemRole CellPixmapRoles[] = {ItemRole::Pixmap1Role, ItemRole::Pixmap2Role, ItemRole::Pixmap3Role,
                                        ItemRole::Pixmap4Role};

// The size is that of the whole button area; the drawn icon is smaller by RemovePictureMargins.
// Pressed shares the hover picture.
QVariant RemoveButtonValue()
{
    ItemPixmapValue value;
    value[ItemPixmapValue::Normal] = RMX::IconPath("20_general_remove_s_n.svg");
    value[ItemPixmapValue::Hover] = RMX::IconPath("20_general_remove_s_h.svg");
    value[ItemPixmapValue::Pressed] = RMX::IconPath("20_general_remove_s_h.svg");
    value[ItemPixmapValue::Disabled] = RMX::IconPath("20_general_remove_s_d.svg");
    value[ItemPixmapValue::Size] = RemoveButtonSize;
    return QVariant::fromValue(value);
}

QSize PixmapSizeOf(const QModelIndex& index, ItemRole role)
{
    return index.data(role).value<ItemPixmapValue>().value(ItemPixmapValue::Size).toSize();
}

} // namespace

// Takes the name as given: OnBnClickedOk trims it first, and without that a name of spaces alone
// would pass. Ten characters are accepted, eleven are not.
QString CheckTourName(const QString& strName)
{
    if (strName.isEmpty())
        return CCruiseSetDlg::tr("Tour name must not be empty.");
    if (!RMX::QCommon::IsRegexMatch("^[^<>]*$", strName))
        return CCruiseSetDlg::tr("Special characters < or > are not allowed.");
    if (strName.contains('&'))
        return CCruiseSetDlg::tr("Special character & is not allowed.");
    if (strName.size() > MaxNameLength)
        return CCruiseSetDlg::tr("Tour name must not exceed 10 characters.");
    return {};
}

// The point table

CPtzTableView::CPtzTableView(QWidget* pParent) : WYGUI::WyTableViewSvg(pParent) {}

CPtzTableDelegate::CPtzTableDelegate(QObject* pParent) : WYGUI::WyTableViewItemDelegate(pParent) {}

// Cuts the cell at the visible edge of the table, so that pictures aligned to the right or centred
// stay in view when the column is wider than the viewport. Without a view in the option the cell
// is used whole.
QRect CPtzTableDelegate::CellRect(const QStyleOptionViewItem& option)
{
    QRect rect = option.rect;
    if (const auto* pView = qobject_cast<const QAbstractItemView*>(option.widget))
        rect.setRight(std::min(rect.right(), pView->viewport()->rect().right()));
    return rect;
}

// Works out where the strip of all pictures in the cell starts, then walks along it until it
// reaches the wanted role. The strip is centred unless the alignment says left or right, and left
// wins if both are set. A role the cell does not hold gives an empty rectangle.
QRect CPtzTableDelegate::GetItemPixmapRect(ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index,
                                           Qt::Alignment alignment) const
{
    const QRect cell = CellRect(option);
    std::vector<std::pair<ItemRole, QSize>> pixmaps;
    int iWidths = 0;
    for (const ItemRole present : CellPixmapRoles) {
        if (index.data(present).isValid()) {
            pixmaps.emplace_back(present, PixmapSizeOf(index, present));
            iWidths += pixmaps.back().second.width();
        }
    }
    const int iCount = int(pixmaps.size());
    const int iSpace = GetPixmapSpace();
    int x = cell.x() + (cell.width() - ((iCount - 1) * iSpace + iWidths + 2 * GetPixmapMargin())) / 2;
    if (alignment & Qt::AlignLeft)
        x = cell.x() + GetPixmapMargin();
    else if (alignment & Qt::AlignRight)
        x = cell.right() - (iWidths + iCount * iSpace);

    for (const auto& [present, size] : pixmaps) {
        const QRect rect(x, cell.top() + (cell.height() - size.height()) / 2, size.width(), size.height());
        if (present == role)
            return rect;
        // Counts from the picture's last pixel: one at 412 that is 40 wide ends at 451, so with a
        // space of 12 the next starts at 463.
        x = rect.x() + size.width() - 1 + iSpace;
    }
    return {};
}

QRect CPtzTableDelegate::GetAllItemPixmapRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                                              Qt::Alignment alignment) const
{
    // Only a strip aligned to the right has such a rectangle; other alignments get an empty one.
    if (!(alignment & Qt::AlignRight) || (alignment & Qt::AlignLeft))
        return {};
    QRect cell = CellRect(option);
    int iStrip = 0;
    for (const ItemRole present : CellPixmapRoles) {
        if (index.data(present).isValid())
            iStrip += PixmapSizeOf(index, present).width() + GetPixmapSpace();
    }
    cell.setRight(cell.right() - std::max(cell.right() - iStrip, GetPixmapSpace() + cell.x()));
    return cell;
}

void CPtzTableDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cell without its pictures, which are SVG files drawn at their own size.
    QStyledItemDelegate::paint(pPainter, option, index);
    for (const ItemRole role : {ItemRole::Pixmap1Role, ItemRole::Pixmap2Role, ItemRole::Pixmap3Role}) {
        if (index.data(role).isValid())
            PaintSvg(pPainter, role, option, index);
    }
}

// Starts from the normal picture and replaces it only if the value has a hover picture and the
// view is known. A disabled view takes precedence over the mouse, and hover over normal.
void CPtzTableDelegate::PaintSvg(QPainter* pPainter, ItemRole role, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const ItemPixmapValue value = index.data(role).value<ItemPixmapValue>();
    QString strPath = value.value(ItemPixmapValue::Normal).toString();
    const QRect rect = GetItemPixmapRect(role, option, index, GetMousePixmapAlignment(option, index));

    const auto* pView = qobject_cast<const QAbstractItemView*>(option.widget);
    if (value.contains(ItemPixmapValue::Hover) && pView) {
        if (!pView->isEnabled()) {
            strPath = value.value(ItemPixmapValue::Disabled).toString();
        } else if (rect.contains(pView->viewport()->mapFromGlobal(QCursor::pos()))) {
            // m_bPressed is one flag for the whole delegate; the position test around it limits
            // the pressed look to the picture under the mouse.
            const bool bPressed = m_bPressed && value.contains(ItemPixmapValue::Pressed);
            strPath = value.value(bPressed ? ItemPixmapValue::Pressed : ItemPixmapValue::Hover).toString();
        }
    }
    // Margins of 10 and 6 turn the 40 x 32 area into the 20 x 20 icon, while the full area remains
    // the one tested for hover.
    QSvgRenderer(strPath).render(pPainter, rect.marginsRemoved(RemovePictureMargins));
}

WYGUI::struTreeViewData::WyItemDataRole CPtzTableDelegate::mouseEvent(QMouseEvent* pMouseEvent,
                                                                      QAbstractItemView* pView,
                                                                      const QStyleOptionViewItem& optionItem,
                                                                      const QModelIndex& miIndex)
{
    if (!pMouseEvent || !pView || !miIndex.isValid())
        return ItemRole::NoPixmapRole;
    if (pMouseEvent->type() == QEvent::MouseButtonPress && !qobject_cast<const QAbstractItemView*>(optionItem.widget))
        return ItemRole::NoPixmapRole;
    // Read by PaintSvg at the next paint; a release clears it.
    m_bPressed = pMouseEvent->type() != QEvent::MouseButtonRelease;
    return WYGUI::WyTableViewItemDelegate::mouseEvent(pMouseEvent, pView, optionItem, miIndex);
}

// The dialog

CCruiseSetDlg::CCruiseSetDlg(QWidget* pParent) : WYGUI::WyCustomDialog(OkCancel, pParent, CloseButton)
{
    // Lets CruiseInfo_t travel through queued signal connections, which need a registered type.
    qRegisterMetaType<CruiseInfo_t>();
    // Has to come first: it creates the button, the name field and the table used below.
    BuildForm();
    setFixedSize(584, 576);
    SetTitle(tr("Modify Tour between Points"));
    // The dialog filters its own events; see eventFilter for the keys.
    installEventFilter(this);

    m_pBtnAdd->setText(tr("Add"));
    m_pBtnAdd->setToolTip(tr("Add"));
    m_pBtnAdd->SetBackgroundImage(RMX::IconPath("general169.svg"));

    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CCruiseSetDlg::OnCloseBtmClicked);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CCruiseSetDlg::OnBnClickedOk);
    connect(m_pBtnAdd, &QAbstractButton::clicked, this, &CCruiseSetDlg::OnAddPrePoint);

    // The name is part of the style sheet's file name, QCruiseSetDlg.qss, so it is set before the
    // lookup.
    setObjectName("QCruiseSetDlg");
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("MonitorUI/PtzCtrl", objectName() + ".qss"), strSheet))
        setStyleSheet(strSheet);
}

// If SetCruiseInfo never ran, the model is null and both steps do nothing harmful.
CCruiseSetDlg::~CCruiseSetDlg()
{
    // The view goes with the form; it must not keep a model that is gone.
    if (m_pTableView)
        m_pTableView->setModel(nullptr);
    delete m_pModel;
}

// Every widget gets a parent within the form, which therefore deletes them; the members are plain
// pointers to them.
void CCruiseSetDlg::BuildForm()
{
    QWidget* pForm = GetCentralWidget();
    pForm->setObjectName("CruiseSetDlg");
    pForm->resize(584, 420);
    pForm->setMinimumSize(584, 420);
    // The width is fixed at 584, the height practically unlimited.
    pForm->setMaximumSize(584, 111111);
    pForm->setWindowTitle("QCruiseSetDlg");

    auto* pMain = new QVBoxLayout(pForm);
    pMain->setObjectName("verticalLayout");
    pMain->setSpacing(20);
    pMain->setContentsMargins(32, 20, 32, 20);

    auto* pNameRow = new QHBoxLayout;
    pNameRow->setObjectName("horizontalLayout");
    pNameRow->setSpacing(0);
    pNameRow->setContentsMargins(pNameRow->contentsMargins().left(), pNameRow->contentsMargins().top(), 0,
                                 pNameRow->contentsMargins().bottom());
    auto* pNameArea = new QWidget(pForm);
    pNameArea->setObjectName("wgt2");
    auto* pNameLayout = new QVBoxLayout(pNameArea);
    pNameLayout->setObjectName("verticalLayout_3");
    pNameLayout->setSpacing(4);
    pNameLayout->setContentsMargins(0, 0, 0, 0);
    auto* pLabel = new WYGUI::WyTitleLabel(tr("Name"), pNameArea);
    pLabel->setObjectName("label2");
    pLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pLabel->setFixedHeight(20);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pLabel->SetRequiredVisible(true);
    m_pEditName = new WYGUI::WyLineEdit(pNameArea);
    m_pEditName->setObjectName("editName");
    m_pEditName->setFixedHeight(32);
    pNameLayout->addWidget(pLabel);
    pNameLayout->addWidget(m_pEditName);
    pNameRow->addWidget(pNameArea);
    // Takes up the spare width, which keeps the name field at the left.
    pNameRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pMain->addLayout(pNameRow);

    auto* pTableArea = new QVBoxLayout;
    pTableArea->setObjectName("verticalLayout_2");
    pTableArea->setSpacing(6);
    auto* pButtons = new QWidget(pForm);
    pButtons->setObjectName("widget");
    auto* pButtonRow = new QHBoxLayout(pButtons);
    pButtonRow->setObjectName("horizontalLayout_2");
    pButtonRow->setSpacing(0);
    pButtonRow->setContentsMargins(0, 0, 0, 0);
    m_pBtnAdd = new WYGUI::WySubPushButton(pButtons);
    m_pBtnAdd->setObjectName("btnAdd");
    m_pBtnAdd->setFixedHeight(32);
    pButtonRow->addWidget(m_pBtnAdd);
    pButtonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pTableArea->addWidget(pButtons);
    m_pTableView = new CPtzTableView(pForm);
    m_pTableView->setObjectName("tableView");
    pTableArea->addWidget(m_pTableView);
    pMain->addLayout(pTableArea);
}

QPushButton* CCruiseSetDlg::GetAddButton() const
{
    return m_pBtnAdd;
}

// Null before SetCruiseInfo, and also for a row that does not exist, since an invalid index has no
// widget.
WYGUI::WyComboBox* CCruiseSetDlg::GetPresetBox(int iRow) const
{
    return m_pModel ? qobject_cast<WYGUI::WyComboBox*>(m_pTableView->indexWidget(m_pModel->index(iRow, 0))) : nullptr;
}

// Works on its own copy of the presets, sorted by id, which sets the order in each combo box. Rows
// are inserted from 0 on and rows already present are not cleared, so it expects an empty table.
void CCruiseSetDlg::SetCruiseInfo(const CruiseInfo_t& stuTour, const std::vector<PrePointInfo_t>& vecPresets)
{
    m_vecPresets = vecPresets;
    std::sort(m_vecPresets.begin(), m_vecPresets.end(),
              [](const PrePointInfo_t& a, const PrePointInfo_t& b) { return a.id < b.id; });
    m_pEditName->setText(QString::fromStdString(stuTour.name));
    m_iTourId = stuTour.id;

    // Created once and kept; headings, alignment and column widths are header data and need no
    // repeat.
    if (!m_pModel) {
        m_pModel = new CPtzFunModel(0, 2, 2);
        const std::pair<QString, int> columns[] = {{tr("Preset"), PresetColumnWidth},
                                                   {tr("Operation"), OperationColumnWidth}};
        for (int iColumn = 0; iColumn < 2; ++iColumn) {
            const auto& [strHeading, iWidth] = columns[iColumn];
            m_pModel->setHeaderData(iColumn, Qt::Horizontal, strHeading, Qt::EditRole);
            m_pModel->setHeaderData(iColumn, Qt::Horizontal, strHeading, Qt::ToolTipRole);
            m_pModel->setHeaderData(iColumn, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                    Qt::TextAlignmentRole);
            m_pModel->setHeaderData(iColumn, Qt::Horizontal, iWidth, ItemRole::ColumnWidthRole);
        }
    }

    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* pDelegate = new CPtzTableDelegate(m_pTableView);
    pDelegate->SetComboxLeftMargin(ComboMargin);
    pDelegate->SetComboxRightMargin(ComboMargin);
    pDelegate->SetPixmapSpace(PixmapSpace);
    pDelegate->SetPixmapMargin(PixmapMargin);
    m_pTableView->setItemDelegate(pDelegate);
    // Must precede the rows: InsertPointRow attaches combo boxes by index, and the view takes only
    // indexes of its current model.
    m_pTableView->setModel(m_pModel);

    // Unique, so that a second call does not make one click remove two rows.
    connect(m_pTableView, &CPtzTableView::SignalPixmapClicked, this, &CCruiseSetDlg::OnPresetPointTableClicked,
            Qt::UniqueConnection);
    connect(m_pTableView, &QAbstractItemView::doubleClicked, this, &CCruiseSetDlg::OnPointTableDoubleClicked,
            Qt::UniqueConnection);

    // The maximum is not applied here: a longer tour is shown in full, with the Add button
    // disabled.
    for (std::size_t i = 0; i < stuTour.vecPoints.size(); ++i)
        InsertPointRow(int(i), stuTour.vecPoints[i]);
    UpdateAddButton();
}

// The row goes in before its combo box, because a widget can only be attached to an existing
// index. The model takes over the two items and the view the combo box, so removing the row is
// enough to get rid of them.
void CCruiseSetDlg::InsertPointRow(int iRow, const CruisePoint_t& stuPoint)
{
    auto* pRemove = new QStandardItem;
    pRemove->setData(RemoveButtonValue(), ItemRole::Pixmap1Role);
    pRemove->setData(tr("Delete"), ItemRole::Pixmap1TipRole);
    pRemove->setData(1, ItemRole::OperationRole);
    m_pModel->insertRow(iRow, {new QStandardItem, pRemove});

    auto* pBox = new WYGUI::WyComboBox(this);
    // The id travels as item data; OnBnClickedOk reads it back from there.
    for (const PrePointInfo_t& preset : m_vecPresets)
        pBox->addItem(QString::fromStdString(preset.name), preset.id);
    m_pTableView->setIndexWidget(m_pModel->index(iRow, 0), pBox);

    // By number, not by name: two presets may share a name.
    const int iFound = stuPoint.iPresetId == 0 ? 0 : pBox->findData(stuPoint.iPresetId);
    // findData gives -1 for a preset no longer in the list, and max turns that into the first
    // entry. With ids 3 and 5, a point with 5 selects index 1, while a point with 9 selects index
    // 0 and would be saved as 3.
    pBox->setCurrentIndex(std::max(iFound, 0));
    UpdateAddButton();
}

// Called after each change of the row count; at MaxPoints rows the button goes off, and removing
// one turns it on again.
void CCruiseSetDlg::UpdateAddButton()
{
    m_pBtnAdd->setEnabled(!m_pModel || m_pModel->rowCount() < MaxPoints);
}

// Appends a row; preset id 0 means no choice yet and selects the first preset.
void CCruiseSetDlg::OnAddPrePoint()
{
    if (m_pModel)
        InsertPointRow(m_pModel->rowCount(), {0, 0, StaySeconds});
}

void CCruiseSetDlg::OnPresetPointTableClicked(QModelIndex index, WYGUI::struTreeViewData::WyItemDataRole eRole)
{
    // Clicks on other pictures leave the row alone.
    if (eRole != ItemRole::Pixmap1Role || !m_pModel || !index.isValid())
        return;
    // Rows below move up; their numbers need no update, as they are given out on OK.
    m_pModel->removeRow(index.row());
    UpdateAddButton();
}

void CCruiseSetDlg::OnPointTableDoubleClicked(QModelIndex) {}

void CCruiseSetDlg::OnBnClickedOk()
{
    // The trimmed name is both checked and saved, so spaces around it count neither as characters
    // nor as content.
    const QString strName = m_pEditName->text().trimmed();
    if (const QString strError = CheckTourName(strName); !strError.isEmpty()) {
        m_pEditName->setFocus();
        m_pEditName->showErrorHint(strError);
        return;
    }

    CruiseInfo_t tour;
    tour.id = m_iTourId;
    tour.name = strName.toStdString();
    // Without a model the loop does not run, and the tour goes out with no points.
    for (int iRow = 0; m_pModel && iRow < m_pModel->rowCount(); ++iRow) {
        const WYGUI::WyComboBox* pBox = GetPresetBox(iRow);
        // Points are numbered from 1 in table order. An empty combo box gives preset id 0, and
        // each point gets StaySeconds, whatever the tour held before.
        tour.vecPoints.push_back({iRow + 1, pBox ? pBox->currentData().toInt() : 0, StaySeconds});
    }
    // Slots connected directly run before the dialog closes.
    emit SignalCruiseInfoChange(tour);
    accept();
}

void CCruiseSetDlg::OnCloseBtmClicked()
{
    reject();
}

// Sees each event sent to the dialog itself, including key presses its child widgets ignored and
// Qt passed up. Returning true swallows a key press, while other events go on as usual. The
// keypad's Enter is Key_Enter, a key of its own, and is swallowed like the rest.
bool CCruiseSetDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return QObject::eventFilter(pWatched, pEvent);
    // Escape would close the dialog; only Return does something here.
    if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Return)
        OnBnClickedOk();
    return true;
}

} // namespace MonitorUI
