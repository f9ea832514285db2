// The call dialogs that an accepted invitation opens.

#include "Corvane/LinkBusiness/VideoIntercom/VideoIntercomBusiness.h"

#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlg.h"
#include "WebBusinessModule/AccessMainControl/VTCallDialog.h"
#include "api/talk/AudioTalkManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/events/EntranceEventCenter.h"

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
                                                const std::string& strCallerNumber, const std::string& strCallerName)
{
    auto* pDialog = new WebBusinessModule::CVTCallByParkinglotDlg(m_pParentWidget);
    connect(this, &CVideoIntercomBusiness::SignalDeviceStatusChanged, pDialog,
            &WebBusinessModule::CVTCallByParkinglotDlg::OnDeviceStatusChanged);
    pDialog->Init(m_pInterfaceSetManager);
    if (!pDialog->SetCallInfo(strDeviceId, strEntrance, strCallerNumber, strCallerName)) {
        pDialog->UnInit();
        delete pDialog;
        return;
    }

    // As for a door station; the entrance event centre also tells of barriers that were open already.
    AudioTalkLogical::IAudioTalkManager* pTalk = m_pInterfaceSetManager->GetTalkStream();
    const QPointer<WebBusinessModule::CVTCallByParkinglotDlg> dialog(pDialog);
    const QPointer<CVideoIntercomBusiness> self(this);
    Vicore::CEntranceEventCenterManager& entrances = Vicore::CEntranceEventCenterManager::Instance();
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(true);
    entrances.Init();
    entrances.SetEnableVTDlgNotifyOpenSluiceResult(true);
    m_pCallDialog = pDialog;
    pDialog->activateWindow();
    pDialog->exec();
    if (dialog) {
        pDialog->UnInit();
        delete pDialog;
    }
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);
    entrances.SetEnableVTDlgNotifyOpenSluiceResult(false);
    entrances.UnInit();
    if (pTalk)
        pTalk->SetBindChannelTalk(false);
    if (self)
        FinishCall();
}

} // namespace Corvane
