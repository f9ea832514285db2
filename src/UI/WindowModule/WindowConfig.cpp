#include "WindowModule/WindowConfig.h"

namespace WindowModule {

void CWindowConfig::CopyFrom(const CWindowConfig* pSource)
{
    if (!pSource)
        return;

    CWindowConfig merged = *pSource;
    merged.m_areaState = m_areaState;
    merged.m_areaState.bIgnoreDisplayScale = pSource->m_areaState.bIgnoreDisplayScale;
    merged.m_bMovixSearchEnabled = m_bMovixSearchEnabled;
    merged.m_bAreaSearchEnabled = m_bAreaSearchEnabled;
    *this = merged;
}

std::shared_ptr<CWindowConfig> CWindowConfig::Share(CWindowConfig* pConfig)
{
    if (!pConfig)
        return nullptr;
    // Settings that no shared pointer owns are only referred to.
    return {pConfig->weak_from_this().lock(), pConfig};
}

} // namespace WindowModule
