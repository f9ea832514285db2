#pragma once

#include "api/video/VideoPlayer.h"
#include "logic/Session.h"
#include "media/play/Player.h"

namespace Logic {

/// What the live and the playback play object share: the settings of the picture, sound, recording and captures.
/// Used from the GUI thread.
class CVideoPlayer : public virtual VideoLogical::IVideoPlayer
{
public:
    /// Told the result and the path, on a worker thread.
    using CaptureDone = std::function<void(int iResult, const std::string& strPath, bool bLast)>;

    explicit CVideoPlayer(std::shared_ptr<CSession> pSession);

    bool HasOperateRight(GroupLogical::ChannelRight_e eRight) const override;
    int SyncDeviceTime(const std::string& strDeviceCode) override;

    bool GetPictureSize(int& iWidth, int& iHeight) const override;
    /// No flag of a play is kept under a number here: everything a play has is asked by its own operation.
    bool GetPlayFlag(int /*iFlag*/, int /*iParam1*/, int /*iParam2*/) const override { return false; }
    VideoLogical::EncodeType_e GetVideoEncodeType() const override { return m_pOutputs->meter.EncodeType(); }
    double GetBitRate() const override { return m_pOutputs->meter.KbitPerSecond(); }

    void SetRenderSize(int iWidth, int iHeight) override { Display().SetFallbackSize({iWidth, iHeight}); }
    bool SetDisplayRegion(const VideoLogical::DisplayRegion_t& region, Common::VideoWndId_t wndId,
                          bool bEnable) override;
    int SetColor(const VideoLogical::VideoColor_t& color) override;
    VideoLogical::VideoColor_t GetColor() const override { return Settings()->color; }

    int EnableVideoCallback(VideoLogical::VideoCallback_e eType, bool bOn) override;
    bool SetIvsOverlay(VideoLogical::IvsOverlay_e eType, bool bOn) override;
    bool SetPrivacyMaskRemoved(bool bRemoved) override;
    void SetWatermark(const VideoLogical::Watermark_t& watermark) override;
    void SetStreamSwitchA(bool bOn) override { Set(&Media::PictureSettings_t::crowdMap, bOn); }
    bool IsStreamSwitchA() const override { return Settings()->crowdMap; }
    void SetStreamSwitchB(bool bOn) override { Set(&Media::PictureSettings_t::vehicleDensity, bOn); }
    bool IsStreamSwitchB() const override { return Settings()->vehicleDensity; }
    void SetStreamSwitchC(bool bOn) override { Set(&Media::PictureSettings_t::showReading, bOn); }
    bool IsStreamSwitchC() const override { return Settings()->showReading; }
    void SetAlarmOverlayText(const std::string& strText) override
    {
        Set(&Media::PictureSettings_t::alarmText, QString::fromStdString(strText));
    }
    void SetSourceId(const std::string& strSourceId) override
    {
        Set(&Media::PictureSettings_t::posChannelId, strSourceId);
    }
    void OnWindowClosed() override { Display().SetSurface(0); }

    void SetFisheyeInfo(const VideoLogical::FisheyeCircle_t& circle) override;
    bool SetFisheyeView(Common::FISH_MOUNT_MODE eMount, Common::FISH_SHOWMODES_BASE eShow) override;
    void SelectFisheyePane(const QPoint& point) override;
    void DragFisheyePane(const QPoint& pixels) override;
    void ZoomFisheyePane(int iSteps) override;
    bool GetFisheyeEptzUpdateParams(std::vector<VideoLogical::FisheyeEptz_t>& vecEntries) const override;
    bool SetFisheyeEptzUpdateParams(const std::vector<VideoLogical::FisheyeEptz_t>& vecEntries) override;

    int OpenSound() override;
    void CloseSound() override { m_pOutputs->sound.SetOn(false); }
    bool IsSoundOpen() const override { return m_pOutputs->sound.IsOn(); }
    bool EnableAudioChannel(int iInput, bool bEnable) override;

    bool StartLocalRecord(const VideoLogical::LocalRecordParam_t& param) override;
    void StopLocalRecord() override;
    bool IsLocalRecording() const override { return m_pOutputs->recording.IsRunning(); }

protected:
    enum class RecordEvent_e { StartFailed, StopFailed, WriteFailed, FileFinished };

    virtual bool IsStarted() const = 0;
    /// The right that lets the user see faces.
    virtual GroupLogical::ChannelRight_e PrivacyRight() const = 0;
    /// Called on any thread, but not after EndOutputs.
    virtual void NotifyRecord(RecordEvent_e eEvent, int iResult, const VideoLogical::RecordInfo_t& record) = 0;

    int Handle() const { return m_iHandle; }
    CSession& Session() const { return *m_pSession; }
    const std::shared_ptr<CSession>& SharedSession() const { return m_pSession; }
    const std::shared_ptr<Media::Outputs_t>& Outputs() const { return m_pOutputs; }
    Media::CDisplay& Display() const { return m_pOutputs->display; }
    std::shared_ptr<const Media::PictureSettings_t> Settings() const { return Display().Snapshot().settings; }

    template <class Field, class Value>
    void Set(Field Media::PictureSettings_t::*pField, const Value& value)
    {
        Display().Edit([&](Media::PictureSettings_t& settings) { settings.*pField = value; });
    }

    /// Empty for a local file.
    const std::string& ChannelId() const { return m_strChannelId; }
    /// Also takes the channel's caption, scene and privacy mask.
    void SetChannel(const std::string& strChannelId);
    /// Ends sound and recording.
    void EndOutputs();

    /// A point of the picture rectangle in fractions of it.
    QPointF Fraction(const QPoint& point) const;
    VideoLogical::FisheyeCircle_t ReportedCircle(const QSize& picture) const;

    /// Saves the picture that is shown now, off this thread.
    void Capture(const std::string& strPath, CaptureDone done) const;
    /// As Capture, into a new file that never replaces one: a name that is taken, even by a snapshot that another
    /// window saves at the same moment, is numbered. done is given the name that the file took.
    void CaptureSnapshot(const std::string& strWanted, CaptureDone done) const;
    /// As Capture, and remembers the picture as this channel's, for a target search that names no camera.
    void CaptureForSearch(const std::string& strPath, CaptureDone done) const;
    /// Saves a few snapshots a second apart, each named by the path that is asked for then. A failure ends the series.
    void CaptureSeries(std::function<std::string()> nextPath, CaptureDone done) const;

private:
    void UpdateMask();

    const int m_iHandle;
    const std::shared_ptr<CSession> m_pSession;
    const std::shared_ptr<Media::Outputs_t> m_pOutputs = std::make_shared<Media::Outputs_t>();
    std::string m_strChannelId;
    bool m_bCanMask = false;
    bool m_bMaskRemoved = false;
};

} // namespace Logic
