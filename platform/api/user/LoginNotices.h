#pragma once

#include "api/Observer.h"

#include <QMetaType>

#include <any>
#include <string>
#include <vector>

namespace UserLogical {

enum class LoginNotice_e {
    // The login and its end
    LoginResult = 0,
    LoggedOut = 1,
    Reconnected = 2,
    ServerOffline = 3,
    ReloginFailed = 15,

    // Prompts before a login completes
    ClientUpdateNeeded = 6,
    PatchAvailable = 7,
    ClientVersionMismatch = 8,
    RestoreNeeded = 9,
    VersionDiffers = 10,
    PatchDiffers = 11,
    ServerTypeMismatch = 13,
    SecurityLoginMode = 331,

    // The second factor
    VerifyCodeWrong = 16,
    VerifyCodeExpired = 17,
    AnswersRefused = 18,
    ReloginNeedsVerify = 20,
    VerifyFailed = 21,
    VerifyUnavailable = 22,
    NeedsVerify = 45,

    // The account
    PasswordVerified = 4,
    PasswordChangeResult = 5,
    PermissionsChanged = 12,
    MenuRightsLoaded = 24,
    UserFunctionsLoaded = 25,
    SiteRightLoaded = 26,
    UserIdAssigned = 144,
    MenuRightsChanged = 286,

    // The server ends the session
    VersionMismatch = 14,
    UserDeleted = 32,
    UserLocked = 33,
    PasswordChanged = 34,
    PasswordReset = 35,
    ForcedOffline = 36,
    InvalidUser = 42,
    WrongPassword = 43,
    UserInfoChanged = 44,
    SessionKicked = 133,
    LocalConfigImported = 385,
    LocalConfigChanged = 402,

    // The server's health
    TimeStandardChanged = 30,
    DiskAlarm = 151,
    SystemInfoWarning = 229,
    SystemDetectWarning = 300,
    ServerSwitched = 301,
    RestoreResult = 321,
    RestoreStarted = 322,
    IndependentDatabase = 360,
    TablesCorrupted = 377,
    DaylightSavingAbnormal = 396,
    DiskWarning = 401,
    PluginInitStatus = 403,
    SubServerStatus = 408,
    MailServerDisconnected = 409,
    CloudStorageStates = 418,
    CloudStorageChanged = 419,
    CloudDatabaseFull = 423,
    HotSpareWarning = 424,

    // Business
    GlobalEventFailed = 187,
    IncidentModeChanged = 302,
    TextControlResult = 303,
    LicenseChanged = 327,
    MaintenanceAlert = 386,
    EmapAdded = 387,
    EmapChanged = 388,
    EmapDeleted = 389,
    EmapMarkersChanged = 390,
    EmapStateChanged = 391,
    InspectionTask = 395,
    VisitorPending = 398,
    VisitorsOnSite = 399,
    QuickCommandsChanged = 400,
    GroupTalkMessage = 405,
    WatermarkLoaded = 406,
    WatermarkChanged = 407,
    SiteAddressChecked = 420,
};

/// The value of a SiteAddressChecked notice for a server that would become a subsite of the current one.
inline constexpr int WouldBecomeSubsite = 9;

enum class ServerMode_e { Distributed = 0, Central = 1 };

// The extra records, each named after its notice.

struct ForcedOffline_t
{
    static constexpr int UserExpired = 1;
    int iReason = 0;
};

struct DiskAlarm_t
{
    enum Type_e { Fault = 1, ReadWrite = 2 };
    enum Status_e { Raised = 1, Resolved = 2 };
    std::string strServerIp;
    std::string strPath;
    int iType = 0;
    int iStatus = 0;
};

struct SystemInfoWarning_t
{
    ServerMode_e eMode = ServerMode_e::Central;
    std::string strServerIp;
    float fFreeCapacity = 0;
    float fFreePercent = 0;
    bool bCapacityWarning = false;
    float fCpuPercent = 0;
    bool bCpuWarning = false;
    float fMemoryPercent = 0;
    bool bMemoryWarning = false;
    bool bDiskIOWarning = false;
    int iDiskIOMinutes = 0;
    float fDiskIOThreshold = 0;
};

struct SystemDetectWarning_t
{
    std::string strServerIp;
    ServerMode_e eMode = ServerMode_e::Central;
    int iStatus = 0;
};

struct TablesCorrupted_t
{
    std::vector<std::string> vecTables;
};

struct DaylightSavingAbnormal_t
{
    enum Error_e { NotEnabled = 1, RulesDiffer = 2 };
    std::string strServerIp;
    int iErrorCode = 0;
};

struct DiskWarning_t
{
    enum Disk_e { SolidStateDisk = -1, SystemDisk = 1 };
    std::string strServerIp;
    std::vector<int> vecDiskNumbers;
};

struct PluginInitStatus_t
{
    enum Status_e { Initializing = 1, Finished = 3 };
    std::string strPluginName;
    std::string strServerIp;
    int iStatus = 0;
};

struct SubServerStatus_t
{
    enum Status_e { Offline = 0, Online = 1 };
    std::string strServerIp;
    int iStatus = Offline;
};

struct CloudStorageState_t
{
    int iCode = 0;
    std::string strNodeName;
};

struct HotSpareWarning_t
{
    std::string strTime; ///< seconds since 1970
    std::string strActiveServerIp;
    bool bWarning = false;
    bool bConfirmed = false;
};

struct InspectionTask_t
{
    std::string strTaskName;
    std::string strTime; ///< milliseconds since 1970
};

struct TextControlResult_t
{
    static constexpr int TextDefinedAlarm = 2;
    enum Status_e { Failed = 2, Succeeded = 3 };
    struct Channel_t
    {
        std::string strName;
        int iStatus = 0;
        int iErrorCode = 0;
    };
    int iKind = 0;
    std::vector<Channel_t> vecChannels;
};

class ILoginManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        LoginNotice_e eKind = LoginNotice_e::LoginResult;
        int iResult = 0;
        int iSessionId = 0;
        /// The notice's one number: a switch, an outcome or a detail code.
        int iValue = 0;
        /// The notice's one text: JSON, the update paths ("32-bit;64-bit"), a user id or a node's name.
        std::string strText = {};

        // LoginResult, success: the two addresses under which the server is known
        std::string strFirstAddress = {};
        std::string strSecondAddress = {};

        // A refused password or AnswersRefused
        int iAttemptsOrSeconds = 0; ///< attempts left; once locked, seconds to wait
        int iLockMinutes = 0;

        // NeedsVerify and ReloginNeedsVerify
        int iVerifyType = 0;
        bool bAuthenticatorBound = false;
        std::string strEmail = {};
        std::string strSecretKey = {};
        std::string strEnrolAddress = {};

        std::any extra = {};
        /// Null when the notice does not carry that record.
        template <class Record>
        const Record* Extra() const
        {
            return std::any_cast<Record>(&extra);
        }
    };

    virtual void OnNotify(const Param& param) = 0;
};

} // namespace UserLogical

Q_DECLARE_METATYPE(UserLogical::ILoginManagerObserver::Param)
