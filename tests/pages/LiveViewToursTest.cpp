/*
 * Checks which channels a tour accepts and what the user is told when none can be shown. The
 * fixture records notices while the test starts tours on the live view.
 */
#include "LiveViewTest.h"

#include "WindowModule/Control/PreviewTourControl.h"
#include "api/user/UserManager.h"
#include "facade/tree/TreeNode.h"
#include "support/SampleChannels.h"
#include "widgets/WyMessageNotify.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class LiveViewTours : public CLiveViewTest
{
protected:
    // Pairs each id with the current user's session, as the tour expects its channels.
    std::vector<Vicore::TreeChannel_t> Channels(std::initializer_list<const char*> ids)
    {
        std::vector<Vicore::TreeChannel_t> channels;
        for (const char* szId : ids)
            channels.push_back({Facade()->GetUserManager()->GetSessionId(), szId});
        return channels;
    }

    QStringList Notices() const
    {
        QStringList texts;
        for (const QVariantList& notice : m_notices)
            texts << notice[0].value<WYGUI::Notice_t>().strText;
        return texts;
    }

    // As a member, the spy listens before SetUp runs, so notices raised while the view is built
    // count as well.
    QSignalSpy m_notices{&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded};
};

TEST_F(LiveViewTours, AChannelTourLeavesOutTillsWithoutCameras)
{
    WindowModule::CPreviewTourControl& tour = *Manager().GetTourControl();
    pView->StartChannelTour(Channels({Sample::UnlinkedPos}), 5);
    EXPECT_FALSE(tour.HasTour());
    ASSERT_EQ(Notices().size(), 1);
    EXPECT_TRUE(Notices().front().startsWith("Failed to start the tour.")) << Notices().front().toStdString();

    pView->StartChannelTour(Channels({Sample::UnlinkedPos, Sample::Lobby, Sample::Pos}), 5);
    ASSERT_TRUE(tour.HasTour());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Manager().GetPreviewWnd(0) && Manager().GetPreviewWnd(1); }, 10000));
    // Leaves time for a late notice: the till without a camera must be dropped silently when other
    // channels remain.
    QTest::qWait(200);
    EXPECT_EQ(Notices().size(), 1) << Notices().join(" | ").toStdString();
    tour.StopTour();
}

} // namespace
