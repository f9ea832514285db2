#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace ResultCode {

// Answers to a login
inline constexpr int CertificateRejected = -105;
/// Comes with the attempts left and the lock time in minutes.
inline constexpr int WrongPassword = 2001;
/// Comes with the seconds to wait.
inline constexpr int AccountLocked = 2002;
/// The administrator has no password yet.
inline constexpr int NotInitialized = 2168;
inline constexpr int InitializationUnfinished = 2169;
inline constexpr int PasswordExpired = 110002;
inline constexpr int PasswordMustChange = 110003;
inline constexpr int AccountDisabled = 110030;
inline constexpr int ComputerLockedOut = 110033;
inline constexpr int TooManyUsers = 110253;
inline constexpr int DatabaseAbnormal = 120330;

// Remote sites
inline constexpr int AlreadyLoggedIn = -110001;
inline constexpr int EncryptionMismatch = 400;

} // namespace ResultCode

namespace UserLogical {

/// The user id of the built-in administrator.
inline constexpr auto AdministratorId = "1";

enum class UserKind_e { SuperAdministrator = 1, Administrator = 2, Operator = 3 };

/// Rights to an operation that belongs to no one menu. A user with ShortVideoMenu but without FullVideoMenu gets the
/// short right-click menu of a playback window.
enum class UserFunction_e {
    RestrictedPlayback = 1,
    Ptz = 2,
    PtzConfig = 13,
    ShortVideoMenu = 14,
    Splicing = 27,
    FullVideoMenu = 49
};
inline constexpr UserFunction_e AllUserFunctions[] = {
    UserFunction_e::RestrictedPlayback, UserFunction_e::Ptz,      UserFunction_e::PtzConfig,
    UserFunction_e::ShortVideoMenu,     UserFunction_e::Splicing, UserFunction_e::FullVideoMenu};

/// The server's edition. The compact ones are appliances.
enum class ServerKind_e { Standard = 0, Professional = 1, Compact = 3, CompactNoConfig = 6 };

/// Functions that a server may or may not be licensed for.
enum class ServerFunction_e {
    RemoteRecordControl = 34,
    ParkingLayer = 100,
    PanoramaSplicing = 125,
    PanoramaEditing = 126,
    /// Searched pictures are compared by the devices and not by the server.
    DeviceComparison = 200,
    RemoteRecord = 10006,
};

/// A login request.
struct LoginInfo_t
{
    std::string strUserName;
    std::string strPassword; ///< in the password guard's form
    char cPwdKey = 0;
    std::string strServerAddress;
    std::string strPairedAddress; ///< the other address under which the server is known
    std::string strVerifyCode;    ///< the graphic code, when one was shown
    int iPort = 80;
    bool bRememberPassword = false;
    bool bDomainUser = false;
    std::string strMacList; ///< hardware addresses joined with "|"
    bool bContinue = false; ///< the user has answered a prompt about versions
    bool bIgnorePatch = false;
    bool bCheckCertificate = false;
    bool bRemoteSite = false;
};

/// The login of a session.
struct CurrentLoginInfo_t
{
    std::string strUserId;
    UserKind_e eUserKind = UserKind_e::Operator;
    std::string strUserName;
    std::string strClientAddress;
    /// Seconds since 1970; until a login fills the record, the time it was made.
    std::int64_t iLoginTime = std::time(nullptr);
    LoginInfo_t login;
    /// "scheme://address:port" of the server's web services.
    std::string strBaseUrl;
    std::string strLastLoginAddress;
    bool bLoginAddressChanged = false;
    bool bMultiClientLogin = true;
    /// The server times video calls and shows their length itself; without it the call card counts the time.
    bool bServerTimesCalls = true;
    /// False once the account has changed so that this login no longer holds.
    bool bValid = true;
};

/// What the client tells the server about itself.
struct ClientInfo_t
{
    int iClientType = 0;
    std::string strVersionTag;
    std::string strMajorVersion;
    std::string strBuildNumber;
    bool bUpdateEnabled = true;
    /// From this many channels on, a site counts as large.
    int iBigDataNumber = 50000;
};

struct ServerVersionInfo_t
{
    std::string strProductName;
    std::string strVersion;
    std::string strCopyright;
    std::string strPatchVersion;
    std::string strSecurityBaseline;
    /// "2" for a single server, which has no server list to show.
    std::string strDeployment;
};

struct PasswordExpiry_t
{
    bool bExpires = false;
    int iDays = 0;
};

/// Where the server wants the user's mark shown.
struct WatermarkInfo
{
    bool bClient = false;
    bool bPreview = false;
    bool bPlayback = false;
    std::string strText;
};

struct FtpServerInfo_t
{
    std::string strUrl;
    std::string strUserName;
    std::string strPassword;
};

/// One entry of the server's operation log.
struct OperationLog_t
{
    std::string strCode;
    std::int64_t iTime = 0; ///< seconds since 1970; 0 means now
    std::string strText;
    bool bSuccess = true;
    std::string strUserName = {}; ///< filled by the server
};

struct EventStatisticsRequest_t
{
    std::int64_t iBeginTime = 0;
    std::int64_t iEndTime = 0;
};

struct UnregisteredPlugin_t
{
    std::string strKey;
    std::string strDisplayName;
    std::string strItem;
};

} // namespace UserLogical
