#pragma once

#include <string>
#include <vector>

namespace UserLogical {

/// One earlier successful login.
struct LoginHistoryItem_t
{
    int iId = 0;
    std::string strUserName;
    std::string strPassword; ///< in the password guard's form; empty unless remembered
    char cPwdKey = 0;
    std::string strServerAddress;
    int iPort = 0;
    bool bRememberPassword = false;
    bool bDomainUser = false;
};

/// The login history of this machine's user.
class ILoginRecordStore
{
public:
    virtual ~ILoginRecordStore() = default;

    /// The latest login first.
    virtual void GetLoginRecords(std::vector<LoginHistoryItem_t>& records) = 0;
    virtual bool DeleteLoginRecords(const std::vector<int>& ids) = 0;
};

} // namespace UserLogical
