#pragma once

#include "api/video/Fisheye.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <map>
#include <memory>
#include <optional>

namespace VideoLogical {
class IVideoPlayer;
}

namespace Vicore {

enum class FisheyeNotice_e {
    Size = 1,      ///< of the dewarped picture
    Available = 2, ///< the stream has told whether it can be dewarped
    Mouse = 3,     ///< the picture wants to hear of every mouse move
};

struct FisheyeParam_s
{
    FisheyeNotice_e eKind = FisheyeNotice_e::Size;
    int iHandle = 0;
    QSize size;
    bool bOn = false;
};

enum class ControlFisheye_Result_e { Done = 0, NoPicture = 1, UnknownHandle = 2 };

/// Dewarps the pictures of play objects, which it knows by their handles. GUI thread only.
class CFisheyeRealizer : public QObject
{
    Q_OBJECT

public:
    /// Made again on the first use after DestroyInstance.
    static CFisheyeRealizer& Instance();
    static void DestroyInstance();

    void AddFisheyePlayInfo(int iHandle, const QSize& size, const std::shared_ptr<VideoLogical::IVideoPlayer>& pPlayer);
    void RemoveFisheyePlayInfo(int iHandle) { m_streams.erase(iHandle); }
    void SetVideoWndSize(int iHandle, const QSize& size);
    /// Answered by FisheyeNotice_e::Available.
    void OnFisheyeInfo(int iHandle, const VideoLogical::FisheyeCircle_t& circle);

    ControlFisheye_Result_e ControlFisheye(int iHandle, bool bOn);
    bool GetFisheyeState(int iHandle) const;
    /// Fails while dewarping is off.
    bool SetFisheyeMode(int iHandle, Common::FISH_MOUNT_MODE eMount, Common::FISH_SHOWMODES_BASE eShow);

    // Points lie in the picture rectangle.
    void OnMouseLButtonDown(int iHandle, const QPoint& point);
    void OnMouseMove(int iHandle, const QPoint& point);
    void OnMouseLButtonUp(int iHandle) { ClearDrawPictureInfo(iHandle); }
    void OnMouseWheel(int iHandle, int iSteps);
    /// Ends a drag.
    void ClearDrawPictureInfo(int iHandle);

signals:
    /// Always after the call that caused it has returned.
    void sgnNotifyFisheyeState(const Vicore::FisheyeParam_s& param);

private:
    struct Stream_t
    {
        std::weak_ptr<VideoLogical::IVideoPlayer> pPlayer;
        QSize size;
        bool bOn = false;
        std::optional<QPoint> dragPoint;
    };

    Stream_t* Find(int iHandle);
    std::shared_ptr<VideoLogical::IVideoPlayer> DewarpingPlayer(int iHandle) const;
    void Notify(const FisheyeParam_s& param);

    std::map<int, Stream_t> m_streams;
};

} // namespace Vicore

Q_DECLARE_METATYPE(Vicore::FisheyeParam_s)
