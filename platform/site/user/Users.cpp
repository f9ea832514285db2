#include "site/user/Users.h"

#include "api/user/AccountRecords.h"
#include "site/user/PasswordHash.h"

#include <QCryptographicHash>

#include <ctime>

using UserLogical::UserKind_e;

namespace Site {
namespace {

constexpr int TokenBytes = 24;
constexpr int LockMinutes = CUsers::LockSeconds / 60;

/// People type their password into the name field, so a name that failed is not stored as it was typed.
std::string NameHash(const std::string& strName)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(strName), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

User_t ReadUser(const CRow& row)
{
    return {row.Int("id"),
            row.Text("name"),
            row.Enum<UserKind_e>("kind"),
            row.Text("email"),
            !row.Text("password_hash").empty(),
            row.Bool("disabled"),
            row.Int64("password_time")};
}

} // namespace

SITE_MODULE(CUsers, "users")

const char* CUsers::Schema() const
{
    return R"(
        CREATE TABLE IF NOT EXISTS user (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name TEXT NOT NULL UNIQUE,
            kind INTEGER NOT NULL,
            email TEXT NOT NULL DEFAULT '',
            password_hash TEXT NOT NULL DEFAULT '',
            password_time INTEGER NOT NULL DEFAULT 0,
            disabled INTEGER NOT NULL DEFAULT 0,
            last_address TEXT NOT NULL DEFAULT '');
        CREATE TABLE IF NOT EXISTS user_right (
            user_id INTEGER NOT NULL REFERENCES user ON DELETE CASCADE,
            code TEXT NOT NULL,
            granted INTEGER NOT NULL,
            PRIMARY KEY (user_id, code));
        CREATE TABLE IF NOT EXISTS login_failure (
            name_hash TEXT PRIMARY KEY,
            count INTEGER NOT NULL,
            time INTEGER NOT NULL);)";
}

void CUsers::AddInitialData()
{
    SetRight(Add(UserLogical::AdministratorName, UserKind_e::SuperAdministrator, {}), CRights::Everything, true);
}

void CUsers::AddSampleData(const Json::Value& sample)
{
    for (const Json::Value& user : sample) {
        const UserKind_e eKind = user["administrator"].asBool() ? UserKind_e::Administrator : UserKind_e::Operator;
        const int iUserId = Add(user["name"].asString(), eKind, user["email"].asString());
        for (const Json::Value& right : user["granted"])
            SetRight(iUserId, right.asString(), true);
        for (const Json::Value& right : user["withdrawn"])
            SetRight(iUserId, right.asString(), false);
    }
}

std::optional<User_t> CUsers::Find(const std::string& strName) const
{
    const auto row = Store().QueryOne("SELECT * FROM user WHERE name = ?", strName);
    return row ? std::optional(ReadUser(*row)) : std::nullopt;
}

User_t CUsers::Get(const std::string& strName) const
{
    if (const auto user = Find(strName))
        return *user;
    throw CError(ResultCode::NotFound, "There is no such user");
}

User_t CUsers::Get(int iUserId) const
{
    if (const auto row = Store().QueryOne("SELECT * FROM user WHERE id = ?", iUserId))
        return ReadUser(*row);
    throw CError(ResultCode::NotFound, "There is no such user");
}

int CUsers::Add(const std::string& strName, UserKind_e eKind, const std::string& strEmail)
{
    if (strName.empty() || Find(strName))
        throw CError(ResultCode::InvalidParameter, "A user needs a name that no other user has");
    return static_cast<int>(
        Store().Insert("INSERT INTO user (name, kind, email) VALUES (?, ?, ?)", strName, eKind, strEmail));
}

void CUsers::SetEmail(int iUserId, const std::string& strEmail)
{
    Store().Execute("UPDATE user SET email = ? WHERE id = ?", strEmail, iUserId);
}

void CUsers::SetPassword(int iUserId, const std::string& strPassword, UserChanged_t::Change_e eChange)
{
    if (strPassword.empty())
        throw CError(ResultCode::InvalidParameter, "The password must not be empty");

    const User_t user = Get(iUserId);
    const std::string strHash = HashSecret(strPassword);
    Store().Transaction([&] {
        Store().Execute("UPDATE user SET password_hash = ?, password_time = ? WHERE id = ?", strHash,
                        std::time(nullptr), iUserId);
        Store().Execute("DELETE FROM login_failure WHERE name_hash = ?", NameHash(user.strName));
    });
    if (user.bHasPassword)
        EndLogins(iUserId, eChange);
}

Authentication_t CUsers::Authenticate(const std::string& strName, const std::string& strPassword)
{
    if (!Get(AdministratorId).bHasPassword && !Find(strName).value_or(User_t()).bHasPassword)
        return {ResultCode::NotInitialized};

    // Failures are forgotten after the lock time, whether or not they led to a lock.
    const std::int64_t iNow = std::time(nullptr);
    Store().Execute("DELETE FROM login_failure WHERE time <= ?", iNow - LockSeconds);
    const auto failure =
        Store().QueryOne("SELECT count, time FROM login_failure WHERE name_hash = ?", NameHash(strName));
    if (failure && failure->Int("count") >= MaxAttempts)
        return {
            ResultCode::AccountLocked, {}, static_cast<int>(failure->Int64("time") + LockSeconds - iNow), LockMinutes};

    const auto row = Store().QueryOne("SELECT * FROM user WHERE name = ?", strName);
    if (!row || !MatchesHash(strPassword, row->Text("password_hash")))
        return CountFailure(strName);

    Store().Execute("DELETE FROM login_failure WHERE name_hash = ?", NameHash(strName));
    const User_t user = ReadUser(*row);
    return {user.bDisabled ? ResultCode::AccountDisabled : ResultCode::Success, user};
}

Authentication_t CUsers::CountFailure(const std::string& strName)
{
    const int iFailures = Store()
                              .QueryOne("INSERT INTO login_failure VALUES (?, 1, ?) ON CONFLICT DO UPDATE "
                                        "SET count = count + 1, time = excluded.time RETURNING count",
                                        NameHash(strName), std::time(nullptr))
                              ->Int(0);
    if (iFailures >= MaxAttempts)
        return {ResultCode::AccountLocked, {}, LockSeconds, LockMinutes};
    return {ResultCode::WrongPassword, {}, MaxAttempts - iFailures, LockMinutes};
}

std::string CUsers::RecordLogin(int iUserId, const std::string& strClientAddress)
{
    const auto last = Store().QueryOne("SELECT last_address FROM user WHERE id = ?", iUserId);
    Store().Execute("UPDATE user SET last_address = ? WHERE id = ?", strClientAddress, iUserId);
    return last ? last->Text(0) : std::string();
}

std::string CUsers::IssueToken(int iUserId)
{
    const std::lock_guard lock(m_tokenMutex);
    return m_userIdByToken.emplace(RandomText(TokenBytes), iUserId).first->first;
}

void CUsers::RevokeToken(const std::string& strToken)
{
    const std::lock_guard lock(m_tokenMutex);
    m_userIdByToken.erase(strToken);
}

int CUsers::CountLogins(int iUserId) const
{
    const std::lock_guard lock(m_tokenMutex);
    const auto isUsers = [iUserId](const auto& login) { return login.second == iUserId; };
    return static_cast<int>(std::count_if(m_userIdByToken.begin(), m_userIdByToken.end(), isUsers));
}

int CUsers::UserOfToken(const std::string& strToken) const
{
    const std::lock_guard lock(m_tokenMutex);
    const auto login = m_userIdByToken.find(strToken);
    if (login == m_userIdByToken.end())
        throw CError(ResultCode::NotLoggedIn, "The request has no valid token");
    return login->second;
}

void CUsers::EndLogins(int iUserId, UserChanged_t::Change_e eChange)
{
    {
        const std::lock_guard lock(m_tokenMutex);
        for (auto login = m_userIdByToken.begin(); login != m_userIdByToken.end();)
            login = login->second == iUserId ? m_userIdByToken.erase(login) : std::next(login);
    }
    GetSite().Publish(UserChanged_t{iUserId, eChange});
}

CRights CUsers::Rights(int iUserId) const
{
    CRights rights;
    for (const CRow& row : Store().Query("SELECT code, granted FROM user_right WHERE user_id = ?", iUserId))
        rights.SetRule(row.Text(0), row.Bool(1));
    return rights;
}

void CUsers::Require(int iUserId, const std::string& strRight) const
{
    if (!Rights(iUserId).Has(strRight))
        throw CError(ResultCode::NoPermission, "The user lacks the right " + strRight);
}

void CUsers::SetRight(int iUserId, const std::string& strRight, bool bGranted)
{
    Store().Transaction([&] {
        // The new rule decides for everything inside it as well.
        for (const CRow& row : Store().Query("SELECT code FROM user_right WHERE user_id = ?", iUserId)) {
            if (CRights::Covers(strRight, row.Text(0)))
                Store().Execute("DELETE FROM user_right WHERE user_id = ? AND code = ?", iUserId, row.Text(0));
        }
        Store().Execute("INSERT INTO user_right VALUES (?, ?, ?)", iUserId, strRight, bGranted);
    });
    GetSite().Publish(UserChanged_t{iUserId, UserChanged_t::Rights});
}

} // namespace Site
