#include "api/MenuRight.h"
#include "base/Json.h"
#include "site/Module.h"
#include "site/Settings.h"
#include "site/net/Listener.h"
#include "site/user/Notices.h"
#include "site/user/Users.h"

#include <QStringList>
#include <QUuid>

using namespace korm;

namespace Site {
namespace {

Json::Value Answer(const char* pszKey, const Json::Value& value)
{
    Json::Value answer;
    answer[pszKey] = value;
    return answer;
}

} // namespace

/// Answers a client's questions about the server itself, from the site's settings.
class CServerStatus : public CModule
{
public:
    using CModule::CModule;

    void AddRoutes(CListener& listener) override
    {
        AddNumber(listener, "get-service-warning", "basicOnly", "basic-services-only");
        AddNumber(listener, "get-mail-warning", "state", "mail-state");
        AddNumber(listener, "get-ai-privacy", "state", "ai-privacy");
        listener.AddApi("get-memory-warning", [this](auto&, auto&) { return Answer("servers", List("low-memory-servers")); });
        listener.AddApi("get-disk-warning", [this](auto&, auto&) { return DiskWarning(); });
        listener.AddApi("confirm-hot-spare", [this](auto&, auto&) { return ConfirmHotSpare(); });
        listener.AddApi("set-ai-privacy", [this](auto& request, auto& user) { return SetAIPrivacy(request, user); });
        listener.AddApi("get-menu-available", [this](auto& request, auto& user) { return MenuAvailable(request, user); });
        // A local site has no web plug-ins to redeem the key, so it opens nothing.
        listener.AddApi("derive-token", [](auto&, auto&) {
            return Answer("key", QUuid::createUuid().toString(QUuid::Id128).toStdString());
        });
    }

private:
    CSettings& Settings() const { return GetSite().Module<CSettings>(); }

    void AddNumber(CListener& listener, const char* pszRequest, const char* pszKey, const char* pszSetting)
    {
        listener.AddApi(pszRequest, [=](auto&, auto&) { return Answer(pszKey, Settings().Number(pszSetting)); });
    }

    /// A setting's comma-separated items.
    Json::Value List(const char* pszSetting) const
    {
        Json::Value items(Json::arrayValue);
        for (const QString& strItem : QString::fromStdString(Settings().Text(pszSetting)).split(',', Qt::SkipEmptyParts))
            items.append(strItem.trimmed().toStdString());
        return items;
    }

    Json::Value DiskWarning() const
    {
        Json::Value server = Answer("disks", List("abnormal-disks"));
        server["address"] = GetSite().Info().strAddress;
        Json::Value answer;
        answer["servers"].append(server);
        return answer;
    }

    Json::Value ConfirmHotSpare()
    {
        GetSite().Module<CNotices>().ClearStanding(UserLogical::LoginNotice_e::HotSpareWarning);
        return Json::objectValue;
    }

    Json::Value SetAIPrivacy(const Json::Value& request, const User_t& user)
    {
        GetSite().Module<CUsers>().Require(user.iId, MenuRight::AIPrivacyConfig);
        Settings().Set("ai-privacy", JsonBool(JsonMember(request, "state")) ? "1" : "0");
        return Json::objectValue;
    }

    Json::Value MenuAvailable(const Json::Value& request, const User_t& user) const
    {
        const Json::Value code = JsonText(JsonMember(request, "code"));
        GetSite().Module<CUsers>().Require(user.iId, code.asString());
        const Json::Value available = List("web-plugins");
        return Answer("available", std::find(available.begin(), available.end(), code) != available.end());
    }
};

SITE_MODULE(CServerStatus, "server-status")

} // namespace Site
