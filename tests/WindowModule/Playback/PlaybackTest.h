/*
 * Sets up playback windows inside the player area of the base fixture and drives them through the
 * steps a test needs. AddWnd builds a control and a window as a pair, Query fills the control with
 * records, and Play chains both with a start at a time that has a record. What the windows report
 * ends up in the spies of pArea and in the list of notices, which the waiting helpers poll. The
 * helpers that return a bool only tell whether the condition came true, so their caller has to
 * check it.
 */
#pragma once

#include "../WindowManager/AreaTest.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "facade/QCommon.h"

#include <QDir>

/// Playback windows in a player area on the sample site, with the test as their host.
class CPlaybackTest : public CAreaTest
{
protected:
    using Wnd = WindowModule::CPlaybackWnd;
    using Source = PlaybackLogical::RecordSource_e;
    static constexpr int64_t Hour = 3600;

    void SetUp() override
    {
        CAreaTest::SetUp();
        // What one test leaves in the data folder must not reach the next.
        QDir data(RMX::QCommon::GetLocalDataDirPath());
        for (const char* szFolder : {"Picture", "Record", "Cache"})
            QDir(data.filePath(szFolder)).removeRecursively();
        data.remove("displayrect.dat");
        data.remove("fisheye.dat");
    }

    /// Below 1, the session is the current one.
    template <class Kind = Wnd>
    Kind& AddWnd(int iWndIndex = 0, int iSessionId = -1)
    {
        // The index may be taken already, so its window goes first. A reference that an earlier
        // call returned for the same index must not be used afterwards.
        Area().DestroyWnd(iWndIndex, false);
        auto* pControl = new WindowModule::CPlaybackControl(&Area());
        pControl->SetSessionId(iSessionId);
        Area().SetUpControl(pControl, iWndIndex);
        auto* pWnd = new Kind(&Contain());
        pWnd->SetPlaybackControl(pControl);
        Area().InstallWnd(iWndIndex, pWnd, WindowModule::ControlKind_Playback, pControl);
        pWnd->InitRClickAction();
        pWnd->SetSurfaceVisible(false);
        return *pWnd;
    }

    static WindowModule::CPlaybackControl& Control(const Wnd& wnd) { return *wnd.GetPlaybackControl(); }
    static const WindowModule::PlaybackWndInfo_t& Info(const Wnd& wnd) { return *Control(wnd).GetWndInfo(); }
    // Midnight in local time, so a request of 24 hours ends at the midnight that began yesterday
    // and lies wholly in the past.
    static int64_t TwoDaysAgo() { return QDate::currentDate().addDays(-2).startOfDay().toSecsSinceEpoch(); }

    static PlaybackLogical::RecordQueryParam_t Request(const char* szChannelId, int iHours = 24,
                                                       Source eSource = Source::Centre)
    {
        PlaybackLogical::RecordQueryParam_t request;
        request.strChannelId = szChannelId;
        request.eSource = eSource;
        request.tRangeBegin = TwoDaysAgo();
        request.tRangeEnd = TwoDaysAgo() + iHours * Hour;
        return request;
    }

    /// Waits until the query has run to its end.
    int Query(Wnd& wnd, PlaybackLogical::RecordQueryParam_t request)
    {
        // Counted before the call, because the end may be reported while the call still runs. The
        // count covers the whole area, so the end of another window's query would satisfy it too.
        const int iBefore = Reported(WindowModule::PlaybackCtrlEvent_QueryFinished).size();
        const int iResult = wnd.QueryRecord(request, true, 0);
        EXPECT_TRUE(
            Eventually([&] { return Reported(WindowModule::PlaybackCtrlEvent_QueryFinished).size() > iBefore; }));
        return iResult;
    }

    /// A minute into the longest record that the window knows.
    static int64_t GoodTime(const Wnd& wnd)
    {
        // Records of 100 to 400 and 500 to 1500 give 560. Of equally long records the first wins,
        // and a window without records gives 0.
        const auto records = Control(wnd).GetRecordList();
        const auto isShorter = [](const auto& a, const auto& b) { return a.tEnd - a.tBegin < b.tEnd - b.tBegin; };
        return records.empty() ? 0 : std::max_element(records.begin(), records.end(), isShorter)->tBegin + 60;
    }

    static WindowModule::PlayParam_t At(int64_t tTime, bool bBackward = false)
    {
        WindowModule::PlayParam_t param;
        param.tPlayTime = tTime;
        param.bBackward = bBackward;
        return param;
    }

    static bool Shows(const Wnd& wnd)
    {
        return Eventually([&] { return Info(wnd).bStreamStarted && !wnd.GetCell()->GetLastFrame().isNull(); });
    }

    /// A window that has begun to show the channel at its GoodTime.
    Wnd& Play(const char* szChannelId, int iWndIndex = 0, Source eSource = Source::Centre)
    {
        // The checks are EXPECT ones, since ASSERT needs a function that returns void. The window
        // is returned even when its playback did not start.
        Wnd& wnd = AddWnd(iWndIndex);
        EXPECT_EQ(Query(wnd, Request(szChannelId, 24, eSource)), 0);
        EXPECT_EQ(wnd.StartPlayback(At(GoodTime(wnd))), 0);
        EXPECT_TRUE(Shows(wnd));
        return wnd;
    }

    static bool Reaches(const Wnd& wnd, int64_t tFrom, int64_t tTo)
    {
        // Both bounds are included, and a position counts only if a poll meets it between them.
        return Eventually([&] { return tFrom <= Control(wnd).GetPlayTime() && Control(wnd).GetPlayTime() <= tTo; });
    }

    bool Noticed(const QString& strText)
    {
        return Eventually([&] { return notices.contains(strText); });
    }

    // The two values of each event of one kind that has reached the host.
    QList<QVariantList> Reported(WindowModule::Control_GeneralEvent_e eEvent) const
    {
        return Values(pArea->controlEvents, eEvent);
    }
    QList<QVariantList> Reported(WindowModule::Wnd_GeneralEvent_e eEvent) const
    {
        return Values(pArea->wndEvents, eEvent);
    }

private:
    static QList<QVariantList> Values(const QSignalSpy& events, int iEvent)
    {
        QList<QVariantList> values;
        for (const QVariantList& event : events) {
            // Of an event {0, kind, a, b} the list {a, b} is kept.
            if (event[1].toInt() == iEvent)
                values << event.mid(2);
        }
        return values;
    }
};
