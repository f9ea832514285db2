#pragma once

#include "api/group/DeviceTypes.h"
#include "api/video/Fisheye.h"
#include "api/video/VideoRecords.h"
#include "base/video/VideoSurface.h"

#include <QPoint>

#include <string>
#include <vector>

namespace VideoLogical {

/// What the live and the playback play object share, so that their controls can share code too.
/// Settings take effect with the next picture, also while paused, and may be made before the start.
class IVideoPlayer
{
public:
    virtual ~IVideoPlayer() = default;

    /// Whether the user holds a right on the channel that is played. A local file needs none.
    virtual bool HasOperateRight(GroupLogical::ChannelRight_e eRight) const = 0;
    /// Sends this computer's time to a device. 0, or TimeSyncUnreachable.
    virtual int SyncDeviceTime(const std::string& strDeviceCode) = 0;

    // The stream
    /// False until the first picture has been decoded.
    virtual bool GetPictureSize(int& iWidth, int& iHeight) const = 0;
    /// A flag of the play, named by a number and asked with two further values. False for one the object does not keep.
    virtual bool GetPlayFlag(int iFlag, int iParam1, int iParam2) const = 0;
    virtual EncodeType_e GetVideoEncodeType() const = 0;
    /// In kbit/s.
    virtual double GetBitRate() const = 0;

    // The picture
    /// The size to draw at for as long as the surface has not been laid out.
    virtual void SetRenderSize(int iWidth, int iHeight) = 0;
    /// Digital zoom. False when the window is not the one played into; without bEnable the whole picture shows.
    virtual bool SetDisplayRegion(const DisplayRegion_t& region, Common::VideoWndId_t wndId, bool bEnable) = 0;
    /// 0, or InvalidParameter.
    virtual int SetColor(const VideoColor_t& color) = 0;
    virtual VideoColor_t GetColor() const = 0;

    // What is drawn over it
    /// 0 when the kind is switched; negative for a kind the player does not know.
    virtual int EnableVideoCallback(VideoCallback_e eType, bool bOn) = 0;
    /// False for a type that the play object does not draw.
    virtual bool SetIvsOverlay(IvsOverlay_e eType, bool bOn) = 0;
    /// On channels that can mask faces, the mask shows until it is removed.
    /// False when the mask must stay: the user may not remove it.
    virtual bool SetPrivacyMaskRemoved(bool bRemoved) = 0;
    virtual void SetWatermark(const Watermark_t& watermark) = 0;
    /// Switch A is the crowd map, switch B the vehicle density.
    virtual void SetStreamSwitchA(bool bOn) = 0;
    virtual bool IsStreamSwitchA() const = 0;
    virtual void SetStreamSwitchB(bool bOn) = 0;
    virtual bool IsStreamSwitchB() const = 0;
    /// Switch C, at first on, shows a measurement that the stream or the window gives.
    virtual void SetStreamSwitchC(bool bOn) = 0;
    virtual bool IsStreamSwitchC() const = 0;
    /// A text drawn over the picture; an empty text clears it.
    virtual void SetAlarmOverlayText(const std::string& strText) = 0;
    /// The POS channel whose receipts are drawn.
    virtual void SetSourceId(const std::string& strSourceId) = 0;
    /// The window has gone: nothing more is drawn on its surface until a surface is given again.
    virtual void OnWindowClosed() = 0;

    // Fisheye; Vicore::CFisheyeRealizer drives the mode and the mouse
    /// Without it, the largest circle that fits the picture is taken.
    virtual void SetFisheyeInfo(const FisheyeCircle_t& circle) = 0;
    /// FISH_MOUNT_MODE::None ends dewarping. False for an unknown mode.
    virtual bool SetFisheyeView(Common::FISH_MOUNT_MODE eMount, Common::FISH_SHOWMODES_BASE eShow) = 0;
    /// Makes the pane at a point of the picture rectangle the one that the next two operations move.
    virtual void SelectFisheyePane(const QPoint& point) = 0;
    virtual void DragFisheyePane(const QPoint& pixels) = 0;
    virtual void ZoomFisheyePane(int iSteps) = 0;
    /// Both are false while nothing is dewarped.
    virtual bool GetFisheyeEptzUpdateParams(std::vector<FisheyeEptz_t>& vecEntries) const = 0;
    virtual bool SetFisheyeEptzUpdateParams(const std::vector<FisheyeEptz_t>& vecEntries) = 0;

    // Sound; all of it works without a sound device
    /// 0, or NotAvailable when nothing plays.
    virtual int OpenSound() = 0;
    virtual void CloseSound() = 0;
    virtual bool IsSoundOpen() const = 0;
    /// Inputs 0 and 1; false for any other.
    virtual bool EnableAudioChannel(int iInput, bool bEnable) = 0;

    // Local recording; a failure and every finished file are notified
    virtual bool StartLocalRecord(const LocalRecordParam_t& param) = 0;
    /// The notice of the finished file reaches the observers even if the play object is stopped right after.
    virtual void StopLocalRecord() = 0;
    virtual bool IsLocalRecording() const = 0;

    /// Writes the picture as a JPEG of the stream's own size and notifies the outcome. 0, or negative if refused.
    virtual int CaptureSearchPicture(CaptureType_e eType, const std::string& strPath) = 0;
};

} // namespace VideoLogical
