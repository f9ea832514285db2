#include "../Window/LiveTest.h"

#include "WindowModule/Control/Video/ViewFiles.h"
#include "facade/FisheyeRealizer.h"
#include "facade/GlobalPlayInfo.h"

using namespace WindowModule;
using PreviewLogical::IPreviewObserver;
using PreviewLogical::PreviewNotice_e;

namespace {

/// What the play object of a window would report.
void Report(CPreviewControl& control, PreviewNotice_e eKind, int iHandle, int iResult = 0)
{
    IPreviewObserver::Param param;
    param.eKind = eKind;
    param.iObjectHandle = iHandle;
    param.iResult = iResult;
    static_cast<IPreviewObserver&>(control).OnNotify(param);
    QCoreApplication::processEvents();
}

int CountOf(const QSignalSpy& events, GeneralPreviewEvent_e eEvent)
{
    return int(std::count_if(events.begin(), events.end(),
                             [eEvent](const QVariantList& event) { return event[0].toInt() == eEvent; }));
}

} // namespace

TEST_F(CLiveTest, NoticesOfAnotherStreamReachTheWindowOnlyWhereTheyConcernIt)
{
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    const int iOther = Control().GetPlayHandle() + 1000;
    struct Row_t
    {
        PreviewNotice_e eKind;
        GeneralPreviewEvent_e eEvent;
        bool bRaised;
    };
    const Row_t rows[] = {
        {PreviewNotice_e::SoundResult, PreviewEvent_AudioFailed, true},
        {PreviewNotice_e::Closed, PreviewEvent_StreamClosed, true},
        {PreviewNotice_e::PeriodRight, PreviewEvent_PeriodRight, true},
        {PreviewNotice_e::StreamResult, PreviewEvent_StreamResult, false},
        {PreviewNotice_e::StreamEnded, PreviewEvent_StreamEnded, false},
        {PreviewNotice_e::DataTimeout, PreviewEvent_DataTimeout, false},
        {PreviewNotice_e::RecordStartResult, PreviewEvent_RecordStartResult, false},
    };
    for (const Row_t& row : rows) {
        QSignalSpy events(&Control(), &CPreviewControl::sgnGeneralPreviewEvent);
        Report(Control(), row.eKind, iOther, -5);
        EXPECT_EQ(CountOf(events, row.eEvent), row.bRaised ? 1 : 0) << "notice " << int(row.eKind);
    }
    EXPECT_TRUE(Vicore::CGlobalPlayInfo::Instance().IsRunningPreview(Sample::Corridor, -1));
}

TEST_F(CLiveTest, AStreamThatComesBackUnderAnotherHandleIsStillTheWindows)
{
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    const int iOld = Control().GetPlayHandle();
    const int iNew = iOld + 1000;
    QSignalSpy events(&Control(), &CPreviewControl::sgnGeneralPreviewEvent);

    Report(Control(), PreviewNotice_e::Reconnecting, iNew);
    EXPECT_EQ(CountOf(events, PreviewEvent_StreamRequested), 1);
    EXPECT_EQ(Control().GetWndInfo()->iObjectHandle, iNew);
    Report(Control(), PreviewNotice_e::Resolution, iNew);
    EXPECT_EQ(CountOf(events, PreviewEvent_Resolution), 1);

    Report(Control(), PreviewNotice_e::HandleChanged, iOld);
    EXPECT_EQ(Control().GetWndInfo()->iObjectHandle, iOld);
    Report(Control(), PreviewNotice_e::Resolution, iNew);
    EXPECT_EQ(CountOf(events, PreviewEvent_Resolution), 1);
}

TEST_F(CLiveTest, OnlyTheLastRequestForCustomButtonsIsAnswered)
{
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    QTest::qWait(200); // the window's own request has been answered
    QSignalSpy events(&Control(), &CPreviewControl::sgnGeneralPreviewEvent);
    Control().RequestEventConfig(Sample::Corridor);
    Control().RequestEventConfig(Sample::Corridor);
    ASSERT_TRUE(Eventually([&] { return CountOf(events, PreviewEvent_CustomButtons) > 0; }));
    QTest::qWait(200);
    EXPECT_EQ(CountOf(events, PreviewEvent_CustomButtons), 1);
}

TEST_F(CLiveTest, AViewThatCouldNotBeSwitchedOffStays)
{
    ASSERT_TRUE(pLive->Play(Sample::Fisheye));
    ASSERT_TRUE(Eventually([&] { return Control().IsFisheyeEnabled(); }));
    Wnd().OnMenuInstallMode(int(Common::FISH_MOUNT_MODE::Ceiling));
    ASSERT_TRUE(Control().GetFisheyeState());

    Vicore::CFisheyeRealizer::Instance().RemoveFisheyePlayInfo(Control().GetPlayHandle());
    EXPECT_EQ(Control().ControlFisheye(false), WndResult_Failed);
    EXPECT_EQ(Control().GetFisheyeMode().eMount, Common::FISH_MOUNT_MODE::Ceiling);
    const auto saved = LoadFisheyeFile(Sample::Fisheye);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mode.eMount, Common::FISH_MOUNT_MODE::Ceiling);
}

TEST_F(CLiveTest, AControlThatCouldNotBeSetUpPassesNoRecordOn)
{
    CPreviewControl bare;
    ASSERT_EQ(bare.Init(), WndResult_Failed);
    QSignalSpy bareEvents(&bare, &CPreviewControl::sgnGeneralPreviewEvent);
    QSignalSpy events(&Control(), &CPreviewControl::sgnGeneralPreviewEvent);

    emit bare.sgnRecordFinish(QVariant());
    emit Control().sgnRecordFinish(QVariant());
    QCoreApplication::processEvents();
    EXPECT_EQ(CountOf(bareEvents, PreviewEvent_RecordFinished), 0);
    EXPECT_EQ(CountOf(events, PreviewEvent_RecordFinished), 1);
}
