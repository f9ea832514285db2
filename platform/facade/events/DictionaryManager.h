#pragma once

#include "api/config/SystemConfig.h"
#include "facade/events/EventCenter.h"
#include "widgets/WySingleton.h"

namespace Vicore {

/// The current site's names for the codes of vehicle types, brands and colours.
class CDictionaryInfo
{
public:
    explicit CDictionaryInfo(CInterfaceSetManager* pFacade = nullptr) : m_pFacade(pFacade) {}

    std::vector<RemoteConfigLogical::DictionaryInfo> GetCarColorDictionary() const;

    // These return 0 when the code is known, and otherwise leave the entry alone.
    int GetCarColorDictionaryByCode(int iCode, RemoteConfigLogical::DictionaryInfo& stuEntry) const;
    int GetCarBrandDictionaryByCode(int iCode, RemoteConfigLogical::DictionaryInfo& stuEntry) const;
    int GetCarTypeDictionaryByCode(int iCode, RemoteConfigLogical::DictionaryInfo& stuEntry) const;

private:
    std::vector<RemoteConfigLogical::DictionaryInfo> Entries(RemoteConfigLogical::Dictionary_e eDictionary) const;
    int Find(RemoteConfigLogical::Dictionary_e eDictionary, int iCode,
             RemoteConfigLogical::DictionaryInfo& stuEntry) const;

    CInterfaceSetManager* m_pFacade = nullptr;
};

/// Hands out the dictionaries of the logged-in site and tells when its watermark colours have arrived.
class CDictionaryManager : public CEventCenter,
                           public WYGUI::WySingleton<CDictionaryManager>,
                           public RemoteConfigLogical::ISystemConfigObserver
{
    Q_OBJECT

public:
    /// Null until a session has handed over its facade.
    const CDictionaryInfo* GetDictionaryInfo() const;

signals:
    void SignalUpdateWatermarkColorDictionary();

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;

    mutable CDictionaryInfo m_info;
};

} // namespace Vicore
