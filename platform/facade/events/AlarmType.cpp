#include "facade/events/AlarmType.h"

#include "api/user/UserManager.h"
#include "base/QueuedCall.h"
#include "facade/InterfaceSetManager.h"

#include <memory>

namespace Vicore {

using namespace AlarmLogical;

namespace {
std::unique_ptr<CAlarmType> g_pAlarmType;
} // namespace

CAlarmType& CAlarmType::Instance()
{
    if (!g_pAlarmType)
        g_pAlarmType.reset(new CAlarmType);
    return *g_pAlarmType;
}

void CAlarmType::DestroyInstance()
{
    g_pAlarmType.reset();
}

void CAlarmType::SetInterfaceSetManager(CInterfaceSetManager* pManager)
{
    m_pInterfaceSetManager = pManager;
}

void CAlarmType::DetachComponent()
{
    m_mapSites.clear();
    m_pInterfaceSetManager = nullptr;
}

void CAlarmType::QueryAlarmTypeInfo(int iSessionId)
{
    IAlarmManager* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetAlarmManager() : nullptr;
    const auto pAlarms = pManager ? pManager->GetAlarmFunction(iSessionId) : nullptr;
    std::vector<AlarmTypeInfo_t> types;
    if (!pAlarms || pAlarms->GetAlarmTypes(types) != 0)
        return;

    const int sessionId = ResolveSession(iSessionId);
    m_mapSites.erase(sessionId);
    Site_t& site = m_mapSites[sessionId];
    for (const AlarmTypeInfo_t& type : types)
        site.mapTypes[type.iAlarmType] = type;
    site.registration.AttachObserver(pAlarms, this);

    // Queued, because callers connect to it after they have asked.
    QMetaObject::invokeMethod(
        this, [this, sessionId] { emit SignalUpdateAlarmType(sessionId); }, Qt::QueuedConnection);
}

void CAlarmType::UnbindSite(int iSessionId)
{
    m_mapSites.erase(iSessionId);
}

std::vector<int> CAlarmType::GetSessions() const
{
    std::vector<int> sessions;
    for (const auto& [sessionId, site] : m_mapSites)
        sessions.push_back(sessionId);
    return sessions;
}

std::vector<AlarmTypeInfo_t> CAlarmType::GetAlarmTypeInfo(int iSessionId) const
{
    std::vector<AlarmTypeInfo_t> types;
    if (const auto site = m_mapSites.find(ResolveSession(iSessionId)); site != m_mapSites.end()) {
        for (const auto& [code, type] : site->second.mapTypes)
            types.push_back(type);
    }
    return types;
}

QString CAlarmType::CovertAlarmNameByType(int iAlarmType, int iSessionId) const
{
    const AlarmTypeInfo_t* pType = Find(iAlarmType, iSessionId);
    return pType ? QString::fromStdString(pType->strName) : QString();
}

QString CAlarmType::GetAlarmTypeName()
{
    return tr("Type Deleted");
}

bool CAlarmType::GetCategoryInfoByAlarmId(int iAlarmType, Alarm_Type_Category_Info& stuInfo, int iSessionId) const
{
    const AlarmTypeInfo_t* pType = Find(iAlarmType, iSessionId);
    if (pType)
        stuInfo = pType->stuCategory;
    return pType != nullptr;
}

bool CAlarmType::IsFaceRepositoryAlarm(int iAlarmType, int iSessionId) const
{
    return CategoryOf(iAlarmType, iSessionId) == AlarmCategory::Face;
}

bool CAlarmType::IsAccessAlarm(int iAlarmType, int iSessionId) const
{
    return GetAccessEventCategoryId(iAlarmType, iSessionId) != -1;
}

int CAlarmType::GetAccessEventCategoryId(int iAlarmType, int iSessionId) const
{
    const int category = CategoryOf(iAlarmType, iSessionId);
    return IsAccessCategory(category) ? category : -1;
}

void CAlarmType::OnNotify(const Param& param)
{
    if (param.eKind == AlarmNotice_e::TypeRenamed)
        Common::QueueCall(this, [this, param] { RenameType(param); });
}

void CAlarmType::RenameType(const Param& param)
{
    const auto site = m_mapSites.find(param.iSessionId);
    if (site == m_mapSites.end())
        return;
    if (const auto type = site->second.mapTypes.find(param.iAlarmType); type != site->second.mapTypes.end())
        type->second.strName = param.strTypeName;
    emit SignalNotifySitemAlarmFunctionState(param);
}

int CAlarmType::ResolveSession(int iSessionId) const
{
    UserLogical::IUserManager* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    return iSessionId < 1 && pUsers ? pUsers->GetSessionId() : iSessionId;
}

const AlarmTypeInfo_t* CAlarmType::Find(int iAlarmType, int iSessionId) const
{
    const auto site = m_mapSites.find(ResolveSession(iSessionId));
    if (site == m_mapSites.end())
        return nullptr;
    const auto type = site->second.mapTypes.find(iAlarmType);
    return type == site->second.mapTypes.end() ? nullptr : &type->second;
}

int CAlarmType::CategoryOf(int iAlarmType, int iSessionId) const
{
    const AlarmTypeInfo_t* pType = Find(iAlarmType, iSessionId);
    return pType ? pType->stuCategory.iCategoryId : -1;
}

} // namespace Vicore
