#include "WindowModule/Control/PreviewControl.h"

#include "api/user/User.h"
#include "facade/FisheyeRealizer.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalIniFile.h"
#include "facade/WatermarkInfo.h"

namespace WindowModule {

using namespace VideoLogical;
using Vicore::CLocalIniFile;
namespace ChannelCapability = GroupLogical::ChannelCapability;

namespace {

constexpr auto SplitModeFile = "SplitMode.ini";
constexpr auto AlarmLinkOverlayFile = "IvsOverlayAlarmLink_rel.ini";

} // namespace

// Priority and colours

int CPreviewControl::SetPlayPriority(PlayPriority_e ePriority)
{
    if (!m_pPreview)
        return VideoResult_Refused;
    if (m_pPreview->GetPlayPriority() == ePriority)
        return WndResult_Ok;
    if (!m_pPreview->SetPlayPriority(ePriority, 0))
        return VideoResult_Refused;
    m_ePriority = ePriority;
    return WndResult_Ok;
}

PlayPriority_e CPreviewControl::GetPlayPriority() const
{
    return m_pPreview ? m_pPreview->GetPlayPriority() : PlayPriority_e::RealTime;
}

int CPreviewControl::SetColor(const VideoColor_t& color)
{
    const int iResult = IsPlaying() ? CBaseVideoControl::SetColor(color) : WndResult_Failed;
    if (iResult == WndResult_Ok)
        m_color = color;
    return iResult;
}

int CPreviewControl::SetColor(int iBrightness, int iContrast, int iSaturation, int iHue)
{
    return SetColor(VideoColor_t{iBrightness, iContrast, iSaturation, iHue});
}

int CPreviewControl::GetColor(int* pBrightness, int* pContrast, int* pSaturation, int* pHue) const
{
    if (!m_pPreview)
        return WndResult_Failed;
    const VideoColor_t color = m_pPreview->GetColor();
    for (const auto& [pOut, iValue] : {std::pair{pBrightness, color.iBrightness}, std::pair{pContrast, color.iContrast},
                                       std::pair{pSaturation, color.iSaturation}, std::pair{pHue, color.iHue}}) {
        if (pOut)
            *pOut = iValue;
    }
    return WndResult_Ok;
}

void CPreviewControl::ResetImageSettings()
{
    m_color.reset();
    m_ePriority.reset();
}

std::optional<double> CPreviewControl::GetShownLossRate() const
{
    const auto pUser = Vicore::GetUser(GetInterfaceSetManager());
    if (!m_pPreview || !pUser || pUser->GetServerKind() != UserLogical::ServerKind_e::Professional)
        return std::nullopt;
    return m_pPreview->GetPacketLossRate();
}

bool CPreviewControl::CanShowStreamInfo() const
{
    return GetInterfaceSetManager() && GetInterfaceSetManager()->GetUserManager();
}

// The surface

void CPreviewControl::SetRenderSize(const QSize& size)
{
    if (m_pPreview)
        m_pPreview->SetRenderSize(size.width(), size.height());
}

void CPreviewControl::UpdateRenderSize(const QSize& size)
{
    SetRenderSize(size);
}

int CPreviewControl::SetSurfaceInfo(const QSize& surface)
{
    return m_pPreview ? m_pPreview->SetSurfaceInfo(surface.width(), surface.height(), m_videoWndId) : WndResult_Failed;
}

bool CPreviewControl::SetSurfacePictureSize(const QSize& picture)
{
    return m_pPreview && m_pPreview->SetSurfacePictureSize(picture.width(), picture.height());
}

void CPreviewControl::UpdateDisplayRect(bool bWholeArea)
{
    if (const QSize picture = GetPictureSize(); IsPlaying() && !picture.isEmpty())
        SetDisplayRegion({0, 0, picture.width(), picture.height()}, m_videoWndId, bWholeArea);
}

void CPreviewControl::ApplyWatermark()
{
    const Watermark_t watermark = Vicore::CWatermarkInfo::Instance().GetPreviewWatermarkInfo(GetSessionId());
    if (m_pPreview && watermark.bEnabled && watermark.bTiled)
        m_pPreview->SetWatermark(watermark);
}

// What the play object draws

void CPreviewControl::NotifyWindowClosed()
{
    if (m_pPreview)
        m_pPreview->OnWindowClosed();
}

void CPreviewControl::SetStreamSwitchC(bool bOn)
{
    if (m_pPreview)
        m_pPreview->SetStreamSwitchC(bOn);
}

void CPreviewControl::SetPtzMode(bool bOn)
{
    if (m_pPreview)
        m_pPreview->SetPtzMode(bOn);
}

void CPreviewControl::SendPointCommand(PreviewLogical::MouseCommand_e eCommand, const QPoint& from, const QPoint& to)
{
    if (m_pPreview)
        m_pPreview->MouseCommand(eCommand, from.x(), from.y(), to.x(), to.y());
}

void CPreviewControl::UpdateDrawing(const PreviewLogical::Drawing_t& drawing)
{
    if (m_pPreview)
        m_pPreview->UpdateDrawing(drawing);
}

int CPreviewControl::Ptz3DPosition(const QRect& box, bool bPositioning)
{
    return m_pPreview ? m_pPreview->Ptz3DPosition(box.x(), box.y(), box.width(), box.height(), bPositioning)
                      : WndResult_Failed;
}

// The split picture

int CPreviewControl::SetSplitMode(int iMode)
{
    const bool bSet = m_pPreview && m_pPreview->SetSplitMode(SplitMode_e(iMode));
    m_info.iSplitMode = iMode;
    return bSet ? WndResult_Ok : WndResult_Failed;
}

int CPreviewControl::ResetSplitMode()
{
    if (!m_pPreview || m_info.iSplitMode == 0)
        return WndResult_Failed;
    SetSplitMode(0);
    return WndResult_Ok;
}

QString CPreviewControl::SplitModeSection() const
{
    const auto login = FindLogin();
    if (!login || m_info.strChannelId.empty())
        return {};
    return QString::fromStdString(login->strUserName + '|' + login->login.strServerAddress);
}

void CPreviewControl::LoadSplitMode()
{
    const QString strSection = SplitModeSection();
    if (strSection.isEmpty())
        return;
    if (const QVariant stored = CLocalIniFile::ReadValue(strSection, m_info.request.strChannelId, SplitModeFile);
        stored.isValid())
        m_info.iSavedSplitMode = stored.toInt();
}

void CPreviewControl::SaveSplitMode()
{
    const QString strSection = SplitModeSection();
    if (strSection.isEmpty())
        return;

    if (m_info.iSplitMode != 0)
        CLocalIniFile::WriteValue(strSection, m_info.request.strChannelId, m_info.iSplitMode, SplitModeFile);
    else
        CLocalIniFile::RemoveValue(strSection, m_info.request.strChannelId, SplitModeFile);
    m_info.iSavedSplitMode = m_info.iSplitMode;
}

int CPreviewControl::SetLinkageTracking(bool bOn)
{
    if (!m_pPreview || !m_pPreview->SetLinkageTracking(bOn))
        return WndResult_Failed;
    SetLinkageTrackingFlag(bOn);
    return WndResult_Ok;
}

// Overlays

const char* CPreviewControl::GetOverlayFile() const
{
    return IsAlarmLinkWnd() ? AlarmLinkOverlayFile : CBaseVideoControl::GetOverlayFile();
}

bool CPreviewControl::IsOverlayOnByDefault(IvsOverlay_e eType, const GroupLogical::ChannelInfo_t& channel) const
{
    const bool bCounting =
        m_iPriorityMode == PriorityMode_Partner && channel.HasCapability(ChannelCapability::PeopleCounting);
    return CBaseVideoControl::IsOverlayOnByDefault(eType, channel)
           || (eType != IvsOverlay_e::Trajectory && (bCounting || IsAlarmLinkWnd()));
}

void CPreviewControl::GetLocalIvsOverlayInfo()
{
    if (ReadLocalIvsOverlays() && NeedsVideoData())
        EnableIvsData();
}

// Fisheye

void CPreviewControl::RaiseFisheyeEvent(FisheyeEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    static const std::map<FisheyeEvent_e, GeneralPreviewEvent_e> Events = {
        {FisheyeEvent_e::Info, PreviewEvent_FisheyeInfo},
        {FisheyeEvent_e::Surface, PreviewEvent_FisheyeSurface},
        {FisheyeEvent_e::Size, PreviewEvent_FisheyeSize},
        {FisheyeEvent_e::Enabled, PreviewEvent_FisheyeEnabled},
    };
    emit sgnGeneralPreviewEvent(Events.at(eEvent), param1, param2);
}

std::optional<FisheyeRecord_t> CPreviewControl::GetFisheyeRestoreInfo()
{
    if (m_iPriorityMode == PriorityMode_Bare)
        return std::nullopt;
    if (m_iPriorityMode == PriorityMode_Normal || std::exchange(m_bFisheyePreset, true))
        return CBaseVideoControl::GetFisheyeRestoreInfo();

    // The dome is steered by clicks into the whole circle.
    FisheyeRecord_t record;
    record.mode = {Common::FISH_MOUNT_MODE::Ceiling, Common::FISH_SHOWMODES_BASE::Original};
    SetStoredFisheyeMode(record.mode);
    return record;
}

void CPreviewControl::SetFisheyeCircle(const FisheyeCircle_t& circle)
{
    if (m_pPreview && m_info.HasDeviceFlag(DeviceFlag_Fisheye) && circle.IsValid())
        m_pPreview->SetFisheyeInfo(circle);
}

void CPreviewControl::ResetFisheyeDisplay()
{
    m_iPriorityMode = PriorityMode_Normal;
    Vicore::CFisheyeRealizer::Instance().ClearDrawPictureInfo(GetPlayHandle());
}

} // namespace WindowModule
