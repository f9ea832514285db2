/*
 * Looks up the device behind a window's channel, sets the window's two sleep masks to match, and
 * passes on what the masks report. InitSleepMask decides before opening whether masks are needed;
 * afterwards a state reported by one mask is applied to both, and any other message goes to the
 * window. The masks are fetched from the window each time, so SetVideoWnd must come first: without
 * a window there is no mask to act on.
 */
#include "WindowModule/Sleep/SleepDeviceControll.h"

#include "WindowModule/Sleep/SleepDeviceMask.h"
#include "WindowModule/Sleep/WillSleepMask.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "api/group/ChannelId.h"
#include "api/group/GroupManager.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"

namespace WindowModule {

using namespace GroupLogical;

CSleepDeviceControll::CSleepDeviceControll()
{
    // Registered under the qualified name that the slot's signature uses, which a queued
    // connection would need to carry the record.
    qRegisterMetaType<SleepDeviceMsgParam_t>("WindowModule::SleepDeviceMsgParam_t");
}

CSleepDeviceControll::~CSleepDeviceControll()
{
    // This asks the window for its masks, so the window must still exist here, or
    // SetVideoWnd(nullptr) must have been called.
    for (CSleepMask* pMask : Masks())
        disconnect(pMask, &CSleepMask::SignalNotifyDeviceControll, this, &CSleepDeviceControll::OnNotifyDeviceControll);
}

Vicore::CInterfaceSetManager* CSleepDeviceControll::Manager() const
{
    return m_pManager ? m_pManager : Vicore::CGlobalInfo::Instance().GetInterfaceSetManager();
}

std::vector<CSleepMask*> CSleepDeviceControll::Masks() const
{
    std::vector<CSleepMask*> masks;
    if (!m_pWnd)
        return masks;
    // False asks only for a mask that is already there, so that looking creates none.
    if (CSleepMask* pMask = m_pWnd->ShowSleepDeviceMask(false))
        masks.push_back(pMask);
    if (CSleepMask* pMask = m_pWnd->ShowWillSleepMask(false))
        masks.push_back(pMask);
    return masks;
}

// The channel

bool CSleepDeviceControll::GetChannelRecord(const QString& strChannelId, int iSessionId, DeviceInfo_t& record) const
{
    const auto pGroup = Vicore::GetGroup(Manager(), iSessionId);
    const std::string strId = strChannelId.toStdString();
    // The id is tried as a channel first; only then is the device looked up by the id derived from
    // it.
    return pGroup && (pGroup->GetDevInfoByChnID(strId, record) || pGroup->GetDevInfoByCode(DeviceIdOfChannel(strId), record));
}

bool CSleepDeviceControll::IsSleepDevice(const DeviceInfo_t& record)
{
    return record.IsSleepDevice();
}

// Unlike GetChannelRecord this has no fallback to the device id, and it touches no mask.
bool CSleepDeviceControll::CheckSleepDevice(const QString& strChannelId, int iSessionId) const
{
    DeviceInfo_t record;
    const auto pGroup = Vicore::GetGroup(Manager(), iSessionId);
    return pGroup && pGroup->GetDevInfoByChnID(strChannelId.toStdString(), record) && IsSleepDevice(record);
}

// False can mean that there is no window, manager or record, which leaves the masks alone; that
// the device never sleeps; or that it can sleep but is awake now. In the last case the masks are
// still set up, ready to follow it.
bool CSleepDeviceControll::InitSleepMask(const QString& strChannelId, int iSessionId)
{
    DeviceInfo_t record;
    if (!m_pWnd || !Manager() || !GetChannelRecord(strChannelId, iSessionId, record))
        return false;
    if (!IsSleepDevice(record)) {
        // Masks left from an earlier channel must let go of it, or its device could still cover
        // this picture.
        for (CSleepMask* pMask : Masks()) {
            pMask->ResetChannel();
            pMask->GetListener()->SetSleepState(SleepState_Awake);
        }
        return false;
    }

    const bool bAsleep = record.eStatus == DeviceStatus_e::Asleep;
    int iCreated = 0;
    CSleepMask* pMask = m_pWnd->ShowSleepDeviceMask(true, &iCreated);
    SetUpMask(pMask, iCreated == 1, strChannelId, iSessionId, bAsleep ? SleepState_Asleep : SleepState_Awake);
    pMask = m_pWnd->ShowWillSleepMask(true, &iCreated);
    // Starts awake even when the device sleeps, since the other mask already shows that.
    SetUpMask(pMask, iCreated == 1, strChannelId, iSessionId, SleepState_Awake);
    return bAsleep;
}

void CSleepDeviceControll::SetUpMask(CSleepMask* pMask, bool bCreated, const QString& strChannelId, int iSessionId,
                                     int iState)
{
    if (!pMask)
        return;
    // Connected only on creation; connecting again on reuse would handle each message twice. The
    // direct connection runs the handler inside the mask's emit, so the window has acted before
    // the mask's code goes on.
    if (bCreated) {
        pMask->AttachSite(Manager(), iSessionId);
        pMask->SetVideoWnd(m_pWnd);
        connect(pMask, &CSleepMask::SignalNotifyDeviceControll, this, &CSleepDeviceControll::OnNotifyDeviceControll,
                Qt::DirectConnection);
    } else if (pMask->IsOtherSite(iSessionId)) {
        // The old site must be left before the new one is attached; a mask on the same site keeps
        // its attachment.
        pMask->DetachSite();
        pMask->AttachSite(Manager(), iSessionId);
    }
    pMask->InitChannel(strChannelId, iSessionId);
    pMask->GetListener()->SetSleepState(iState);
}

void CSleepDeviceControll::ResetSleepState(bool bClearChannel)
{
    for (CSleepMask* pMask : Masks()) {
        if (bClearChannel)
            pMask->ResetChannel();
        pMask->GetListener()->SetSleepState(SleepState_Awake);
    }
}

bool CSleepDeviceControll::IsSleepMaskActive() const
{
    const std::vector<CSleepMask*> masks = Masks();
    // Both masks must exist, so the answer is false until InitSleepMask has set them up for a
    // device that can sleep.
    return masks.size() == 2
           && std::any_of(masks.begin(), masks.end(), [](const CSleepMask* pMask) { return pMask->IsDeviceAsleep(); });
}

void CSleepDeviceControll::SetIgnoreGroupNotify(bool bIgnore)
{
    for (CSleepMask* pMask : Masks())
        pMask->SetIgnoreGroupNotify(bIgnore);
}

void CSleepDeviceControll::SetBarArea(const SleepBarArea_t& area)
{
    for (CSleepMask* pMask : Masks())
        pMask->SetBarArea(area);
}

void CSleepDeviceControll::RemoveBarArea(int iId)
{
    for (CSleepMask* pMask : Masks())
        pMask->RemoveBarArea(iId);
}

void CSleepDeviceControll::SetTopBarHeight(int iHeight)
{
    for (CSleepMask* pMask : Masks())
        pMask->SetTopBarHeight(iHeight);
}

// What the masks ask for

void CSleepDeviceControll::OnNotifyDeviceControll(const SleepDeviceMsgParam_t& param)
{
    if (param.eMsgType != SleepMessage_State)
        return TellWindow(param);
    // The sender is among these masks and gets its own state back, so setting the same state twice
    // must do no harm.
    for (CSleepMask* pMask : Masks()) {
        pMask->SetChannel(param.strId, param.iSessionID);
        pMask->GetListener()->SetSleepState(param.nValue);
    }
}

void CSleepDeviceControll::TellWindow(const SleepDeviceMsgParam_t& param)
{
    if (m_pWnd)
        m_pWnd->OnSleepMessage(SleepMessage_e(param.eMsgType));
}

} // namespace WindowModule
