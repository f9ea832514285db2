#include "logic/talk/Talk.h"

#include "logic/DeviceService.h"
#include "site/group/Devices.h"
#include "site/talk/Talks.h"

namespace AudioTalkLogical {

namespace {

bool IsSame(const TalkMediaInfo_t& a, const TalkMediaInfo_t& b)
{
    return a.eEncoding == b.eEncoding && a.iSampleBits == b.iSampleBits && a.iSampleRate == b.iSampleRate;
}

} // namespace

CTalk::CTalk(std::shared_ptr<Logic::CSession> pSession, Param description, ObserverList pObservers)
    : CServiceBase(std::move(pSession)), m_description(std::move(description)), m_pObservers(std::move(pObservers))
{}

void CTalk::Begin(const TalkMediaInfo_t& stuMedia)
{
    Post([=] { Connect(stuMedia); });
}

bool CTalk::End()
{
    if (m_bOver.exchange(true))
        return false;
    Post([this] { m_pObservers->Notify(Notice(TalkNotice_e::StopResult, ResultCode::Success)); });
    return true;
}

void CTalk::Connect(const TalkMediaInfo_t& stuMedia)
{
    Subscribe<Site::TalkInterrupted_t>([this](const auto& event) {
        Interrupt(event.eBreak, event.eBreak == TalkBreak_e::None ? ResultCode::Success : ResultCode::Failed);
    });
    Subscribe<Logic::SessionEvent_e>([this](Logic::SessionEvent_e event) {
        if (event == Logic::SessionEvent_e::Offline || event == Logic::SessionEvent_e::LoggedOut)
            Interrupt(TalkBreak_e::Silent, ResultCode::ServerUnreachable);
    });
    Subscribe<Site::DeviceStatusChanged_t>([this](const auto& event) {
        if (event.eStatus != GroupLogical::DeviceStatus_e::Online
            && event.strDeviceId == GroupLogical::DeviceIdOfChannel(m_description.strId)) {
            Interrupt(TalkBreak_e::StreamLost, ResultCode::DeviceOffline);
        }
    });

    Param answer = Notice(TalkNotice_e::StartResult, ResultCode::Success);
    answer.iResult = Session().Call([&](Site::CSite& site) {
        Logic::RequireChannelRight(Session(), m_description.strId, GroupLogical::ChannelRight_e::Talk);
        site.Checkpoint("talk");
        answer.stuRecommended = site.Module<Site::CTalks>().Negotiate(m_description.strId, stuMedia);
        if (!IsSame(answer.stuRecommended, stuMedia))
            throw Site::CError(ResultCode::TalkMediaRefused, "The device wants another audio format");
    });
    m_bMediaRefused = answer.iResult == ResultCode::TalkMediaRefused;
    if (answer.iResult != ResultCode::Success)
        m_bOver = true;
    m_pObservers->Notify(answer);
}

void CTalk::Interrupt(TalkBreak_e eBreak, int iResult)
{
    if (m_bOver.exchange(true))
        return;

    Param notice = Notice(eBreak == TalkBreak_e::None ? TalkNotice_e::Ended : TalkNotice_e::Broken, iResult);
    notice.eBreak = eBreak;
    m_pObservers->Notify(notice);
    m_pObservers->Notify(Notice(TalkNotice_e::StopResult, ResultCode::Success));
}

CTalk::Param CTalk::Notice(TalkNotice_e eKind, int iResult) const
{
    Param notice = m_description;
    notice.eKind = eKind;
    notice.iResult = iResult;
    return notice;
}

} // namespace AudioTalkLogical
