#pragma once

#include "WindowModule/Cell/WndZoomManager.h"
#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/Control/WndControl.h"
#include "WindowModule/Window/VideoWndRecords.h"
#include "api/group/DeviceRecords.h"
#include "api/video/VideoPlayer.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace GroupLogical {
class IGroup;
}
namespace UserLogical {
struct CurrentLoginInfo_t;
}
namespace Vicore {
struct FisheyeParam_s;
}

namespace WindowModule {

class IShowIvsRule;

/// Results of the video controls, besides WndResult_e.
enum VideoResult_e : int {
    VideoResult_Refused = -3, // the video does not play, or the play object said no
    VideoResult_NotReady = -11,
    VideoResult_PluginMissing = -1000001,
    VideoResult_OutOfMemory = -1000002,
    VideoResult_NoSnapshotInFisheye = -1000004,
    VideoResult_NoSeriesInFisheye = -1000005,
    VideoResult_Cascaded = -1000006,
    VideoResult_DeviceTalking = -1000007,
    VideoResult_ClientTalking = -1000008,
    VideoResult_ClientBroadcasting = -1000009,
    VideoResult_NoPrivacyMask = -1000010,
    VideoResult_FisheyeNotReady = -1000012,
    VideoResult_NoPrivacyRight = -1000020,
    VideoResult_DeviceAsleep = -1000022,
    VideoResult_NoOnvifTalk = -1000023,
};

enum class VideoKind_e { Live, Playback };

enum AudioInput_e : int { AudioInput_First = 0, AudioInput_Second = 1, AudioInput_Mix = 2 };

enum class FisheyeMouse_e { Press = 0, Release = 1, Move = 2, Wheel = 3 };

/// What dewarping tells the window; each kind of control has its own events for them.
enum class FisheyeEvent_e {
    Info,
    Surface, // (flag)
    Size,    // (width, height)
    Enabled, // (enabled)
};

/// What the live and the playback control do alike with their play object and their channel's stored choices.
class CBaseVideoControl : public CWndControl, public IZoomRenderer
{
    Q_OBJECT

public:
    explicit CBaseVideoControl(VideoKind_e eKind, QObject* pParent = nullptr);

    void UnInit() override;

    // What each kind supplies
    /// Null while there is no play object.
    virtual std::shared_ptr<VideoLogical::IVideoPlayer> GetPlayer() const = 0;
    virtual int GetPlayHandle() const = 0;
    virtual std::string GetChannelId() const = 0;
    virtual int GetSessionId() const = 0;
    /// Asked of the play object; false without one.
    virtual bool GetPlayFlag(int iFlag, int iParam1, int iParam2) const = 0;

    // What the window and its factory hand over
    void SetShowIvsRule(IShowIvsRule* pShowIvsRule) { m_pShowIvsRule = pShowIvsRule; }
    IShowIvsRule* GetShowIvsRule() const { return m_pShowIvsRule; }
    /// Whether the window can show analysis targets now.
    bool QueryShowIvsRule() const;
    void SetVisualTrackState(const WndStateRecord& record) { m_trackState = record; }
    const WndStateRecord& GetVisualTrackState() const { return m_trackState; }
    void SetWndName(const QString& strName) { m_strWndName = strName; }
    QString GetWndName() const { return m_strWndName; }
    /// Without its extension.
    QString GetWndNameBase() const { return m_strWndName.left(m_strWndName.lastIndexOf('.')); }
    VideoKind_e GetVideoKind() const { return m_eKind; }
    void SetVideoMode(int iMode) { m_iVideoMode = iMode; }
    int GetVideoMode() const { return m_iVideoMode; }

    // Look-ups in the control's session; without an id, of its own channel
    /// The channel record of a channel.
    bool GetDeviceInfoByChannel(const std::string& strChannelId, GroupLogical::ChannelInfo_t& channel) const;
    std::optional<GroupLogical::ChannelInfo_t> FindChannel(const std::string& strChannelId) const;
    std::optional<GroupLogical::ChannelInfo_t> FindChannel() const { return FindChannel(GetChannelId()); }
    std::optional<GroupLogical::DeviceInfo_t> FindDevice(const std::string& strChannelId) const;
    std::optional<GroupLogical::DeviceInfo_t> FindDevice() const { return FindDevice(GetChannelId()); }
    bool HasChannelCapability(quint64 uMask) const;
    bool IsCurrentSession() const;
    /// Whether a notice of the site `iSessionId` is of this control's site; a control without one has the login's.
    bool IsOwnSession(int iSessionId) const;
    /// The name of a remote site; empty for any other session.
    QString QueryChannelText(int iSessionId) const;
    /// False without a play object.
    virtual bool HasOperateRight(GroupLogical::ChannelRight_e eRight) const;

    // The picture
    bool GetPictureSize(int& iWidth, int& iHeight) override;
    /// 0 x 0 until a picture has been decoded.
    QSize GetPictureSize();
    /// The play object's bit rate in kbps, without its fraction.
    virtual bool GetBitRate(int& iKbps) const;
    bool SetDisplayRegion(const VideoLogical::DisplayRegion_t& region, Common::VideoWndId_t videoWndId,
                          bool bEnable) override;
    void SetVideoCallBackEnable(VideoLogical::VideoCallback_e eType, bool bOpen);
    /// Lets the play object draw what comes with the stream: rules, targets and the like.
    void EnableIvsData(bool bOn = true) { SetVideoCallBackEnable(VideoLogical::VideoCallback_e::Ivs, bOn); }
    virtual int SetColor(const VideoLogical::VideoColor_t& color);
    // Switch A is the crowd map, B the vehicle density. A state is -1 for a channel that has neither.
    void SetStreamSwitchA(bool bOn);
    void SetStreamSwitchB(bool bOn);
    bool IsStreamSwitchA() const { return GetPlayer() && GetPlayer()->IsStreamSwitchA(); }
    bool IsStreamSwitchB() const { return GetPlayer() && GetPlayer()->IsStreamSwitchB(); }
    int GetStreamSwitchAState() const;
    int GetStreamSwitchBState() const;
    /// Codec, size and bit rate; empty until all are known.
    QString GetStreamInfoText();

    // Local recording
    /// The record type and the play handle of the last recording that started; 0 and 0 before any.
    void GetLocalRecordParam(int& iRecordType, int& iHandle) const;
    void SetLocalRecordParam(int iRecordType, int iHandle);

    // Sound. One play object in the process has it.
    virtual int OpenAudio(bool bOpen);
    /// False too while another window has taken the sound.
    bool IsAudioOpen() const;

    // Local recording
    /// The path of a new recording, and the size in MB at which it goes on in another file.
    bool GetLocalRecordInfo(const std::string& strChannelId, const std::string& strChannelName, std::string& strPath,
                            int& iSizeMB, int iSessionId) const;
    /// A path like this one that the file system accepts and that no file has yet.
    static QString GetSaveFilePath(const QString& strPath);

    /// Sends this computer's time to the channel's device, and tells the user how it went.
    void DeviceTiming(const std::string& strChannelId);

    // Choices that belong to the channel (Video/BaseVideoControlSwitches.cpp). "GetLocal..." applies the stored one.
    void GetLocalAudioInputSelection();
    /// iSelection is an AudioInput_e.
    int SetAudioInputSelection(int iSelection);
    int GetAudioInputSelection() const { return m_iAudioInput; }
    void GetLocalFacePrivacyInfo();
    /// With bPrivacy the mask is kept.
    int SetFacePrivacyInfo(bool bPrivacy);
    bool IsPrivacyMaskRemoved() const { return m_bPrivacyMaskRemoved; }
    virtual void GetLocalIvsOverlayInfo();
    /// Applies the stored overlays; false when the read stopped before them.
    bool ReadLocalIvsOverlays();
    int SetIvsOverlayInfo(VideoLogical::IvsOverlay_e eType, bool bOn);
    bool IsIvsOverlayOn(VideoLogical::IvsOverlay_e eType) const { return m_overlays.count(eType) > 0; }
    bool IsAnyIvsOverlayOn() const { return !m_overlays.empty(); }
    /// Non-zero while the picture shows an overlay, be it switched on or forced by the window.
    int GetIvsOverlayState() const { return GetPlayer() && !m_shownOverlays.empty() ? 1 : 0; }
    /// Neither stores nor applies.
    void SetAllIvsOverlay(bool bOn);
    /// As far as the window allows it at present.
    bool ApplyIvsOverlay(VideoLogical::IvsOverlay_e eType, bool bOn);
    void ReapplyIvsOverlay();
    // The stored switch alone, for an overlay that the window draws itself
    void SaveIvsOverlaySwitch(VideoLogical::IvsOverlay_e eType, bool bOn);
    std::optional<bool> LoadIvsOverlaySwitch(VideoLogical::IvsOverlay_e eType) const;

    // Fisheye (Video/BaseVideoControlFisheye.cpp)
    /// Once the play object exists.
    void AddFisheyePlayInfo(const QSize& size);
    void SetFisheyeWndSize(const QSize& size);
    /// Whether the stream has told where its circle lies.
    bool IsFisheyeEnabled() const { return m_bFisheyeEnabled; }
    void SetFisheyeEnabled(bool bEnabled) { m_bFisheyeEnabled = bEnabled; }
    /// Whether the picture is being dewarped.
    bool GetFisheyeState() const;
    /// Switching off is the user's choice, and is stored as such.
    int ControlFisheye(bool bOn);
    /// Ends dewarping with the stream; the stored view comes back with the next one.
    void SuspendFisheye();
    bool SetFisheyeMode(const FisheyeMode_t& mode, const FisheyeEptzList& vecEptz = {});
    const FisheyeMode_t& GetFisheyeMode() const { return m_fisheyeMode; }
    /// The stored show mode, a Common::FISH_SHOWMODES_BASE.
    int GetFisheyeSubMode() const { return int(m_fisheyeMode.eShow); }
    bool SetFisheyeEptzUpdateParams(const FisheyeEptzList& vecEptz);
    /// For the wheel, x is the number of steps.
    void OnFisheyeMouseEvent(FisheyeMouse_e eKind, const QPoint& point);
    virtual std::optional<FisheyeRecord_t> GetFisheyeRestoreInfo();
    bool HasFisheyeRecord() const;
    void SaveFisheyeInfo(const FisheyeEptzList& vecEptz);
    /// With the panes as the play object shows them.
    void SaveFisheyeState();

protected:
    virtual void RaiseFisheyeEvent(FisheyeEvent_e eEvent, const QVariant& param1, const QVariant& param2) = 0;
    virtual bool CanDewarp() const { return m_bFisheyeEnabled; }
    /// A channel whose device dewarps, playing now.
    virtual bool IsDeviceFisheyeNow() const { return false; }
    /// Whether the circle that the stream tells goes on to the realizer and the play object.
    virtual bool TakesStreamCircle() const { return true; }
    /// The next restore reads the stored view again.
    virtual void ForgetFisheyeRestore() {}
    /// The realizer would not dewarp though the picture is there.
    virtual void OnFisheyeRefused() {}
    /// The view about to be restored, before the realizer has it.
    void SetStoredFisheyeMode(const FisheyeMode_t& mode) { m_fisheyeMode = mode; }
    /// For a channel without a stored choice.
    virtual bool IsOverlayOnByDefault(VideoLogical::IvsOverlay_e eType,
                                      const GroupLogical::ChannelInfo_t& channel) const;
    virtual const char* GetOverlayFile() const;
    /// The fraction to show in the stream's text, if any.
    virtual std::optional<double> GetShownLossRate() const { return std::nullopt; }
    /// Live video needs the user manager to choose the text's parts.
    virtual bool CanShowStreamInfo() const { return true; }

    std::shared_ptr<GroupLogical::IGroup> Group() const;
    std::optional<UserLogical::CurrentLoginInfo_t> FindLogin() const;
    /// For the names of files.
    std::string GetOrganizationName(const GroupLogical::DeviceInfo_t& device, int iSessionId) const;
    static void ShowNotice(const QString& strText);
    void ShowErrorNotice(const QString& strFallback, int iResult) const;

    /// Tells the user when the right is missing.
    bool CheckAudioRight() const;
    /// The user's wish, whoever has the sound now.
    bool IsAudioWanted() const { return m_bAudioOpen; }
    void ForgetAudio() { m_bAudioOpen = false; }
    /// Names the file, makes its folder and starts. Tells the user when the folder cannot be made.
    int StartLocalRecord(const std::string& strChannelName, int iRecordType,
                         const VideoLogical::Watermark_t& watermark);
    /// The play object has told where the stream's circle lies.
    void HandleFisheyeInfo(const VideoLogical::FisheyeCircle_t& circle);
    /// Before the play object goes: stores the fisheye view, gives the sound up and forgets the channel's choices.
    void ReleasePlayerState();
    void SetOverlayFlag(VideoLogical::IvsOverlay_e eType, bool bOn);

protected slots:
    void OnNotifyFisheyeState(const Vicore::FisheyeParam_s& param);

private:
    QString ChannelIdText() const { return QString::fromStdString(GetChannelId()); }
    QString AudioInputSection() const;
    bool ApplyAudioInput(int iSelection);
    int CheckPrivacyRight() const;

    const VideoKind_e m_eKind;
    IShowIvsRule* m_pShowIvsRule = nullptr;
    WndStateRecord m_trackState;
    QString m_strWndName;
    int m_iVideoMode = 0;

    bool m_bAudioOpen = false;
    int m_iAudioInput = AudioInput_Mix;
    int m_iRecordingType = 0;
    int m_iRecordingHandle = 0;
    bool m_bPrivacyMaskRemoved = false;
    std::set<VideoLogical::IvsOverlay_e> m_overlays;      // those that are on
    std::set<VideoLogical::IvsOverlay_e> m_shownOverlays; // those that the play object was last told to draw

    bool m_bFisheyeEnabled = false;
    FisheyeMode_t m_fisheyeMode;
    VideoLogical::FisheyeCircle_t m_fisheyeCircle;
};

} // namespace WindowModule
