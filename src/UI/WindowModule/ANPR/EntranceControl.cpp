#include "WindowModule/ANPR/EntranceControl.h"

#include "api/anpr/ANPRMonitorManager.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UserAccess.h"
#include "facade/events/DictionaryManager.h"
#include "facade/events/EntranceEventCenter.h"

namespace WindowModule {

using namespace ANPRMonitorLogical;

namespace {

struct CodeText_t
{
    int iCode;
    const char* szText;
};

constexpr CodeText_t Directions[] = {
    {int(PassDirection_e::Entry), QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "In")},
    {int(PassDirection_e::Exit), QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "Out")},
};

constexpr CodeText_t VehicleKinds[] = {
    {int(VehicleKind_e::Visitor), QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "Visitor")},
    {int(VehicleKind_e::Allowlist), QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "Allowlist")},
    {int(VehicleKind_e::Blocklist), QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "Blocklist")},
    {int(VehicleKind_e::Temporary), QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "Temporary Vehicle")},
};

struct GroupKind_t
{
    const char* szCode;
    const char* szText;
};

constexpr GroupKind_t GroupKinds[] = {
    {VehicleGroupKind::General, QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "General")},
    {VehicleGroupKind::Vip, QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "VIP")},
    {VehicleGroupKind::Blocklist, QT_TRANSLATE_NOOP("WindowModule::CEntranceControl", "Blocklist")},
};

/// By colour index, from 1.
constexpr const char* GroupColors[] = {"#a8aeba", "#ff0000", "#fc7609", "#f8c034",
                                       "#38cc81", "#5fc8f9", "#458cdf", "#7541d2"};

template <size_t Count>
std::string TextOf(const CodeText_t (&table)[Count], int iCode)
{
    for (const CodeText_t& row : table) {
        if (row.iCode == iCode)
            return CEntranceControl::tr(row.szText).toStdString();
    }
    return {};
}

void FillFromDictionary(CodedText_t& coded, bool bBrand)
{
    RemoteConfigLogical::DictionaryInfo entry;
    const Vicore::CDictionaryInfo* pDictionary = Vicore::CDictionaryManager::Instance().GetDictionaryInfo();
    if (!pDictionary) {
        coded.strText.clear();
        return;
    }
    const int iFound = bBrand ? pDictionary->GetCarBrandDictionaryByCode(coded.iCode, entry)
                              : pDictionary->GetCarColorDictionaryByCode(coded.iCode, entry);
    coded.strText = iFound == 0 ? entry.strName : std::string();
}

void FillGroup(VehicleGroup_t& group)
{
    for (const GroupKind_t& kind : GroupKinds) {
        if (group.strKindCode == kind.szCode)
            group.strKindText = CEntranceControl::tr(kind.szText).toStdString();
    }
    if (group.iColorIndex >= 1 && group.iColorIndex <= int(std::size(GroupColors)))
        group.strColorText = GroupColors[group.iColorIndex - 1];
}

} // namespace

CEntranceControl::CEntranceControl(QObject* pParent) : CWndControl(pParent)
{
    qRegisterMetaType<Param>("ANPRMonitorLogical::IEntranceManagerObserver::Param");
    connect(this, &CEntranceControl::SignalNotifyEntranceManagerState, this,
            &CEntranceControl::OnNotifyEntranceManagerState, Qt::QueuedConnection);
}

bool CEntranceControl::HasManagers() const
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    return pFacade && pFacade->GetANPRMonitorManager() && pFacade->GetUserManager();
}

std::shared_ptr<IEntranceManager> CEntranceControl::EntranceManager(int iSessionId) const
{
    return HasManagers() ? GetInterfaceSetManager()->GetANPRMonitorManager()->GetEntranceManager(iSessionId) : nullptr;
}

int CEntranceControl::CurrentSession() const
{
    return HasManagers() ? GetInterfaceSetManager()->GetUserManager()->GetSessionId() : -1;
}

int CEntranceControl::Init()
{
    if (!HasManagers())
        return WndResult_Failed;
    if (EntranceManager(CurrentSession()) && !m_bCentreInited) {
        Vicore::CEntranceEventCenterManager::Instance().Init();
        m_bCentreInited = true;
        connect(Vicore::CEntranceEventCenterManager::Instance().GetEventCenter(),
                &Vicore::CEntranceEventCenter::SignalEntranceEvent, this, &CEntranceControl::OnEntranceEvent,
                Qt::UniqueConnection);
    }
    return WndResult_Ok;
}

void CEntranceControl::UnInit()
{
    if (std::exchange(m_bCentreInited, false)) {
        disconnect(Vicore::CEntranceEventCenterManager::Instance().GetEventCenter(),
                   &Vicore::CEntranceEventCenter::SignalEntranceEvent, this, &CEntranceControl::OnEntranceEvent);
        Vicore::CEntranceEventCenterManager::Instance().UnInit();
    }
    // Every site that was heard, the current one included, is let go.
    m_observers.DetachObservers();
    m_sites.clear();
    m_bAttached = false;
    CWndControl::UnInit();
}

// Captures

void CEntranceControl::OnEntranceEvent(CaptureNotifyInfo_t* pEvent)
{
    if (!HasManagers() || !pEvent)
        return;
    if (pEvent->iSessionId < 1) {
        KLOG_ERROR("iSessionID = %d", pEvent->iSessionId);
        return;
    }
    if (!EntranceManager(pEvent->iSessionId) || !m_bListening)
        return;
    GroupLogical::ChannelInfo_t channel;
    const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager(), pEvent->iSessionId);
    if (!pGroup || !pGroup->GetChannelInfoByCode(pEvent->strChannelId, channel))
        return;

    m_capture = *pEvent;
    FillTexts(m_capture);
    if (m_capture.strScenePicUrl.empty())
        KLOG_ERROR("capture url null:captuerId:%s, %s", m_capture.strCaptureId.c_str(), m_capture.strPlateNo.c_str());
    EmitControlEvent(NoWndIndex, CtrlEvent_EntranceCapture);
}

void CEntranceControl::FillTexts(CaptureNotifyInfo_t& capture)
{
    capture.strDirectionText = TextOf(Directions, int(capture.eDirection));
    capture.strVehicleKindText = TextOf(VehicleKinds, int(capture.eVehicleKind));
    FillFromDictionary(capture.stuCapturedColor, false);
    FillFromDictionary(capture.stuCapturedBrand, true);
    FillFromDictionary(capture.stuRegisteredBrand, true);
    FillFromDictionary(capture.stuRegisteredColor, false);
    if (capture.strPlateNo.empty())
        capture.strPlateNo = tr("Unrecognized").toStdString();
    for (VehicleGroup_t& group : capture.vecGroups)
        FillGroup(group);
}

// The entrance managers' notices

void CEntranceControl::OnNotify(const Param& param)
{
    emit SignalNotifyEntranceManagerState(param);
}

void CEntranceControl::OnNotifyEntranceManagerState(const Param& struParam)
{
    switch (struParam.eKind) {
    case EntranceNotice_e::BarrierOpenResult:
    case EntranceNotice_e::BarrierCloseResult:
        return EmitControlEvent(NoWndIndex, CtrlEvent_EntranceResult, struParam.iSequence, struParam.iResult);
    case EntranceNotice_e::LotsFull: {
        QStringList names;
        for (const std::string& strName : struParam.vecLotNames)
            names << QString::fromStdString(strName);
        return EmitControlEvent(NoWndIndex, CtrlEvent_EntranceList, names, struParam.bFull);
    }
    case EntranceNotice_e::BarrierFault: {
        const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager());
        if (!pGroup)
            return;
        const auto pChannel = pGroup->AcquireChannel(struParam.strChannelId);
        const QString strName = pChannel ? QString::fromStdString(pChannel->GetInfo().strName) : QString();
        return EmitControlEvent(NoWndIndex, CtrlEvent_EntranceChannel, strName, struParam.iResult);
    }
    default:
        return;
    }
}

// Listening

void CEntranceControl::AttachSite(int iSessionId)
{
    if (const auto entry = m_sites.find(iSessionId); entry != m_sites.end() && entry->second)
        return;
    m_sites[iSessionId] = true;
    m_observers.AttachObserver(EntranceManager(iSessionId), static_cast<IEntranceManagerObserver*>(this));
}

void CEntranceControl::DetachSite(int iSessionId)
{
    if (const auto entry = m_sites.find(iSessionId); entry != m_sites.end() && !entry->second)
        return;
    m_sites[iSessionId] = false;
    m_observers.DetachObserver(EntranceManager(iSessionId));
}

void CEntranceControl::ListenToConnectedSites(bool bListening)
{
    const auto pSites = GetInterfaceSetManager()->GetUserManager()->GetSiteManager();
    if (!pSites)
        return;
    for (const auto& [iSessionId, strName] : Vicore::GetOnlineSiteSessions(*pSites)) {
        if (bListening)
            AttachSite(iSessionId);
        else
            DetachSite(iSessionId);
    }
}

void CEntranceControl::SetListening(bool bListening)
{
    if (!HasManagers())
        return;
    if (const auto pCurrent = EntranceManager(CurrentSession())) {
        if (!bListening) {
            m_bAttached = false;
            m_observers.DetachObserver(pCurrent);
            ListenToConnectedSites(false);
        } else if (!m_bAttached) {
            m_bAttached = true;
            m_observers.AttachObserver(pCurrent, static_cast<IEntranceManagerObserver*>(this));
            ListenToConnectedSites(true);
        }
    }
    m_bListening = bListening;
}

} // namespace WindowModule
