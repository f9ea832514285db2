#include "../Playback/PlaybackTest.h"

#include "WindowModule/Control/SyncPlaybackControl.h"
#include "WindowModule/Window/LocalVideoWnd.h"
#include "WindowModule/WindowManager/AreaViewInfo.h"
#include "WindowModule/WindowManager/StreamStopCtrl.h"
#include "facade/LocalIniFile.h"

using namespace WindowModule;

namespace {

class PlaybackArea : public CPlaybackTest
{
protected:
    Wnd& Find(int iWndIndex, const char* szChannelId)
    {
        auto request = Request(szChannelId);
        const int iBefore = Reported(PlaybackCtrlEvent_QueryFinished).size();
        EXPECT_EQ(Area().QueryRecord(iWndIndex, request, false, 0), 0);
        EXPECT_TRUE(Eventually([&] { return Reported(PlaybackCtrlEvent_QueryFinished).size() > iBefore; }));
        return *Area().GetPlaybackWnd(iWndIndex);
    }
};

} // namespace

TEST_F(PlaybackArea, AQueryReplacesLiveVideoAndPlaysSeeksAndChangesSpeed)
{
    EXPECT_EQ(Area().PausePlayback(0, false), WndResult_InvalidWnd);
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::Lobby}), 0);
    const Wnd& wnd = Find(0, Sample::MainGate);
    EXPECT_EQ(Area().GetPreviewControl(0), nullptr);

    const int64_t tTime = GoodTime(wnd);
    ASSERT_EQ(Area().StartPlaybackInWnd(0, At(tTime)), 0);
    ASSERT_TRUE(Shows(wnd));
    ASSERT_EQ(Area().PlayAtTime(0, tTime + 120, true, false), 0);
    EXPECT_TRUE(Reaches(wnd, tTime + 118, tTime + 150));
    EXPECT_EQ(Area().SetPlaySpeedLevel(9, 0), 0);
    EXPECT_EQ(Info(wnd).iSpeed, 4 * NormalSpeed);
    EXPECT_EQ(Area().GetPlayingPlaybackWndCount(), 1);

    // A paused window holds its stream but does not play.
    ASSERT_EQ(Area().PausePlayback(0, false), 0);
    EXPECT_TRUE(Eventually([&] { return Area().GetPlayingPlaybackWndCount() == 0; }));
    EXPECT_EQ(Area().CountOpenPlaybackWnds(), 1);
    EXPECT_EQ(Area().StopPlaybackInWnd(0, false), 0);
    EXPECT_EQ(Area().GetPlayingPlaybackWndCount(), 0);
    EXPECT_EQ(Area().CountOpenPlaybackWnds(), 0);
}

TEST_F(PlaybackArea, AWindowSentToAnotherTimeTellsItsHostOfItsFirstPictureThere)
{
    const Wnd& wnd = Find(0, Sample::MainGate);
    const int64_t tTime = GoodTime(wnd);
    ASSERT_EQ(Area().StartPlaybackInWnd(0, At(tTime)), 0);
    ASSERT_TRUE(Shows(wnd));
    ASSERT_TRUE(Eventually([&] { return !Reported(WndEvent_AnalysisDataChanged).isEmpty(); }));

    const int iBefore = Reported(WndEvent_AnalysisDataChanged).size();
    ASSERT_EQ(Area().PlayAtTime(0, tTime + 120, true, false), 0);
    EXPECT_TRUE(Reaches(wnd, tTime + 118, tTime + 150));
    EXPECT_TRUE(Eventually([&] { return Reported(WndEvent_AnalysisDataChanged).size() > iBefore; }));
}

TEST_F(PlaybackArea, HidingPausesOnlyWhatRanAndShowingResumesOnlyThat)
{
    // Window 5 lies beyond the split of four and is paused and resumed with the others.
    for (const int i : {0, 1, 5}) {
        const Wnd& wnd = Find(i, Sample::MainGate);
        ASSERT_EQ(Area().StartPlaybackInWnd(i, At(GoodTime(wnd))), 0);
        ASSERT_TRUE(Shows(wnd));
    }
    const auto state = [this](int i) { return Area().GetPlaybackControl(i)->GetPlayState(); };
    ASSERT_EQ(Area().PausePlayback(1, false), 0);

    CStreamStopCtrl stopper;
    stopper.SetManager(&Area(), &Contain());
    stopper.OnHandleWndHideStopStream();
    EXPECT_TRUE(Eventually([&] { return state(0) == PlayState_Paused && state(5) == PlayState_Paused; }));
    stopper.RestoreHiddenStreams();
    EXPECT_TRUE(Eventually([&] { return state(0) == PlayState_Playing && state(5) == PlayState_Playing; }));
    EXPECT_FALSE(Area().GetPlaybackControl(5)->GetHidePauseFlag());
    EXPECT_EQ(state(1), PlayState_Paused);
}

TEST_F(PlaybackArea, MoreThanFourWindowsInStepFallBackToNormalSpeed)
{
    Area().SetSplitByCount(9);
    for (int i = 0; i < 5; ++i)
        Find(i, Sample::MainGate);
    const CSyncPlaybackControl& sync = *Area().GetSyncPlaybackControl();
    ASSERT_EQ(Area().StartSyncPlaybackInWnd(0, GoodTime(*Area().GetPlaybackWnd(0)), NormalSpeed), 0);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Shows(*Area().GetPlaybackWnd(i)));

    Area().SetPlaySpeedLevel(9, 0);
    EXPECT_EQ(sync.GetSyncPlaySpeed(), NormalSpeed);

    Area().LeaveSyncGroup(4, true);
    Area().SetPlaySpeedLevel(9, 0);
    EXPECT_EQ(sync.GetSyncPlaySpeed(), 4 * NormalSpeed);

    // One window may leave and stop with the group kept; a plain stop ends the area's synchronous playback.
    ASSERT_EQ(Area().StopPlaybackInWndKeepSync(3, false, false), 0);
    EXPECT_TRUE(Area().IsSyncPlayback());
    ASSERT_EQ(Area().StopPlaybackInWnd(2, false), 0);
    EXPECT_FALSE(Area().IsSyncPlayback());
    EXPECT_TRUE(Area().GetPlaybackControl(0)->IsPlaying());
}

TEST_F(PlaybackArea, ALocalFilePlaysInThePlaybackWindowThereOrGetsAWindowOfItsOwn)
{
    const Wnd* pPlayback = &Find(0, Sample::MainGate);
    Area().OpenLocalVideo(0, "missing.mp4");
    EXPECT_EQ(Area().GetWnd(0), pPlayback);

    Area().OpenLocalVideo(2, "missing.mp4");
    const auto* pWnd = qobject_cast<CLocalVideoWnd*>(Area().GetWnd(2));
    ASSERT_NE(pWnd, nullptr);
    Area().OpenLocalVideo(2, "missing.mp4");
    EXPECT_EQ(Area().GetWnd(2), pWnd);

    EXPECT_EQ(Area().StartLocalFileInWnd(1), WndResult_InvalidWnd);
    EXPECT_EQ(Area().StartLocalFileInWnd(0), WndResult_Ok);
}

TEST_F(PlaybackArea, DoorsLiftsAndTillsPlayBackTheirLinkedCamera)
{
    using Query = int (CWindowManager::*)(int, SiteChannelInfo_t&, PlaybackLogical::RecordQueryParam_t&, int64_t);
    const struct
    {
        Query query;
        const char* szDevice;
        int iResult;
        const char* szCamera; // the channel played back; nullptr: no window is made
    } cases[] = {
        {&CWindowManager::QueryDoorLinkedRecord, Sample::FireExit, WndResult_DoorNotLinked, nullptr},
        {&CWindowManager::QueryPosLinkedRecord, Sample::UnlinkedPos, WndResult_PosNotLinked, nullptr},
        {&CWindowManager::QueryDoorLinkedRecord, Sample::FrontDoor, 0, Sample::Lobby},
        {&CWindowManager::QueryLiftLinkedRecord, Sample::Lift, 0, Sample::Corridor},
        {&CWindowManager::QueryPosLinkedRecord, Sample::Pos, 0, Sample::ShopTill},
    };
    const int iCurrent = Facade()->GetUserManager()->GetSessionId();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.szDevice);
        SiteChannelInfo_t device{test.szDevice, 0};
        auto request = Request("");
        EXPECT_EQ((Area().*test.query)(1, device, request, 0), test.iResult);
        // A device named without its site is looked for in the current one, and the caller learns which.
        EXPECT_EQ(device.iSessionID, iCurrent);
        if (test.szCamera) {
            ASSERT_NE(Area().GetPlaybackControl(1), nullptr);
            EXPECT_EQ(Area().GetPlaybackControl(1)->GetChannelId(), test.szCamera);
            EXPECT_EQ(request.iSessionId, iCurrent);
        } else {
            EXPECT_EQ(Area().GetPlaybackControl(1), nullptr);
        }
    }
}

TEST_F(PlaybackArea, AnIntercomPlaysBackItsLinkedCameraInTheSiteItsCallerNames)
{
    auto request = Request("");
    EXPECT_EQ(Area().QueryIntercomLinkedRecord(1, Sample::FireExit, request, 0), WndResult_IntercomNotLinked);
    EXPECT_EQ(Area().GetPlaybackControl(1), nullptr);

    request.iSessionId = 0;
    ASSERT_EQ(Area().QueryIntercomLinkedRecord(1, Sample::FrontDoor, request, 0), 0);
    EXPECT_EQ(Area().GetPlaybackControl(1)->GetChannelId(), Sample::Lobby);
    EXPECT_EQ(request.iSessionId, Area().CurrentSession());

    // The window's site only finds the camera; the records are looked for where the caller said.
    constexpr int OtherSite = 77;
    request = Request("");
    request.iSessionId = OtherSite;
    Area().QueryIntercomLinkedRecord(2, Sample::FrontDoor, request, 0);
    EXPECT_EQ(request.strChannelId, Sample::Lobby);
    EXPECT_EQ(request.iSessionId, OtherSite);
}

TEST_F(PlaybackArea, AWallOutputShowsOneWindowOfTheAreaAtATime)
{
    for (const int i : {0, 1}) {
        const Wnd& wnd = Find(i, Sample::MainGate);
        ASSERT_EQ(Area().StartPlaybackInWnd(i, At(GoodTime(wnd))), 0);
        ASSERT_TRUE(Shows(wnd));
    }
    const std::string strFirstPush = std::string(Sample::WallMatrix) + "\t1\t" + Sample::MainGate + '\n';
    const QString strTaken = "The channel is decoding. Please select other channels.";
    Area().OnZ48DevSelected(Sample::WallMatrix, "A", 1, 0, 0, 0);
    ASSERT_EQ(Admin({"wall-pushes"}), strFirstPush);

    Area().OnZ48DevSelected(Sample::WallMatrix, "A", 2, 1, 5, 0);
    Area().OnRudoChnlSelected("A", 1);
    EXPECT_EQ(notices.count(strTaken), 2);
    Area().OnDeccoChnlSelected(Sample::WallMatrix, "", 2, 1, 0);
    Area().OnZ48DevSelected(Sample::WallMatrix, "A", 1, 0, 0, 0);
    EXPECT_EQ(notices.count(strTaken), 2);
    EXPECT_EQ(Admin({"wall-pushes"}), strFirstPush);

    Area().OnZ48DevSelected(Sample::WallMatrix, "A", 2, 1, 0, 1);
    EXPECT_EQ(Admin({"wall-pushes"}).size(), 2 * strFirstPush.size());
}

TEST_F(PlaybackArea, OverTheMemoryLimitNothingIsOpenedForPlayback)
{
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::Lobby}), 0);
    const CBaseWnd* pLive = Area().GetWnd(0);
    Vicore::CLocalIniFile::WriteValue("Memory", "limitMb", 1);
    EXPECT_EQ(Area().OpenPlayback(0, {Sample::BodyCamera, "clip", {}, 1000, 60}), WndResult_Failed);
    EXPECT_EQ(Area().OpenLocalVideo(0, "missing.mp4"), WndResult_Failed);
    Vicore::CLocalIniFile::RemoveValue("Memory", "limitMb");

    EXPECT_EQ(notices.count("Out of memory. Cannot play back video."), 2);
    EXPECT_EQ(Area().GetWnd(0), pLive);
}

TEST_F(PlaybackArea, RecordsHandedToAWindowPlayWithoutAQueryAndNoneAreRefused)
{
    const auto records = Control(Find(0, Sample::MainGate)).GetRecordList();
    ASSERT_FALSE(records.empty());

    EXPECT_EQ(Area().SetRecordListInWnd(1, Sample::MainGate, {}), WndResult_Failed);
    ASSERT_EQ(Area().SetRecordListInWnd(1, Sample::MainGate, records), 0);
    const Wnd& wnd = *Area().GetPlaybackWnd(1);
    EXPECT_EQ(Control(wnd).GetChannelId(), Sample::MainGate);
    ASSERT_EQ(Area().StartPlaybackInWnd(1, At(GoodTime(wnd))), 0);
    EXPECT_TRUE(Shows(wnd));
}

TEST_F(PlaybackArea, AStoredViewNamesPlaybackOfAnyStreamAsTheMainStream)
{
    using VideoLogical::StreamType_e;
    auto records = Control(Find(0, Sample::MainGate)).GetRecordList();
    ASSERT_FALSE(records.empty());
    const std::pair<int, int> streams[] = {{0, 1}, {9, 1}, {2, 2}, {3, 3}};
    for (const auto& [iRecorded, iStored] : streams) {
        for (auto& record : records)
            record.eStreamType = StreamType_e(iRecorded);
        ASSERT_EQ(Area().SetRecordListInWnd(1, Sample::MainGate, records), 0);
        AreaViewInfo_t view;
        ASSERT_EQ(Area().GetAreaViewInfo(view), 0);
        ASSERT_EQ(view.items.count(1), 1u);
        EXPECT_EQ(view.items[1].at(0).iStreamType, iStored) << iRecorded;
    }
}

TEST_F(PlaybackArea, TheWindowsTakeAChosenPlayModeAndTheModeByWindowCountOnlyWhileItIsChosen)
{
    using LocalConfigLogical::VideoChange_e;
    using LocalConfigLogical::VideoConfig_t;
    using VideoLogical::PlayPriority_e;
    LocalConfigLogical::IVideoConfig& config = *Facade()->GetLocalConfig()->GetVideoConfig();
    const Wnd& wnd = Find(0, Sample::MainGate);
    ASSERT_EQ(Area().StartPlaybackInWnd(0, At(GoodTime(wnd))), 0);
    ASSERT_TRUE(Shows(wnd));
    const auto decodesIn = [&](PlayPriority_e eMode) {
        return Eventually([&] { return Control(wnd).GetPlayConfigMode() == eMode; });
    };

    config.Set(&VideoConfig_t::ePlayMode, PlayPriority_e::Balance);
    EXPECT_TRUE(decodesIn(PlayPriority_e::Balance));
    // Under another mode a change of the window count of the mode by window count leaves the windows alone.
    ASSERT_EQ(Area().PlaybackRequestInWnd(0, int(PlayPriority_e::Fluency)), 0);
    Area().OnUpdateVideoConfigState({VideoChange_e::PlayModeWndCount});
    EXPECT_EQ(Control(wnd).GetPlayConfigMode(), PlayPriority_e::Fluency);

    // Four windows are not more than nine.
    config.Set(&VideoConfig_t::ePlayMode, PlayPriority_e::Custom);
    EXPECT_TRUE(decodesIn(PlayPriority_e::RealTime));
    config.Set(&VideoConfig_t::ePlayMode, PlayPriority_e::RealTime);
}

TEST_F(PlaybackArea, TheSmallPlaybackRequestsReachOnlyAPlaybackWindow)
{
    ASSERT_EQ(Area().OpenPreviewInWnd(1, {Sample::Lobby}), 0);
    EXPECT_EQ(Area().StepBackInWnd(1), WndResult_InvalidWnd);
    EXPECT_EQ(Area().ResetPlaybackWnd(1), WndResult_InvalidWnd);
    EXPECT_EQ(Area().CallPlaybackWndVirtual(1, PlayStatus_Playing), 0);
    EXPECT_EQ(Area().OpenLocalFiles(1, {}), WndResult_Failed);
    EXPECT_NE(Area().GetPreviewControl(1), nullptr);

    const Wnd& wnd = Find(0, Sample::MainGate);
    ASSERT_EQ(Area().StartPlaybackInWnd(0, At(GoodTime(wnd))), 0);
    ASSERT_TRUE(Shows(wnd));
    ASSERT_EQ(Area().StepBackInWnd(0), 0);
    EXPECT_TRUE(Info(wnd).bBackward);
    EXPECT_TRUE(Eventually([&] { return Info(wnd).ePlayState == PlayState_FrameStep; }));

    // A reset stops the window and forgets its channel, as a close does.
    ASSERT_EQ(Area().ResetPlaybackWnd(0), 0);
    EXPECT_FALSE(Control(wnd).IsPlaying());
    EXPECT_TRUE(Control(wnd).GetChannelId().empty());
}
