/*
 * Shows the pop-up's alarms in a frameless table window that hides itself when another window
 * becomes active. The rows live in a model handed over through SetModel. Clicks leave as
 * SignalClicked, and so does a step by SelectAdjacentRow, while SetCurrentRow moves the current
 * row silently. The column widths depend on the model, the time zone setting and the first
 * showing, so each of these applies them again.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmInfoTableDlg.h"

#include "widgets/Skin.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <iterator>

namespace Corvane {

namespace {

// The widths add up to 760; with the wide time column they make 860, which still fits the table's
// 893.
constexpr int ColumnWidths[] = {50, 150, 120, 120, 120, 200};
constexpr int ZoneTimeWidth = 250;
constexpr int TimeColumn = 1;
constexpr QColor Background(21, 26, 36, 255);

} // namespace

CAlarmInfoTableDlg::CAlarmInfoTableDlg(QWidget* parent) : WyPopOver(parent), m_pTable(new WYGUI::WyTableView)
{
    QWidget* pForm = GetCentralWidget();
    pForm->resize(933, 400);
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setObjectName("verticalLayout_2");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    auto* pTitleArea = new QWidget(pForm);
    pTitleArea->setObjectName("wgtLabel");
    pTitleArea->setFixedHeight(44);
    auto* pTitleLayout = new QVBoxLayout(pTitleArea);
    pTitleLayout->setObjectName("verticalLayout_3");
    pTitleLayout->setSpacing(0);
    pTitleLayout->setContentsMargins(20, 10, 10, 10);
    auto* pTitle = new QLabel(tr("Event List"), pTitleArea);
    pTitle->setObjectName("lbTitle");
    pTitle->setFixedHeight(24);
    pTitle->setProperty("role", "title");
    pTitleLayout->addWidget(pTitle);
    pLayout->addWidget(pTitleArea);

    auto* pTableArea = new QWidget(pForm);
    pTableArea->setObjectName("wgtTable");
    auto* pTableLayout = new QVBoxLayout(pTableArea);
    pTableLayout->setObjectName("verticalLayout");
    pTableLayout->setSpacing(0);
    pTableLayout->setContentsMargins(20, 20, 20, 20);
    // The table was created without a parent, before this area existed; from here on the area owns
    // it.
    m_pTable->setParent(pTableArea);
    m_pTable->setObjectName("m_pAlarmInfoTable");
    // The size is what the margins leave: 933 - 2 * 20 = 893 wide, and 400 - 44 for the title - 2
    // * 20 = 316 high.
    m_pTable->setFixedSize(893, 316);
    m_pTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pTableLayout->addWidget(m_pTable);
    pLayout->addWidget(pTableArea);

    setFixedSize(933, 404);
    SetRadius(3);
    SetTriggerAction(Trigger_e::Manual);
    SetBackgroundColor(Background);
    SetMargin(0);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    // The dialog filters its own events, which is how eventFilter gets to see its activation
    // changes.
    installEventFilter(this);
    setObjectName("CAlarmInfoTableDlg");
    // Comes last, when the object names and the "role" property that style rules can select by are
    // set.
    RMX::ApplyStyleSheet(this, "Corvane");
}

CAlarmInfoTableDlg::~CAlarmInfoTableDlg() = default;

void CAlarmInfoTableDlg::SetColumnWidth(bool bShowZoneTime)
{
    m_bShowZoneTime = bShowZoneTime;
    ApplyColumnWidths();
}

void CAlarmInfoTableDlg::ApplyColumnWidths()
{
    for (int iColumn = 0; iColumn < int(std::size(ColumnWidths)); ++iColumn) {
        int iWidth = ColumnWidths[iColumn];
        if (iColumn == TimeColumn && m_bShowZoneTime)
            iWidth = ZoneTimeWidth;
        m_pTable->setColumnWidth(iColumn, iWidth);
    }
}

void CAlarmInfoTableDlg::SetModel(QStandardItemModel* pModel)
{
    m_pModel = pModel;
    m_pTable->SetDisplayBorder(true);
    m_pTable->setModel(pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The unique connection keeps a repeated SetModel from reporting each click twice.
    connect(m_pTable, &WYGUI::WyBaseView::SignalClicked, this, &CAlarmInfoTableDlg::SignalClicked,
            Qt::UniqueConnection);
    // Only now does the header have the model's columns to size.
    ApplyColumnWidths();
}

void CAlarmInfoTableDlg::MakeCurrent(int iRow)
{
    if (!m_pModel || iRow < 0 || iRow >= m_pModel->rowCount())
        return;
    m_pTable->setCurrentIndex(m_pModel->index(iRow, 0));
    m_pTable->scrollToBottom();
}

void CAlarmInfoTableDlg::SetCurrentRow(int iRow)
{
    MakeCurrent(iRow);
}

int CAlarmInfoTableDlg::GetCurrentRow() const
{
    // Gives -1 when no row is current.
    return m_pTable->currentIndex().row();
}

void CAlarmInfoTableDlg::SelectAdjacentRow(bool bNext)
{
    // At the last of 3 rows, a step on asks for row 3, which MakeCurrent ignores, so row 2 is
    // reported again. With no current row, a step on goes from -1 to row 0.
    MakeCurrent(m_pTable->currentIndex().row() + (bNext ? 1 : -1));
    emit SignalClicked(m_pTable->currentIndex());
}

bool CAlarmInfoTableDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the list button makes the pop-up active as well; the button's click then closes the list, and
    // closing it here first would have that click open it again.
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this && !IsPointerOnButton())
        hide();
    return WyPopOver::eventFilter(watched, event);
}

bool CAlarmInfoTableDlg::IsPointerOnButton() const
{
    const QWidget* pButton = parentWidget();
    // The parent is taken to be the list button. Without a visible parent the answer is false, and
    // losing activation hides the list.
    return pButton && pButton->isVisible() && pButton->rect().contains(pButton->mapFromGlobal(QCursor::pos()));
}

void CAlarmInfoTableDlg::showEvent(QShowEvent* event)
{
    WyPopOver::showEvent(event);
    // Done at the first showing only; later ones leave the widths as they are.
    if (!m_bColumnsSized) {
        m_bColumnsSized = true;
        ApplyColumnWidths();
    }
}

} // namespace Corvane
