#pragma once

#include <string>
#include <vector>

// A password travels and is stored only in guarded form: encrypted under its one-character key together with a secret
// that is made on first use and kept in the local data folder, readable by its owner alone.

namespace Common {

struct PasswordGuardTool
{
    /// A fresh printable key. It is random, so that it tells nothing about the passwords it is made for.
    static char GeneralKey(const std::string& password);
    static char GeneralKey(const std::vector<std::string>& passwords);
};

struct PwdEntryptGuarder
{
    /// The guarded form, as Base64 text; empty for an empty password.
    static std::string EncryptStr(const std::string& password, char key);
};

/// Holds a recovered password, and wipes it when it goes out of scope.
class PwdDetryptGuarder
{
public:
    PwdDetryptGuarder(const std::string& guarded, char key);
    ~PwdDetryptGuarder();
    PwdDetryptGuarder(const PwdDetryptGuarder&) = delete;
    PwdDetryptGuarder& operator=(const PwdDetryptGuarder&) = delete;

    /// Empty when the text is damaged, or was guarded under another key or in another data folder.
    const std::string& GetPassword() const { return m_strPassword; }

private:
    std::string m_strPassword;
};

} // namespace Common
