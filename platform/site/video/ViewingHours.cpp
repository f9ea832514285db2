#include "site/video/ViewingHours.h"

#include "api/ResultCode.h"
#include "api/video/VideoRecords.h"
#include "site/Commands.h"
#include "site/Error.h"

#include <QTime>

namespace Site {

SITE_MODULE(CViewingHours, "viewing-hours")

namespace {

constexpr auto Kind = "viewing-hours";
constexpr int HoursPerDay = 24;

} // namespace

void CViewingHours::AddCommands(CCommands& commands)
{
    const auto set = [this](const CArguments& arguments) {
        const int iFrom = arguments.Number("FROM");
        const int iUntil = arguments.Number("UNTIL");
        if (std::min(iFrom, iUntil) < 0 || std::max(iFrom, iUntil) > HoursPerDay)
            throw CError(ResultCode::InvalidParameter, "Hours run from 0 to 24");
        Put(Kind, arguments.Text("USER"), Document({{"from", iFrom}, {"until", iUntil}}));
        return std::string();
    };
    commands.Add({"viewing-hours USER FROM UNTIL",
                  "Lets a user watch live video only between two full hours: 0 24 is always, 0 0 never.", set});
}

void CViewingHours::Require(const std::string& strUserName) const
{
    const Json::Value hours = Find(Kind, strUserName);
    if (hours.isNull())
        return;

    const int iHour = QTime::currentTime().hour();
    const bool bBegun = iHour >= hours["from"].asInt();
    const bool bEnded = iHour >= hours["until"].asInt();
    const bool bOvernight = hours["until"].asInt() < hours["from"].asInt();
    if (bOvernight ? !bBegun && bEnded : !bBegun || bEnded)
        throw CError(ResultCode::OutsideViewingHours, strUserName + " may not watch at this hour");
}

} // namespace Site
