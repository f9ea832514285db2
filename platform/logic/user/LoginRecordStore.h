#pragma once

#include "api/user/LoginRecordStore.h"
#include "api/user/UserRecords.h"

namespace UserLogical {

/// Keeps the latest login to each server in "LoginHistory.db" of the local data folder. Any thread may use it.
/// A damaged file is logged and reads as an empty history; it never keeps anybody from logging in.
class CLoginRecordStore : public ILoginRecordStore
{
public:
    void GetLoginRecords(std::vector<LoginHistoryItem_t>& records) override;
    bool DeleteLoginRecords(const std::vector<int>& ids) override;

    static void Add(const LoginInfo_t& login);
    /// After a change: the remembered password would only use up one of the user's attempts.
    static void ForgetPassword(const std::string& strAddress, int iPort, const std::string& strUserName);
};

} // namespace UserLogical
