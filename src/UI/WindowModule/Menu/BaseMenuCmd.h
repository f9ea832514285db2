#pragma once

#include <QString>

namespace WindowModule {

/// The commands of the window menus. A window kind overrides those it supports.
class CBaseMenuCmd
{
public:
    virtual ~CBaseMenuCmd() = default;

    // The window
    virtual void OnMenuAlarmWnd() {}
    virtual void OnMenuCloseVideo() {}
    virtual void OnMenuAddToFavorite(int /*iAllChannels*/) {}
    virtual void OnChannelOperation(const QString& /*strChannel*/, bool /*bFlag*/) {}

    // The stream
    virtual void OnMenuStreamType(int /*iStreamType*/) {}
    virtual void OnMenuAudioSelection(int /*iAudioInput*/) {}
    virtual void OnMenuQualityRealtime() {}
    virtual void OnMenuQualityFile() {}
    virtual void OnMenuQualityPoise() {}
    virtual void OnMenuQualityUser() {}
    virtual void OnMenuRecord() {}
    virtual void OnMenuConCapturePic() {}
    virtual void OnMenuTag() {}
    virtual void OnMenuPlaybackMatrix() {}

    // The picture
    virtual void OnMenuZoom() {}
    virtual void OnMenuAdjust() {}
    virtual void OnMenuInstallMode(int /*iMount*/) {}
    virtual void OnMenuFishShowModel(int /*iShowMode*/, int /*iViewMode*/) {}
    virtual void OnMenuWindowMode(int /*iMode*/) {}
    virtual void OnMenuScreenModeTrack() {}
    virtual void OnMenuPanoramaStitching() {}
    virtual void OnMenuAnprPicState() {}

    // Overlays
    virtual void OnMenuIvsOverlay(int /*iOverlayKind*/, bool /*bOn*/) {}
    virtual void OnMenuShowCapture() {}
    virtual void OnMenuPrivacyRecover() {}
    virtual void OnMenuPosOverlay(bool /*bOn*/) {}
    virtual void OnMenuSetPosStyle() {}
    virtual void OnMenuCrowdMap() {}
    virtual void OnMenuCarCrowd() {}

    // The device
    virtual void OnMenuDevAdjust() {}
    virtual void OnMenuAlarmOutControl() {}
    virtual void OnMenuAudioLightControl() {}
    virtual void OnMenuDeviceIntercom() {}
    virtual void OnMenuDeviceTiming() {}
    virtual void OnMenuDoor(bool /*bOpen*/) {}
    virtual void OnMenuOpenBarrier() {}
    virtual void OnWiper() {}
};

} // namespace WindowModule
