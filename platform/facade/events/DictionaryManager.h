#pragma once

#include "api/config/SystemConfig.h"
#include "facade/events/EventCenter.h"
#include "widgets/WySingleton.h"

namespace Vicore {

/// The current site's names for the codes of vehicle types, brands and colours.
class CDictionaryInfo : public CEventCenter,
                        public WYGUI::WySingleton<CDictionaryInfo>,
                        public RemoteConfigLogical::ISystemConfigObserver
{
    Q_OBJECT

public:
    std::vector<RemoteConfigLogical::DictionaryInfo> GetCarColorDictionary() const;

    // These return 0 when the code is known, and otherwise leave the entry alone.
    int GetCarColorDictionaryByCode(int iCode, RemoteConfigLogical::DictionaryInfo& stuEntry) const;
    int GetCarBrandDictionaryByCode(int iCode, RemoteConfigLogical::DictionaryInfo& stuEntry) const;
    int GetCarTypeDictionaryByCode(int iCode, RemoteConfigLogical::DictionaryInfo& stuEntry) const;

signals:
    void SignalUpdateWatermarkColorDictionary();

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
    std::vector<RemoteConfigLogical::DictionaryInfo> Entries(RemoteConfigLogical::Dictionary_e eDictionary) const;
    int Find(RemoteConfigLogical::Dictionary_e eDictionary, int iCode,
             RemoteConfigLogical::DictionaryInfo& stuEntry) const;
};

/// The dictionaries count their own users, so they are their own manager.
using CDictionaryManager = CDictionaryInfo;

} // namespace Vicore
