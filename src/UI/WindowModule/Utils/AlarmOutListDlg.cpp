#include "WindowModule/Utils/AlarmOutListDlg.h"

#include "WindowModule/Menu/MenuChannel.h"
#include "WindowModule/Utils/DialogParts.h"
#include "api/group/GroupManager.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/gatekit/ChannelRequests.h"
#include "widgets/Skin.h"
#include "widgets/WyItemViews.h"

#include <QVBoxLayout>

namespace WindowModule {

using WYGUI::ItemRole;

namespace {

constexpr QSize DialogSize(574, 344);
enum Column_e { Column_Name, Column_Operation };
constexpr int NameWidth = 380;
constexpr int OperationWidth = 80;
constexpr int OutputIdRole = Qt::UserRole;
constexpr ItemRole OpenRole = ItemRole::Pixmap1Role;
constexpr ItemRole CloseRole = ItemRole::Pixmap2Role;

} // namespace

QAlarmManageAlarmOutListDlg::QAlarmManageAlarmOutListDlg(QWidget* pParent, const Vicore::CInterfaceSetManager* pFacade)
    : WyDialog(pParent), m_pFacade(pFacade), m_pModel(new WYGUI::WyStandardItemModel(this))
{
    setObjectName("QAlarmManageAlarmOutListDlg");
    SetTitle(tr("Alarm Output Control"));
    setFixedSize(DialogSize);
    m_pModel->SetColumn(Column_Name, tr("Alarm Channel Name"), NameWidth);
    m_pModel->SetColumn(Column_Operation, tr("Operation"), OperationWidth);

    auto* pTable = new WYGUI::WyTableView;
    pTable->setObjectName("tableAlarmView");
    pTable->setModel(m_pModel);
    connect(pTable, &WYGUI::WyTableView::SignalPixmapClicked, this, &QAlarmManageAlarmOutListDlg::OnDealClicked);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(ToolDialogMargins);
    pLayout->addWidget(pTable);
}

void QAlarmManageAlarmOutListDlg::InitDeviceData(const QString& strDeviceId, int iSessionId)
{
    m_iSessionId = Vicore::CGlobalInfo::Instance().ResolveSessionId(iSessionId);
    m_pModel->setRowCount(0);
    GroupLogical::DeviceChannels_t device;
    if (const auto pGroup = Vicore::GetGroup(m_pFacade, m_iSessionId))
        pGroup->QueryDeviceInfo(strDeviceId.toStdString(), device);

    for (const GroupLogical::ChannelInfo_t& output : AlarmOutputsOf(device)) {
        auto* pName = new QStandardItem(QString::fromStdString(output.strName));
        pName->setData(QString::fromStdString(output.strId), OutputIdRole);

        auto* pOperation = new QStandardItem;
        pOperation->setData(true, ItemRole::OperationRole);
        pOperation->setData(WYGUI::ItemPixmapValue::FromFile(RMX::IconPath("20_general_enable.svg")), OpenRole);
        pOperation->setData(tr("Open"), ItemRole::Pixmap1TipRole);
        pOperation->setData(WYGUI::ItemPixmapValue::FromFile(RMX::IconPath("20_general_forbidden.svg")), CloseRole);
        pOperation->setData(tr("Close"), ItemRole::Pixmap2TipRole);
        m_pModel->appendRow({pName, pOperation});
    }
}

void QAlarmManageAlarmOutListDlg::OnDealClicked(const QModelIndex& index, ItemRole eRole)
{
    if (eRole != OpenRole && eRole != CloseRole)
        return;
    const std::string strId = index.siblingAtColumn(Column_Name).data(OutputIdRole).toString().toStdString();
    Gatekit::CGatekit::GetInstance().ExecuteFuncs(
        Gatekit::CTesselModule::PacketAlarmOutputControl({strId}, eRole == OpenRole, m_iSessionId));
}

} // namespace WindowModule
