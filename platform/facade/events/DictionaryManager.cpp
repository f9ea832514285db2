#include "facade/events/DictionaryManager.h"

#include "api/ResultCode.h"
#include "api/config/RemoteConfigManager.h"
#include "facade/InterfaceSetManager.h"

namespace Vicore {

using namespace RemoteConfigLogical;

std::vector<DictionaryInfo> CDictionaryInfo::GetCarColorDictionary() const
{
    return Entries(Dictionary_e::CarColor);
}

int CDictionaryInfo::GetCarColorDictionaryByCode(int iCode, DictionaryInfo& stuEntry) const
{
    return Find(Dictionary_e::CarColor, iCode, stuEntry);
}

int CDictionaryInfo::GetCarBrandDictionaryByCode(int iCode, DictionaryInfo& stuEntry) const
{
    return Find(Dictionary_e::CarBrand, iCode, stuEntry);
}

int CDictionaryInfo::GetCarTypeDictionaryByCode(int iCode, DictionaryInfo& stuEntry) const
{
    return Find(Dictionary_e::CarType, iCode, stuEntry);
}

const CDictionaryInfo* CDictionaryManager::GetDictionaryInfo() const
{
    if (!Facade())
        return nullptr;
    m_info = CDictionaryInfo(Facade());
    return &m_info;
}

void CDictionaryManager::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    if (auto* pManager = Facade()->GetRemoteConfigManager())
        registration.AttachObserver(pManager->GetSystemConfig(iSessionId), this);
}

void CDictionaryManager::OnNotify(const Param& param)
{
    if (param.eKind == SystemConfigNotice_e::DictionaryLoaded && param.iValue == int(Dictionary_e::WatermarkColor))
        Deliver([this] { emit SignalUpdateWatermarkColorDictionary(); });
}

std::vector<DictionaryInfo> CDictionaryInfo::Entries(Dictionary_e eDictionary) const
{
    auto* pManager = m_pFacade ? m_pFacade->GetRemoteConfigManager() : nullptr;
    const auto pConfig = pManager ? pManager->GetSystemConfig(WyPluginAPI::CurrentSession) : nullptr;
    return pConfig ? pConfig->GetDictionary(eDictionary) : std::vector<DictionaryInfo>();
}

int CDictionaryInfo::Find(Dictionary_e eDictionary, int iCode, DictionaryInfo& stuEntry) const
{
    for (const DictionaryInfo& entry : Entries(eDictionary)) {
        if (entry.iCode == iCode) {
            stuEntry = entry;
            return ResultCode::Success;
        }
    }
    return ResultCode::Failed;
}

} // namespace Vicore
