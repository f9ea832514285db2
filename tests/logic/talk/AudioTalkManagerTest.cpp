/*
 * Starts and stops talks through the talk manager and checks return codes, notices and state
 * against one another. A return code tells at once whether a request was taken, while the outcome
 * of a start or stop arrives later as a notice. Each test therefore attaches a CNoticeRecorder
 * before its first start and takes the awaited notice before it reads the state.
 */
#include "api/talk/AudioTalkManager.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

using namespace AudioTalkLogical;

class AudioTalkManager : public CSiteTest
{
protected:
    IAudioTalkManager* Talks() const { return Manager<IAudioTalkManager>(); }
    int Start(const char* id, TalkKind_e kind = TalkKind_e::Voice)
    {
        return Talks()->StartTalk(id, TalkType_e::Device, this, -1, kind);
    }
};

TEST_F(AudioTalkManager, RunsOneTalkAtATime)
{
    CNoticeRecorder notices(Talks());
    EXPECT_EQ(Start(Sample::YardSpeaker, TalkKind_e::Broadcast), 0);
    // This refusal is the return value itself, so the StartResult taken next, with result 0,
    // belongs to the broadcast.
    EXPECT_EQ(Start(Sample::Lobby), ResultCode::TalkBusy);
    const auto started = notices.Take(TalkNotice_e::StartResult);
    EXPECT_EQ(started.iResult, 0);
    EXPECT_EQ(started.pOwner, this);
    EXPECT_EQ(Talks()->GetTalkState(), TalkState_e::Talking);
    EXPECT_EQ(Talks()->GetTalkKind(), TalkKind_e::Broadcast);

    // A stop must name the talking channel; naming another one leaves the broadcast running.
    EXPECT_EQ(Talks()->StopTalk(Sample::Lobby), ResultCode::NoTalkToStop);
    EXPECT_EQ(Talks()->StopTalk(Sample::YardSpeaker), 0);
    // The next talk may start before the StopResult of the last one has been taken.
    EXPECT_EQ(Start(Sample::Lobby), 0);
    EXPECT_EQ(notices.Take(TalkNotice_e::StopResult).strId, Sample::YardSpeaker);
}

TEST_F(AudioTalkManager, AsksForOtherSettingsAfterADeviceRefusedThem)
{
    CNoticeRecorder notices(Talks());
    Talks()->SetTalkMediaInfo({});
    EXPECT_TRUE(Talks()->IsTalkMediaDialogSkipped());
    Start(Sample::Corridor);
    const auto refused = notices.Take(TalkNotice_e::StartResult);
    EXPECT_EQ(refused.iResult, ResultCode::TalkMediaRefused);
    EXPECT_EQ(Talks()->GetTalkState(), TalkState_e::Idle);
    // The refusal also clears the skip flag, so the user is asked for settings again.
    EXPECT_FALSE(Talks()->IsTalkMediaDialogSkipped());

    // The refusal carries settings the device does accept, and with them the same channel starts.
    Talks()->SetTalkMediaInfo(refused.stuRecommended);
    Start(Sample::Corridor);
    EXPECT_EQ(notices.Take(TalkNotice_e::StartResult).iResult, 0);
}

TEST_F(AudioTalkManager, BreaksOffWithItsDeviceOrItsSite)
{
    CNoticeRecorder notices(Talks());
    const std::pair<std::vector<std::string>, TalkBreak_e> causes[] = {
        {{"talk-end", "lost"}, TalkBreak_e::StreamLost},
        {{"offline"}, TalkBreak_e::Silent},
        {{"device-offline", "Lobby Camera"}, TalkBreak_e::StreamLost},
    };
    for (const auto& [command, reason] : causes) {
        Start(Sample::Lobby);
        ASSERT_EQ(notices.Take(TalkNotice_e::StartResult).iResult, 0);
        Admin(command);
        EXPECT_EQ(notices.Take(TalkNotice_e::Broken).eBreak, reason);
        EXPECT_EQ(Talks()->GetTalkState(), TalkState_e::Idle);
        // Undoes the "offline" case for the next round. It does not bring back the device of the
        // last case, which is why the final start fails.
        Admin({"online"});
    }
    Start(Sample::Lobby);
    EXPECT_EQ(notices.Take(TalkNotice_e::StartResult).iResult, ResultCode::DeviceOffline);
}
