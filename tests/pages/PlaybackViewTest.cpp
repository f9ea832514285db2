#include "pages/monitor/PlaybackView.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "support/FacadeTest.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <memory>

class PlaybackView : public CFacadeTest
{
};

// The bar leaves its lock mode while the base view takes the player down; the playback view is already gone then,
// and must not be told (the undefined-behaviour checker reports the call).
TEST_F(PlaybackView, TheModeButtonsFollowTheBarUntilTheViewCloses)
{
    auto pView = std::make_unique<Pages::CPlaybackView>(Facade());
    Vicore::QPlaybackProgressModule* pProgress = pView->Player().GetProgressModule();
    auto* pLock = pView->findChild<QAbstractButton*>("btnLockVideo");
    auto* pCut = pView->findChild<QAbstractButton*>("btnCutVideo");
    ASSERT_TRUE(pProgress && pLock && pCut);

    pProgress->EnterLockMode(true);
    EXPECT_TRUE(pLock->isChecked());
    pProgress->EnterSelectMode(true);
    EXPECT_FALSE(pLock->isChecked());
    EXPECT_TRUE(pCut->isChecked());

    pProgress->EnterLockMode(true);
    pView.reset();
}
