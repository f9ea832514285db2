#include "site/user/Notices.h"

#include "base/Json.h"
#include "site/JsonFile.h"

using UserLogical::LoginNotice_e;

namespace Site {
namespace {

Json::Value Samples()
{
    return ReadJsonFile(CSite::SamplePath("notices.json"));
}

std::string ListSamples(const CArguments& /*arguments*/)
{
    const Json::Value samples = Samples();
    std::string strList;
    for (const std::string& strName : samples.getMemberNames())
        strList += samples[strName]["kind"].asString() + '\t' + strName + '\n';
    return strList;
}

/// By name or by kind; a kind without a sample has no fields.
Json::Value FindSample(const std::string& strNotice)
{
    const Json::Value samples = Samples();
    if (samples.isMember(strNotice))
        return samples[strNotice];
    if (strNotice.empty() || strNotice.find_first_not_of("0123456789") != std::string::npos)
        throw CError(ResultCode::NotFound, "There is no such notice. \"notices\" lists them.");

    for (const Json::Value& sample : samples) {
        if (sample["kind"].asString() == strNotice)
            return sample;
    }
    Json::Value bare;
    bare["kind"] = korm::JsonInt(strNotice);
    return bare;
}

} // namespace

SITE_MODULE(CNotices, "notices")

const char* CNotices::Schema() const
{
    return "CREATE TABLE IF NOT EXISTS standing_notice (kind INTEGER PRIMARY KEY, fields TEXT NOT NULL)";
}

void CNotices::AddCommands(CCommands& commands)
{
    commands.Add({"notices", "List the sample notices.", ListSamples});
    commands.Add({"notice NOTICE [FIELDS]",
                  "Raise a sample notice, by name or kind. FIELDS, a JSON object, overrides the sample's.",
                  [this](const CArguments& arguments) { return RaiseByName(arguments); }, Command_t::RunningSite});
}

std::string CNotices::RaiseByName(const CArguments& arguments)
{
    Json::Value fields = FindSample(arguments.Text("NOTICE"));
    const Json::Value overrides = korm::ParseJson(arguments.Text("FIELDS", "{}"));
    if (!overrides.isObject())
        throw CError(ResultCode::InvalidParameter, "FIELDS must be a JSON object");
    for (const std::string& strName : overrides.getMemberNames())
        fields[strName] = overrides[strName];

    Raise({static_cast<LoginNotice_e>(korm::JsonInt(fields["kind"])), fields});
    return {};
}

void CNotices::Raise(const ServerNotice_t& notice)
{
    if (korm::JsonBool(notice.fields["standing"]))
        Store().Execute("INSERT OR REPLACE INTO standing_notice VALUES (?, ?)", notice.eKind,
                        korm::WriteJson(notice.fields));
    else
        ClearStanding(notice.eKind);
    GetSite().Publish(notice);
}

std::optional<ServerNotice_t> CNotices::Standing(LoginNotice_e eKind) const
{
    const auto row = Store().QueryOne("SELECT fields FROM standing_notice WHERE kind = ?", eKind);
    return row ? std::optional(ServerNotice_t{eKind, korm::ParseJson(row->Text(0))}) : std::nullopt;
}

void CNotices::ClearStanding(LoginNotice_e eKind)
{
    Store().Execute("DELETE FROM standing_notice WHERE kind = ?", eKind);
}

} // namespace Site
