/*
 * Provides the common pop-up window of the PTZ tables: a list, a "No data" button shown in its
 * place when empty, and the add and synchronize buttons. The constructor builds the widgets, but
 * the model and delegate come with InitTable, which has to run before rows are inserted, cleared
 * or looked up by RowForNumber. Each insertion refreshes the add button and the window height. The
 * window takes the keyboard focus when shown through ShowAndFocus and hides once it loses it.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/PtzTableFrame.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzOperatorTypes.h"
#include "api/user/User.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <unordered_set>

namespace MonitorUI {

namespace {

constexpr int ButtonHeight = 40;
constexpr int RowHeight = 36;
// Room for three buttons of 40: no data, add and synchronize.
constexpr int EmptyHeight = 120;
constexpr int MaxRowsShown = 6;
constexpr int ButtonsHeight = 2 * ButtonHeight;
constexpr auto SkinFolder = "MonitorUI/PtzCtrlInWnd";

QVBoxLayout* TightVBox(QWidget* pOwner, const char* pName)
{
    auto* pLayout = new QVBoxLayout(pOwner);
    pLayout->setObjectName(pName);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pLayout;
}

WYGUI::WyGhostButton* FixedButton(QWidget* pParent, const char* pName)
{
    auto* pButton = new WYGUI::WyGhostButton(pParent);
    pButton->setObjectName(pName);
    pButton->setMinimumSize(0, ButtonHeight);
    pButton->setMaximumSize(QWIDGETSIZE_MAX, ButtonHeight);
    pButton->SetImageCenter(true);
    return pButton;
}

} // namespace

QString MakeItemText(int iId, const QString& strName)
{
    // Each missing digit is made up by two spaces, giving 5 after "7", 3 after "42" and 1 after
    // "100". Names line up roughly in a font whose digits are about two spaces wide.
    const int iSpaces = iId < 10 ? 5 : iId < 100 ? 3 : 1;
    return QString::number(iId) + QString(iSpaces, ' ') + strName;
}

int PtzTableHeight(int iRows)
{
    if (iRows <= 0)
        return EmptyHeight;
    // Three rows need 3 * 36 + 80 = 188. From six rows on the height stays at 296 and the list has
    // to scroll.
    return RowHeight * std::min(iRows, MaxRowsShown) + ButtonsHeight;
}

int FindMinUnusedId(const std::vector<int>& vecIds)
{
    // Duplicates collapse in the set and the order of the input does not matter. {1, 2, 4} gives
    // 3, and an empty list gives 1.
    const std::unordered_set<int> used(vecIds.begin(), vecIds.end());
    int iId = 1;
    while (used.count(iId))
        ++iId;
    return iId;
}

CPtzTableFrame::CPtzTableFrame(const Frame_t& frame, QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint), m_frame(frame)
{
    // Registration lets these types travel as arguments of queued signals, which Qt has to copy by
    // their registered type.
    qRegisterMetaType<PrePointOperatorType>();
    qRegisterMetaType<CruiseOperatorType>();
    qRegisterMetaType<TrackOperatorType>();
    qRegisterMetaType<DeviceFuncLogical::PrePointInfo_t>();
    qRegisterMetaType<DeviceFuncLogical::CruiseInfo_t>();
    qRegisterMetaType<DeviceFuncLogical::CruiseInfo>("DeviceFuncLogical::CruiseInfo");
    qRegisterMetaType<DeviceFuncLogical::PreTrailsInfo_t>();
    qRegisterMetaType<DeviceFuncLogical::Ptz_Func_Def_e>();
    // Creates the buttons and the list that the rest of the constructor uses, so it has to come
    // first.
    BuildForm();
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(InitialWidth);

    m_pBtnAdd->setText(tr("Add"));
    m_pBtnAdd->setToolTip(tr("Add"));
    m_pBtnAdd->SetBackgroundImage(RMX::IconPath("general169.svg"));
    m_pBtnSync->setText(tr("Synchronize from device"));
    m_pBtnSync->setToolTip(tr("Synchronize from device"));
    m_pBtnSync->SetBackgroundImage(RMX::IconPath("20_general_refresh.svg"));
    m_pBtnNoData->setText(tr("No data"));
    m_pBtnNoData->setToolTip(tr("No data"));

    connect(m_pBtnAdd, &QAbstractButton::clicked, this, &CPtzTableFrame::OnAddBtnClicked);
    connect(m_pBtnSync, &QAbstractButton::clicked, this, &CPtzTableFrame::OnSyncFromDeviceClicked);

    // The pop-up keeps the keyboard focus, so that a click elsewhere closes it.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pBtnAdd, m_pTableView, m_pBtnNoData, m_pBtnSync})
        pWidget->setFocusPolicy(Qt::NoFocus);

    // Replaces the form name set by BuildForm. ReloadStyleSheet builds its file name from the
    // object name, so this has to happen before it.
    setObjectName(frame.pObjectName);
    ReloadStyleSheet();
}

void CPtzTableFrame::BuildForm()
{
    setObjectName(m_frame.pFormName);
    resize(297, 333);
    TightVBox(this, "verticalLayout");

    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName("widgetBackGround");
    layout()->addWidget(m_pBackground);
    QVBoxLayout* pInner = TightVBox(m_pBackground, "verticalLayout_2");

    m_pTableView = new CPtzInWndTableView(m_pBackground);
    m_pTableView->setObjectName("tableView");
    // Only the list has a stretch factor, so it takes the height that the fixed buttons leave.
    pInner->addWidget(m_pTableView, 1);

    m_pNoData = new QWidget(m_pBackground);
    m_pNoData->setObjectName("widgetNodata");
    m_pBtnNoData = FixedButton(m_pNoData, "btnNoData");
    TightVBox(m_pNoData, "verticalLayout_4")->addWidget(m_pBtnNoData);
    pInner->addWidget(m_pNoData);

    m_pAddArea = new QWidget(m_pBackground);
    m_pAddArea->setObjectName("widgetAdd");
    m_pAddArea->setSizeIncrement(0, 32);
    m_pBtnAdd = FixedButton(m_pAddArea, m_frame.pAddButtonName);
    TightVBox(m_pAddArea, "verticalLayout_3")->addWidget(m_pBtnAdd);
    pInner->addWidget(m_pAddArea);

    m_pSyncArea = new QWidget(m_pBackground);
    m_pSyncArea->setObjectName("widgetSync");
    m_pBtnSync = FixedButton(m_pSyncArea, "btnGetFromDevice");
    auto* pSyncLayout = new QHBoxLayout(m_pSyncArea);
    pSyncLayout->setObjectName("horizontalLayout_2");
    pSyncLayout->setSpacing(0);
    pSyncLayout->setContentsMargins(0, 0, 0, 0);
    pSyncLayout->addWidget(m_pBtnSync);
    pInner->addWidget(m_pSyncArea);
}

void CPtzTableFrame::ReloadStyleSheet()
{
    QString strSheet;
    // If the sheet cannot be loaded, the one already set stays in force.
    if (RMX::loadStyleSheet(RMX::GetSkinPath(SkinFolder, objectName() + ".qss"), strSheet))
        setStyleSheet(strSheet);
}

int CPtzTableFrame::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    // A null pointer is refused with -1 and an earlier manager is kept.
    if (!pFacade)
        return -1;
    m_pFacade = pFacade;
    return 0;
}

void CPtzTableFrame::InitTable()
{
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Kind 0 makes the model divert edits to PtzEditTextRole instead of changing the row text.
    m_pModel = new CPtzFunModel(0, 0, 0, this);
    // The view has to be the delegate's parent, because the delegate repaints a pressed row
    // through its parent.
    auto* pDelegate = new CPtzInWndTableDelegate(m_pTableView, m_frame.iBtnMask);
    SetUpButtons(*pDelegate);
    connect(pDelegate, &CPtzInWndTableDelegate::SignalBtnClicked, this, &CPtzTableFrame::OnItemBtnClicked);
    m_pTableView->setItemDelegate(pDelegate);
    m_pTableView->setModel(m_pModel);
    UpdateHeight();
}

QPixmap CPtzTableFrame::IconPixmap(const QString& strFile)
{
    // The same size as the square that the delegate draws the icon into.
    return WYGUI::SkinPixmap(RMX::IconPath(strFile), {PtzRowBtnSize, PtzRowBtnSize});
}

// Rows

void CPtzTableFrame::InsertRow(int iRow, int iId, const QString& strName)
{
    auto* pItem = new QStandardItem(MakeItemText(iId, strName));
    // The number is kept twice: as text here, for RowNumber, and as an unsigned value under
    // PtzItemIdRole, which comes back with a click. Both have to change together if a row is
    // renumbered.
    pItem->setData(QString::number(iId), Qt::UserRole);
    pItem->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    pItem->setData(0, PtzItemKindRole);
    pItem->setData(uint(iId), PtzItemIdRole);
    pItem->setData(true, PtzBtnEnabledRole);
    // The row height must agree with PtzTableHeight, which multiplies the same constant to size
    // the window.
    pItem->setSizeHint({1, RowHeight});
    // The model takes ownership of the item. Duplicate numbers are not checked here, and the row
    // should come from RowForNumber if the list is to stay sorted.
    m_pModel->insertRow(iRow, pItem);
    m_pTableView->setCurrentIndex(m_pModel->index(iRow, 0));
    UpdateAddButton();
    UpdateHeight();
}

int CPtzTableFrame::RowNumber(int iRow) const
{
    // A row that does not exist yields 0.
    return m_pModel->index(iRow, 0).data(Qt::UserRole).toInt();
}

int CPtzTableFrame::RowForNumber(int iId) const
{
    // Expects rows in ascending order. With 1, 3 and 7 present, 5 goes to row 2 and 9 to row 3,
    // the end; an equal number is placed after the existing one.
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
        if (RowNumber(iRow) > iId)
            return iRow;
    }
    return m_pModel->rowCount();
}

int CPtzTableFrame::FindRow(int iId) const
{
    // Also gives -1 before InitTable, since the missing model ends the loop at once.
    for (int iRow = 0; m_pModel && iRow < m_pModel->rowCount(); ++iRow) {
        if (RowNumber(iRow) == iId)
            return iRow;
    }
    return -1;
}

void CPtzTableFrame::ClearRows()
{
    // The window height is not adjusted here; it follows with the next InsertRow or UpdateHeight.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pBtnAdd->setEnabled(true);
}

void CPtzTableFrame::UpdateAddButton()
{
    // At the limit itself the button is off: with a limit of 8, the eighth row disables it. Before
    // InitTable it stays enabled.
    m_pBtnAdd->setEnabled(!m_pModel || m_pModel->rowCount() < m_frame.iAddLimit);
}

void CPtzTableFrame::UpdateHeight()
{
    const int iRows = m_pModel ? m_pModel->rowCount() : 0;
    // The placeholder and the list are switched as a pair, matching the two cases of
    // PtzTableHeight.
    m_pNoData->setVisible(iRows == 0);
    m_pTableView->setVisible(iRows > 0);
    setFixedHeight(PtzTableHeight(iRows));
}

// Rights

bool CPtzTableFrame::CheckUserRight(int iCode) const
{
    const auto pUser = Vicore::GetUser(m_pFacade);
    // Without a current user every right counts as missing.
    if (!pUser)
        return false;
    const auto functions = pUser->GetUserFunctions();
    return std::count(functions.begin(), functions.end(), UserLogical::UserFunction_e(iCode)) > 0;
}

void CPtzTableFrame::ShowNoRight(const QString& strLead) const
{
    ShowNotice(strLead + tr("You do not have permission to perform this operation"));
}

void CPtzTableFrame::ShowNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, false, {});
}

void CPtzTableFrame::OnSyncFromDeviceClicked()
{
    // The right is checked at the click, so the signal goes out only for a user who holds it at
    // that moment.
    if (!CheckUserRight(PtzRight_Control))
        return ShowNoRight();
    emit sgnSyncFromDeviceClicked();
}

// Showing and hiding

void CPtzTableFrame::ShowAndFocus()
{
    show();
    raise();
    // Closing on a click elsewhere works through focusOutEvent, so the window has to be active and
    // hold the focus first. Just showing it would leave it open.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void CPtzTableFrame::focusOutEvent(QFocusEvent* pEvent)
{
    QWidget::focusOutEvent(pEvent);
    // Focus loss and Escape both end in hide(), so hideEvent reports either way of closing.
    hide();
}

void CPtzTableFrame::keyPressEvent(QKeyEvent* pEvent)
{
    // A pop-up of its own window, which no dialog closes for it.
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier)
        return hide();
    QWidget::keyPressEvent(pEvent);
}

void CPtzTableFrame::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // The same signal with the same argument is sent on showing and on hiding, so a receiver has
    // to learn from the window's visibility which of the two happened.
    emit sgnWndHide(m_frame.eFunction);
}

void CPtzTableFrame::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    emit sgnWndHide(m_frame.eFunction);
}

} // namespace MonitorUI
