/*
 * Plays outgoing and incoming video calls against the sample site, with Admin commands acting as
 * the far end. The fixture records the call manager's notices, and Until takes them off in order,
 * so a test can compare the exact sequence up to a given kind. The last notice taken stays in
 * m_latest, where tests read its result, sequence number or call number.
 */
#include "api/access/AccessControlManager.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

using namespace AccessControlLogical;
using Kinds = std::vector<CallNotice_e>;

class CallService : public CSiteTest
{
protected:
    void SetUp() override
    {
        CSiteTest::SetUp();
        m_pCalls = Manager<IAccessControlManager>()->GetVideoTalkCenterManager(-1);
        // The recorder needs the manager, which is fetched after the base set-up, so it is created
        // here.
        m_notices.emplace(m_pCalls);
    }

    /// The notices up to and including the first of that kind.
    Kinds Until(CallNotice_e last)
    {
        // Notices are consumed, so the next call begins after the one that ended this list.
        Kinds kinds;
        while (kinds.empty() || kinds.back() != last) {
            m_latest = m_notices->TakeIf([](const auto&) { return true; });
            kinds.push_back(m_latest.eKind);
        }
        return kinds;
    }

    std::shared_ptr<IVideoTalkCenterManager> m_pCalls;
    std::optional<CNoticeRecorder<IVideoTalkCenterManagerObserver>> m_notices;
    IVideoTalkCenterManagerObserver::Param m_latest;
};

TEST_F(CallService, EveryEndingOfAnOutgoingCallIsFollowedByCallEnded)
{
    using N = CallNotice_e;
    Admin({"intercom", "1#2#101", "answer", "--ring", "0"});
    // Pairs each way to end a call with the exact notices it must cause. A reset and a far end
    // that goes offline bring no result of their own.
    const std::pair<std::function<void()>, Kinds> endings[] = {
        {[this] { m_pCalls->CancelVideoCall({}); }, {N::CancelResult, N::CallEnded}},
        {[this] { m_pCalls->EndVideoCall(); }, {N::EndResult, N::CallEnded}},
        {[this] { m_pCalls->ResetCall(); }, {N::CallEnded}},
        {[this] { Admin({"hang-up"}); }, {N::FarEndHungUp, N::CallEnded}},
        {[this] {
             Admin({"hang-up", "--busy"});
         },
         {N::Busy, N::CallEnded}},
        {[this] { Admin({"offline"}); }, {N::CallEnded}},
    };
    for (const auto& [end, expected] : endings) {
        const int sequence = m_pCalls->StartVideoCall({Sample::DoorStation});
        // The second call is refused by its return value alone; the list checked next contains no
        // notice of it.
        EXPECT_EQ(m_pCalls->StartVideoCall({"1#3#101"}), ResultCode::CallInProgress);
        EXPECT_EQ(Until(N::StartResult), (Kinds{N::Ringing, N::StartResult}));
        EXPECT_EQ(m_latest.iSequence, sequence);
        // Two streams start. Both notices are taken here, or they would turn up in the list
        // compared after the ending.
        Until(N::FirstStream);
        Until(N::FirstStream);
        EXPECT_EQ(m_pCalls->OpenSound(), 0);

        end();
        EXPECT_EQ(Until(N::CallEnded), expected);
        // The sound opened above must be closed by the ending, without a call to close it.
        EXPECT_FALSE(m_pCalls->IsSoundOpen());
    }
}

TEST_F(CallService, FarEndsThatDoNotPickUp)
{
    using N = CallNotice_e;
    Admin({"intercom", "1#4#101", "no-answer", "--ring", "10"});
    m_pCalls->StartVideoCall({"1#4#101"});
    EXPECT_EQ(Until(N::CallEnded), (Kinds{N::Ringing, N::Busy, N::CallEnded}));

    Admin({"intercom", "1#3#101", "forward", "--to", "0000"});
    m_pCalls->StartVideoCall({"1#3#101"});
    Until(N::StartResult);
    EXPECT_EQ(m_latest.iResult, ResultCode::CallForwarded);
    // The number is accepted with a positive sequence number, and the failure arrives later as a
    // notice. When the whole service is offline, the return value itself reports it.
    EXPECT_GT(m_pCalls->StartVideoCall({m_latest.strForwardNumber}), 0);
    EXPECT_EQ(Until(N::StartResult), Kinds{N::StartResult});
    EXPECT_EQ(m_latest.iResult, ResultCode::NotFound);

    Admin({"call-service", "offline"});
    EXPECT_EQ(m_pCalls->StartVideoCall({"1#2#101"}), ResultCode::CallServiceOffline);
}

TEST_F(CallService, AnInvitationCanBeAnsweredOnlyWhileItRings)
{
    using N = CallNotice_e;
    CallInvitationInfo_t missed;
    Admin({"call"});
    Until(N::Invitation);
    ASSERT_EQ(m_pCalls->GetInvitationInfo(m_latest.strCallNumber, missed), 0);
    Admin({"hang-up"});
    EXPECT_EQ(Until(N::CallEnded), (Kinds{N::FarEndCancelled, N::CallEnded}));

    CallInvitationInfo_t invitation;
    Admin({"call", "555", "--app", "--name", "Priya"});
    Until(N::Invitation);
    ASSERT_EQ(m_pCalls->GetInvitationInfo("555", invitation), 0);
    EXPECT_EQ(invitation.strClientType, AppClientType);
    // An invitation's data belongs to its own call: the missed one can't answer the call that
    // rings now, and the refused attempt leaves that call answerable.
    EXPECT_EQ(m_pCalls->AnswerInvitation(missed), ResultCode::NoSuchCall);
    EXPECT_EQ(m_pCalls->AnswerInvitation(invitation), 0);
    EXPECT_EQ(Until(N::FirstStream), (Kinds{N::AnswerResult, N::FirstStream}));
}
