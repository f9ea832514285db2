/*
 * Gives callers a copy of one part of the local configuration. Each named reader passes the getter
 * of its part to ReadConfig, which does the null checks once for all of them.
 */
#pragma once

#include "api/localconfig/LocalConfig.h"
#include "facade/InterfaceSetManager.h"

// The local settings as they are now; their defaults without a facade or a local configuration.

namespace Vicore {

// Config is deduced from the getter passed in, and its RecordType sets the result. The record is
// returned by value, so changing it does not alter the settings, and it does not follow later
// changes.
template <class Config>
typename Config::RecordType ReadConfig(const CInterfaceSetManager* pFacade,
                                       Config* (LocalConfigLogical::ILocalConfig::*part)())
{
    LocalConfigLogical::ILocalConfig* pConfig = pFacade ? pFacade->GetLocalConfig() : nullptr;
    // Relies on the part's getter not returning null once a configuration exists.
    return pConfig ? (pConfig->*part)()->Get() : typename Config::RecordType();
}

inline LocalConfigLogical::GeneralConfig_t ReadGeneralConfig(const CInterfaceSetManager* pFacade)
{
    return ReadConfig(pFacade, &LocalConfigLogical::ILocalConfig::GetGeneralConfig);
}

inline LocalConfigLogical::VideoConfig_t ReadVideoConfig(const CInterfaceSetManager* pFacade)
{
    return ReadConfig(pFacade, &LocalConfigLogical::ILocalConfig::GetVideoConfig);
}

inline LocalConfigLogical::FileStorageConfig_t ReadFileStorageConfig(const CInterfaceSetManager* pFacade)
{
    return ReadConfig(pFacade, &LocalConfigLogical::ILocalConfig::GetFileStorageConfig);
}

inline LocalConfigLogical::AlarmConfig_t ReadAlarmConfig(const CInterfaceSetManager* pFacade)
{
    return ReadConfig(pFacade, &LocalConfigLogical::ILocalConfig::GetAlarmConfig);
}

} // namespace Vicore
