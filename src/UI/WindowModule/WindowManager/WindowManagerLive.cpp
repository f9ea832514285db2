#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/ANPR/ANPRControl.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Control/PreviewTourControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Factory/PreviewWindowFactory.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "facade/LocalSettings.h"

namespace WindowModule {

using GroupLogical::ChannelInfo_t;
using GroupLogical::DeviceInfo_t;
namespace ChannelCapability = GroupLogical::ChannelCapability;
namespace DeviceType = GroupLogical::DeviceType;

namespace {

SiteChannelInfo_t ChannelOf(const std::string& strChannelId, int iSessionId)
{
    return {QString::fromStdString(strChannelId), iSessionId};
}

} // namespace

CPreviewWnd* CWindowManager::GetPreviewWnd(int iWndIndex) const
{
    return qobject_cast<CPreviewWnd*>(GetWnd(iWndIndex));
}

CPreviewWnd* CWindowManager::GetLivePart(int iWndIndex) const
{
    const CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd && pWnd->GetInnerPreviewWnd() ? pWnd->GetInnerPreviewWnd() : GetPreviewWnd(iWndIndex);
}

CPreviewControl* CWindowManager::GetPreviewControl(int iWndIndex) const
{
    const auto entry = m_registry.find(iWndIndex);
    return entry == m_registry.end() ? nullptr : entry->second.GetPreviewControl();
}

PreviewWndInfo_t* CWindowManager::GetPreviewWndInfo(int iWndIndex) const
{
    CPreviewControl* pControl = GetPreviewControl(iWndIndex);
    return pControl ? pControl->GetWndInfo() : nullptr;
}

PreviewParam_t* CWindowManager::GetPreviewParamOf(int iWndIndex) const
{
    CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex);
    return pWnd ? pWnd->GetPreviewParam() : nullptr;
}

CPreviewWnd* CWindowManager::CreatePreviewWnd(int iWndIndex, bool bActivate)
{
    return static_cast<CPreviewWnd*>(
        CPreviewWindowFactory::Instance().CreateWindow(iWndIndex, this, GetWindowContain(), bActivate));
}

// The entries

bool CWindowManager::TakeCurrentSession(SiteChannelInfo_t& channel) const
{
    if (channel.iSessionID >= 1)
        return true;
    if (!HasUserManager())
        return false;
    channel.iSessionID = CurrentSession();
    return true;
}

int CWindowManager::OpenPreviewInWnd(int iWndIndex, SiteChannelInfo_t& channel, int iStreamType)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!TakeCurrentSession(channel))
        return WndResult_Failed;
    return StartPreviewInWnd(iWndIndex, PreviewOpenReq_t(channel, iStreamType));
}

int CWindowManager::OpenPreviewInWndEx(int iWndIndex, SiteChannelInfo_t& channel, bool bInWndSnapNotice,
                                       int iStreamType)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!TakeCurrentSession(channel))
        return WndResult_Failed;
    PreviewOpenReq_t request(channel, iStreamType);
    request.bInWndSnapNotice = bInWndSnapNotice;
    return StartPreviewInWnd(iWndIndex, request);
}

int CWindowManager::OpenAccessPreviewInWnd(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType,
                                           const QString& strAccessChannelId)
{
    PreviewOpenReq_t request(channel, iStreamType);
    request.strAccessChannelId = strAccessChannelId;
    return StartPreviewInWnd(iWndIndex, request);
}

int CWindowManager::OpenPreviewInWndWithId400(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType,
                                              const QString& strSourceId)
{
    PreviewOpenReq_t request(channel, iStreamType);
    request.strCallbackId400 = strSourceId;
    return StartPreviewInWnd(iWndIndex, request);
}

int CWindowManager::OpenPreviewInWndFocusMain(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType,
                                              const QString& strPosId)
{
    PreviewOpenReq_t request(channel, iStreamType);
    request.strCallbackId10 = strPosId;
    if (WantsMainStreamWhenEnlarged()) {
        request.iReqStreamType = iStreamType;
        if (iWndIndex == FocusedIndex())
            request.iStreamType = MainStream;
    }
    return StartPreviewInWnd(iWndIndex, request);
}

int CWindowManager::OpenPreviewInWndWithTexts(int iWndIndex, const SiteChannelInfo_t& channel, const QString& strParam1,
                                              const QString& strParam2)
{
    PreviewOpenReq_t request(channel);
    request.strParam1 = strParam1;
    request.strParam2 = strParam2;
    return StartPreviewInWnd(iWndIndex, request);
}

int CWindowManager::StartPreviewInWnd(int iWndIndex, const PreviewOpenReq_t& request)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    // A session below 1 stays in the request: the logic layer takes it for the current one.
    PreviewParam_t param(request);
    bool bAnprView = false;
    PrepareStreamType(param, bAnprView);
    // Whether an alarm's video may bring its top-level window to the front is a local setting.
    if (!m_pFacade || !m_pFacade->GetLocalConfig())
        return WndResult_Failed;
    CPreviewWnd* pWnd = CreatePreviewWnd(iWndIndex, MayActivate(request));
    if (!pWnd)
        return WndResult_Failed;

    pWnd->SetPtzMarksEnabled(m_bPtzMarks);
    if (!m_pFacade->GetGroupManager())
        return WndResult_Failed;
    ChooseToolBar(*pWnd, param);
    pWnd->CloseWnd();
    // The camera of a door opens and closes that door from its bottom bar.
    if (!param.strAccessChannelId.isEmpty()) {
        pWnd->SetDoorControl(GetDoorControl());
        // Access channels are looked up in the current session.
        if (!HasUserManager() || !Group(CurrentSession()))
            return WndResult_Failed;
    }
    ChooseCallBackType(*pWnd->GetPreviewControl(), param);
    const int iResult = StartLiveWnd(*pWnd, param, bAnprView);

    SubscribeDeviceFunction(param);
    ApplyPtzStateOnOpen(iResult, iWndIndex, param);
    return iResult;
}

int CWindowManager::StartLiveWnd(CPreviewWnd& wnd, const PreviewParam_t& param, bool bAnprView)
{
    wnd.GetPreviewControl()->SetOperateLogOff(IsTouring());
    wnd.SetPreviewParam(param);
    wnd.SetDetectionControl(FindAreaControl<CDetectionEventControl>());
    wnd.SetFaceControl(FindAreaControl<CFaceControl>());
    wnd.SetIntercomControl(FindAreaControl<CVideoIntercomControl>());
    // A number-plate camera can show its plate pictures in place of its video; one that gives only pictures does,
    // so its open makes the area's plate control where there is none yet. Every window gets the one the area has.
    if (bAnprView || m_pConfig->HasFeatureFlag(Feature_Anpr))
        GetANPRControl();
    wnd.SetANPRControl(FindAreaControl<CANPRControl>());
    if (bAnprView && wnd.HasANPRControl())
        return wnd.OpenANPRMonitor({param.strChannelId, param.iSessionID}, false);
    return wnd.StartVideo(false, param.bAccessDevice5001);
}

bool CWindowManager::MayActivate(const PreviewOpenReq_t& request) const
{
    const auto* pTour = FindAreaControl<CPreviewTourControl>();
    if (pTour && pTour->IsTourActive())
        return false;
    return !request.bFlag || Vicore::ReadAlarmConfig(m_pFacade).bActivateMonitorCenter;
}

void CWindowManager::ChooseToolBar(CPreviewWnd& wnd, const SiteChannelInfo_t& channel) const
{
    CPreviewControl& control = *wnd.GetPreviewControl();
    // The control still holds the channel that the window showed before.
    const bool bWasRadar = control.IsRadarDevice();
    const int iKind = ToolBarKindFor(channel, bWasRadar);
    const bool bCategoryChanged = IsCategory12Channel(channel) != bWasRadar;
    if (iKind == control.GetSplitPos() && !bCategoryChanged)
        return;
    control.SetSplitPos(iKind);
    wnd.DestroyToolBar(); // the next hover builds it with the new buttons
}

int CWindowManager::ToolBarKindFor(const SiteChannelInfo_t& channel, bool bWasRadar) const
{
    const bool bRadar = IsCategory12Channel(channel);
    DeviceInfo_t device;
    GetDeviceRecord(channel.strChannelId, device, channel.iSessionID);

    const int iConfigured = m_pConfig->GetToolBarKind();
    const int iAreaKind = iConfigured == ToolBarKind_Unset ? ToolBarKind_Standard : iConfigured;
    if (bRadar != bWasRadar) {
        if (!bRadar)
            return iAreaKind;
        return device.iType == DeviceType::RadarCamera ? ToolBarKind_NoAudio : ToolBarKind_CloseOnly;
    }
    if (device.iType != DeviceType::ThermalCamera || iConfigured != ToolBarKind_Unset)
        return iAreaKind;
    if (!m_bThermalToolBar)
        return ToolBarKind_NoButtons;
    return HasCapabilityBit34(channel.strChannelId.toStdString(), channel.iSessionID) ? ToolBarKind_LaserRanging
                                                                                      : ToolBarKind_Standard;
}

bool CWindowManager::IsCategory12Channel(const SiteChannelInfo_t& channel) const
{
    ChannelInfo_t info;
    return !channel.strChannelId.isEmpty() && GetChannelRecord(channel.strChannelId, info, channel.iSessionID)
           && info.IsRadar();
}

void CWindowManager::ChooseCallBackType(CPreviewControl& control, PreviewParam_t& param) const
{
    if (DeviceInfo_t device; GetDeviceRecord(param.strAccessChannelId, device, CurrentSession())) {
        using namespace DeviceType;
        param.bAccessDevice5001 = device.iType == LiftController;
        if (param.bAccessDevice5001)
            control.SetBottomBarMask(CallBackType_Lift);
        else if (device.iType == AccessController || device.iType == AccessTerminal || device.iType == LastAccessDevice)
            control.SetBottomBarMask(CallBackType_Door);
    }
    if (!param.strCallbackId400.isEmpty())
        control.SetBottomBarMask(CallBackType_LinkedSource);
}

void CWindowManager::SubscribeDeviceFunction(const SiteChannelInfo_t& channel) const
{
    ChannelInfo_t info;
    const auto pDevices = DeviceFunction(channel.iSessionID);
    if (!pDevices || !GetChannelRecord(channel.strChannelId, info, channel.iSessionID))
        return;
    if (info.eCameraKind != GroupLogical::CameraKind_e::Fixed
        || info.HasCapability(ChannelCapability::AutoTracking | ChannelCapability::ManualTracking))
        pDevices->SubscribeChannel(info.strId);
}

// Without a full open

int CWindowManager::PrepareLiveWnd(int iWndIndex, const QString& strChannelId)
{
    CPreviewWnd* pWnd = CreatePreviewWnd(iWndIndex);
    if (!pWnd)
        return iWndIndex < 0 ? WndResult_InvalidWnd : WndResult_Failed;
    pWnd->CloseWnd();
    pWnd->SetPreviewParam(PreviewParam_t(PreviewOpenReq_t({strChannelId})));
    return WndResult_Ok;
}

int CWindowManager::ReopenPreviewInWnd(int iWndIndex, SiteChannelInfo_t device, int iStreamType, int iChannelNumber)
{
    CPreviewWnd* pWnd = ResolveSession(device.iSessionID) ? CreatePreviewWnd(iWndIndex) : nullptr;
    if (!pWnd)
        return iWndIndex < 0 ? WndResult_InvalidWnd : WndResult_Failed;
    return NoteOpened(iWndIndex, pWnd->ReopenVideo(device, iStreamType, iChannelNumber));
}

// Channels that belong together

int CWindowManager::OpenPosVideoInWnd(int iWndIndex, SiteChannelInfo_t terminal)
{
    if (!GetWindowContain() || !ResolveSession(terminal.iSessionID))
        return WndResult_Failed;
    const std::vector<std::string> links = GetLinkedChannels(terminal);
    if (links.empty())
        return WndResult_PosWithoutChannels;

    for (size_t i = 0; i < links.size(); ++i) {
        const SiteChannelInfo_t channel = ChannelOf(links[i], terminal.iSessionID);
        int iStreamType = AutoStream;
        const int iChoice = PrepareStreamTypeFor(channel, iStreamType);
        if (iChoice == WndResult_NoChannelDetail)
            ShowMissingChannel(iWndIndex);
        if (iChoice != WndResult_Ok)
            continue;

        const int iResult = OpenPreviewInWndFocusMain(iWndIndex, channel, iStreamType, terminal.strChannelId);
        // The window's list marks the channel it shows, which need not be the first.
        if (CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex); pWnd && iResult == WndResult_Ok)
            pWnd->SetLinkChannels(links, int(i));
        return iResult;
    }
    return WndResult_Ok;
}

void CWindowManager::ShowMissingChannel(int iWndIndex)
{
    if (CPreviewWnd* pWnd = CreatePreviewWnd(iWndIndex)) {
        pWnd->SetSurfaceVisible(false);
        pWnd->SetWndTip(tr("No video channel information."));
    }
}

void CWindowManager::OpenPreviewWithPriority(int iWndIndex, const SiteChannelInfo_t& channel)
{
    OpenPreviewInWnd(iWndIndex, SiteChannelInfo_t(channel), MainStream);
    if (CPreviewControl* pControl = GetPreviewControl(iWndIndex))
        pControl->SetPriorityMode(PriorityMode_Partner);
}

void CWindowManager::OpenCallbackPreviewInWnd(int iWndIndex, const SiteChannelInfo_t& channel, int iLens)
{
    OpenPreviewInWnd(iWndIndex, SiteChannelInfo_t(channel), MainStream);
    CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex);
    if (!pWnd)
        return;
    pWnd->SetCellOption(true);
    pWnd->SetVideoCallBackEnable(true);
    if (CPreviewControl* pControl = pWnd->GetPreviewControl()) {
        pControl->SetPriorityMode(PriorityMode_Partner);
        pControl->SetPlayMode(iLens);
    }
}

void CWindowManager::OpenChannelPair(const SiteChannelInfo_t& overview, const QString& strDetailChannelId)
{
    if (!GetWindowContain())
        return;
    SiteChannelInfo_t first = overview;
    if (first.iSessionID < 1)
        first.iSessionID = CurrentSession();
    if (WndCount() != 2)
        return;
    SiteChannelInfo_t detail = first;
    detail.strChannelId = strDetailChannelId;
    OpenCallbackPreviewInWnd(0, first, 0);
    OpenPreviewWithPriority(1, detail);
}

int CWindowManager::OpenFishDomePair(qint64 iLinkId, int iSessionId)
{
    enum { FisheyeWnd, DomeWnd };
    if (!GetWindowContain() || !ResolveSession(iSessionId))
        return WndResult_Failed;
    FishDomeLogical::FishDomeLink_t link;
    if (const auto pFishDome = FishDome(iSessionId); !pFishDome || !pFishDome->GetLink(iLinkId, link))
        return WndResult_NoFishDomeLink;
    if (link.strFisheyeChannelId == link.strDomeChannelId)
        return WndResult_Failed;

    SetDisplayScale(Proportion_Original);
    OpenPreviewInWnd(FisheyeWnd, ChannelOf(link.strFisheyeChannelId, iSessionId), MainStream);
    OpenPreviewInWnd(DomeWnd, ChannelOf(link.strDomeChannelId, iSessionId), MainStream);
    if (PreviewWndInfo_t* pInfo = GetPreviewWndInfo(FisheyeWnd)) {
        pInfo->bFishDomeLinked = true;
        pInfo->iFishDomeLinkId = iLinkId;
    }
    // Both windows of the pair show the reduced bars and menu of a fish-dome pair.
    for (const int iWndIndex : {FisheyeWnd, DomeWnd}) {
        if (CPreviewControl* pControl = GetPreviewControl(iWndIndex))
            pControl->SetPriorityMode(PriorityMode_FishDome);
    }
    GetWindowContain()->SetPairSplit();
    SetFishDomePair(true);
    return WndResult_Ok;
}

int CWindowManager::OpenMultiChannelDevice(SiteChannelInfo_t channel, LensLayout_e eLayout, bool bAutoTracking)
{
    const auto pGroup = ResolveSession(channel.iSessionID) ? Group(channel.iSessionID) : nullptr;
    if (!pGroup)
        return WndResult_Failed;
    DeviceInfo_t device;
    if (!GetDeviceRecord(channel.strChannelId, device, channel.iSessionID))
        return WndResult_DeviceNotFound;
    GroupLogical::DeviceChannels_t channels;
    if (!pGroup->QueryDeviceInfo(device.strId, channels))
        return WndResult_Failed;
    ChannelInfo_t requested;
    if (!GetChannelRecord(channel.strChannelId, requested, channel.iSessionID))
        return WndResult_ChannelNotFound;

    const std::vector<ChannelInfo_t> lenses = channels.Channels(GroupLogical::ChannelKind_e::Video);
    if (eLayout == LensLayout_OneOverview) {
        OpenCallbackPreviewInWnd(0, channel, lenses.size() == 4 ? requested.iNumber - 1 : 0);
        if (const auto dome = std::find_if(lenses.begin(), lenses.end(), std::mem_fn(&ChannelInfo_t::IsPtz));
            dome != lenses.end())
            OpenPreviewWithPriority(1, ChannelOf(dome->strId, channel.iSessionID));
    } else {
        OpenLenses(lenses, eLayout, channel.iSessionID);
    }

    if (bAutoTracking)
        SetAutoTracking(channel.iSessionID, device.strId, true);
    return WndResult_Ok;
}

void CWindowManager::OpenLenses(const std::vector<ChannelInfo_t>& lenses, LensLayout_e eLayout, int iSessionId)
{
    struct Places_t
    {
        int iDomeWnd;
        std::vector<int> overviewWnds;
    };
    static const std::map<LensLayout_e, Places_t> Places = {
        {LensLayout_DomeLast, {2, {0, 1}}},
        {LensLayout_DomeBetween, {1, {0, 2}}},
        {LensLayout_ThreeOverviews, {3, {0, 1, 2}}},
    };
    if (!Places.count(eLayout))
        return;

    const Places_t& places = Places.at(eLayout);
    const int iOverviews = int(places.overviewWnds.size());
    int iLens = 0;
    bool bDomeOpened = false;
    for (const ChannelInfo_t& lens : lenses) {
        if (lens.iNumber > iOverviews)
            continue;
        if (lens.IsPtz() && !std::exchange(bDomeOpened, true)) {
            OpenPreviewWithPriority(places.iDomeWnd, ChannelOf(lens.strId, iSessionId));
        } else if (iLens < iOverviews) {
            OpenCallbackPreviewInWnd(places.overviewWnds[iLens], ChannelOf(lens.strId, iSessionId), iLens);
            ++iLens;
        }
    }
}

} // namespace WindowModule
