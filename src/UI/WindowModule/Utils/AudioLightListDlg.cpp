#include "WindowModule/Utils/AudioLightListDlg.h"

#include "WindowModule/Menu/MenuChannel.h"
#include "WindowModule/Utils/DialogParts.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UserDefinedSlider.h"
#include "facade/gatekit/ChannelRequests.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyMessageNotify.h"

#include <QVBoxLayout>

namespace WindowModule {

using DeviceFuncLogical::DeviceNotice_e;
using DeviceFuncLogical::IDeviceFunctionObserver;
using namespace Gatekit;

namespace {

constexpr int DialogWidth = 574;
constexpr int FormHeight = 304;
constexpr QMargins FormMargins(12, 0, 12, 12);
constexpr int StripHeight = 50;
constexpr QSize ButtonSize(120, 32);
enum Column_e { Column_Name, Column_Type, Column_Operation };
constexpr int NameWidth = 200; // with Type, wide enough for the skin's font and cell padding
constexpr int TypeWidth = 70;
constexpr int OperationWidth = 180;
constexpr int ChannelIdRole = Qt::UserRole;
constexpr Qt::Alignment CellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int MaxVolume = 100;
constexpr int UnreadVolume = -1;
constexpr auto TurnOnAllName = "btnAllTurnOn";
constexpr auto TurnOffAllName = "btnAllTurnOff";

QStandardItem* TextItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setData(int(CellAlignment), Qt::TextAlignmentRole);
    return pItem;
}

} // namespace

QAlarmManageAudioLightListDlg::QAlarmManageAudioLightListDlg(QWidget* pParent,
                                                             const Vicore::CInterfaceSetManager* pFacade)
    : WyDialog(pParent),
      m_pFacade(pFacade),
      m_pModel(new WYGUI::WyStandardItemModel(this)),
      m_pTable(new WYGUI::WyTableView)
{
    SetTitle(tr("Audio and Light Control"));

    auto* pStrip = new QWidget;
    pStrip->setObjectName("widget");
    pStrip->setFixedHeight(StripHeight);
    auto* pButtons = new QHBoxLayout(pStrip);
    pButtons->setContentsMargins({});
    for (const bool bOn : {true, false}) {
        auto* pButton = new WYGUI::WySubPushButton(bOn ? tr("Turn On All") : tr("Turn Off All"));
        pButton->setObjectName(bOn ? TurnOnAllName : TurnOffAllName);
        pButton->setFixedSize(ButtonSize);
        pButton->setAutoDefault(false);
        connect(pButton, &QPushButton::clicked, this, &QAlarmManageAudioLightListDlg::OnClickAllOperatorBtn);
        pButtons->addWidget(pButton);
    }
    pButtons->addStretch();

    m_pModel->SetColumn(Column_Name, tr("Audio and Light Channel Name"), NameWidth);
    m_pModel->SetColumn(Column_Type, tr("Type"), TypeWidth);
    m_pModel->SetColumn(Column_Operation, tr("Operation"), OperationWidth);
    for (const int iColumn : {Column_Name, Column_Type, Column_Operation})
        m_pModel->setHeaderData(iColumn, Qt::Horizontal, int(CellAlignment), Qt::TextAlignmentRole);
    m_pTable->setObjectName("tableView");
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QWidget* pForm = GetCentralWidget();
    pForm->setFixedHeight(FormHeight);
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setContentsMargins(FormMargins);
    pLayout->setSpacing(0);
    pLayout->addWidget(pStrip);
    pLayout->addWidget(m_pTable);
    setFixedSize(DialogWidth, GetTitleHeight() + FormHeight);

    // Notices come on a logic thread; the automatic connection queues them to this one.
    qRegisterMetaType<IDeviceFunctionObserver::Param>();
    connect(this, &QAlarmManageAudioLightListDlg::SignalNotifyDeviceFunctionState, this,
            &QAlarmManageAudioLightListDlg::OnNotifyDeviceFunctionState);
    setWindowFlag(Qt::Dialog);
    if (const auto pFunction = DeviceFunction())
        m_registration.AttachObserver(pFunction, static_cast<IDeviceFunctionObserver*>(this));

    setObjectName("QAlarmManageAudioLightListDlg");
    RMX::ApplyStyleSheet(this, ToolDialogSkinFolder);
}

/// That of the default session; the dialog serves the main site only.
std::shared_ptr<DeviceFuncLogical::IDeviceFunction> QAlarmManageAudioLightListDlg::DeviceFunction() const
{
    if (!m_pFacade || !m_pFacade->GetUserManager() || !m_pFacade->GetDeviceFunctionManager())
        return nullptr;
    return m_pFacade->GetDeviceFunctionManager()->GetDeviceFunction(m_pFacade->GetUserManager()->GetSessionId());
}

// The table

void QAlarmManageAudioLightListDlg::InitChannelData(const QString& strChannelId)
{
    if (!m_pFacade || !m_pFacade->GetGroupManager() || !m_pFacade->GetUserManager())
        return;
    const auto pGroup = Vicore::GetGroup(m_pFacade, m_pFacade->GetUserManager()->GetSessionId());
    GroupLogical::DeviceInfo_t device;
    if (!pGroup || !pGroup->GetDevInfoByChnID(strChannelId.toStdString(), device))
        return;
    m_strDeviceId = QString::fromStdString(device.strId);
    m_strChannelId = strChannelId;
    FillTable();
}

void QAlarmManageAudioLightListDlg::FillTable()
{
    const auto pGroup = Vicore::GetGroup(m_pFacade, m_pFacade->GetUserManager()->GetSessionId());
    GroupLogical::ChannelInfo_t camera;
    GroupLogical::DeviceChannels_t device;
    if (!pGroup || !pGroup->GetChannelInfoByCode(m_strChannelId.toStdString(), camera)
        || !pGroup->QueryDeviceInfo(m_strDeviceId.toStdString(), device))
        return;

    const std::vector<GroupLogical::ChannelInfo_t> linked = AudioLightsOf(device, camera);
    m_pModel->setRowCount(0);
    std::vector<std::string> volumeQueries;
    for (const GroupLogical::ChannelInfo_t& channel : linked)
        AddRow(channel, volumeQueries);

    if (const auto pFunction = DeviceFunction(); pFunction && !volumeQueries.empty())
        pFunction->QueryAudioVolume(volumeQueries);
}

void QAlarmManageAudioLightListDlg::AddRow(const GroupLogical::ChannelInfo_t& channel,
                                           std::vector<std::string>& volumeQueries)
{
    QStandardItem* pName = TextItem(QString::fromStdString(channel.strName));
    pName->setData(QString::fromStdString(channel.strId), ChannelIdRole);
    auto* pOperation = new QStandardItem;
    pOperation->setData(true, WYGUI::ItemRole::OperationRole);
    m_pModel->appendRow({pName, TextItem(channel.bLight ? tr("Light") : tr("Audio")), pOperation});

    auto* pControls = new Vicore::UserDefinedSlider;
    m_pTable->setIndexWidget(pOperation->index(), pControls);
    pControls->SetChannelId(channel.strId);
    if (channel.bLight) {
        pControls->HideVolume();
    } else {
        connect(pControls, &Vicore::UserDefinedSlider::SignalVolumeChanged, this,
                &QAlarmManageAudioLightListDlg::OnAdjustAudio);
        volumeQueries.push_back(channel.strId);
    }
    connect(pControls, &Vicore::UserDefinedSlider::SignalDealClicked, this,
            &QAlarmManageAudioLightListDlg::OnDealClicked);
}

// Switching

void QAlarmManageAudioLightListDlg::OnDealClicked(const std::string& strChannelId, bool bOpen)
{
    if (strChannelId.empty())
        return;
    CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketAudioLightControl({strChannelId}, bOpen));
}

void QAlarmManageAudioLightListDlg::OnClickAllOperatorBtn()
{
    const bool bOn = sender() && sender()->objectName() == TurnOnAllName;
    std::vector<std::string> ids;
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
        ids.push_back(m_pModel->index(iRow, Column_Name).data(ChannelIdRole).toString().toStdString());
    if (ids.empty())
        return;

    const QPointer<QAlarmManageAudioLightListDlg> self(this);
    std::vector<ChannelControlRsp> failures;
    CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketAudioLightControl(ids, bOn),
                                         CTesselModule::ParseChannelControl(failures));
    if (self && !failures.empty())
        ReportFailures(failures);
}

void QAlarmManageAudioLightListDlg::ReportFailures(const std::vector<ChannelControlRsp>& failures) const
{
    QStringList lines;
    for (const ChannelControlRsp& failure : failures) {
        const QModelIndexList found =
            m_pModel->match(m_pModel->index(0, Column_Name), ChannelIdRole,
                            QString::fromStdString(failure.strChannelId), 1, Qt::MatchStartsWith | Qt::MatchWrap);
        if (!found.isEmpty())
            lines << found.first().data().toString() + " : "
                         + Vicore::CErrorCode::GetErroCodeInfor({}, failure.iResult, false, -1);
    }
    WYGUI::WyMessageNotify::Instance().AddDetailNotification(
        tr("The operation was successful, but failed on some channels."),
        lines.isEmpty() ? QString() : tr("Failure details are displayed below:"), lines.join('\n'));
}

// Volumes

void QAlarmManageAudioLightListDlg::OnAdjustAudio(const std::string& strChannelId, int iVolume)
{
    if (const auto pFunction = DeviceFunction())
        pFunction->SetAudioVolume({strChannelId}, {iVolume});
}

void QAlarmManageAudioLightListDlg::OnNotify(const Param& param)
{
    if (param.eKind == DeviceNotice_e::SirenVolume || param.eKind == DeviceNotice_e::SirenVolumeSet)
        emit SignalNotifyDeviceFunctionState(param);
}

void QAlarmManageAudioLightListDlg::OnNotifyDeviceFunctionState(const Param& struParam)
{
    Vicore::UserDefinedSlider* pControls = AudioControls(struParam.strChannelId);
    if (!pControls)
        return;
    if (struParam.eKind == DeviceNotice_e::SirenVolumeSet)
        return pControls->SetRealValue(struParam.iResult);

    const int iVolume = struParam.iResult != 0 ? UnreadVolume : struParam.iVolume;
    if (iVolume == UnreadVolume)
        pControls->SetDisabledState();
    else if (iVolume >= 0 && iVolume <= MaxVolume)
        pControls->SetSliderValue(iVolume);
}

Vicore::UserDefinedSlider* QAlarmManageAudioLightListDlg::AudioControls(const std::string& strChannelId) const
{
    const auto pGroup = Vicore::GetGroup(m_pFacade, m_pFacade->GetUserManager()->GetSessionId());
    GroupLogical::DeviceChannels_t device;
    if (!pGroup || !pGroup->QueryDeviceInfo(m_strDeviceId.toStdString(), device))
        return nullptr;
    const std::vector<GroupLogical::ChannelInfo_t> channels = device.Channels(GroupLogical::ChannelKind_e::AudioLight);
    const auto channel = std::find_if(channels.begin(), channels.end(), [&](const GroupLogical::ChannelInfo_t& each) {
        return each.strId == strChannelId;
    });
    if (channel == channels.end() || channel->bLight)
        return nullptr;

    const QString strId = QString::fromStdString(strChannelId);
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
        if (m_pModel->index(iRow, Column_Name).data(ChannelIdRole).toString() == strId)
            return qobject_cast<Vicore::UserDefinedSlider*>(
                m_pTable->indexWidget(m_pModel->index(iRow, Column_Operation)));
    }
    return nullptr;
}

} // namespace WindowModule
