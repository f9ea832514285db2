#include "WindowModule/Detection/DetectionEventControl.h"

#include "facade/events/FaceEventCenter.h"

#include <mutex>

namespace WindowModule {

using DeviceFuncLogical::DetectionKind_e;

namespace {

bool IsKnownKind(int iKind)
{
    return iKind >= int(DetectionKind_e::Person) && iKind <= int(DetectionKind_e::NonMotorVehicle);
}

template <class Table>
int SwapLocked(std::shared_mutex& lock, Table& table, int iFirst, int iSecond)
{
    const std::unique_lock hold(lock);
    SwapTableEntries(table, iFirst, iSecond);
    return WndResult_Ok;
}

template <class Table>
int ExchangeLocked(std::shared_mutex& ownLock, Table& own, int iOwnIndex, std::shared_mutex& otherLock, Table& other,
                   int iOtherIndex)
{
    const std::unique_lock holdOwn(ownLock);
    const std::unique_lock holdOther(otherLock);
    ExchangeTableEntries(own, iOwnIndex, other, iOtherIndex);
    return WndResult_Ok;
}

/// Within one area a swap moves the subscriptions; between areas they change hands.
template <class Control>
void ExchangeStateOf(Control& control, int iWndIndex, CWndControl& other, int iOtherIndex)
{
    auto* pOther = qobject_cast<Control*>(&other);
    if (pOther == &control)
        control.SwapWnd(iWndIndex, iOtherIndex);
    else
        control.ExchangeWndWith(iWndIndex, iOtherIndex, pOther);
}

} // namespace

// Detections

CDetectionEventControl::CDetectionEventControl(QObject* pParent) : CWndControl(pParent)
{
    qRegisterMetaType<Vicore::DetectionEventInfo_t>("Vicore::DetectionEventInfo_t");
    connect(this, &CDetectionEventControl::SignalDetectionEvent, this, &CDetectionEventControl::OnDetectionEvent,
            Qt::QueuedConnection);
}

int CDetectionEventControl::Init()
{
    if (!GetInterfaceSetManager() || m_bCentreInited)
        return WndResult_Ok;
    Vicore::CTargetEventCenterManager::Instance().Init();
    m_bCentreInited = true;
    connect(Vicore::CTargetEventCenterManager::Instance().GetEventCenter(),
            &Vicore::CTargetEventCenter::SignalTargetEvent, this, &CDetectionEventControl::OnTargetEvent,
            Qt::UniqueConnection);
    return WndResult_Ok;
}

void CDetectionEventControl::UnInit()
{
    // Every Init of the counted centre has its UnInit.
    if (!std::exchange(m_bCentreInited, false))
        return;
    disconnect(Vicore::CTargetEventCenterManager::Instance().GetEventCenter(),
               &Vicore::CTargetEventCenter::SignalTargetEvent, this, &CDetectionEventControl::OnTargetEvent);
    Vicore::CTargetEventCenterManager::Instance().UnInit();
}

void CDetectionEventControl::SetWndEntry(int iWndIndex, const DetectionWndEntry_t& entry)
{
    const std::unique_lock lock(m_lock);
    m_table[iWndIndex] = entry;
}

void CDetectionEventControl::RemoveWnd(int iWndIndex)
{
    const std::unique_lock lock(m_lock);
    m_table.erase(iWndIndex);
}

void CDetectionEventControl::SetWndSubscription(int iWndIndex, int iKind, bool bOff)
{
    const std::unique_lock lock(m_lock);
    const auto entry = m_table.find(iWndIndex);
    if (entry == m_table.end() || !IsKnownKind(iKind))
        return;
    bool* const flags[] = {&entry->second.bHumanOff, &entry->second.bMotorVehicleOff,
                           &entry->second.bNonMotorVehicleOff};
    *flags[iKind] = bOff;
}

int CDetectionEventControl::SwapWnd(int iFirst, int iSecond)
{
    return SwapLocked(m_lock, m_table, iFirst, iSecond);
}

int CDetectionEventControl::ExchangeWndWith(int iOwnIndex, int iOtherIndex, CDetectionEventControl* pOther)
{
    if (!pOther || pOther == this)
        return WndResult_Ok;
    return ExchangeLocked(m_lock, m_table, iOwnIndex, pOther->m_lock, pOther->m_table, iOtherIndex);
}

void CDetectionEventControl::ExchangeWndState(int iWndIndex, CWndControl& other, int iOtherIndex)
{
    ExchangeStateOf(*this, iWndIndex, other, iOtherIndex);
}

bool CDetectionEventControl::Wants(const DetectionWndEntry_t& entry, int iKind)
{
    switch (DetectionKind_e(iKind)) {
    case DetectionKind_e::Person:
        return !entry.bHumanOff;
    case DetectionKind_e::MotorVehicle:
        return !entry.bMotorVehicleOff;
    case DetectionKind_e::NonMotorVehicle:
        return !entry.bNonMotorVehicleOff;
    default:
        return false;
    }
}

bool CDetectionEventControl::GetSubscribedWnds(const std::string& strChannelId, int iKind,
                                               std::vector<int>& indexes) const
{
    const std::shared_lock lock(m_lock);
    for (const auto& [iWndIndex, entry] : m_table) {
        if (entry.strChannelId == strChannelId && Wants(entry, iKind))
            indexes.push_back(iWndIndex);
    }
    return true;
}

bool CDetectionEventControl::HasNoSubscriber(const std::string& strChannelId, int iKind) const
{
    std::vector<int> indexes;
    GetSubscribedWnds(strChannelId, iKind, indexes);
    return indexes.empty();
}

bool CDetectionEventControl::GetWndEntry(int iWndIndex, DetectionWndEntry_t& entry) const
{
    const std::shared_lock lock(m_lock);
    const auto found = m_table.find(iWndIndex);
    if (found == m_table.end())
        return false;
    entry = found->second;
    return true;
}

std::string CDetectionEventControl::GetLocalPicPathByUrl(const std::string& strUrl)
{
    const Vicore::CTargetEventCenter* pCentre = Vicore::CTargetEventCenterManager::Instance().FindStartedCentre();
    if (!pCentre)
        return {};
    return pCentre->GetLocalPicPathByUrl(QString::fromStdString(strUrl)).toStdString();
}

void CDetectionEventControl::OnTargetEvent(Vicore::CTargetEvent* pTargetEvent)
{
    if (!pTargetEvent)
        return;
    const Vicore::DetectionEventInfo_t info = pTargetEvent->GetEventInfo();
    const int iKind = int(info.eKind);
    const std::string strChannelId = IsKnownKind(iKind) ? info.stuDetection.strChannelId : std::string();
    if (!HasNoSubscriber(strChannelId, iKind))
        emit SignalDetectionEvent(info);
}

void CDetectionEventControl::OnDetectionEvent(const Vicore::DetectionEventInfo_t& struInfo)
{
    Vicore::DetectionEventInfo_t info = struInfo;
    void* pDetection = IsKnownKind(int(info.eKind)) ? &info.stuDetection : nullptr;
    emit SgnNotifyDetectionEvent(int(info.eKind), pDetection, WndResult_Ok, info.iSessionId);
}

// Faces

int CFaceControl::Init()
{
    CWndControl::Init();
    if (m_bCentreInited)
        return WndResult_Ok;
    Vicore::CFaceEventCenterManager::Instance().Init();
    m_bCentreInited = true;
    const Vicore::CFaceEventCenter* pCentre = Vicore::CFaceEventCenterManager::Instance().GetEventCenter();
    qRegisterMetaType<DeviceFuncLogical::IFaceFunctionObserver::Param>();
    qRegisterMetaType<DeviceFuncLogical::FaceInfo_t>("DeviceFuncLogical::FaceInfo_t");
    connect(pCentre, &Vicore::CFaceEventCenter::sgnFaceEvent, this, &CFaceControl::OnFaceEvent, Qt::UniqueConnection);
    connect(pCentre, &Vicore::CFaceEventCenter::sgnShowLatestFace, this, &CFaceControl::sgnShowLatestFace,
            Qt::UniqueConnection);
    return WndResult_Ok;
}

void CFaceControl::UnInit()
{
    if (std::exchange(m_bCentreInited, false)) {
        Vicore::CFaceEventCenterManager::Instance().GetEventCenter()->disconnect(this);
        Vicore::CFaceEventCenterManager::Instance().UnInit();
    }
    CWndControl::UnInit();
}

void CFaceControl::SetWndEntry(int iWndIndex, const std::string& strChannelId)
{
    const std::unique_lock lock(m_lock);
    m_table[iWndIndex] = strChannelId;
}

void CFaceControl::RemoveWnd(int iWndIndex)
{
    const std::unique_lock lock(m_lock);
    m_table.erase(iWndIndex);
}

int CFaceControl::SwapWnd(int iFirst, int iSecond)
{
    return SwapLocked(m_lock, m_table, iFirst, iSecond);
}

int CFaceControl::ExchangeWndWith(int iOwnIndex, int iOtherIndex, CFaceControl* pOther)
{
    if (!pOther || pOther == this)
        return WndResult_Ok;
    return ExchangeLocked(m_lock, m_table, iOwnIndex, pOther->m_lock, pOther->m_table, iOtherIndex);
}

void CFaceControl::ExchangeWndState(int iWndIndex, CWndControl& other, int iOtherIndex)
{
    ExchangeStateOf(*this, iWndIndex, other, iOtherIndex);
}

int CFaceControl::GetWndEntry(int iWndIndex, std::string& strChannelId) const
{
    const std::unique_lock lock(m_lock);
    const auto found = m_table.find(iWndIndex);
    if (found == m_table.end())
        return WndResult_Failed;
    strChannelId = found->second;
    return WndResult_Ok;
}

bool CFaceControl::GetSubscribedWnds(const std::string& strChannelId, std::vector<int>& indexes) const
{
    const std::shared_lock lock(m_lock);
    for (const auto& [iWndIndex, strId] : m_table) {
        if (strId == strChannelId)
            indexes.push_back(iWndIndex);
    }
    return true;
}

bool CFaceControl::HasNoSubscriber(const std::string& strChannelId) const
{
    std::vector<int> indexes;
    GetSubscribedWnds(strChannelId, indexes);
    return indexes.empty();
}

void CFaceControl::OnFaceEvent(Vicore::CFaceEvent* pFaceEvent)
{
    if (pFaceEvent && !HasNoSubscriber(pFaceEvent->GetEventInfo().strChannelId))
        Vicore::CFaceEventCenterManager::Instance().GetEventCenter()->DownloadFacePicture(pFaceEvent);
}

} // namespace WindowModule
