#include "site/views/Views.h"

#include "api/ResultCode.h"
#include "base/Json.h"
#include "site/Error.h"

namespace Site {

SITE_MODULE(CViews, "views")

using GroupLogical::View_t;

namespace {

// A view's content is stored as JSON, in the form in which the sample file gives it.

View_t ViewFromJson(const Json::Value& content)
{
    View_t view;
    view.split = {content["count"].asInt(), content["rows"].asInt(), content["cols"].asInt(), {}};
    for (const Json::Value& cells : content["cells"])
        view.split.vecWindows.emplace_back(cells[0].asInt(), cells[1].asInt(), cells[2].asInt(), cells[3].asInt());
    for (const Json::Value& item : content["windows"]) {
        view.mapWindows[item["index"].asInt()] = {item["id"].asString(),   item["code"].asInt(),
                                                  item["text"].asString(), item["stream"].asInt(),
                                                  item["site"].asString(), item["alarm"].asBool()};
    }
    return view;
}

Json::Value ViewToJson(const View_t& view)
{
    Json::Value content;
    content["count"] = view.split.iWndCount;
    content["rows"] = view.split.iRows;
    content["cols"] = view.split.iCols;
    for (const QRect& window : view.split.vecWindows) {
        Json::Value& cells = content["cells"].append(Json::arrayValue);
        for (const int iValue : {window.x(), window.y(), window.width(), window.height()})
            cells.append(iValue);
    }
    for (const auto& [iWndIndex, info] : view.mapWindows) {
        Json::Value& item = content["windows"].append(Json::objectValue);
        item["index"] = iWndIndex;
        item["id"] = info.strId;
        item["code"] = info.iCode;
        item["text"] = info.strAuxText;
        item["stream"] = info.iStreamType;
        item["site"] = info.strSiteName;
        item["alarm"] = info.bAlarmWnd;
    }
    return content;
}

View_t ViewFromRow(const CRow& row)
{
    View_t view = ViewFromJson(korm::ParseJson(row.Text("content")));
    view.strId = std::to_string(row.Int64("id"));
    view.strName = row.Text("name");
    return view;
}

} // namespace

const char* CViews::Schema() const
{
    return R"(
        CREATE TABLE IF NOT EXISTS saved_view (id INTEGER PRIMARY KEY, name TEXT NOT NULL, content TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS tour_plan (id INTEGER PRIMARY KEY, name TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS tour_step (plan_id INTEGER NOT NULL, view_id INTEGER NOT NULL, seconds INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS share (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, name TEXT NOT NULL,
                                          sharer TEXT NOT NULL, user TEXT NOT NULL, unread INTEGER NOT NULL);
    )";
}

void CViews::AddSampleData(const Json::Value& sample)
{
    std::map<std::string, std::string> idsByName;
    for (const Json::Value& content : sample["views"]) {
        View_t view = ViewFromJson(content);
        view.strName = content["name"].asString();
        idsByName[view.strName] = Save(view);
    }
    for (const Json::Value& plan : sample["plans"]) {
        const std::int64_t iPlanId = Store().Insert("INSERT INTO tour_plan (name) VALUES (?)", plan["name"].asString());
        for (const Json::Value& step : plan["steps"]) {
            Store().Execute("INSERT INTO tour_step VALUES (?, ?, ?)", iPlanId, idsByName.at(step["view"].asString()),
                            step["seconds"].asInt());
        }
    }
}

std::vector<View_t> CViews::Views() const
{
    std::vector<View_t> views;
    for (const CRow& row : Store().Query("SELECT * FROM saved_view ORDER BY id"))
        views.push_back(ViewFromRow(row));
    return views;
}

View_t CViews::View(const std::string& strId) const
{
    const auto row = Store().QueryOne("SELECT * FROM saved_view WHERE id = ?", strId);
    if (!row)
        throw CError(ResultCode::NotFound, "There is no view " + strId);
    return ViewFromRow(*row);
}

std::string CViews::Save(const View_t& view)
{
    if (view.strName.empty())
        throw CError(ResultCode::InvalidParameter, "A view needs a name");

    const std::string strContent = korm::WriteJson(ViewToJson(view));
    if (view.strId.empty())
        return std::to_string(
            Store().Insert("INSERT INTO saved_view (name, content) VALUES (?, ?)", view.strName, strContent));

    Store().Execute("UPDATE saved_view SET name = ?, content = ? WHERE id = ?", view.strName, strContent,
                    View(view.strId).strId);
    return view.strId;
}

void CViews::Delete(const std::string& strId)
{
    Store().Transaction([&] {
        Store().Execute("DELETE FROM tour_step WHERE view_id = ?", View(strId).strId);
        Store().Execute("DELETE FROM saved_view WHERE id = ?", strId);
    });
}

std::vector<PreviewLogical::TourPlan_t> CViews::TourPlans() const
{
    std::vector<PreviewLogical::TourPlan_t> plans;
    for (const CRow& row : Store().Query("SELECT id, name FROM tour_plan ORDER BY id")) {
        PreviewLogical::TourPlan_t& plan = plans.emplace_back();
        plan.iId = row.Int("id");
        plan.strName = row.Text("name");
        for (const CRow& step :
             Store().Query("SELECT saved_view.*, seconds FROM tour_step JOIN saved_view ON view_id = id "
                           "WHERE plan_id = ? ORDER BY tour_step.rowid",
                           plan.iId)) {
            plan.vecSteps.push_back({ViewFromRow(step), step.Int("seconds")});
            plan.iCycleSeconds += step.Int("seconds");
        }
    }
    return plans;
}

void CViews::Share(GroupLogical::ShareKind_e eKind, const std::string& strName, const std::string& strSharer,
                   const std::string& strUser)
{
    if (eKind == GroupLogical::ShareKind_e::View
        && !Store().QueryOne("SELECT id FROM saved_view WHERE name = ?", strName))
        throw CError(ResultCode::NotFound, "There is no view " + strName);
    for (const std::string& strAccount : {strSharer, strUser}) {
        if (!Store().QueryOne("SELECT name FROM user WHERE name = ?", strAccount))
            throw CError(ResultCode::NotFound, "There is no user " + strAccount);
    }
    Store().Insert("INSERT INTO share (kind, name, sharer, user, unread) VALUES (?, ?, ?, ?, 1)", int(eKind), strName,
                   strSharer, strUser);
}

std::vector<GroupLogical::Share_t> CViews::TakeUnreadShares(GroupLogical::ShareKind_e eKind, const std::string& strUser)
{
    std::vector<GroupLogical::Share_t> shares;
    Store().Transaction([&] {
        for (const CRow& row :
             Store().Query("SELECT name, sharer FROM share WHERE kind = ? AND user = ? AND unread = 1 "
                           "ORDER BY id",
                           int(eKind), strUser))
            shares.push_back({row.Text("name"), row.Text("sharer")});
        Store().Execute("UPDATE share SET unread = 0 WHERE kind = ? AND user = ?", int(eKind), strUser);
    });
    return shares;
}

void CViews::AddCommands(CCommands& commands)
{
    const auto share = [this](const CArguments& arguments) {
        const std::string strKind = arguments.Text("KIND");
        if (strKind != "view" && strKind != "favorite")
            throw CError(ResultCode::InvalidParameter, "KIND is view or favorite");
        Share(strKind == "view" ? GroupLogical::ShareKind_e::View : GroupLogical::ShareKind_e::Favorite,
              arguments.Text("NAME"), arguments.Text("FROM"), arguments.Text("TO"));
        return std::string();
    };
    commands.Add({"share KIND NAME FROM TO", "Share a view or a favourite folder of user FROM with user TO", share});
}

} // namespace Site
