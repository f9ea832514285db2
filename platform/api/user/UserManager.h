#pragma once

#include "api/LogicalPlugin.h"
#include "api/user/AccountRequests.h"
#include "api/user/LoginManager.h"
#include "api/user/LoginRecordStore.h"
#include "api/user/User.h"

#include <memory>
#include <string>

namespace UserLogical {

class ISiteManager;

enum class UserManagerNotice_e {
    /// Precedes every login, so that observers can join the session's login manager in time.
    NewLoginManager = 0,
    InitState = 2,
    Initialized = 3,
    QuestionsReady = 4,
    AnswersChecked = 5,
    ResetByQuestion = 7,
    PasswordModified = 8,
    ResetCodeMailed = 9,
    ResetCodeChecked = 10,
    ResetByCode = 11,
    /// Its flag says whether a mailed code is waiting to be checked.
    ResetCodeState = 12,
    ForgetPasswordGuide = 13,
    GraphicVerifyCode = 14,
    VerifyCodeMailed = 15,
};

class IUserManagerObserve : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        UserManagerNotice_e eKind = UserManagerNotice_e::NewLoginManager;
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = 0;
        bool bFlag = false;
        std::string strData = {};
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The sessions and their users. The objects of a session that does not exist are null.
class IUserManager : public WyPluginAPI::IAbstractResourceManager,
                     public WyPluginAPI::CObservable<IUserManagerObserve>,
                     public IAccountRequests
{
public:
    /// The session of the main login.
    virtual int GetSessionId() const = 0;

    virtual std::shared_ptr<IUser> GetUser(int iSessionId = WyPluginAPI::CurrentSession) = 0;
    virtual std::shared_ptr<ILoginManager> GetLoginManager(int iSessionId = WyPluginAPI::CurrentSession) = 0;
    virtual std::shared_ptr<IFunctionControl> GetFunctionControl(int iSessionId = WyPluginAPI::CurrentSession) = 0;
    virtual std::shared_ptr<ILoginRecordStore> GetLoginRecordStore() = 0;
    virtual std::shared_ptr<ISiteManager> GetSiteManager() = 0;
};

} // namespace UserLogical

Q_DECLARE_METATYPE(UserLogical::IUserManagerObserve::Param)
