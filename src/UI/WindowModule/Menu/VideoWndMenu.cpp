/*
 * Supplies the building blocks from which the live and the playback menu are put together. The
 * constructor takes copies of the context and of the window's description, and the methods read
 * check marks and availability from these, so a menu shows the state at the time of the click. The
 * derived menu decides which blocks to add and in what order. Plain items only carry an id that is
 * acted on after the menu closes, while the fisheye dialog reports its choice at once through
 * sgnModelChanged.
 */
#include "WindowModule/Menu/VideoWndMenu.h"

#include "WindowModule/Control/Preview/PreviewWndInfo.h"
#include "base/GlobalDataCenter.h"
#include "facade/ShowModelDlgs.h"

namespace WindowModule {

using Common::FISH_MOUNT_MODE;

CVideoWndMenu::CVideoWndMenu(const MenuContext_t& context, const VideoMenuInfo_t& info, QWidget* pParent)
    : CBaseWndMenu(pParent), m_context(context), m_channel(context, info.nSessionId, info.strChannelId), m_video(info)
{
    SetInterfaceSetManager(context.pFacade);
}

bool CVideoWndMenu::AreIvsOverlaysOffered()
{
    return Common::CGlobalDataCenter::GetInstance()->GetIVSEnableType() != Common::OverlayDisabled;
}

// The place is matched against the index in itemIds, so the order of the ids matters. A value
// outside the list, such as -1, leaves every item unchecked.
QAction* CVideoWndMenu::AddChoice(int iMenuId, const std::vector<int>& itemIds, int iChecked)
{
    QAction* pParent = AddMenuItem(iMenuId);
    for (int i = 0; i < int(itemIds.size()); ++i)
        AddSubMenuItem(itemIds[i], pParent, i == iChecked);
    return pParent;
}

void CVideoWndMenu::AddAudioInputMenu()
{
    if (!m_channel.IsRadarCamera())
        AddChoice(MenuId_AudioSelection, {MenuId_Audio1, MenuId_Audio2, MenuId_AudioMix}, m_video.nAudioChannel);
}

QAction* CVideoWndMenu::AddStreamTypeMenu()
{
    // The third stream is offered only where the site can say that the channel's protocol has one.
    std::vector<int> streams = {MenuId_MainStream, MenuId_SubStream1};
    // The access test has to stand first: Device() is read only once it has succeeded.
    if (m_channel.HasDeviceAccess() && m_channel.Device().iAccessType != GroupLogical::AccessType::NationalStandard)
        streams.push_back(MenuId_SubStream2);
    // The checked place counts from the main stream: type 1 gives place 0 and type 3 gives place
    // 2. Where the third stream was left out, type 3 matches nothing and no item is checked.
    return AddChoice(MenuId_StreamType, streams, m_video.nStreamType - int(VideoLogical::StreamType_e::Main));
}

void CVideoWndMenu::AddInstallModeMenu(bool bWithWallMount)
{
    const auto eMount = FISH_MOUNT_MODE(m_video.nFishInstallMode);
    // The parent item is itself checked as soon as some mount is set, so a wall mount shows there
    // even when its own item is left out.
    QAction* pParent = AddMenuItem(MenuId_InstallMode, eMount != FISH_MOUNT_MODE::None);
    if (bWithWallMount)
        AddSubMenuItem(MenuId_WallMount, pParent, eMount == FISH_MOUNT_MODE::Wall);
    AddSubMenuItem(MenuId_CeilingMount, pParent, eMount == FISH_MOUNT_MODE::Ceiling);
    AddSubMenuItem(MenuId_GroundMount, pParent, eMount == FISH_MOUNT_MODE::Ground);
}

void CVideoWndMenu::AddFisheyeViewMenu(bool bSingleModel)
{
    // Creating and connecting happen once for the menu. Connecting again on a later call would
    // deliver each choice several times. As a child of the menu, the dialog is destroyed with it.
    if (!m_pFishEyeDlg) {
        m_pFishEyeDlg = new Vicore::QFishEyeShowModelDlg(this);
        connect(m_pFishEyeDlg, &Vicore::QFishEyeShowModelDlg::sgnModelChanged, this, &CVideoWndMenu::sgnModelChanged);
        connect(m_pFishEyeDlg, &Vicore::QFishEyeShowModelDlg::sgnFishEyeDlgHide, this, &CBaseWndMenu::OnHideMenu);
    }
    // The flag is only ever switched on here; passing false leaves the dialog as it is.
    if (bSingleModel)
        m_pFishEyeDlg->SetShowSingleModel(true);
    m_pFishEyeDlg->setFont(font());
    m_pFishEyeDlg->SetShowModel(m_video.nFishInstallMode);
    m_pFishEyeDlg->SetItemCheckState(m_video.nFishShowMode, int(Common::FISH_VIEW_MODE::Default), true);
    AddMenuItem(MenuId_FisheyeView)->setMenu(m_pFishEyeDlg);
}

void CVideoWndMenu::AddIvsOverlayItems(QAction* pParent)
{
    const std::pair<int, bool> items[] = {
        {MenuId_RuleOverlay, m_video.bRuleOverlay},
        {MenuId_AreaOverlay, m_video.bAreaOverlay},
        {MenuId_BoundingBoxOverlay, m_video.bBoxOverlay},
        {MenuId_MovixBoundingBoxOverlay, m_video.bMovixBoxOverlay},
    };
    // Switched-off items stay visible and keep their check marks; they just cannot be clicked.
    for (const auto& [iMenuId, bOn] : items)
        AddSubMenuItem(iMenuId, pParent, int(bOn))->setEnabled(!m_video.bOverlayItemsOff);
}

void CVideoWndMenu::AddPrivacyItem()
{
    if (m_video.HasAbility(DeviceFlag_PrivacyMask))
        AddMenuItem(MenuId_Privacy, m_video.bPrivacy);
}

void CVideoWndMenu::AddDensityItems(bool bEnabled, const std::array<QString, 4>& texts)
{
    // These two have no row of the shared table: each menu names them itself.
    const auto add = [&](int iMenuId, const char* szObjectName, const QString& strText) {
        QAction* pAction = addAction(strText);
        // The id in the data is what CWndRClickAction later looks up to find the command, so an
        // action without it would do nothing.
        pAction->setData(iMenuId);
        pAction->setObjectName(szObjectName);
        pAction->setEnabled(bEnabled);
    };
    // A state of -1 adds no item. Otherwise the text names the action that a click brings: crowd
    // map 0 takes texts[0], "open", and 1 takes texts[1], "close"; vehicle density uses places 2
    // and 3 in the same way.
    if (m_video.nCrowdMapState >= 0)
        add(MenuId_CrowdMap, "MENU_OPEN_CROWDMAP", texts[m_video.nCrowdMapState != 0 ? 1 : 0]);
    if (m_video.nVehicleDensityState >= 0)
        add(MenuId_VehicleDensity, "MENU_CARCROWD", texts[m_video.nVehicleDensityState != 0 ? 3 : 2]);
}

void CVideoWndMenu::AddAlarmWndItem()
{
    // A blocked menu leaves this item out even when the action offers it.
    if (m_video.bAlarmWndItem && !m_video.bMenuBlocked)
        AddMenuItem(MenuId_AlarmWnd, m_video.bAlarmWnd);
}

} // namespace WindowModule
