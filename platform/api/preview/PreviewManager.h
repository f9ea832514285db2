#pragma once

#include "api/LogicalPlugin.h"
#include "api/Observer.h"
#include "api/video/VideoPlayer.h"

#include <QMetaType>
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

namespace PreviewLogical {

class IPreviewTour;
class ITourPlanSource;

/// A start that succeeds sends StreamResult, FirstData, Resolution, FirstFrame, FisheyeInfo (fisheye cameras only)
/// and PictureReady. A stream that failed, ended or timed out is tried again quietly; when that succeeds,
/// Reconnecting comes first and then the same sequence.
enum class PreviewNotice_e {
    StreamResult = 0,
    Closed = 1, ///< by the logic, because the session has ended
    StreamEnded = 2,
    Reconnecting = 3,
    FirstData = 4,
    DataTimeout = 5,
    SoundResult = 6,
    RecordStartResult = 8,
    RecordStopResult = 9,
    RecordFileFailed = 10,
    RecordFinished = 11,
    PictureCaptured = 12,
    FisheyeInfo = 13,
    StreamStopped = 14,
    HandleChanged = 15,
    NoRight = 16,
    Resolution = 19,
    ReopenNeeded = 20,
    FirstFrame = 22,
    CrowdMapData = 23,
    PictureReady = 24,
    StreamSwitched = 25,
    SearchPictureCaptured = 26,
    CachePictureCaptured = 27,
    TagResult = 32,
    OverlaySettingsChanged = 33,
    PeriodRight = 34, ///< result 0: the user may not watch at this time
    FilePictureCaptured = 35,
};

enum class PreviewState_e { Stopped = 0, Requesting = 1, Failed = 2, Playing = 3 };

/// What the mouse does to the enlarged details of a split picture. Points lie in the picture rectangle.
enum class MouseCommand_e {
    Click = 0,   ///< (x, y) selects the detail there
    Release = 1, ///< ends a drag
    Drag = 2,    ///< from (x, y) to (a, b), with the button held
    Wheel = 3,   ///< x steps
    Hover = 4,   ///< as Drag, with no button held
    Centre = 5,  ///< centres the selected detail on (x, y)
};

enum class DrawingMode_e { None = -1, Point = 0, Line = 1, Rectangle = 2, Polygon = 3 };

/// A shape that the user is drawing, in points of the picture rectangle.
struct Drawing_t
{
    DrawingMode_e eMode = DrawingMode_e::None;
    std::vector<QPoint> vecPoints;
};

enum class TrackObject_e { None = 0, Person = 1, Vehicle = 2, Linked = 7 };

/// A tag on what is being recorded now.
struct LiveTag_t
{
    std::string strChannelId;
    std::string strName;
    std::string strText;
    std::string strUserId;
    int64_t tTime = 0;
    int64_t iSecondsBefore = 0;
    int64_t iSecondsAfter = 0;
};

class IPreviewObserver : public WyPluginAPI::IObserver
{
public:
    using RecordInfo_t = VideoLogical::RecordInfo_t;

    struct PictureInfo_t
    {
        bool bLast = false; ///< of a series
        bool bContinuous = false;
        std::string strPath;
    };

    struct Param
    {
        PreviewNotice_e eKind = PreviewNotice_e::StreamResult;
        int iResult = 0;
        std::string strChannelId;
        int iObjectHandle = 0;
        int iSessionId = 0;

        int iWidth = 0; ///< Resolution
        int iHeight = 0;
        VideoLogical::StreamType_e eStreamType{};   ///< StreamSwitched
        VideoLogical::FisheyeCircle_t fisheye;      ///< FisheyeInfo
        RecordInfo_t record;                        ///< RecordFinished
        PictureInfo_t picture;                      ///< every capture
        VideoLogical::CaptureType_e eCaptureType{}; ///< SearchPictureCaptured, FilePictureCaptured
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The live video of one window.
class IPreview : public virtual VideoLogical::IVideoPlayer, public WyPluginAPI::CObservable<IPreviewObserver>
{
public:
    /// Unique among live and playback objects; every notice carries it.
    virtual int GetObjectHandle() const = 0;

    // Before the start
    virtual void SetPlayParam(const std::string& strChannelId, VideoLogical::StreamType_e eStreamType,
                              Common::VideoWndId_t wndId) = 0;
    /// Plays the video channel with the given number of a device.
    virtual void SetPlayParamEx(const std::string& strDeviceCode, Common::VideoWndId_t wndId, int iChannelNumber,
                                VideoLogical::StreamType_e eStreamType) = 0;
    /// A battery-powered device is given longer to answer.
    virtual void SetDeviceType(int iDeviceType) = 0;
    /// Whether VideoCallback_e::Ivs is on from the start.
    virtual void SetVideoCallbackFlag(bool bOn) = 0;
    /// Two values of the caller's own, kept with the object until it is released.
    virtual void SetUserContext(void* pContext, void* pContext2) = 0;

    // The stream
    /// Negative when the request cannot be made; otherwise StreamResult follows.
    virtual int StartPlay() = 0;
    /// Right after StartPlay: readies what the stream needs before its first packet. Negative when no start is
    /// under way.
    virtual int PrepareStreamStart() = 0;
    /// Returns at once, also while the network hangs. The surface keeps the last frame.
    virtual int StopPlay() = 0;
    virtual PreviewState_e GetPlayState() const = 0;
    /// Negative when refused; otherwise StreamSwitched follows, and on success Resolution and what comes after it.
    virtual int SwitchStreamType(VideoLogical::StreamType_e eStreamType) = 0;
    /// iBufferMs is the delay of PlayPriority_e::Custom; 0 takes a usual one.
    virtual bool SetPlayPriority(VideoLogical::PlayPriority_e ePriority, int iBufferMs) = 0;
    virtual VideoLogical::PlayPriority_e GetPlayPriority() const = 0;
    /// The fraction of recent pictures that arrived damaged.
    virtual double GetPacketLossRate() const = 0;

    // Captures
    /// One JPEG, or a series, named and placed as the local configuration says: PictureCaptured.
    virtual int CapturePicture() = 0;
    virtual int StartContinuousCapture() = 0;
    /// As CaptureSearchPicture (SearchPictureCaptured), but answered by FilePictureCaptured.
    virtual int CapturePictureToFile(VideoLogical::CaptureType_e eType, const std::string& strPath) = 0;
    /// Writes a temporary picture into the folder: CachePictureCaptured. Returns a handle of 0 or more.
    virtual int StartCaptureCache(const std::string& strFolder) = 0;
    /// Answered by TagResult.
    virtual int AddTag(const LiveTag_t& tag) = 0;

    // Split picture
    /// Moves the video to another surface.
    virtual int SetSurfaceInfo(int iWidth, int iHeight, Common::VideoWndId_t wndId) = 0;
    /// The size of the picture rectangle, for as long as the surface has not been laid out.
    virtual bool SetSurfacePictureSize(int iWidth, int iHeight) = 0;
    virtual bool SetSplitMode(VideoLogical::SplitMode_e eMode) = 0;
    virtual void MouseCommand(MouseCommand_e eCommand, int x, int y, int a, int b) = 0;
    /// Shows the whole scene in the bottom-right ninth of the picture.
    virtual void SetPtzMode(bool bOn) = 0;

    // What is drawn over the picture; points and rectangles lie in the picture rectangle
    /// A temperature measured at a point, in the unit of the device's answer (DeviceFuncLogical::PointUnit_e);
    /// without a unit nothing is shown there.
    virtual void DrawPointInfo(int x, int y, float fValue, int iUnit) = 0;
    virtual void UpdateDrawing(const Drawing_t& drawing) = 0;
    /// Shows the box being dragged for a zoom or a 3D positioning; an empty one removes it. When a box
    /// with bPositioning ends, by that or by MouseCommand_e::Release, the camera turns to it and zooms: in when it was
    /// dragged to the right, out when to the left.
    virtual int Ptz3DPosition(int x, int y, int iWidth, int iHeight, bool bPositioning) = 0;

    // Tracking
    /// While it is on, every target is marked so that it can be picked.
    virtual bool SetLinkageTracking(bool bOn) = 0;
    /// The id of the target at a point; 0 when there is none.
    virtual int GetTrackTargetAt(int x, int y) const = 0;
    virtual TrackObject_e GetTrackObjectAt(int x, int y) const = 0;
    virtual void SelectTrackTarget(TrackObject_e eObject, int iTargetId) = 0;
};

class IPreviewManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    /// Null for an unknown session.
    virtual std::shared_ptr<IPreview> CreatePreview(int iSessionId) = 0;
    /// Stops the object if need be, and resets the pointer.
    virtual void ReleasePreview(std::shared_ptr<IPreview>& pPreview) = 0;

    virtual std::shared_ptr<IPreviewTour> CreateTour() = 0;
    /// Null for an unknown session.
    virtual std::shared_ptr<ITourPlanSource> GetTourPlanSource(int iSessionId = WyPluginAPI::CurrentSession) = 0;
};

} // namespace PreviewLogical

Q_DECLARE_METATYPE(PreviewLogical::IPreviewObserver::Param)
Q_DECLARE_METATYPE(PreviewLogical::IPreviewObserver::PictureInfo_t)
Q_DECLARE_METATYPE(PreviewLogical::IPreviewObserver::RecordInfo_t)
Q_DECLARE_METATYPE(VideoLogical::CaptureType_e)
