/*
 * Keeps a paired address and a settings text for a login key, plus certificate settings that take
 * no key and so hold for the whole store.
 */
#pragma once

#include "api/localdb/LoginStore.h"

namespace LocalDBLogical {

/// Keeps its values in "LoginStore.db" of the local data folder.
class CLoginStore final : public ILoginStore
{
public:
    std::string GetPairedAddress(const LoginKey_t& key) const override;
    bool SetPairedAddress(const LoginKey_t& key, const std::string& strAddress) override;
    std::string GetSettingText(const LoginKey_t& key) const override;
    bool SetSettingText(const LoginKey_t& key, const std::string& strSettings) override;
    CertificateSettings_t GetCertificateSettings() const override;
    // GetCertificateSettings reads the switch and the path together, but they are written
    // separately.
    bool SetCertificateEnabled(bool bEnabled) override;
    bool SetCertificatePath(const std::string& strPath) override;
};

} // namespace LocalDBLogical
