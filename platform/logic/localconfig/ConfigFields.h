#pragma once

#include "api/localconfig/ConfigRecords.h"

// Each field's name in the settings file, and the notice that its change raises.

namespace LocalConfigLogical {

template <class Visitor>
void VisitFields(const GeneralConfig_t& /*record*/, Visitor field)
{
    using Record = GeneralConfig_t;
    using Change = GeneralChange_e;
    field("rememberPassword", &Record::bRememberPassword, Change::RememberPassword);
    field("autoLogin", &Record::bAutoLogin, Change::AutoLogin);
    field("autoStart", &Record::bAutoStart, Change::AutoStart);
    field("treePattern", &Record::eTreePattern, Change::TreePattern);
    field("resolution", &Record::iResolution, Change::Resolution);
    field("showZoneTime", &Record::bShowZoneTime, Change::TimeDisplay);
    field("dateFormat", &Record::strDateFormat, Change::TimeDisplay);
    field("timeFormat", &Record::strTimeFormat, Change::TimeDisplay);
    field("streamEncryption", &Record::bStreamEncryption, Change::StreamEncryption);
    field("idleActionOn", &Record::bIdleAction, Change::IdleAction);
    field("idleAction", &Record::eIdleAction, Change::IdleAction);
    field("idleTime", &Record::iIdleTime, Change::IdleAction);
    field("cardNumberMode", &Record::eCardNumberMode, Change::CardNumberMode);
}

template <class Visitor>
void VisitFields(const VideoConfig_t& /*record*/, Visitor field)
{
    using Record = VideoConfig_t;
    using Change = VideoChange_e;
    field("restoreAtStart", &Record::bRestoreAtStart, Change::Other);
    field("displayScale", &Record::iDisplayScale, Change::DisplayScale);
    field("smallBar", &Record::bSmallBar, Change::SmallBar);
    field("hideStatusButton", &Record::bHideStatusButton, Change::StatusButton);
    field("ivs", &Record::bIvsEnable, Change::Other);
    field("imageOverlay", &Record::bImageOverlayEnable, Change::Other);
    field("visualTrackMode", &Record::iVisualTrackMode, Change::Other);
    field("hostOption", &Record::bHostOption, Change::Other);
    field("subStreamWindows", &Record::iSubStreamWndCount, Change::SubStreamWndCount);
    field("playbackStream", &Record::ePlaybackStream, Change::Other);
    field("playbackStreamBySplit", &Record::bPlaybackStreamBySplit, Change::Other);
    field("playbackSubStreamWindows", &Record::iPlaybackSubStreamWndCount, Change::Other);
    // A new mode is told twice: the windows take it, and by the window count when that is the mode.
    field("playMode", &Record::ePlayMode, Change::PlayMode);
    field("playMode", &Record::ePlayMode, Change::PlayModeWndCount);
    field("playModeWindows", &Record::iPlayModeWndCount, Change::PlayModeWndCount);
    field("limitSyncSpeed", &Record::bLimitSyncSpeed, Change::SyncSpeedLimit);
    field("externalPlay", &Record::bExternalPlay, Change::ExternalPlay);
    field("restrictPlayback", &Record::bRestrictPlayback, Change::Other);
}

template <class Visitor>
void VisitFields(const FileStorageConfig_t& /*record*/, Visitor field)
{
    using Record = FileStorageConfig_t;
    using Change = FileStorageChange_e;
    field("picturePath", &Record::strPicturePath, Change::Pictures);
    field("pictureFormat", &Record::ePictureFormat, Change::Pictures);
    field("pictureNaming", &Record::ePictureNaming, Change::Pictures);
    field("recordPath", &Record::strRecordPath, Change::Records);
    field("recordNaming", &Record::eRecordNaming, Change::Records);
    field("recordSizeMB", &Record::iRecordSizeMB, Change::Records);
    field("dragQuery", &Record::bDragQuery, Change::Queries);
    field("dragQueryHours", &Record::iDragQueryHours, Change::Queries);
    field("primarySegmentHours", &Record::iPrimarySegmentHours, Change::Queries);
    field("secondarySegmentHours", &Record::iSecondarySegmentHours, Change::Queries);
    field("shortSegmentHours", &Record::iShortSegmentHours, Change::Queries);
}

template <class Visitor>
void VisitFields(const AlarmConfig_t& /*record*/, Visitor field)
{
    using Record = AlarmConfig_t;
    using Change = AlarmChange_e;
    field("sound", &Record::bSound, Change::Sound);
    field("popup", &Record::bPopupEnabled, Change::Popup);
    field("linkMode", &Record::eLinkMode, Change::Popup);
    field("displaySeconds", &Record::iDisplaySeconds, Change::Popup);
    field("raiseMainWindow", &Record::bRaiseMainWindow, Change::Popup);
    field("activateMonitorCenter", &Record::bActivateMonitorCenter, Change::Popup);
    field("showMap", &Record::bShowMap, Change::Popup);
    field("alarmTypes", &Record::mapAlarmTypes, Change::AlarmTypes);
}

template <class Visitor>
void VisitFields(const KeyConfig_t& /*record*/, Visitor field)
{
    field("mode", &KeyConfig_t::eMode, KeyChange_e::Mode);
}

} // namespace LocalConfigLogical
