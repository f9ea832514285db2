/*
 * Builds the right-click menus of live, playback, door and plain windows and compares the texts
 * they offer. Most checks fill an info struct, build the menu from it and the current context, and
 * flatten it into a list of texts without showing it. The others send a real right click and work
 * on the open menu from a timer. Configuration and user are changed midway through a test and stay
 * changed for its later checks, so the order of the steps matters.
 */
#include "../Bars/BarTestSupport.h"
#include "../GridTestSupport.h"

#include "WindowModule/Control/Preview/PreviewWndInfo.h"
#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/Menu/PlaybackMenu.h"
#include "WindowModule/Menu/PreviewMenu.h"
#include "WindowModule/Menu/PreviewRClickAction.h"
#include "WindowModule/Menu/SimpleRClickActions.h"
#include "WindowModule/WindowConfig.h"
#include "api/group/GroupManager.h"
#include "api/preview/PreviewManager.h"
#include "facade/InterfaceSetManager.h"

#include <QApplication>

using namespace WindowModule;

namespace {

/// Those of the sub-menus too.
QStringList Texts(const QMenu& menu)
{
    // An entry's sub-menu follows it directly, so "Stream Type" comes before "Main Stream"; the
    // tests that compare whole lists rely on this order.
    QStringList texts;
    for (const QAction* pAction : menu.actions()) {
        if (!pAction->isSeparator())
            texts << pAction->text();
        if (pAction->menu())
            texts << Texts(*pAction->menu());
    }
    return texts;
}

/// Right-clicks, and does `work` with the menu while it is open.
void WithOpenMenu(CBaseWnd& wnd, const std::function<void(QMenu&)>& work)
{
    // Queued before the signal, because an open menu runs its own event loop and the emit returns
    // only after it closes. The timer then fires inside that loop.
    QTimer::singleShot(0, [&] {
        // Guarded because `work` may destroy the menu, as it does when it deletes the window; only
        // a surviving menu is closed.
        if (const QPointer<QMenu> pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            work(*pMenu);
            if (pMenu)
                pMenu->close();
        }
    });
    emit wnd.sgnRClick(0, 0, 0);
    // If no menu opened, the timer is still pending. It holds `work` by reference, so it has to
    // fire before this function returns; `work` is then not called.
    QCoreApplication::processEvents();
}

/// The texts of a menu as its action builds it.
template <class Menu, class Info>
QStringList BuiltTexts(const MenuContext_t& context, Info info)
{
    // Comes before the menu is constructed, which takes the same info. `info` is a copy, so the
    // caller can build from its own again.
    ReadMenuContext(context, info);
    Menu menu(context, info);
    menu.BuildMenu();
    return Texts(menu);
}

// The menu must have at least one action, since last() may not be called on an empty list. Return
// triggers the active action and closes the menu.
void ChooseLast(QMenu& menu)
{
    menu.setActiveAction(menu.actions().last());
    QTest::keyClick(&menu, Qt::Key_Return);
}

} // namespace

// Menus are built from a context that points to `m_config`, so a flag set there shows in the next
// menu built. The fixture is created anew for each test, so no setting carries over to another.
class WndMenuTest : public CBarTest
{
protected:
    MenuContext_t Context() { return {Facade(), &m_config, true}; }

    /// As a live window that plays the channel fills it.
    PreviewMenuInfo_t Playing(const char* szChannelId)
    {
        // If the channel or its device is not found, the device fields keep their defaults and
        // only the id and the playing state are set.
        PreviewMenuInfo_t info;
        info.strChannelId = szChannelId;
        info.nPlayState = int(PreviewLogical::PreviewState_e::Playing);
        GroupLogical::ChannelInfo_t channel;
        GroupLogical::DeviceInfo_t device;
        const auto pGroup = Vicore::GetGroup(Facade());
        if (pGroup && pGroup->GetChannelInfoByCode(szChannelId, channel)
            && pGroup->GetDevInfoByChnID(szChannelId, device)) {
            // The device fields go through the window's own info type, so that type derives the
            // flags and the test does not repeat the rules.
            PreviewWndInfo_t video;
            video.SetChannel(channel);
            video.SetDevice(device);
            info.nDeviceType = video.iDeviceType;
            info.nAccessType = video.iAccessType;
            info.nAbility = video.uDeviceFlags;
            info.bFishEyeDevice = video.HasDeviceFlag(DeviceFlag_Fisheye);
        }
        return info;
    }

    // Matches the whole text, sub-menus included. The context is made anew on each call, so a
    // changed configuration or user counts at once.
    bool LiveOffers(const PreviewMenuInfo_t& info, const char* szText)
    {
        return BuiltTexts<CPreviewMenu>(Context(), info).contains(szText);
    }

    CWindowConfig m_config;
};

TEST_F(WndMenuTest, AnItemsStateChangesItsTextOrDisablesIt)
{
    CBaseWndMenu menu;
    EXPECT_EQ(menu.AddMenuItem(MenuId_RemoteRecord, 1)->text(), "Stop Remote Recording");
    EXPECT_EQ(menu.AddMenuItem(MenuId_VideoWall, WallState_Decoding)->text(), "Stop decoding to wall");
    // A second item with the same id in this menu; the hiding below has to reach it past the
    // first.
    const QAction* pWall = menu.AddMenuItem(MenuId_VideoWall, WallState_Unavailable);
    EXPECT_EQ(pWall->text(), "Playback on Video Wall");
    EXPECT_FALSE(pWall->isEnabled());
    // An id may yield no item at all, so the result can be null and needs a check before use.
    EXPECT_EQ(menu.AddMenuItem(MenuId_AdjustLocalImage), nullptr);
    EXPECT_EQ(menu.AddSubMenuItem(MenuId_AdjustLocalImage, nullptr), nullptr);

    // An item that only hosts a sub-menu carries no data, which must not pass for id 0.
    const QAction* pGroup = menu.AddMenuItem(MenuId_StreamType);
    // No item here was added with this id. Missing data converts to 0 with toInt(), so a
    // comparison by number alone could hide `pGroup`.
    menu.SetActionVisible(MenuId_AudioSelection, false);
    menu.SetActionVisible(MenuId_VideoWall, false);
    EXPECT_TRUE(pGroup->isVisible());
    EXPECT_FALSE(pWall->isVisible());
}

TEST_F(WndMenuTest, LiveMenuOffersWhatTheChannelHas)
{
    // Each row names a text, a channel that must offer it and one that must not, so an entry that
    // is always there or always missing fails.
    const std::tuple<const char*, const char*, const char*> itemWithAndWithout[] = {
        {"Alarm Output Control", Sample::MainGate, Sample::Corridor},
        {"Audio and Light Control", Sample::MainGate, Sample::Corridor},
        {"Start Remote Recording", Sample::MainGate, Sample::CascadedCamera},
        {"Start Remote Recording", Sample::Lobby, Sample::BodyCamera},
        {"Time Sync", Sample::MainGate, Sample::CascadedCamera},
        {"Enable Video Privacy Protection", Sample::Lobby, Sample::MainGate},
        {"Device Intercom", Sample::LoadingDock, Sample::MainGate},
        {"Wall Mount", Sample::Fisheye, Sample::OnvifFisheye},
        {"1+3T", Sample::MainGate, Sample::Fisheye},
        {"Rule Overlay", Sample::MainGate, Sample::Radar},
        {"Adjust Device Image Parameter", Sample::MainGate, Sample::Anpr},
        {"Panoramic Splicing", Sample::ThreeLens, Sample::MainGate},
    };
    for (const auto& [szText, szWith, szWithout] : itemWithAndWithout) {
        EXPECT_TRUE(LiveOffers(Playing(szWith), szText)) << szText;
        EXPECT_FALSE(LiveOffers(Playing(szWithout), szText)) << szText;
    }

    EXPECT_FALSE(LiveOffers(Playing(Sample::OnvifFisheye), "Ceiling Mount"));
    UpdateFisheyeFile({Sample::OnvifFisheye, {}, {}, {}, {}}); // as closing its video does
    // The same channel gains the entry once its circle is stored, so the offer depends on saved
    // data as well as on the device.
    ASSERT_TRUE(SaveCircleInfo(Sample::OnvifFisheye, {4096, 4096, 4000, 1, 1}));
    EXPECT_TRUE(LiveOffers(Playing(Sample::OnvifFisheye), "Ceiling Mount"));
}

TEST_F(WndMenuTest, LiveMenuFollowsTheStateTheAreaAndTheUser)
{
    PreviewMenuInfo_t stopped = Playing(Sample::MainGate);
    stopped.nPlayState = int(PreviewLogical::PreviewState_e::Stopped);
    // The whole list is compared, so an entry that belongs to playing video only would fail here.
    EXPECT_EQ(BuiltTexts<CPreviewMenu>(Context(), stopped),
              (QStringList{"Stream Type", "Main Stream", "Sub Stream 1", "Sub Stream 2", "Alarm Output Control",
                           "Set as Alarm Window"}));

    const PreviewMenuInfo_t playing = Playing(Sample::MainGate);
    EXPECT_FALSE(LiveOffers(playing, "Add to Favorites"));
    m_config.SetMenuFlags(MenuFlag_Favorites);
    EXPECT_TRUE(LiveOffers(playing, "Add to Favorites"));
    // A device of category 12 gets the short menu of its category, which does not ask for the favourites right.
    PreviewMenuInfo_t category = playing;
    // This flag alone separates `category` from `playing`, and it is enough to drop "Stream Type".
    category.bTalkSupported = true;
    EXPECT_FALSE(BuiltTexts<CPreviewMenu>(Context(), category).contains("Stream Type"));
    // The favourites flag is still set, so the entry goes because of the user alone. The visitor
    // stays on for the rest of the test.
    SwitchUser("visitor");
    EXPECT_FALSE(LiveOffers(playing, "Add to Favorites"));
    EXPECT_TRUE(LiveOffers(category, "Add to Favorites"));
    EXPECT_FALSE(LiveOffers(playing, "Adjust Device Image Parameter"));

    // A fisheye mount leaves digital zoom in the menu, but disabled whatever its state.
    PreviewMenuInfo_t mounted = playing;
    mounted.nFishInstallMode = int(Common::FISH_MOUNT_MODE::Ceiling);
    mounted.bDigitalZoom = true;
    // Built by hand, because BuiltTexts() returns texts only and the action's enabled state is
    // needed here.
    ReadMenuContext(Context(), mounted);
    CPreviewMenu zoomMenu(Context(), mounted);
    zoomMenu.BuildMenu();
    const auto actions = zoomMenu.actions();
    const auto zoom = std::find_if(actions.begin(), actions.end(),
                                   [](const QAction* pAction) { return pAction->data() == MenuId_DigitalZoom; });
    ASSERT_NE(zoom, actions.end());
    EXPECT_FALSE((*zoom)->isEnabled());

    m_config.SetAreaKind(AreaKind_AlarmLink);
    PreviewMenuInfo_t popup = playing;
    ReadMenuContext(Context(), popup);
    CPreviewMenu alarmPopup(Context(), popup);
    alarmPopup.BuildMenu();
    // actions() counts separators too, but not the entries of sub-menus.
    EXPECT_EQ(alarmPopup.actions().size(), 2);
}

TEST_F(WndMenuTest, PlaybackMenuFollowsThePlayState)
{
    PlaybackMenuInfo_t info;
    info.strChannelId = Sample::MainGate;
    info.bWallCapable = true;
    // Holds `info` by reference, so each change below shows in the next call.
    const auto texts = [&] { return BuiltTexts<CPlaybackMenu>(Context(), info); };
    EXPECT_EQ(texts(),
              (QStringList{"Stream Type", "Main Stream", "Sub Stream 1", "Sub Stream 2", "Set as Alarm Window"}));

    info.nPlayState = PlayState_Paused;
    EXPECT_TRUE(texts().contains("Detailed Tag"));
    // The wall entry is missing although `bWallCapable` has been set from the start: the
    // configuration has to allow it too.
    EXPECT_FALSE(texts().contains("Playback on Video Wall"));
    m_config.SetMenuFlags(MenuFlag_VideoWall);
    m_config.SetPlaybackMode(1);
    EXPECT_FALSE(texts().contains("Detailed Tag"));
    EXPECT_TRUE(texts().contains("Playback on Video Wall"));

    // A window that still dewarps a channel that is no fisheye any more can switch the mount off.
    EXPECT_FALSE(texts().contains("Installation Mode"));
    info.nFishInstallMode = int(Common::FISH_MOUNT_MODE::Ceiling);
    info.bFisheyeModeUnsupported = true;
    EXPECT_TRUE(texts().contains("Installation Mode"));
    // Both fields are put back, so that the short menu below is checked without a mount.
    info.nFishInstallMode = int(Common::FISH_MOUNT_MODE::None);
    info.bFisheyeModeUnsupported = false;

    info.bShortMenu = true;
    EXPECT_EQ(texts(), (QStringList{"Video Adjustment", "Adjust Local Image", "Digital Zoom", "Set as Alarm Window"}));
}

TEST_F(WndMenuTest, SmallMenusOfferTheAlarmWindowAndADoorsOverlay)
{
    CBaseWnd wnd;
    QStringList texts;
    const auto read = [&](QMenu& menu) { texts = Texts(menu); };
    // `read` does not run if no menu opens, so the list stays empty in that case as well.
    WithOpenMenu(wnd, read);
    EXPECT_TRUE(texts.isEmpty());

    // Until it is told its window, an action shows no menu, not even as the window's child.
    CEmptyRClickAction unbound(&wnd);
    // Closes a menu that should not have opened; otherwise DoAction() would wait in it and the
    // test would hang.
    QTimer::singleShot(0, [] {
        if (QWidget* pMenu = QApplication::activePopupWidget())
            pMenu->close();
    });
    EXPECT_EQ(unbound.DoAction(0, 0, 0), WndResult_Failed);
    // Uses up the timer when no menu ran it. Left pending, it would fire in the next menu and
    // close that one.
    QCoreApplication::processEvents();

    wnd.SetRClickTargetTypeEnabled(true);
    QSignalSpy events(&wnd, &CBaseWnd::SignalWndGeneralEvent);
    WithOpenMenu(wnd, ChooseLast);
    EXPECT_EQ(events.size(), 1);

    // From here on the alarm-window item reads "Remove as Alarm Window" in each list.
    wnd.SetAlarmWnd(true);
    DoorMenuInfo_t door;
    door.nImgOverlayType = CaptureOverlayType;
    door.bImgOverlay = true;
    door.strChannelId = Sample::MainGate;
    // The callback returns a copy of `door` as it stands at that moment, so the edits below take
    // effect at the next right click without a new action.
    wnd.SetRClickAction(new CDoorRClickAction(&wnd, [&door] { return door; }));
    WithOpenMenu(wnd, read);
    EXPECT_EQ(texts, (QStringList{"AI Overlay", "Stop Image Overlay", "Remove as Alarm Window"}));

    // A door whose controller has an output offers it; a camera is no door, and a cascaded door is left alone.
    EXPECT_EQ(CDoorRClickAction::DoorAlarmOutputCount(Context(), Sample::FrontDoor, -1), 1);
    EXPECT_EQ(CDoorRClickAction::DoorAlarmOutputCount(Context(), Sample::MainGate, -1), -1);
    // Type 0 removes the overlay entries even though `bImgOverlay` is still true.
    door.nImgOverlayType = 0;
    door.strChannelId = Sample::FrontDoor;
    WithOpenMenu(wnd, read);
    EXPECT_EQ(texts, (QStringList{"Alarm Output Control", "Remove as Alarm Window"}));
    // Only the suffix differs from the door above, so it alone takes the output entry away.
    door.strChannelId = QString(Sample::FrontDoor) + "@2";
    WithOpenMenu(wnd, read);
    EXPECT_EQ(texts, (QStringList{"Remove as Alarm Window"}));

    // Without a channel on the card only the alarm-window item is left.
    door.strChannelId.clear();
    WithOpenMenu(wnd, read);
    EXPECT_EQ(texts, (QStringList{"Remove as Alarm Window"}));
}

TEST_F(WndMenuTest, AWindowMayCloseWhileItsMenuIsOpen)
{
    // On the heap, because the callback deletes it while its right-click signal is still being
    // handled. Code that runs after the menu closes must not touch the window.
    auto* pWnd = new CTestVideoWnd;
    pWnd->SetWindowConfig(&m_config);
    pWnd->SetRClickAction(new CPreviewRClickAction(pWnd, [this] { return Playing(Sample::MainGate); }));
    const QPointer<CBaseWnd> guard(pWnd);
    WithOpenMenu(*pWnd, [&](QMenu&) { delete pWnd; });
    // Also proves that the menu did open: without it the callback would not have run and the
    // window would still exist.
    EXPECT_TRUE(guard.isNull());
}
