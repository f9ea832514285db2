#pragma once

#include <string>

namespace LocalDBLogical {

struct LoginKey_t
{
    std::string strUserName;
    std::string strServerAddress;
};

struct CertificateSettings_t
{
    /// Logins accept only the server that has this certificate.
    bool bEnabled = false;
    std::string strPath;
};

/// What the login dialog keeps besides the login history. A setter that gives false has changed nothing.
class ILoginStore
{
public:
    /// The other address under which the server is known; empty when there is none.
    virtual std::string GetPairedAddress(const LoginKey_t& key) const = 0;
    /// Call it after every login, also with an empty address: it makes the login known to the store.
    virtual bool SetPairedAddress(const LoginKey_t& key, const std::string& strAddress) = 0;

    /// The settings kept for one login, as JSON such as {"ShowSetting": {"AutoLoginBtn": 1}} (earlier clients kept
    /// XML); empty when none were kept for it.
    virtual std::string GetSettingText(const LoginKey_t& key) const = 0;
    virtual bool SetSettingText(const LoginKey_t& key, const std::string& strSettings) = 0;

    virtual CertificateSettings_t GetCertificateSettings() const = 0;
    virtual bool SetCertificateEnabled(bool bEnabled) = 0;
    /// An empty path forgets the certificate.
    virtual bool SetCertificatePath(const std::string& strPath) = 0;

protected:
    ~ILoginStore() = default;
};

} // namespace LocalDBLogical
