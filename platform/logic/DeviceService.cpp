/*
 * Checks what a session's user may see and carries work over to other sessions. Refusals travel as
 * Site::CError: inside CSession::Call they become a result code, and CallSession turns such a code
 * back into an exception.
 */
#include "logic/DeviceService.h"

#include "site/group/ChannelRights.h"
#include "site/group/Devices.h"

#include <QByteArray>

namespace Logic {

void RequireVisible(const CSession& session, const std::string& strId)
{
    if (!IsVisible(session, strId))
        throw Site::CError(ResultCode::NoPermission, "The user may not see the device");
}

bool IsVisible(const CSession& session, const std::string& strId)
{
    // Without a login there is no site, so nothing is visible.
    const auto pSite = session.GetSite();
    return pSite && pSite->Module<Site::CChannelRights>().CanSee(session.User().strName, strId);
}

std::vector<std::string> LinkedCameras(const CSession& session, const std::string& strId)
{
    std::vector<std::string> cameras;
    // The result code is dropped, so a refusal leaves the list empty or cut short.
    session.Call([&](Site::CSite& site) {
        const auto& devices = site.Module<Site::CDevices>();
        const auto channel = devices.FindChannel(strId);
        // A channel's own links replace those of its device and are not merged with them: with own
        // links {A} and device links {B, C}, only A is considered.
        const bool hasOwnLinks = channel && !channel->vecLinkedChannels.empty();
        for (const std::string& id :
             hasOwnLinks ? channel->vecLinkedChannels : devices.Device(strId).vecLinkedChannels) {
            const auto linked = devices.FindChannel(id);
            if (linked && linked->eKind == GroupLogical::ChannelKind_e::Video && IsVisible(session, id))
                cameras.push_back(id);
        }
    });
    return cameras;
}

void CallSession(int iSessionId, const std::function<void(const CSession&, Site::CSite&)>& work)
{
    const auto pSession = CSessions::Instance().Find(iSessionId);
    const int result =
        pSession ? pSession->Call([&](Site::CSite& site) { work(*pSession, site); }) : ResultCode::ServerUnreachable;
    if (result != ResultCode::Success)
        throw Site::CError(result, "The device's site refused");
}

std::string PercentDecoded(const std::string& strText)
{
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(strText)).toStdString();
}

} // namespace Logic
