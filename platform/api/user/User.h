#pragma once

#include "api/Observer.h"
#include "api/user/UserRecords.h"

#include <QMetaType>

#include <map>
#include <string>
#include <vector>

namespace UserLogical {

enum class UserNotice_e {
    UnregisteredPlugins = 6,
    UserChanged = 12,
    UserSwitches = 25,
    DeviceStatistics = 32,
    EventStatistics = 33,
    ModuleRight = 42,
};

class IUserObserve : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        UserNotice_e eKind = UserNotice_e::UserChanged;
        int iResult = 0;
        /// UserSwitches: group talk is on. ModuleRight: the module may be opened.
        bool bFlag = false;
        std::string strUserId = {};
        int iDeviceTotal = 0;
        int iDeviceOnline = 0;
        int iDeviceOffline = 0;
        int iEventTotal = 0;
        int iEventProcessed = 0;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The user of one session.
class IUser : public WyPluginAPI::CObservable<IUserObserve>
{
public:
    virtual ~IUser() = default;

    // Rights
    /// True for an empty code.
    virtual bool HasMenuRight(const std::string& strCode) const = 0;
    virtual std::vector<std::string> GetMenuRights() const = 0;
    virtual std::vector<UserFunction_e> GetUserFunctions() const = 0;
    /// Answers ModuleRight.
    virtual void RequestModuleRight(const std::string& strCode) = 0;
    /// Answers UserSwitches.
    virtual void RequestUserSwitches(const std::string& strUserId) = 0;
    /// Reads the account again. Answers UserChanged.
    virtual void Refresh() = 0;

    // The server
    /// Proves the login to the server's web services. Never log it.
    virtual std::string GetToken() const = 0;
    virtual ServerKind_e GetServerKind() const = 0;
    virtual int GetServerVersionInfo(ServerVersionInfo_t& info) const = 0;
    /// Answers UnregisteredPlugins.
    virtual void RequestUnregisteredPlugins() = 0;
    virtual std::vector<UnregisteredPlugin_t> GetUnregisteredPlugins() const = 0;
    virtual void RequestDeviceStatistics() = 0;
    virtual void RequestEventStatistics(const EventStatisticsRequest_t& request) = 0;

    // The operation log
    virtual void AddOperationLog(const OperationLog_t& entry) = 0;
    /// The newest entries first; needs the right to the logs.
    virtual int GetOperationLog(int iLimit, std::vector<OperationLog_t>& entries) const = 0;
};

enum class FunctionControlNotice_e { ConfigLoaded = 0 };

class IFunctionControlObserve : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        FunctionControlNotice_e eKind = FunctionControlNotice_e::ConfigLoaded;
        int iResult = 0;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// What the server of one session is set up to do.
class IFunctionControl : public WyPluginAPI::CObservable<IFunctionControlObserve>
{
public:
    virtual ~IFunctionControl() = default;

    /// The product line: 1 and 2 are the general ones, those above 99 have no AI functions.
    virtual int GetControlValue() const = 0;
    virtual bool HasFunction(ServerFunction_e eFunction) const = 0;
    /// The limits that the texts of some error codes quote, by code.
    virtual std::map<int, int> GetErrorCodeDiff() const = 0;
    /// Empty when there is none.
    virtual std::string GetHelpDocumentAddress() const = 0;
};

} // namespace UserLogical

Q_DECLARE_METATYPE(UserLogical::IUserObserve::Param)
Q_DECLARE_METATYPE(UserLogical::IFunctionControlObserve::Param)
