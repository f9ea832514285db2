#include "WindowModule/Utils/AudioLightListDlg.h"

#include "WindowModule/Menu/MenuChannel.h"
#include "WindowModule/Utils/DialogParts.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupManager.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UserDefinedSlider.h"
#include "facade/gatekit/ChannelRequests.h"
#include "widgets/WyButtons.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyMessageNotify.h"

#include <QVBoxLayout>

namespace WindowModule {

using DeviceFuncLogical::DeviceNotice_e;
using namespace Gatekit;

namespace {

constexpr QSize DialogSize(614, 344);
constexpr QSize ButtonSize(120, 32);
constexpr int Gap = 12;
enum Column_e { Column_Name, Column_Type, Column_Operation };
constexpr int NameWidth = 220;
constexpr int TypeWidth = 80;
constexpr int OperationWidth = 230;

} // namespace

QAlarmManageAudioLightListDlg::QAlarmManageAudioLightListDlg(QWidget* pParent,
                                                             const Vicore::CInterfaceSetManager* pFacade)
    : WyDialog(pParent),
      m_pFacade(pFacade),
      m_pModel(new WYGUI::WyStandardItemModel(this)),
      m_pTable(new WYGUI::WyTableView)
{
    setObjectName("QAlarmManageAudioLightListDlg");
    SetTitle(tr("Audio and Light Control"));
    setFixedSize(DialogSize);
    m_pModel->SetColumn(Column_Name, tr("Audio and Light Channel Name"), NameWidth);
    m_pModel->SetColumn(Column_Type, tr("Type"), TypeWidth);
    m_pModel->SetColumn(Column_Operation, tr("Operation"), OperationWidth);
    m_pTable->setObjectName("tableView");
    m_pTable->setModel(m_pModel);

    auto* pButtons = new QHBoxLayout;
    for (const bool bOn : {true, false}) {
        auto* pButton = new WYGUI::WySubPushButton(bOn ? tr("Turn On All") : tr("Turn Off All"));
        pButton->setObjectName(bOn ? "btnAllTurnOn" : "btnAllTurnOff");
        pButton->setMinimumSize(ButtonSize);
        pButton->setAutoDefault(false);
        connect(pButton, &QPushButton::clicked, this, [this, bOn] { OnClickAllOperatorBtn(bOn); });
        pButtons->addWidget(pButton);
    }
    pButtons->addStretch();

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(ToolDialogMargins);
    pLayout->setSpacing(Gap);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pTable);
}

std::shared_ptr<DeviceFuncLogical::IDeviceFunction> QAlarmManageAudioLightListDlg::DeviceFunction() const
{
    auto* pManager = m_pFacade ? m_pFacade->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetDeviceFunction(m_iSessionId) : nullptr;
}

// The table

void QAlarmManageAudioLightListDlg::InitChannelData(const QString& strChannelId, int iSessionId)
{
    DetachObserver();
    m_rows.clear();
    m_pModel->setRowCount(0);
    m_iSessionId = Vicore::CGlobalInfo::Instance().ResolveSessionId(iSessionId);

    const auto pGroup = Vicore::GetGroup(m_pFacade, m_iSessionId);
    GroupLogical::ChannelInfo_t camera;
    GroupLogical::DeviceChannels_t device;
    if (!pGroup || !pGroup->GetChannelInfoByCode(strChannelId.toStdString(), camera)
        || !pGroup->QueryDeviceInfo(camera.strDeviceId, device))
        return;

    std::vector<std::string> sirens;
    for (const GroupLogical::ChannelInfo_t& channel : AudioLightsOf(device, camera)) {
        AddRow(channel);
        if (!channel.bLight)
            sirens.push_back(channel.strId);
    }

    if (const auto pFunction = DeviceFunction(); pFunction && !sirens.empty()) {
        m_registration.AttachObserver(pFunction, static_cast<IDeviceFunctionObserver*>(this));
        pFunction->QueryAudioVolume(sirens);
    }
}

void QAlarmManageAudioLightListDlg::AddRow(const GroupLogical::ChannelInfo_t& channel)
{
    const QString strName = QString::fromStdString(channel.strName);
    auto* pOperation = new QStandardItem;
    m_pModel->appendRow(
        {new QStandardItem(strName), new QStandardItem(channel.bLight ? tr("Light") : tr("Audio")), pOperation});

    auto* pControls = new Vicore::UserDefinedSlider(channel.strId);
    if (channel.bLight)
        pControls->HideVolume();
    connect(pControls, &Vicore::UserDefinedSlider::SignalDealClicked, this,
            &QAlarmManageAudioLightListDlg::OnDealClicked);
    connect(pControls, &Vicore::UserDefinedSlider::SignalVolumeChanged, this,
            &QAlarmManageAudioLightListDlg::OnAdjustAudio);
    m_pTable->setIndexWidget(pOperation->index(), pControls);
    m_rows[channel.strId] = {strName, pControls};
}

// Switching

void QAlarmManageAudioLightListDlg::OnDealClicked(const std::string& strChannelId, bool bOpen)
{
    CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketAudioLightControl({strChannelId}, bOpen, m_iSessionId));
}

void QAlarmManageAudioLightListDlg::OnClickAllOperatorBtn(bool bOn)
{
    std::vector<std::string> ids;
    for (const auto& entry : m_rows)
        ids.push_back(entry.first);
    if (ids.empty())
        return;

    const QPointer<QAlarmManageAudioLightListDlg> self(this);
    std::vector<ChannelControlRsp> failures;
    CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketAudioLightControl(ids, bOn, m_iSessionId),
                                         CTesselModule::ParseChannelControl(failures));
    if (self && !failures.empty())
        ReportFailures(failures);
}

void QAlarmManageAudioLightListDlg::ReportFailures(const std::vector<ChannelControlRsp>& failures) const
{
    QStringList lines;
    for (const ChannelControlRsp& failure : failures) {
        if (const auto row = m_rows.find(failure.strChannelId); row != m_rows.end())
            lines << row->second.strName + " : " + Vicore::CErrorCode::GetErroCodeInfor({}, failure.iResult, false);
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
        QMetaObject::invokeMethod(
            this, [this, param] { OnNotifyDeviceFunctionState(param); }, Qt::QueuedConnection);
}

void QAlarmManageAudioLightListDlg::OnNotifyDeviceFunctionState(const Param& param)
{
    const auto row = m_rows.find(param.strChannelId);
    if (row == m_rows.end())
        return;

    Vicore::UserDefinedSlider* pControls = row->second.pControls;
    if (param.iResult == 0)
        pControls->SetSliderValue(param.iVolume);
    else if (param.eKind == DeviceNotice_e::SirenVolume)
        pControls->SetDisabledState();
    else
        pControls->RestoreRealValue();
}

} // namespace WindowModule
