#include "WindowModule/Audio/VolumeSettingDialog.h"

#include "api/ResultCode.h"
#include "api/device/DeviceFunctionManager.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySliders.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace WindowModule {

using namespace DeviceFuncLogical;

namespace {

constexpr QSize DefaultSize(224, 83);
constexpr QSize IconSize(20, 20);

} // namespace

CVolumeSettingDialog::CVolumeSettingDialog(QWidget* pParent) : WyPopOver(pParent)
{
    setObjectName("CVolumeSettingDialog");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);

    auto* pLayout = new QGridLayout(GetCentralWidget());
    pLayout->setContentsMargins(4, 0, 4, 0);
    m_pMicrophone = AddRow(pLayout, "lbMicrophoneVolume", "sliderMicroPhone", tr("Microphone Volume"));
    m_pSpeaker = AddRow(pLayout, "lbSpeakerVolume", "sliderSpeaker", tr("Speaker Volume"));
    RMX::ApplyStyleSheet(this, "WindowModule");
    resize(DefaultSize);

    for (const auto& [pSlider, pSlot] : {std::pair(m_pMicrophone, &CVolumeSettingDialog::OnMicrophoneSliderReleased),
                                         std::pair(m_pSpeaker, &CVolumeSettingDialog::OnSpeakerSliderReleased)}) {
        connect(pSlider, &QSlider::sliderReleased, this, pSlot);
        connect(pSlider, &WYGUI::WySlider::sliderClicked, this, pSlot);
    }

    // Answers are raised on a logic thread, so they reach the slot queued, after the request's number is pending.
    connect(this, &CVolumeSettingDialog::SignalNotifyDeviceFunctionState, this,
            &CVolumeSettingDialog::OnNotifyDeviceFunctionState);
}

WYGUI::WySlider* CVolumeSettingDialog::AddRow(QGridLayout* pLayout, const char* szLabelName, const char* szSliderName,
                                              const QString& strTip)
{
    auto* pIcon = new QLabel;
    pIcon->setObjectName(szLabelName);
    pIcon->setFixedSize(IconSize);
    pIcon->setToolTip(strTip);

    auto* pSlider = new WYGUI::WySlider;
    pSlider->setObjectName(szSliderName);
    pSlider->setRange(0, MaxDeviceVolume);
    pSlider->setValue(1);
    pSlider->setPageStep(1);

    const int iRow = pLayout->count() / 2;
    pLayout->addWidget(pIcon, iRow, 0);
    pLayout->addWidget(pSlider, iRow, 1);
    return pSlider;
}

// Sending

void CVolumeSettingDialog::SendVolume(int VolumeRequest_t::*pVolume, int iVolume)
{
    VolumeRequest_t request{m_strChannelId};
    request.*pVolume = iVolume;
    if (const auto pDevice = DeviceFunction())
        m_requests.InsertSeq(pDevice->SetVolume(request, m_iSessionId));
}

void CVolumeSettingDialog::OnMicrophoneSliderReleased()
{
    SendVolume(&VolumeRequest_t::iMicrophoneVolume, m_pMicrophone->value());
}

void CVolumeSettingDialog::OnSpeakerSliderReleased()
{
    SendVolume(&VolumeRequest_t::iSpeakerVolume, m_pSpeaker->value());
}

void CVolumeSettingDialog::OnMicrophoneVolumeChanged(int iVolume)
{
    if (m_bReportChanges)
        SendVolume(&VolumeRequest_t::iMicrophoneVolume, iVolume);
}

void CVolumeSettingDialog::OnSpeakerVolumeChanged(int iVolume)
{
    if (m_bReportChanges)
        SendVolume(&VolumeRequest_t::iSpeakerVolume, iVolume);
}

void CVolumeSettingDialog::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    if (!pFacade)
        return;
    m_pFacade = pFacade;
    m_registration.DetachObservers();
    m_registration.AttachObserver(DeviceFunction(), this);
}

void CVolumeSettingDialog::SetDeviceInfo(const std::string& strChannelId, int iSessionId)
{
    m_strChannelId = strChannelId;
    m_iSessionId = iSessionId;
    m_requests.Clear();
}

std::shared_ptr<IDeviceFunction> CVolumeSettingDialog::DeviceFunction() const
{
    IDeviceFunctionManager* pManager = m_pFacade ? m_pFacade->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetDeviceFunction(WyPluginAPI::CurrentSession) : nullptr;
}

void CVolumeSettingDialog::showEvent(QShowEvent* pEvent)
{
    if (const auto pDevice = DeviceFunction())
        m_requests.InsertSeq(pDevice->RequestVolume(m_strChannelId, m_iSessionId));
    WyPopOver::showEvent(pEvent);
}

void CVolumeSettingDialog::leaveEvent(QEvent* pEvent)
{
    WyPopOver::leaveEvent(pEvent);
    HidePopOver();
}

void CVolumeSettingDialog::changeEvent(QEvent* pEvent)
{
    WyPopOver::changeEvent(pEvent);
    // Another window taking the focus closes the pop-over, as the pointer leaving it does.
    const QWidget* pActive = QApplication::activeWindow();
    if (pEvent->type() == QEvent::ActivationChange && isVisible() && pActive && pActive != this)
        HidePopOver();
}

void CVolumeSettingDialog::OnNotifyDeviceFunctionState(const Param& param)
{
    if (!m_requests.HasSeqIn(param.iSequence))
        return;

    const bool bRead = param.eKind == DeviceNotice_e::Volume;
    if (!bRead && param.eKind != DeviceNotice_e::VolumeSet)
        return;
    if (param.iResult != ResultCode::Success) {
        WYGUI::WyMessageNotify::Instance().AddTextNotification(bRead ? tr("Failed to get the volume.")
                                                                     : SetFailureText(param));
    } else if (bRead) {
        // The device's own values are not sent back to it.
        m_bReportChanges = false;
        m_pMicrophone->setValue(param.iMicrophoneVolume);
        m_pSpeaker->setValue(param.iSpeakerVolume);
        m_bReportChanges = true;
    }
}

QString CVolumeSettingDialog::SetFailureText(const Param& param) const
{
    if (param.iResult == ResultCode::NoPermission)
        return Vicore::CErrorCode::GetErroCodeInfor({}, param.iResult, true, param.iSessionId);
    switch (param.eVolumeKind) {
    case VolumeKind_e::Microphone:
        return tr("Failed to configure the microphone volume.");
    case VolumeKind_e::Speaker:
        return tr("Failed to configure the speaker volume.");
    default:
        return {};
    }
}

} // namespace WindowModule
