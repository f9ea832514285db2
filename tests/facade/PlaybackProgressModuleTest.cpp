#include "facade/playback/PlaybackProgressModule.h"
#include "facade/playback/RecordRangeDlg.h"
#include "facade/playback/TimeAxisView.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Vicore;

namespace Vicore {
void PrintTo(const TimeSpan_t& span, std::ostream* pOut)
{
    *pOut << QDateTime::fromSecsSinceEpoch(span.tBegin).toString(Qt::ISODate).toStdString() << " - "
          << QDateTime::fromSecsSinceEpoch(span.tEnd).toString(Qt::ISODate).toStdString();
}
} // namespace Vicore

namespace {

constexpr qint64 Hour = 3600;

/// A module of one window whose records run from 02:00 to 20:00 of a day, shown still at 12:00 over a whole day.
class PlaybackProgressModule : public testing::Test
{
protected:
    enum class Mode_e { Play, Lock, Select };

    PlaybackProgressModule()
    {
        WYGUI::ApplySkinToApplication();
        qRegisterMetaType<CutVideoInfo_t>();
        m_module.resize(1000, 64);
        m_module.InitProgressModule(1);
        m_module.SetTimeRange(0, m_tDay, m_tDay + 24 * Hour - 1);
        m_module.AddTimeSection(0, 0, m_tDay + 2 * Hour, m_tDay + 20 * Hour);
        m_module.UpdatePlayIndicator(0, m_tDay + 12 * Hour);
        m_module.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_module));
    }

    CTimeAxisView& Axis() { return *m_module.findChild<CTimeAxisView*>("timeAxis"); }

    void Enter(Mode_e eMode)
    {
        if (eMode == Mode_e::Lock)
            m_module.EnterLockMode(true);
        else if (eMode == Mode_e::Select)
            m_module.EnterSelectMode(true);
    }

    /// Pressed at one x, moved there in steps as a hand does, released at the other.
    void Drag(int iFrom, int iTo, int y = 32)
    {
        const auto send = [this, y](QEvent::Type eType, int x, Qt::MouseButtons buttons) {
            const QPoint point(x, y);
            QMouseEvent event(eType, point, Axis().mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(&Axis(), &event);
        };
        send(QEvent::MouseButtonPress, iFrom, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            send(QEvent::MouseMove, iFrom + (iTo - iFrom) * i / 10, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, iTo, Qt::NoButton);
    }

    /// The range dialog that the module's OK button opens, answered with its own OK.
    void Confirm()
    {
        m_module.findChild<QAbstractButton*>("btnRangeOk")->click();
        // An answered one may wait for its deletion still.
        const QList<CRecordRangeDlg*> dialogs = m_module.findChildren<CRecordRangeDlg*>();
        const auto open =
            std::find_if(dialogs.begin(), dialogs.end(), [](auto* pDialog) { return pDialog->isVisible(); });
        ASSERT_NE(open, dialogs.end());
        (*open)->findChild<QAbstractButton*>("btnDialogOk")->click();
    }

    const qint64 m_tDay = QDate(2026, 12, 29).startOfDay().toSecsSinceEpoch();
    QPlaybackProgressModule m_module;
};

} // namespace

// In the lock and the select mode a drag marks the range that it went over, whichever way it went, and the axis
// stays where it is; in the play mode the same drag moves the axis and seeks where it was let go.
TEST_F(PlaybackProgressModule, ADragDrawsTheRangeInTheRangeModesAndMovesTheAxisOtherwise)
{
    struct Case
    {
        Mode_e eMode;
        bool bLeftward;
    };
    for (const Case& test : {Case{Mode_e::Play, false}, Case{Mode_e::Lock, false}, Case{Mode_e::Lock, true},
                             Case{Mode_e::Select, false}, Case{Mode_e::Select, true}}) {
        SCOPED_TRACE(testing::Message() << int(test.eMode) << (test.bLeftward ? " leftward" : " rightward"));
        Enter(test.eMode);
        const int iMiddle = Axis().width() / 2;
        const int iLeft = iMiddle - Axis().width() / 10;
        const int iRight = iMiddle + Axis().width() / 10;
        const TimeSpan_t expected{Axis().TimeAt(iLeft), Axis().TimeAt(iRight)};
        const qint64 tNeedle = Axis().GetNeedleTime();

        QSignalSpy seeks(&m_module, &QPlaybackProgressModule::sgnProgressBarSeekVideo);
        QSignalSpy moves(&m_module, &QPlaybackProgressModule::sgnProgressBarMouseDragMove);
        QSignalSpy locks(&m_module, &QPlaybackProgressModule::sgnProgressBarLockVideo);
        QSignalSpy cuts(&m_module, &QPlaybackProgressModule::sgnProgressBarCutVideo);
        test.bLeftward ? Drag(iRight, iLeft) : Drag(iLeft, iRight);

        if (test.eMode == Mode_e::Play) {
            EXPECT_FALSE(Axis().GetSelection());
            ASSERT_EQ(seeks.size(), 1);
            EXPECT_NEAR(seeks.front().at(1).toLongLong(), tNeedle - expected.Length(), 60);
            EXPECT_FALSE(moves.isEmpty());
            continue;
        }
        EXPECT_TRUE(seeks.isEmpty());
        EXPECT_TRUE(moves.isEmpty());
        EXPECT_EQ(Axis().GetNeedleTime(), tNeedle);
        ASSERT_TRUE(Axis().GetSelection());
        EXPECT_EQ(*Axis().GetSelection(), expected);

        // What is confirmed is what was drawn, and the mode ends with it
        Confirm();
        QDateTime begin;
        QDateTime end;
        if (test.eMode == Mode_e::Lock) {
            ASSERT_EQ(locks.size(), 1);
            EXPECT_EQ(locks.front().at(0).toInt(), 0);
            begin = locks.front().at(1).toDateTime();
            end = locks.front().at(2).toDateTime();
            EXPECT_FALSE(Axis().GetSelection());
        } else {
            ASSERT_EQ(cuts.size(), 1);
            const auto cut = cuts.front().at(0).value<CutVideoInfo_t>();
            begin = cut.begin;
            end = cut.end;
            m_module.EnterSelectMode(false);
        }
        EXPECT_EQ(begin.toSecsSinceEpoch(), expected.tBegin);
        EXPECT_EQ(end.toSecsSinceEpoch(), expected.tEnd);
    }
}

// A handle moves its own end only, past the other one too; the ends stay within the records; a click keeps the range.
TEST_F(PlaybackProgressModule, TheHandlesMoveOneEndAndTheRangeStaysWithinTheRecords)
{
    m_module.EnterLockMode(true);
    const TimeSpan_t first = *Axis().GetSelection();
    const auto x = [this](int iHour) { return Axis().XOf(m_tDay + iHour * Hour); };

    Drag(x(10), x(10));
    EXPECT_EQ(*Axis().GetSelection(), first) << "a click";

    Drag(Axis().XOf(first.tEnd), x(16));
    EXPECT_EQ(*Axis().GetSelection(), (TimeSpan_t{first.tBegin, Axis().TimeAt(x(16))}));

    Drag(Axis().XOf(first.tBegin), x(18));
    EXPECT_EQ(*Axis().GetSelection(), (TimeSpan_t{Axis().TimeAt(x(16)), Axis().TimeAt(x(18))}))
        << "the begin handle taken past the end";

    Drag(x(15), Axis().width() - 1);
    EXPECT_EQ(*Axis().GetSelection(), (TimeSpan_t{Axis().TimeAt(x(15)), m_tDay + 20 * Hour}));
    Drag(x(10), 0);
    EXPECT_EQ(*Axis().GetSelection(), (TimeSpan_t{m_tDay + 2 * Hour, Axis().TimeAt(x(10))}));
}
