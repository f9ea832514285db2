/*
 * Builds the live-view menu in one of three forms: the main menu, a reduced one for the alarm-link
 * area, and a small one with favorites and the alarm window item. BuildMenu picks the form from
 * the window's info and the area settings, and the group methods then append their items in
 * display order. Their conditions combine the copied info, the records in m_channel, the user's
 * rights and the server's functions. BuildMenu tests the facade and its managers before anything
 * else, and ServerHas relies on that.
 */
#include "WindowModule/Menu/PreviewMenu.h"

#include "WindowModule/Control/Preview/PreviewWndInfo.h"
#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/WindowConfig.h"
#include "api/MenuRight.h"
#include "api/user/UserManager.h"
#include "base/GlobalDataCenter.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/ShowModelDlgs.h"
#include "widgets/Skin.h"

namespace WindowModule {

using namespace GroupLogical;
using Common::FISH_MOUNT_MODE;
using UserLogical::ServerFunction_e;
using VideoLogical::SplitMode_e;

namespace {

// False when the session has no function control. Every listed function must be present, so an
// empty list asks only for the function control itself. The facade and its user manager must not
// be null.
bool ServerHas(const MenuContext_t& context, int iSessionId, std::initializer_list<ServerFunction_e> functions)
{
    const auto pServer = context.pFacade->GetUserManager()->GetFunctionControl(iSessionId);
    return pServer && std::all_of(functions.begin(), functions.end(), [&](auto e) { return pServer->HasFunction(e); });
}

// Reads the global user level, not a user looked up for the window's session.
bool IsAdministrator()
{
    const auto eKind = UserLogical::UserKind_e(Vicore::CGlobalInfo::Instance().GetUserLevel());
    return eKind == UserLogical::UserKind_e::SuperAdministrator || eKind == UserLogical::UserKind_e::Administrator;
}

/// Image settings on the device need an administrator, a native or ONVIF encoder other than a video server, and a
/// channel that does not analyse plates or parking.
bool HasAdjustableImage(const PreviewMenuInfo_t& info)
{
    // The range test depends on the numeric order of the device types: a type added between Dvr
    // and LastEncoder counts as an encoder here unless it is excluded by name, as the video server
    // is.
    return (info.nAccessType == AccessType::Native || info.nAccessType == AccessType::Onvif)
           && info.nDeviceType >= DeviceType::Dvr && info.nDeviceType <= DeviceType::LastEncoder
           && info.nDeviceType != DeviceType::VideoServer
           && !info.HasAbility(DeviceFlag_PlateRecognition | DeviceFlag_ParkingDetection);
}

} // namespace

CPreviewMenu::CPreviewMenu(const MenuContext_t& context, const PreviewMenuInfo_t& info, QWidget* pParent)
    : CVideoWndMenu(context, info, pParent), m_info(info)
{}

void CPreviewMenu::BuildMenu()
{
    const MenuContext_t& context = m_context;
    if (!context.pFacade || !context.pFacade->GetUserManager() || !context.pFacade->GetGroupManager()
        || m_info.bNoItems)
        return;

    // The order of the tests matters. A simple menu wins over everything else, and a window with
    // talk support never reaches the alarm-link test: it gets the main menu for a radar camera and
    // the small menu for any other device.
    if (m_info.bSimpleMenu)
        BuildDeviceCategoryMenu();
    else if (m_info.bTalkSupported)
        m_info.nDeviceType == DeviceType::RadarCamera ? BuildMainMenu() : BuildDeviceCategoryMenu();
    else if (context.pConfig->GetAreaKind() == AreaKind_AlarmLink)
        BuildAlarmPopupMenu();
    else
        BuildMainMenu();
}

// The three menus

void CPreviewMenu::BuildMainMenu()
{
    AddStreamItems();
    AddPictureItems();
    addSeparator();
    AddOverlayItems();
    addSeparator();
    AddDeviceItems();
    AddFavoritesMenu(true);
    if (!m_channel.IsCascaded() && m_info.IsPlaying() && !m_info.bMenuBlocked && !m_info.bAreaRestricted)
        AddMenuItem(MenuId_TimeSync);
    AddAlarmWndItem();
    if (CanSplicePanorama())
        AddMenuItem(MenuId_PanoramaStitching);
}

void CPreviewMenu::BuildAlarmPopupMenu()
{
    // The channel is looked up on the current site here.
    const CMenuChannel channel(m_context, WyPluginAPI::CurrentSession, m_info.strChannelId);
    if (ShowsVideo() && !channel.IsRadarCamera() && m_info.nAccessType != AccessType::PictureOnly
        && AreIvsOverlaysOffered())
        AddIvsOverlayItems(AddOverlayMenu());
    if (m_info.IsPlaying() && OffersAudioLights())
        AddMenuItem(MenuId_AudioLight);
}

void CPreviewMenu::BuildDeviceCategoryMenu()
{
    AddFavoritesMenu(false);
    AddAlarmWndItem();
}

// Groups of items

void CPreviewMenu::AddStreamItems()
{
    if (ShowsVideo())
        AddAudioInputMenu();
    if (CanRecordRemotely())
        AddMenuItem(MenuId_RemoteRecord, m_info.bRemoteRecord);
    if (ShowsVideo())
        AddMenuItem(MenuId_ContinuousSnapshot);
    if (ShowsVideo() && !m_info.bMenuBlocked)
        AddMenuItem(MenuId_DetailedTag);
    // The item names the mode to switch to. In picture mode the state is 0 and the text is "Live
    // Video Preview"; otherwise the state is 1 and the text is "Live Image Preview".
    const bool bPictures = m_info.nAnprMode == AnprMode_Pictures;
    if (m_info.bAnprView && !m_info.bAnprOnlyMode && (m_info.IsPlaying() || bPictures))
        AddMenuItem(MenuId_AnprPictureMode, !bPictures);
    // The stream menu is greyed only if bStreamMenuOff is set and the site's devices can be
    // reached. With the flag set but no device access it stays enabled.
    if (m_info.bDeviceItems && !m_info.bStreamFixed && !m_info.bVideoItemsOff && !m_info.bAreaRestricted)
        AddStreamTypeMenu()->setEnabled(!m_info.bStreamMenuOff || !m_channel.HasDeviceAccess());
    if (ShowsVideo())
        AddChoice(MenuId_PlayMode,
                  {MenuId_RealtimePriority, MenuId_FluencyPriority, MenuId_BalancePriority, MenuId_CustomPriority},
                  m_info.nPlayMode);
}

void CPreviewMenu::AddPictureItems()
{
    if (ShowsVideo())
        AddVideoAdjustmentMenu();
    if (m_info.IsPlaying() && !m_info.bAreaRestricted) {
        // Digital zoom is usable only in the normal window mode and without a fisheye mount. In
        // other cases the item stays visible but greyed.
        const bool bZoomable = m_info.nWindowMode == int(SplitMode_e::Normal)
                               && m_info.nFishInstallMode == int(FISH_MOUNT_MODE::None);
        QAction* pZoom = AddMenuItem(MenuId_DigitalZoom, m_info.bDigitalZoom);
        pZoom->setEnabled(bZoomable);
        // With bDigitalZoom set, AddMenuItem has already given the item the ticked box, so the
        // empty box is put back for an item that cannot be used.
        if (!bZoomable)
            pZoom->setIcon(QIcon(RMX::GetSkinPath("Icon", {}) + "20_checkbox_off.svg"));
    }

    if (!ShowsVideo())
        return;
    if (m_info.HasAbility(DeviceFlag_Fisheye))
        AddFisheyeMenus();
    // Window modes and the fisheye menus exclude each other. A window with bFishEyeDevice set but
    // without the fisheye ability gets neither.
    if (!m_info.bFishEyeDevice && !m_info.HasAbility(DeviceFlag_Fisheye) && !m_info.bNoWindowMode
        && !m_info.bMenuBlocked && !m_info.bAreaRestricted)
        AddWindowModeMenu();
}

void CPreviewMenu::AddVideoAdjustmentMenu()
{
    QAction* pParent = AddMenuItem(MenuId_VideoAdjustment);
    AddSubMenuItem(MenuId_AdjustLocalImage, pParent);
    if (IsAdministrator() && HasAdjustableImage(m_info))
        AddSubMenuItem(MenuId_AdjustDeviceImage, pParent);
}

void CPreviewMenu::AddFisheyeMenus()
{
    if (m_info.bMenuBlocked)
        return;
    // The stream of an ONVIF camera does not tell where its circle lies, so the user must have marked it.
    const bool bNative = m_info.nAccessType == AccessType::Native;
    // The calibration is loaded only for ONVIF channels, because the first test short-circuits the
    // call.
    const bool bCalibrated = m_info.nAccessType == AccessType::Onvif && LoadFisheyeCalibration(m_info.strChannelId);
    if (bNative && m_info.bFishEyeDevice)
        AddInstallModeMenu(true);
    else if (bCalibrated)
        AddInstallModeMenu(false);

    // A native camera gets the view menu for any mount but None. A calibrated ONVIF camera gets it
    // only for ceiling and ground, so with a wall mount it has the installation menu but no view
    // menu.
    const auto eMount = FISH_MOUNT_MODE(m_info.nFishInstallMode);
    if (bNative && eMount != FISH_MOUNT_MODE::None)
        AddFisheyeViewMenu(false);
    else if (bCalibrated && (eMount == FISH_MOUNT_MODE::Ceiling || eMount == FISH_MOUNT_MODE::Ground))
        AddFisheyeViewMenu(true);
}

void CPreviewMenu::AddWindowModeMenu()
{
    // The mode panel is created and connected once and reused by later builds. Connecting it on
    // each build would make one choice emit the signal several times.
    if (!m_pSplitDlg) {
        m_pSplitDlg = new Vicore::QSplitProcShowModelDlg(this);
        connect(m_pSplitDlg, &Vicore::QSplitProcShowModelDlg::sgnSplitModelChanged, this,
                &CPreviewMenu::sgnSplitModelChanged);
        connect(m_pSplitDlg, &Vicore::QSplitProcShowModelDlg::sgnSplitProDlgHide, this, &CBaseWndMenu::OnHideMenu);
    }
    // The panel outlives a single build, so the current mode has to be marked again each time.
    m_pSplitDlg->SetItemCheckState(m_info.nWindowMode, true);
    AddMenuItem(MenuId_WindowMode)->setMenu(m_pSplitDlg);

    if (m_info.nWindowMode != int(SplitMode_e::Normal) && m_info.HasAbility(DeviceFlag_LinkageTracking))
        AddMenuItem(MenuId_LinkageTracking, m_info.bLinkageTrack);
}

void CPreviewMenu::AddOverlayItems()
{
    if (m_info.bPosItems) {
        AddMenuItem(MenuId_PosOverlay, m_info.bPosOverlay);
        AddMenuItem(MenuId_PosStyle);
    }

    const bool bAnalyses = m_channel.Device().iType != DeviceType::VideoServer && !m_channel.IsRadarCamera();
    const bool bIvs = bAnalyses && ShowsVideo() && m_info.nAccessType != AccessType::PictureOnly
                      && AreIvsOverlaysOffered() && !m_info.bAreaRestricted;
    // Unlike the IVS overlays, the image overlay does not depend on ShowsVideo or on the area
    // restriction; it needs a stream state other than 0 and a mode other than pictures.
    const bool bImage =
        bAnalyses && m_info.nStreamState != 0 && m_info.nAnprMode != AnprMode_Pictures
        && Common::CGlobalDataCenter::GetInstance()->GetImgOverLayEnableType() != Common::OverlayDisabled;
    // The parent item is made only when at least one overlay will go into it, so "AI Overlay"
    // never opens without a reason. It is null only if both flags are false, and then neither
    // branch below uses it.
    QAction* pOverlays = bIvs || bImage ? AddOverlayMenu() : nullptr;
    if (bImage)
        AddSubMenuItem(MenuId_ImageOverlay, pOverlays, m_info.bImgOverlay);
    if (bIvs)
        AddIvsOverlayItems(pOverlays);

    if (ShowsVideo())
        AddPrivacyItem();
    AddDensityItems(m_info.nWindowMode == int(SplitMode_e::Normal) && !m_info.bZoomed,
                    {tr("Open Crowd Distribution Map"), tr("Close Crowd Distribution Map"),
                     tr("Enable Vehicle Density"), tr("Disable Vehicle Density")});
}

void CPreviewMenu::AddDeviceItems()
{
    if (m_info.bDeviceItems && !m_channel.IsCascaded() && !AlarmOutputsOf(m_channel.Details()).empty())
        AddMenuItem(MenuId_AlarmOutput);
    if (m_info.IsPlaying() && OffersAudioLights()
        && ServerHas(m_context, m_info.nSessionId, {}))
        AddMenuItem(MenuId_AudioLight);
    // The state is inverted on purpose: an offline device gives 1, which AddMenuItem turns into a
    // disabled item.
    if (m_channel.Device().IsRecorder())
        AddMenuItem(MenuId_DeviceIntercom, !m_channel.Device().IsOnline());
}

/// The menu of a device category of its own does not ask for the user's right.
void CPreviewMenu::AddFavoritesMenu(bool bAskRight)
{
    const auto pUser = Vicore::GetUser(m_context.pFacade);
    // When the right is asked for, a missing user counts as not granted.
    const bool bGranted = !bAskRight || (pUser && pUser->HasMenuRight(MenuRight::Favorites));
    if (m_info.bDeviceItems && ShowsVideo() && !m_info.bFavoriteOff && !m_info.bFavoriteHidden
        && (m_info.nAreaFlags & MenuFlag_Favorites) && bGranted)
        AddChoice(MenuId_AddToFavorites, {MenuId_AddThisChannel, MenuId_AddAllChannels}, -1);
}

// Conditions

bool CPreviewMenu::OffersAudioLights() const
{
    // Only sirens and lights whose video channel number equals that of this channel count, so
    // another camera of the same device does not make the item appear.
    return m_info.bDeviceItems && !m_channel.IsCascaded() && !AudioLightsOf(m_channel.Details(), m_channel.Channel()).empty();
}

bool CPreviewMenu::CanRecordRemotely() const
{
    // The server must have both functions; one of them alone does not bring up the item.
    return m_info.IsPlaying() && m_info.bDeviceItems && !m_channel.IsCascaded()
           && m_info.nDeviceType != DeviceType::BodyCamera
           && ServerHas(m_context, m_info.nSessionId,
                        {ServerFunction_e::RemoteRecord, ServerFunction_e::RemoteRecordControl});
}

bool CPreviewMenu::CanSplicePanorama() const
{
    // The user comes from the window's session, while the server functions at the end are asked of
    // the current session. The device must support splicing, and the channel must be a source that
    // is not itself spliced.
    const auto pUser = Vicore::GetUser(m_context.pFacade, m_info.nSessionId);
    if (!pUser || !m_channel.Device().bSupportsSplicing || !m_channel.Channel().bSplicingSource
        || m_channel.Channel().bSpliced)
        return false;

    // The user's own splicing function is required in addition to the two server functions, and
    // the item is left out while the global panorama flag is set.
    const auto functions = pUser->GetUserFunctions();
    return std::count(functions.begin(), functions.end(), UserLogical::UserFunction_e::Splicing) > 0
           && m_info.bPanoramaArea && !Common::CGlobalDataCenter::GetInstance()->GetIsOnPanorama()
           && ServerHas(m_context, WyPluginAPI::CurrentSession,
                        {ServerFunction_e::PanoramaSplicing, ServerFunction_e::PanoramaEditing});
}

} // namespace WindowModule
