#include "api/MenuRight.h"
#include "base/Json.h"
#include "site/Module.h"
#include "site/device/Speakers.h"
#include "site/group/ChannelRights.h"
#include "site/group/Devices.h"
#include "site/net/Listener.h"
#include "site/user/Users.h"

#include <QString>

using namespace korm;

namespace Site {

/// The web page "voice-talk": the IP speakers, and the messages that the users of the talk group leave each other.
class CVoiceTalk : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override
    {
        return "CREATE TABLE IF NOT EXISTS talk_message (id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
               " sender TEXT NOT NULL, text TEXT NOT NULL)";
    }

    void AddRoutes(CListener& listener) override
    {
        listener.ServeFolder("/web/voice-talk/", CSite::SamplePath("web/voice-talk"));
        listener.AddApi("list-speakers", [this](auto&, auto& user) { return Speakers(user); });
        listener.AddApi("list-talk-messages", [this](auto&, auto& user) { return Messages(user); });
        listener.AddApi("post-talk-message", [this](auto& request, auto& user) { return Post(request, user); });
    }

private:
    static constexpr int MessagesShown = 200;
    static constexpr int MaxMessageLength = 500;

    Json::Value Speakers(const User_t& user) const
    {
        GetSite().Module<CUsers>().Require(user.iId, MenuRight::IPSpeaker);
        Json::Value speakers(Json::arrayValue);
        for (const GroupLogical::ChannelInfo_t& channel : GetSite().Module<CDevices>().Channels()) {
            if (channel.eKind == GroupLogical::ChannelKind_e::Speaker
                && GetSite().Module<CChannelRights>().CanSee(user.strName, channel.strId))
                speakers.append(Describe(channel));
        }
        return speakers;
    }

    Json::Value Describe(const GroupLogical::ChannelInfo_t& channel) const
    {
        Json::Value speaker;
        speaker["id"] = channel.strId;
        speaker["name"] = channel.strName;
        speaker["files"] = Json::objectValue;
        speaker["online"] = channel.eStatus == GroupLogical::DeviceStatus_e::Online;
        if (speaker["online"].asBool()) {
            for (const auto& file : GetSite().Module<CSpeakers>().AudioFiles(channel.strId))
                speaker["files"][file.strFileId] = file.strFileName;
        }
        return speaker;
    }

    /// The newest first.
    Json::Value Messages(const User_t& user) const
    {
        GetSite().Module<CUsers>().Require(user.iId, MenuRight::GroupTalk);
        Json::Value messages(Json::arrayValue);
        for (const CRow& row : Store().Query("SELECT * FROM talk_message ORDER BY id DESC LIMIT ?", MessagesShown)) {
            Json::Value& message = messages.append({});
            message["time"] = static_cast<Json::Int64>(row.Int64("time"));
            message["sender"] = row.Text("sender");
            message["text"] = row.Text("text");
        }
        return messages;
    }

    Json::Value Post(const Json::Value& request, const User_t& user)
    {
        GetSite().Module<CUsers>().Require(user.iId, MenuRight::GroupTalk);
        const QString strText = QString::fromStdString(JsonText(JsonMember(request, "text"))).trimmed();
        if (strText.isEmpty() || strText.size() > MaxMessageLength)
            throw CError(ResultCode::InvalidParameter, "A message needs a short text.");
        Store().Execute("INSERT INTO talk_message (time, sender, text) VALUES (?, ?, ?)", std::time(nullptr),
                        user.strName, strText.toStdString());
        return Messages(user);
    }
};

SITE_MODULE(CVoiceTalk, "voice-talk")

} // namespace Site
