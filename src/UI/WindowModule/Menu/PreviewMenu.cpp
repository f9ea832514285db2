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

namespace WindowModule {

using namespace GroupLogical;
using Common::FISH_MOUNT_MODE;
using UserLogical::ServerFunction_e;
using VideoLogical::SplitMode_e;

namespace {

bool ServerHas(const MenuContext_t& context, int iSessionId, std::initializer_list<ServerFunction_e> functions)
{
    const auto pServer = context.pFacade->GetUserManager()->GetFunctionControl(iSessionId);
    return pServer && std::all_of(functions.begin(), functions.end(), [&](auto e) { return pServer->HasFunction(e); });
}

bool IsAdministrator()
{
    const auto eKind = UserLogical::UserKind_e(Vicore::CGlobalInfo::Instance().GetUserLevel());
    return eKind == UserLogical::UserKind_e::SuperAdministrator || eKind == UserLogical::UserKind_e::Administrator;
}

bool HasAdjustableImage(const DeviceInfo_t& device, const ChannelInfo_t& channel)
{
    return (device.iAccessType == AccessType::Native || device.IsOnvif()) && device.iType >= DeviceType::Dvr
           && device.iType <= DeviceType::LastEncoder && device.iType != DeviceType::VideoServer
           && !channel.HasCapability(ChannelCapability::PlateRecognition | ChannelCapability::ParkingDetection);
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

    if (m_info.bSimpleMenu)
        BuildDeviceCategoryMenu();
    else if (m_info.bTalkSupported)
        m_channel.IsRadarCamera() ? BuildMainMenu() : BuildDeviceCategoryMenu();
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
    if (!m_channel.IsCascaded() && IsPlaying() && !m_info.bMenuBlocked && !IsAreaRestricted())
        AddMenuItem(MenuId_TimeSync);
    AddAlarmWndItem();
    if (CanSplicePanorama())
        AddMenuItem(MenuId_PanoramaStitching);
}

void CPreviewMenu::BuildAlarmPopupMenu()
{
    if (CanShowIvsOverlays())
        AddIvsOverlayItems(AddOverlayMenu());
    if (IsPlaying() && m_channel.OffersAudioLights())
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
    if (m_info.bAnprView && (IsPlaying() || m_info.nAnprMode == AnprMode_Pictures))
        AddMenuItem(MenuId_AnprPictureMode, m_info.nAnprMode != AnprMode_Pictures);
    if (m_channel.IsServerConnected() && !m_info.bStreamFixed && !m_info.bVideoItemsOff && !IsAreaRestricted())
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
    if (IsPlaying() && !IsAreaRestricted()) {
        const bool bZoomable =
            m_info.nWindowMode == int(SplitMode_e::Normal) && m_info.nFishInstallMode == int(FISH_MOUNT_MODE::None);
        AddMenuItem(MenuId_DigitalZoom, bZoomable && m_info.bDigitalZoom)->setEnabled(bZoomable);
    }

    if (!ShowsVideo() || m_info.bMenuBlocked)
        return;
    if (m_channel.IsFisheye())
        AddFisheyeMenus();
    else if (!m_info.bNoWindowMode && !IsAreaRestricted())
        AddWindowModeMenu();
}

void CPreviewMenu::AddVideoAdjustmentMenu()
{
    QAction* pParent = AddMenuItem(MenuId_VideoAdjustment);
    AddSubMenuItem(MenuId_AdjustLocalImage, pParent);
    if (IsAdministrator() && HasAdjustableImage(m_channel.Device(), m_channel.Channel()))
        AddSubMenuItem(MenuId_AdjustDeviceImage, pParent);
}

void CPreviewMenu::AddFisheyeMenus()
{
    // The stream of an ONVIF camera does not tell where its circle lies, so the user must have marked it.
    const bool bNative = m_channel.Device().iAccessType == AccessType::Native;
    if (!bNative && !(m_channel.Device().IsOnvif() && LoadFisheyeCalibration(m_info.strChannelId)))
        return;

    AddInstallModeMenu(bNative);
    if (m_info.nFishInstallMode != int(FISH_MOUNT_MODE::None)
        && (bNative || m_info.nFishInstallMode != int(FISH_MOUNT_MODE::Wall)))
        AddFisheyeViewMenu(!bNative);
}

void CPreviewMenu::AddWindowModeMenu()
{
    if (!m_pSplitDlg) {
        m_pSplitDlg = new Vicore::QSplitProcShowModelDlg(this);
        connect(m_pSplitDlg, &Vicore::QSplitProcShowModelDlg::sgnSplitModelChanged, this,
                &CPreviewMenu::sgnSplitModelChanged);
        connect(m_pSplitDlg, &Vicore::QSplitProcShowModelDlg::sgnSplitProDlgHide, this, &CBaseWndMenu::OnHideMenu);
    }
    m_pSplitDlg->SetItemCheckState(int(m_info.eWindowMode), true);
    AddMenuItem(MenuId_WindowMode)->setMenu(m_pSplitDlg);

    if (m_info.nWindowMode != int(SplitMode_e::Normal)
        && m_channel.Channel().HasCapability(ChannelCapability::LinkageTracking))
        AddMenuItem(MenuId_LinkageTracking, m_info.bLinkageTrack);
}

void CPreviewMenu::AddOverlayItems()
{
    if (m_info.bPosItems) {
        AddMenuItem(MenuId_PosOverlay, m_info.bPosOverlay);
        AddMenuItem(MenuId_PosStyle);
    }

    const bool bAnalyses = m_channel.Device().iType != DeviceType::VideoServer && !m_channel.IsRadarCamera();
    const bool bIvs = bAnalyses && CanShowIvsOverlays() && !IsAreaRestricted();
    const bool bImage =
        bAnalyses && m_info.nStreamState != 0 && m_info.nAnprMode != AnprMode_Pictures
        && Common::CGlobalDataCenter::GetInstance()->GetImgOverLayEnableType() != Common::OverlayDisabled;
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
    if (m_channel.OffersAlarmOutputs())
        AddMenuItem(MenuId_AlarmOutput);
    if (IsPlaying() && m_channel.OffersAudioLights())
        AddMenuItem(MenuId_AudioLight);
    if (m_channel.Device().IsRecorder())
        AddMenuItem(MenuId_DeviceIntercom, !m_channel.Device().IsOnline());
}

/// The menu of a device category of its own does not ask for the user's right.
void CPreviewMenu::AddFavoritesMenu(bool bAskRight)
{
    const auto pUser = Vicore::GetUser(m_context.pFacade);
    const bool bGranted = !bAskRight || (pUser && pUser->HasMenuRight(MenuRight::Favorites));
    if (m_channel.IsServerConnected() && ShowsVideo() && !m_info.bFavoriteOff && !m_context.bFavoriteHidden
        && m_context.pConfig->HasMenuFlag(MenuFlag_Favorites) && bGranted)
        AddChoice(MenuId_AddToFavorites, {MenuId_AddThisChannel, MenuId_AddAllChannels}, -1);
}

// Conditions

bool CPreviewMenu::IsAreaRestricted() const
{
    return m_context.pConfig->IsLiveCloseHidden();
}

bool CPreviewMenu::CanShowIvsOverlays() const
{
    return ShowsVideo() && !m_channel.IsRadarCamera() && m_channel.Device().iAccessType != AccessType::PictureOnly
           && AreIvsOverlaysOffered();
}

bool CPreviewMenu::CanRecordRemotely() const
{
    return IsPlaying() && m_channel.IsServerConnected() && !m_channel.IsCascaded()
           && m_channel.Device().iType != DeviceType::BodyCamera
           && ServerHas(m_context, m_info.nSessionId,
                        {ServerFunction_e::RemoteRecord, ServerFunction_e::RemoteRecordControl});
}

bool CPreviewMenu::CanSplicePanorama() const
{
    const auto pUser = Vicore::GetUser(m_context.pFacade, m_info.nSessionId);
    if (!pUser || !m_channel.Device().bSupportsSplicing || !m_channel.Channel().bSplicingSource
        || m_channel.Channel().bSpliced)
        return false;

    const auto functions = pUser->GetUserFunctions();
    return std::count(functions.begin(), functions.end(), UserLogical::UserFunction_e::Splicing) > 0
           && m_context.pConfig->IsPanoramaMenuEnabled() && !Common::CGlobalDataCenter::GetInstance()->GetIsOnPanorama()
           && ServerHas(m_context, WyPluginAPI::CurrentSession,
                        {ServerFunction_e::PanoramaSplicing, ServerFunction_e::PanoramaEditing});
}

} // namespace WindowModule
