#include "facade/events/EntranceEventCenter.h"

#include "api/anpr/ANPRMonitorManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

namespace Vicore {

using ANPRMonitorLogical::EntranceNotice_e;

CEntranceEventCenter::CEntranceEventCenter()
{
    connect(this, &CEntranceEventCenter::SignalPicDownloadFinish, this,
            &CEntranceEventCenter::SignalEventPicDownloadFinish);
}

void CEntranceEventCenter::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    if (auto* pManager = Facade()->GetANPRMonitorManager())
        registration.AttachObserver(pManager->GetEntranceManager(iSessionId), this);
}

void CEntranceEventCenter::OnNotify(const Param& param)
{
    if (param.eKind == EntranceNotice_e::Capture && param.pCapture)
        Deliver([this, capture = *param.pCapture]() mutable { emit SignalEntranceEvent(&capture); });
    else if (param.eKind == EntranceNotice_e::BarrierOpenResult && param.iResult == ResultCode::BarrierAlreadyOpen)
        Deliver([this] { ShowBarrierNotice(); });
}

void CEntranceEventCenter::ShowBarrierNotice()
{
    if (m_bPageWantsNotice || m_bCallWantsNotice)
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("The barrier is already open."));
}

} // namespace Vicore
