#include "site/DocumentModule.h"

#include "base/Json.h"
#include "site/group/Devices.h"

#include <ctime>

namespace Site {

using GroupLogical::ChannelInfo_t;

namespace {

constexpr int HistoryLength = 1000;

} // namespace

const char* CDocumentModule::Schema() const
{
    return "CREATE TABLE IF NOT EXISTS document (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL,"
           " key TEXT, body TEXT NOT NULL, UNIQUE (kind, key))";
}

void CDocumentModule::AddSampleData(const Json::Value& sample)
{
    Import(sample);
}

Json::Value CDocumentModule::Find(const std::string& strKind, const std::string& strKey) const
{
    const auto row = Store().QueryOne("SELECT body FROM document WHERE kind = ? AND key = ?", strKind, strKey);
    return row ? korm::ParseJson(row->Text(0)) : Json::Value();
}

Json::Value CDocumentModule::Get(const std::string& strKind, const std::string& strKey) const
{
    Json::Value document = Find(strKind, strKey);
    if (document.isNull())
        throw CError(ResultCode::NotFound, "There is no such " + strKind);
    return document;
}

CDocumentModule::Documents CDocumentModule::All(const std::string& strKind) const
{
    Documents documents;
    for (const CRow& row : Store().Query("SELECT key, body FROM document WHERE kind = ? ORDER BY id", strKind))
        documents.emplace_back(row.Text(0), korm::ParseJson(row.Text(1)));
    return documents;
}

void CDocumentModule::Put(const std::string& strKind, const std::string& strKey, const Json::Value& document)
{
    Store().Execute("INSERT INTO document (kind, key, body) VALUES (?, ?, ?)"
                    " ON CONFLICT (kind, key) DO UPDATE SET body = excluded.body",
                    strKind, strKey, korm::WriteJson(document));
}

void CDocumentModule::Import(const Json::Value& documentsByKind)
{
    for (const std::string& kind : documentsByKind.getMemberNames()) {
        for (const std::string& key : documentsByKind[kind].getMemberNames())
            Put(kind, key, documentsByKind[kind][key]);
    }
}

void CDocumentModule::Remove(const std::string& strKind, const std::string& strKey)
{
    Store().Execute("DELETE FROM document WHERE kind = ? AND key = ?", strKind, strKey);
}

std::string CDocumentModule::Append(const std::string& strKind, Json::Value document)
{
    if (!document.isMember("time"))
        document["time"] = CurrentTime();

    std::string key;
    Store().Transaction([&] {
        const auto id =
            Store().Insert("INSERT INTO document (kind, body) VALUES (?, ?)", strKind, korm::WriteJson(document));
        key = std::to_string(id);
        Store().Execute("UPDATE document SET key = ? WHERE id = ?", key, id);
        Store().Execute("DELETE FROM document WHERE id IN"
                        " (SELECT id FROM document WHERE kind = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                        strKind, HistoryLength);
    });
    return key;
}

std::string CDocumentModule::LatestKey(const std::string& strKind) const
{
    const auto row = Store().QueryOne("SELECT key FROM document WHERE kind = ? ORDER BY id DESC LIMIT 1", strKind);
    return row ? row->Text(0) : std::string();
}

std::vector<std::string> CDocumentModule::LatestKeys(const std::string& strKind, int iLimit) const
{
    std::vector<std::string> keys;
    for (const CRow& row :
         Store().Query("SELECT key FROM document WHERE kind = ? ORDER BY id DESC LIMIT ?", strKind, iLimit))
        keys.push_back(row.Text(0));
    return keys;
}

CDevices& CDocumentModule::Devices() const
{
    return GetSite().Module<CDevices>();
}

CDocumentModule::ChannelFilter CDocumentModule::OfKind(GroupLogical::ChannelKind_e eKind)
{
    return [eKind](const ChannelInfo_t& channel) { return channel.eKind == eKind; };
}

CDocumentModule::ChannelFilter CDocumentModule::WithCapability(std::uint64_t ullMask)
{
    return [ullMask](const ChannelInfo_t& channel) { return channel.HasCapability(ullMask); };
}

ChannelInfo_t CDocumentModule::ChannelOption(const CArguments& arguments, const ChannelFilter& fits) const
{
    const std::string wanted = arguments.Text("--channel");
    for (const ChannelInfo_t& channel : Devices().Channels()) {
        if (fits(channel) && (wanted.empty() || channel.strId == wanted || channel.strName == wanted))
            return channel;
    }
    throw CError(ResultCode::NotFound, "The site has no such channel that suits this command");
}

Json::Value Document(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value document(Json::objectValue);
    for (const auto& [name, value] : members)
        document[name] = value;
    return document;
}

std::vector<std::string> Texts(const Json::Value& array)
{
    return ReadEach(array, [](const Json::Value& text) { return text.asString(); });
}

std::int64_t CurrentTime()
{
    return std::time(nullptr);
}

} // namespace Site
