/*
 * Asks three window factories for windows in one area and checks when a cell keeps its window and
 * when it gets a new one. A request that fits the present window, by kind and for playback also by
 * session, returns that window with its control; otherwise the window is replaced and the area's
 * lookups follow. Local files and playback accept each other's windows. The last test takes the
 * per-index record by itself and checks its ownership of controls.
 */
#include "AreaTest.h"

#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Control/WndControlInfo.h"
#include "WindowModule/Factory/LocalVideoWindowFactory.h"
#include "WindowModule/Factory/PlaybackWindowFactory.h"
#include "WindowModule/Factory/PreviewWindowFactory.h"
#include "WindowModule/Window/LocalVideoWnd.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"

using namespace WindowModule;

namespace {

class FactoryArea : public CAreaTest
{
protected:
    CBaseWnd* Live(int iWndIndex)
    {
        return CPreviewWindowFactory::Instance().CreateWindow(iWndIndex, &Area(), &Contain());
    }
    CBaseWnd* Playback(int iWndIndex, int iSessionId)
    {
        return CPlaybackWindowFactory::Instance().CreateWindow(iWndIndex, &Area(), &Contain(), iSessionId);
    }
    CBaseWnd* LocalFile(int iWndIndex)
    {
        return CLocalVideoWindowFactory::Instance().CreateWindow(iWndIndex, &Area(), &Contain());
    }
};

} // namespace

TEST_F(FactoryArea, AWindowOfTheRightKindIsReusedAndAnyOtherReplaced)
{
    CBaseWnd* pLive = Live(1);
    ASSERT_TRUE(qobject_cast<CPreviewWnd*>(pLive));
    CPreviewControl* pControl = Area().GetPreviewControl(1);
    ASSERT_TRUE(pControl);
    EXPECT_EQ(Live(1), pLive);
    EXPECT_EQ(Area().GetPreviewControl(1), pControl);

    CBaseWnd* pPlayback = Playback(1, 3);
    ASSERT_TRUE(qobject_cast<CPlaybackWnd*>(pPlayback));
    EXPECT_NE(pPlayback, pLive);
    EXPECT_FALSE(Area().GetPreviewControl(1));
    EXPECT_EQ(Area().GetWnd(1), pPlayback);
    EXPECT_EQ(Playback(1, 3), pPlayback);
    // Session 5 differs from the window's session 3, so the right kind alone is not enough for
    // reuse.
    EXPECT_NE(Playback(1, 5), pPlayback);
    EXPECT_EQ(Area().GetWnd(1)->GetSessionId(), 5);

    EXPECT_FALSE(CPreviewWindowFactory::Instance().CreateWindow(1, nullptr, &Contain()));
    CPreviewWindowFactory::Instance().DestroyWindow(nullptr);
    CPreviewWindowFactory::Instance().DestroyControl(nullptr);
}

TEST_F(FactoryArea, ALocalFilePlaysInThePlaybackWindowThatIsThere)
{
    CBaseWnd* pPlayback = Playback(2, Area().CurrentSession());
    CPlaybackControl* pControl = Area().GetPlaybackControl(2);
    EXPECT_EQ(LocalFile(2), pPlayback);
    EXPECT_EQ(Area().GetPlaybackControl(2), pControl);

    CBaseWnd* pLocal = LocalFile(3);
    ASSERT_TRUE(qobject_cast<CLocalVideoWnd*>(pLocal));
    EXPECT_EQ(LocalFile(3), pLocal);
    EXPECT_EQ(Playback(3, Area().CurrentSession()), pLocal);
    // The live window displaces the local one, so the next request for a file has to build a new
    // window.
    Live(3);
    EXPECT_NE(LocalFile(3), pLocal);
}

TEST_F(FactoryArea, ALiveOpenLeavesTheWindowsKeepDisplaySwitch)
{
    CWindowConfig config;
    config.SetKeepDisplayRect(false);
    Area().SetWindowConfig(config);

    auto* pPlain = static_cast<CPreviewWnd*>(Live(0));
    EXPECT_FALSE(pPlain->IsKeepDisplayRect());

    // The extra false keeps the area's setting from being applied: this window has its
    // keep-display switch on although the configuration says off, while the plain call above
    // followed the configuration.
    auto* pOpened =
        static_cast<CPreviewWnd*>(CPreviewWindowFactory::Instance().CreateWindow(3, &Area(), &Contain(), false));
    EXPECT_TRUE(pOpened->IsKeepDisplayRect());
    EXPECT_FALSE(pOpened->IsActivateParent());
}

TEST_F(FactoryArea, AnIndexsRecordKeepsOneControlOfAKindAndDeletesItWhenAsked)
{
    CWndControlInfo info;
    EXPECT_EQ(info.GetWndType(), WndType_None);
    EXPECT_TRUE(info.ReleaseAll());
    EXPECT_FALSE(info.RemoveControl(ControlKind_Emap));

    info.SetWnd(Live(0));
    EXPECT_FALSE(info.GetPlaybackWnd());
    auto* pFirst = new CWndControl;
    // This control can live on the stack only because the record refuses it and so never owns it.
    // The first one is accepted and is deleted by RemoveControl.
    CWndControl second;
    EXPECT_TRUE(info.AddControl(ControlKind_Playback, pFirst));
    EXPECT_FALSE(info.AddControl(ControlKind_Playback, &second));
    EXPECT_EQ(info.GetControl(ControlKind_Playback), pFirst);
    EXPECT_FALSE(info.GetPlaybackControl()); // a plain control plays nothing
    const QPointer<CWndControl> watched(pFirst);
    EXPECT_TRUE(info.RemoveControl(ControlKind_Playback));
    EXPECT_FALSE(watched);

    info.SetWnd(LocalFile(1));
    // A local-file window counts as a playback window for the record, unlike the live window set
    // before.
    EXPECT_TRUE(info.GetPlaybackWnd());
    EXPECT_EQ(Area().GetPlaybackControl(1), Area().GetWndRegistry()->at(1).GetPlaybackControl());
}
