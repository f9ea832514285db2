/*
 * Lists the alarm outputs of one device in a table and sends an open or close request when one of
 * a row's two icons is clicked. The constructor builds an empty table; InitDeviceData stores the
 * device and session and fills it. Each row carries the output's id as hidden data on its name
 * cell, and OnDealClicked reads it back from there, so the click needs no lookup in the group
 * manager. The request leaves the table as it is.
 */
#include "WindowModule/Utils/AlarmOutListDlg.h"

#include "WindowModule/Menu/MenuChannel.h"
#include "WindowModule/Utils/DialogParts.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/gatekit/ChannelRequests.h"
#include "widgets/Skin.h"
#include "widgets/WyItemViews.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace WindowModule {

using WYGUI::ItemRole;

namespace {

constexpr int DialogWidth = 574;
constexpr int FormHeight = 304;
constexpr QMargins ViewMargins(1, 1, 1, 1);
enum Column_e { Column_Name, Column_Operation };
constexpr int NameWidth = 280;
constexpr int OperationWidth = 80;
constexpr int OutputIdRole = Qt::UserRole;
constexpr int OutputTypeRole = Qt::UserRole + 1;
// The same two roles place the icons in the operation cell and tell a click on one from a click on
// the other, so filling and click handling must agree on them.
constexpr ItemRole OpenRole = ItemRole::Pixmap1Role;
constexpr ItemRole CloseRole = ItemRole::Pixmap2Role;
constexpr Qt::Alignment CellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

QAlarmManageAlarmOutListDlg::QAlarmManageAlarmOutListDlg(QWidget* pParent, const Vicore::CInterfaceSetManager* pFacade)
    : WyDialog(pParent), m_pFacade(pFacade), m_pModel(new WYGUI::WyStandardItemModel(this))
{
    SetTitle(tr("Alarm Output Control"));
    setWindowFlag(Qt::Dialog);
    m_pModel->SetColumn(Column_Name, tr("Alarm Channel Name"), NameWidth);
    m_pModel->SetColumn(Column_Operation, tr("Operation"), OperationWidth);
    for (const int iColumn : {Column_Name, Column_Operation})
        m_pModel->setHeaderData(iColumn, Qt::Horizontal, int(CellAlignment), Qt::TextAlignmentRole);

    // Created without a parent: adding the table to the frame's layout, and the frame to the
    // form's, makes each a child that is deleted with the dialog.
    auto* pTable = new WYGUI::WyTableView;
    pTable->setObjectName("tableAlarmView");
    pTable->setModel(m_pModel);
    // Items of a standard model are editable by default, so a double click would otherwise let the
    // user overwrite a name.
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(pTable, &WYGUI::WyTableView::SignalPixmapClicked, this, &QAlarmManageAlarmOutListDlg::OnDealClicked);

    QWidget* pForm = GetCentralWidget();
    pForm->setFixedHeight(FormHeight);
    auto* pGrid = new QGridLayout(pForm);
    pGrid->setObjectName("gridLayout");
    pGrid->setContentsMargins(ToolDialogMargins);
    auto* pFrame = new QWidget;
    pFrame->setObjectName("widget");
    auto* pColumn = new QVBoxLayout(pFrame);
    pColumn->setObjectName("verticalLayout");
    pColumn->setSpacing(0);
    pColumn->setContentsMargins(ViewMargins);
    pColumn->addWidget(pTable);
    pGrid->addWidget(pFrame, 0, 0);
    // The form's height excludes the title, which is therefore added to get the height of the
    // whole dialog.
    setFixedSize(DialogWidth, GetTitleHeight() + FormHeight);

    // Set before the sheet is applied, so that rules which select the dialog by name can match.
    setObjectName("QAlarmManageAlarmOutListDlg");
    RMX::ApplyStyleSheet(this, ToolDialogSkinFolder);
}

void QAlarmManageAlarmOutListDlg::InitDeviceData(const QString& strDeviceId, int iSessionId)
{
    m_strDeviceId = strDeviceId;
    m_iSessionId = iSessionId;
    FillTable();
}

void QAlarmManageAlarmOutListDlg::FillTable()
{
    if (!m_pFacade || !m_pFacade->GetGroupManager() || !m_pFacade->GetUserManager())
        return;
    // A session id below 1 stands for no particular session: 0 falls back to the current user's
    // session, while 5 is used as it is.
    const int iSessionId = m_iSessionId >= 1 ? m_iSessionId : m_pFacade->GetUserManager()->GetSessionId();
    const auto pGroup = Vicore::GetGroup(m_pFacade, iSessionId);
    if (!pGroup)
        return;

    // Drops the rows but keeps the columns and their headers, which clear() would remove as well.
    // It runs only once a group manager is at hand; a device that is not found then leaves the
    // table empty.
    m_pModel->setRowCount(0);
    GroupLogical::DeviceChannels_t device;
    if (!pGroup->QueryDeviceInfo(m_strDeviceId.toStdString(), device))
        return;
    for (const GroupLogical::ChannelInfo_t& output : AlarmOutputsOf(device)) {
        auto* pName = new QStandardItem(QString::fromStdString(output.strName));
        // The id belongs to the name item, not to the operation item, and the click handler
        // depends on that column.
        pName->setData(QString::fromStdString(output.strId), OutputIdRole);
        pName->setData(output.iSignalType, OutputTypeRole);
        pName->setData(int(CellAlignment), Qt::TextAlignmentRole);

        auto* pOperation = new QStandardItem;
        pOperation->setData(true, ItemRole::OperationRole);
        pOperation->setData(WYGUI::ItemPixmapValue::FromFile(RMX::IconPath("20_general_enable.svg")), OpenRole);
        pOperation->setData(tr("Open"), ItemRole::Pixmap1TipRole);
        pOperation->setData(WYGUI::ItemPixmapValue::FromFile(RMX::IconPath("20_general_forbidden.svg")), CloseRole);
        pOperation->setData(tr("Close"), ItemRole::Pixmap2TipRole);
        // The model takes ownership of both items. Their order in the list must match Column_e.
        m_pModel->appendRow({pName, pOperation});
    }
}

void QAlarmManageAlarmOutListDlg::OnDealClicked(const QModelIndex& index, ItemRole eRole)
{
    // Clicks on other picture roles are not requests and end here.
    if (eRole != OpenRole && eRole != CloseRole)
        return;
    // The index is that of the clicked cell, so the id is fetched from the name column of the same
    // row.
    const std::string strId = index.siblingAtColumn(Column_Name).data(OutputIdRole).toString().toStdString();
    // The call takes a list of ids and gets just this one; the flag is true for the open icon and
    // false for the close icon.
    Gatekit::CGatekit::GetInstance().ExecuteFuncs(
        Gatekit::CTesselModule::PacketAlarmOutputControl({strId}, eRole == OpenRole, m_iSessionId));
}

} // namespace WindowModule
