#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"

#include "api/device/DeviceFunctionManager.h"
#include "facade/InterfaceSetManager.h"

namespace MonitorUI {

CRealAlarmInfo* CEventInfoDetailWnd::CardWithMap() const
{
    return m_iShowMode == AlarmShowMode_e::DetailPane ? RealCard() : nullptr;
}

void CEventInfoDetailWnd::SetCardMapVisible(bool bVisible)
{
    if (CRealAlarmInfo* pCard = CardWithMap())
        pCard->SetMapVisible(bVisible);
}

void CEventInfoDetailWnd::SetCardMapToolsVisible(bool bVisible)
{
    if (CRealAlarmInfo* pCard = CardWithMap())
        pCard->SetEmapActive(bVisible);
}

void CEventInfoDetailWnd::SetCardMapTab(bool bSelect, int iMap)
{
    if (CRealAlarmInfo* pCard = CardWithMap())
        pCard->SelectMapTab(bSelect, iMap);
}

void CEventInfoDetailWnd::SetCardEmapParam(QWidget* pOwner)
{
    if (CRealAlarmInfo* pCard = RealCard())
        pCard->SetEmapParam(pOwner);
}

std::shared_ptr<DeviceFuncLogical::IDeviceFunction> CEventInfoDetailWnd::DeviceFunction(int iSession) const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetDeviceFunction(iSession) : nullptr;
}

int CEventInfoDetailWnd::LocateAlarmChannel(const std::string& strChannelId, int iIndex, bool bHasPosition)
{
    if (m_iShowMode != AlarmShowMode_e::DetailPane)
        return -1;
    // The map of a sub-alarm without a channel is cleared, not the first one's.
    CRealAlarmInfo* pCard = RealCard();
    if (strChannelId.empty()) {
        if (pCard)
            pCard->UpdateAlarmMap(false, iIndex);
        return -1;
    }
    if (bHasPosition && pCard) {
        pCard->UpdateAlarmMap(true, iIndex);
        return 0;
    }
    const auto pDevices = DeviceFunction();
    if (!pDevices)
        return -1;
    m_vecLocateSeq[pDevices->RequestChannelLocations({strChannelId})] = {iIndex, strChannelId};
    return 0;
}

void CEventInfoDetailWnd::OnNotify(const IDeviceFunctionObserver::Param& param)
{
    if (param.eKind == DeviceFuncLogical::DeviceNotice_e::ChannelQuery)
        emit SignalNotifyDeviceFunctionState(param);
}

void CEventInfoDetailWnd::OnNotifyDeviceFunctionState(const IDeviceFunctionObserver::Param& param)
{
    // The request stays listed until the next alarm row is shown.
    const auto request = m_vecLocateSeq.find(param.iSequence);
    if (request == m_vecLocateSeq.end() || !CardWithMap())
        return;
    // Without the site's answer the channel counts as not located.
    const auto pDevices = DeviceFunction();

    // A parking alarm whose record has arrived meanwhile is on its parking layer already.
    const auto [iIndex, strChannelId] = request->second;
    if (FindRecord<EntranceAlarmInfoParam>(m_struAlarmInfo.strAlarmCode.toStdString()))
        return;

    bool bLocated = false;
    if (param.iResult == 0 && pDevices) {
        const auto listLocations = pDevices->GetChannelLocations(param.iSequence);
        // A sub-alarm that the row does not list has no map to mark.
        const auto& listSubAlarms = m_struAlarmInfo.stuCombination.alarmConfigurations;
        const bool bListed = iIndex >= 0 && iIndex < int(listSubAlarms.size());
        if (!listLocations.empty() && m_struAlarmInfo.stuCombination.bCombined && !bListed)
            return;
        for (const auto& stuLocation : listLocations)
            bLocated = bLocated || stuLocation.strChannelId == strChannelId;
    }
    CardWithMap()->UpdateAlarmMap(bLocated, iIndex);
}

} // namespace MonitorUI
