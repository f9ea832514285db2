/*
 * Sends packed requests for speakers and PTZ cameras through the gatekit singleton and checks the
 * parsed answer against the state kept by the sample site. Admin changes that site's state, a
 * Packet function builds the request, and the matching Parse function fills a local variable for
 * the expectations. The return code covers the request as a whole, so refusals of single devices
 * have to be read from the parsed result.
 */
#include "facade/gatekit/DeviceRequests.h"
#include "site/device/PtzCameras.h"
#include "site/device/Speakers.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"

using namespace Gatekit;
using namespace Gatekit::CTelmModule;
using namespace Gatekit::CTesselModule;

class DeviceRequests : public CFacadeTest
{
protected:
    static int Execute(const Request_t& request, const Parser& parser = {})
    {
        return CGatekit::GetInstance().ExecuteFuncs(request, parser, {}, nullptr, Failure_e::Silent);
    }
};

TEST_F(DeviceRequests, PlaysOnTheSpeakersOfAnAlarmAndListsThoseThatFail)
{
    Admin({"alarm", "intrusion"});
    AlarmLinkControl controls;
    ASSERT_EQ(Execute(PacketGetAlarmLinkControlList(Sample::MainGate, AlarmLogical::AlarmType::Intrusion, -1),
                      ParseGetAlarmLinkControlList(controls)),
              0);
    EXPECT_EQ(controls.vecOutputs.at(0).strName, "Gate Floodlight");
    EXPECT_EQ(controls.vecAudioLights.size(), 3u);

    IPSpeakerControlReq_t play{{}, IPSpeakerOperation_e::Play};
    // Speakers without a file are left out of the request; the 2 is read back below as the playing
    // count.
    for (const AlarmLinkChannel_t& speaker : controls.vecSpeakers) {
        if (!speaker.strFileId.empty())
            play.vecEntries.push_back({speaker.strChannelId, speaker.strFileId, 2});
    }
    std::vector<ChannelControlRsp> failures;
    ASSERT_EQ(Execute(PacketIPSpeakerControl(play, -1), ParseChannelControl(failures)), 0);
    // One speaker's failure leaves the return code at 0 and shows up in this list.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].strChannelId, Sample::FaultySpeaker);

    // A lambda, so each call asks the site anew: an entry after Play, null after Stop.
    const auto playing = [this] { return GetSite().Module<Site::CSpeakers>().Find("playing", Sample::YardSpeaker); };
    EXPECT_EQ(playing()["count"].asInt(), 2);
    EXPECT_EQ(Execute(PacketIPSpeakerControl({{{Sample::YardSpeaker, {}}}, IPSpeakerOperation_e::Stop}, -1)), 0);
    EXPECT_TRUE(playing().isNull());
}

TEST_F(DeviceRequests, WashesUnlessAnotherUserHoldsTheLock)
{
    PtzActionResult_t result;
    EXPECT_EQ(Execute(PackeWashOpen(Sample::YardPtz, -1), ParsePtzAction(result)), 0);
    EXPECT_TRUE(result.bDone);
    EXPECT_TRUE(GetSite().Module<Site::CPtzCameras>().Pose(Sample::YardPtz).bWiper);
    EXPECT_NE(Execute(PackeWashOpen(Sample::RoofPtz, -1)), 0);

    Admin({"ptz-lock", "supervisor"});
    EXPECT_EQ(Execute(PackeGotoHomePosition(Sample::YardPtz, -1), ParsePtzAction(result)), 0);
    // The wash above left bDone true, so false here must come from this answer.
    EXPECT_FALSE(result.bDone);
    EXPECT_EQ(result.strLockUser, "supervisor");
}
