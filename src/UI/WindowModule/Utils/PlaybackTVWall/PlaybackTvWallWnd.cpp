#include "WindowModule/Utils/PlaybackTVWall/PlaybackTvWallWnd.h"

#include "api/group/GroupManager.h"
#include "api/user/LoginManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/gatekit/ChannelRequests.h"
#include "facade/tree/GroupManagerModel.h"
#include "facade/tree/GroupSortFilterProxyModel.h"
#include "facade/tree/TreeWnd.h"
#include "widgets/Skin.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyWaitDialog.h"

#include <QHBoxLayout>
#include <QLabel>

#include <limits>

namespace WindowModule {

using namespace Gatekit;
using namespace GroupLogical;

namespace {

constexpr QSize DialogSize(740, 470);
constexpr QSize FormSize(728, 415);
constexpr int FormTopMargin = 10;
constexpr int ColumnGap = 20;
constexpr int RowMargin = 5;
constexpr int DevicesSpacing = 6;
constexpr int SearchHeight = 28;
constexpr int ColumnWidth = 220;
constexpr int KeyRole = Qt::UserRole;

bool IsDecoder(const DeviceInfo_t& device)
{
    return IsSpliceDecoder(device.iType, HasDeviceFlag(device));
}

/// The server knows the channels of these, so the client does not log in to them.
bool HasListedChannels(const DeviceInfo_t& device)
{
    return device.iType == DeviceType::WallServer || device.iType == DeviceType::WallController;
}

bool IsChosenByChannel(const DeviceInfo_t& device)
{
    return HasListedChannels(device) || (device.iType == DeviceType::DisplayController && HasDeviceFlag(device));
}

bool MayConnectDirectly(const std::string& strDeviceId, int iSessionId)
{
    bool bGranted = false;
    CGatekit::GetInstance().ExecuteFuncs(
        CTesselModule::PacketFunctionChannelCheck(strDeviceId, DirectConnectionFunction, iSessionId),
        CTesselModule::ParseFunctionChannelCheck(bGranted));
    return bGranted;
}

void Notify(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

QStandardItemModel* SetUpList(WYGUI::WyTableView* pTable, const char* szObjectName, const QString& strHeading)
{
    auto* pModel = new WYGUI::WyStandardItemModel(pTable);
    pModel->SetColumn(0, strHeading, ColumnWidth);
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    pTable->setObjectName(szObjectName);
    pTable->setModel(pModel);
    pTable->setColumnWidth(0, ColumnWidth);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    return pModel;
}

// The device jobs, each run on a pool thread behind the wait dialog

/// Logs in anew; the login status, which is still pending when the device did not answer in time.
int LoginJob(CVisitDevice& connection, const DeviceSdk::LoginRequest_t& request, const DeviceInfo_t& device)
{
    connection.Logout();
    const int iStatus = connection.Login(request, device.iType, HasDeviceFlag(device));
    return iStatus == 0 ? connection.WaitForLogin() : iStatus;
}

/// 0, or -1 when the device could not be read.
int QueryJob(CVisitDevice& connection, TvOutputs& outputs)
{
    return connection.QueryOutputs(outputs) ? 0 : -1;
}

/// The number of windows of the output, 0 when the device could not say.
int WindowCountJob(CVisitDevice& connection, int iOutput)
{
    return connection.GetOutputWindowCount(iOutput).value_or(0);
}

/// The id of the opened window, -1 when the device refused.
int MatrixWindowJob(CVisitDevice& connection, int iWindowRow, int iOutput)
{
    return connection.OpenMatrixWindow(iWindowRow, iOutput).value_or(-1);
}

int DecoderWindowJob(CVisitDevice& connection, int iOutput, int iWindowRow)
{
    return connection.OpenDecoderWindow(iOutput, iWindowRow).value_or(-1);
}

void AddRow(QStandardItemModel& model, const std::string& strKey, const std::string& strText)
{
    auto* pItem = new QStandardItem(QString::fromStdString(strText));
    pItem->setData(QString::fromStdString(strKey), KeyRole);
    pItem->setTextAlignment(Qt::AlignCenter);
    model.appendRow(pItem);
}

} // namespace

CPlaybackTvWallWnd::CPlaybackTvWallWnd(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pTree(new Vicore::CTreeWnd),
      m_pTreeModel(new Vicore::CGroupSortFilterProxyModel(Vicore::CBasicGroupModel::Instance(), this)),
      m_pChannelTable(new WYGUI::WyTableView),
      m_pWindowTable(new WYGUI::WyTableView),
      m_pIntroduce(new QLabel),
      m_pSearchEdit(new WYGUI::WySearchEdit)
{
    setObjectName("CPlaybackTvWallWnd");
    SetTitle(tr("Select a Channel"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setModal(true);
    BuildForm();
    resize(DialogSize);
    RMX::ApplyStyleSheet(this, "WindowModule");

    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CPlaybackTvWallWnd::OnBnClickedBtnOk);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CPlaybackTvWallWnd::OnCloseBtmClicked);
}

void CPlaybackTvWallWnd::BuildForm()
{
    auto* pForm = GetCentralWidget();
    pForm->resize(FormSize);
    auto* pOuter = new QVBoxLayout(pForm);
    pOuter->setObjectName("verticalLayout_2");
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, FormTopMargin, 0, 0);
    m_pIntroduce->setObjectName("m_labelIntroduce");
    pOuter->addWidget(m_pIntroduce);

    auto* pRow = new QWidget;
    pRow->setObjectName("widget");
    pOuter->addWidget(pRow);
    auto* pRowLayout = new QHBoxLayout(pRow);
    pRowLayout->setObjectName("horizontalLayout");
    pRowLayout->setSpacing(ColumnGap);
    pRowLayout->setContentsMargins(RowMargin, 0, RowMargin, 0);

    auto* pDevices = new QWidget;
    pDevices->setObjectName("widget1");
    pDevices->setFixedWidth(ColumnWidth);
    auto* pDevicesLayout = new QVBoxLayout(pDevices);
    pDevicesLayout->setObjectName("verticalLayout");
    pDevicesLayout->setSpacing(DevicesSpacing);
    pDevicesLayout->setContentsMargins(0, 0, 0, 0);
    m_pSearchEdit->setObjectName("m_pSearchEdit");
    m_pSearchEdit->setFixedHeight(SearchHeight);
    m_pTree->setObjectName("m_pTreeWnd");
    pDevicesLayout->addWidget(m_pSearchEdit);
    pDevicesLayout->addWidget(m_pTree);

    m_pChannelTable->setFixedWidth(ColumnWidth);
    pRowLayout->addWidget(pDevices);
    pRowLayout->addWidget(m_pChannelTable);
    pRowLayout->addWidget(m_pWindowTable);
}

void CPlaybackTvWallWnd::Init(const Vicore::CInterfaceSetManager* pFacade, int iSessionId)
{
    m_pFacade = pFacade;
    if (!pFacade || !pFacade->GetUserManager())
        return;
    m_iSessionId = Vicore::CGlobalInfo::Instance().ResolveSessionId(iSessionId);
    const auto pLogin = Vicore::GetLoginManager(pFacade, m_iSessionId);
    if (!pLogin)
        return;
    m_iLoginMode = pLogin->GetDeviceLoginMode();

    // Only the display-control devices of the session's site, also those without outputs yet.
    using namespace DeviceType;
    m_pTreeModel->SetSessionId(m_iSessionId);
    m_pTreeModel->SetDeviceTypes({Decoder, WallServer, WallController, Matrix, DisplayController});
    m_pTree->CreateTreeWnd(m_pTreeModel);
    m_pTree->setDragEnabled(false);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    if (!Vicore::CGlobalInfo::Instance().IsBigData())
        m_pTree->expandAll();

    m_pChannels = SetUpList(m_pChannelTable, "tableViewChannel", tr("Channel List"));
    m_pWindows = SetUpList(m_pWindowTable, "tableViewWnd", tr("Window List"));
    connect(m_pTree, &Vicore::CTreeWnd::SignalClicked, this, &CPlaybackTvWallWnd::OnItemClicked);
    connect(m_pSearchEdit, &WYGUI::WySearchEdit::SignalSearchBtnClicked, this,
            &CPlaybackTvWallWnd::OnTreeSearchBtnClicked);
    connect(m_pChannelTable, &WYGUI::WyTableView::SignalClicked, this, &CPlaybackTvWallWnd::OnTableViewChannelClicked);
    m_pIntroduce->hide();
}

void CPlaybackTvWallWnd::DestroyTree()
{
    m_pTree->DestroyTreeWnd();
}

void CPlaybackTvWallWnd::OnTreeSearchBtnClicked(const QString& strText)
{
    m_pTreeModel->SetFilterText(strText);
}

bool CPlaybackTvWallWnd::HasDevices() const
{
    return m_pTree->model() == m_pTreeModel && m_pTreeModel->rowCount(m_pTreeModel->index(0, 0)) > 0
           && m_pTreeModel->rowCount() > 0;
}

int CPlaybackTvWallWnd::OpenWindowJob(CVisitDevice& connection, int iWindowRow, int iOutput)
{
    return connection.OpenWindow(iWindowRow, iOutput) ? 0 : -1;
}

/// Runs a job on the connection behind a wait dialog. Gives nothing when this dialog is gone afterwards, which is why
/// a job must not touch it.
template <class Job>
auto CPlaybackTvWallWnd::RunJob(Job job) -> std::optional<decltype(job(std::declval<CVisitDevice&>()))>
{
    const QPointer<CPlaybackTvWallWnd> self(this);
    const std::shared_ptr<CVisitDevice> pConnection = m_pConnection;
    std::optional<decltype(job(*pConnection))> result;
    WYGUI::WyWaitDialogWatcher::Run(this, [&] { result.emplace(job(*pConnection)); });
    return self ? result : std::nullopt;
}

// The device

void CPlaybackTvWallWnd::OnItemClicked(const QModelIndex& index)
{
    const std::string strDeviceId = index.data(Vicore::TreeRole::DeviceId).toString().toStdString();
    const auto pGroup = Vicore::GetGroup(m_pFacade, m_iSessionId);
    if (strDeviceId.empty() || !pGroup || !m_pFacade->GetUserManager())
        return;

    // A refused device leaves the lists, and with them the choice, of the device before.
    if (IsCascadedId(strDeviceId))
        return Notify(tr("Cascading is not supported."));
    const QPointer<CPlaybackTvWallWnd> self(this);
    if (!MayConnectDirectly(strDeviceId, m_iSessionId))
        return Notify(tr("Unable to connect the client to the display control device. You do not have permission for "
                         "Client Connect to Device Directly."));
    if (!self)
        return;

    m_pChannels->setRowCount(0);
    m_pWindows->setRowCount(0);
    DeviceChannels_t device;
    if (!pGroup->QueryDeviceInfo(strDeviceId, device))
        return;

    m_device = device.stuDevice;
    if (HasListedChannels(m_device)) {
        for (const ChannelInfo_t& channel : device.vecChannels)
            AddRow(*m_pChannels, channel.strId, channel.strName);
        return;
    }

    DeviceSdk::LoginRequest_t request{m_device.strIp, m_device.iPort, {}, {}, m_iLoginMode};
    const int iResult = CGatekit::GetInstance().ExecuteFuncs(
        CTesselModule::PacketGetDeviceLogin(strDeviceId, m_iSessionId),
        CTesselModule::ParseGetDeviceLogin(request.strUserName, request.strPassword));
    if (!self)
        return;
    // Without the device's account there is nothing to log in with.
    if (iResult != 0) {
        KLOG_ERROR("return failed --- ret = %d", iResult);
        return Notify(tr("Failed to log in to the device."));
    }
    ListOutputs(request);
}

void CPlaybackTvWallWnd::ListOutputs(const DeviceSdk::LoginRequest_t& request)
{
    const std::optional<int> iResult =
        RunJob([&, device = m_device](CVisitDevice& connection) { return LoginJob(connection, request, device); });
    if (!iResult)
        return;
    if (*iResult != 0) {
        KLOG_ERROR("return failed --- ret = %d", *iResult);
        return Notify(tr("Failed to log in to the device."));
    }

    TvOutputs outputs;
    const std::optional<int> iQueried = RunJob([&](CVisitDevice& connection) { return QueryJob(connection, outputs); });
    if (!iQueried)
        return;
    if (*iQueried != 0)
        KLOG_ERROR("CPlaybackTvWallWnd::OnItemClicked failed to GetZ48ChannelInfo! ");
    m_outputs = outputs;
    for (const auto& [iOutput, output] : m_outputs) {
        if (!output.bInWall)
            AddRow(*m_pChannels, std::to_string(iOutput), output.strName);
    }
}

// The output and the window

void CPlaybackTvWallWnd::OnTableViewChannelClicked(const QModelIndex& index)
{
    m_pWindows->setRowCount(0);
    if (!index.isValid())
        return;
    m_strChannel = index.data(KeyRole).toString();

    std::optional<int> iCount;
    if (HasListedChannels(m_device)) {
        iCount = 1;
    } else {
        // An output is a number of the device; any other key names nothing there.
        bool bNumber = false;
        const uint uOutput = m_strChannel.toUInt(&bNumber);
        if (!bNumber || uOutput > uint(std::numeric_limits<int>::max()))
            return;
        const int iOutput = int(uOutput);
        if (!IsDecoder(m_device)) {
            iCount = RunJob([iOutput](CVisitDevice& device) { return WindowCountJob(device, iOutput); });
        } else if (const auto output = m_outputs.find(iOutput); output == m_outputs.end()) {
            return;
        } else if (output->second.bSplice) {
            Notify(tr("Decco splicing screen does not support playback on video wall."));
        } else {
            iCount = output->second.iWindowCount;
        }
    }

    for (int i = 1; i <= iCount.value_or(0); ++i)
        AddRow(*m_pWindows, {}, std::to_string(i));
}

void CPlaybackTvWallWnd::OnBnClickedBtnOk()
{
    const QModelIndexList selected = m_pWindowTable->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return Notify(tr("Please select a window first."));

    // Each signal comes after accept, as its receiver may end the dialog's parent.
    const std::string strChannel = m_strChannel.toStdString();
    if (IsChosenByChannel(m_device)) {
        accept();
        return emit sgnOnRudoChnlSelected(strChannel, m_iWndIndex);
    }

    const int iOutput = m_strChannel.toInt();
    const int iRow = selected.first().row();
    const std::optional<int> iWindowId = RunJob([=, bDecoder = IsDecoder(m_device)](CVisitDevice& device) {
        return bDecoder ? DecoderWindowJob(device, iOutput, iRow) : MatrixWindowJob(device, iRow, iOutput);
    });
    if (!iWindowId)
        return;

    const std::string strDeviceId = m_device.strId;
    // A decoder's screen is chosen whether its window opened or not; the window id -1 says which.
    if (IsDecoder(m_device)) {
        accept();
        return emit sgnOnDeccoChnlSelected(strDeviceId, strDeviceId + '&' + std::to_string(iOutput), *iWindowId,
                                           m_iWndIndex, iOutput);
    }
    // The matrix's refusal only leaves the dialog open for another window.
    if (*iWindowId < 0) {
        KLOG_ERROR("CPlaybackTvWallWnd::OnBnClickedBtnOK nScreenPort = -1");
        return;
    }
    accept();
    emit sgnOnMatrixChnlSelected(strDeviceId, strChannel, *iWindowId, m_iWndIndex, iOutput, iRow);
}

void CPlaybackTvWallWnd::OnCloseBtmClicked()
{
    emit sgnOnMatrixChnlSelected({}, {}, -1, -1, -1, -1);
    reject();
}

} // namespace WindowModule
