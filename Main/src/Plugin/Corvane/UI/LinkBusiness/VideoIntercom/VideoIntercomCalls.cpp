// The call dialogs that an accepted invitation opens.

#include "Corvane/LinkBusiness/VideoIntercom/VideoIntercomBusiness.h"

#include "WebBusinessModule/AccessMainControl/VTCallDialog.h"
#include "api/talk/AudioTalkManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"

namespace Corvane {

void CVideoIntercomBusiness::OpenDoorStationCall(const std::string& strCallerNumber, const std::string& strCallerName)
{
    auto* pDialog = new WebBusinessModule::CVTCallDialog(m_pParentWidget);
    connect(this, &CVideoIntercomBusiness::SignalDeviceStatusChanged, pDialog,
            &WebBusinessModule::CVTCallDialog::OnDeviceStatusChanged);
    pDialog->Init(m_pInterfaceSetManager);
    if (!pDialog->SetCallInfo(strCallerNumber, strCallerName)) {
        pDialog->UnInit();
        delete pDialog;
        return;
    }

    // The dialog runs its own event loop, in which the main window or this object may go: keep what the end needs.
    AudioTalkLogical::IAudioTalkManager* pTalk = m_pInterfaceSetManager->GetTalkStream();
    const QPointer<WebBusinessModule::CVTCallDialog> dialog(pDialog);
    const QPointer<CVideoIntercomBusiness> self(this);
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(true);
    m_pCallDialog = pDialog;
    pDialog->activateWindow();
    pDialog->exec();
    if (dialog) {
        pDialog->UnInit();
        delete pDialog;
    }
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);
    if (pTalk)
        pTalk->SetBindChannelTalk(false);
    if (self)
        FinishCall();
}

void CVideoIntercomBusiness::OpenParkingLotCall(const std::string& strDeviceId, const std::string& strEntrance,
                                                const std::string& strCallerNumber, const std::string&)
{
    // The car-park call dialog belongs to the intercom call dialogs, which do not offer it yet: the call stays
    // unanswered, as it does without the car-park right.
    KLOG_WARNING("No dialog for the car-park call of %s from device %s (entrance %s)", strCallerNumber.c_str(),
                 strDeviceId.c_str(), strEntrance.c_str());
}

} // namespace Corvane
