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

namespace {

/// A dialog for the call, or none when it cannot take it.
template <class Dialog, class... CallInfo>
Dialog* NewCallDialog(CVideoIntercomBusiness* pBusiness, QWidget* pParent, Vicore::CInterfaceSetManager* pManager,
                      const CallInfo&... info)
{
    auto* pDialog = new Dialog(pParent);
    QObject::connect(pBusiness, &CVideoIntercomBusiness::SignalDisconnectCms, pDialog, &Dialog::OnDisconnectCms);
    QObject::connect(pBusiness, &CVideoIntercomBusiness::SignalDeviceStatusChanged, pDialog,
                     &Dialog::OnDeviceStatusChanged);
    pDialog->Init(pManager);
    if (pDialog->SetCallInfo(info...))
        return pDialog;
    pDialog->UnInit();
    delete pDialog;
    return nullptr;
}

} // namespace

void CVideoIntercomBusiness::OpenDoorStationCall(const std::string& strCallerNumber, const std::string& strCallerName)
{
    auto* pDialog = NewCallDialog<WebBusinessModule::CVTCallDialog>(this, m_pParentWidget, m_pInterfaceSetManager,
                                                                    strCallerNumber, strCallerName);
    if (pDialog)
        RunCallDialog(pDialog, [pDialog] { pDialog->UnInit(); });
}

void CVideoIntercomBusiness::OpenParkingLotCall(const std::string& strDeviceId, const std::string& strEntrance,
                                                const std::string& strCallerNumber, const std::string& strCallerName)
{
    auto* pDialog = NewCallDialog<WebBusinessModule::CVTCallByParkinglotDlg>(
        this, m_pParentWidget, m_pInterfaceSetManager, strDeviceId, strEntrance, strCallerNumber, strCallerName);
    if (!pDialog)
        return;

    // The entrance event centre also tells of barriers that were open already.
    Vicore::CEntranceEventCenterManager& entrances = Vicore::CEntranceEventCenterManager::Instance();
    RunCallDialog(
        pDialog, [pDialog] { pDialog->UnInit(); },
        [&entrances] {
            entrances.Init();
            entrances.GetEventCenter()->SetEnableVTDlgNotifyOpenSluiceResult(true);
        },
        [&entrances] {
            entrances.GetEventCenter()->SetEnableVTDlgNotifyOpenSluiceResult(false);
            entrances.UnInit();
        });
}

void CVideoIntercomBusiness::RunCallDialog(QDialog* pDialog, const std::function<void()>& fnUnInit,
                                           const std::function<void()>& fnBeforeCall,
                                           const std::function<void()>& fnAfterCall)
{
    // The dialog runs its own event loop, in which the main window or this object may go: keep what the end needs.
    AudioTalkLogical::IAudioTalkManager* pTalk = m_pInterfaceSetManager->GetTalkStream();
    const QPointer<QDialog> dialog(pDialog);
    const QPointer<CVideoIntercomBusiness> self(this);
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(true);
    if (fnBeforeCall)
        fnBeforeCall();
    m_pCallDialog = pDialog;
    pDialog->activateWindow();
    pDialog->exec();
    if (dialog)
        fnUnInit();
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);
    if (fnAfterCall)
        fnAfterCall();
    if (pTalk)
        pTalk->SetBindChannelTalk(false);
    delete dialog.data();
    if (self)
        FinishCall();
}

} // namespace Corvane
