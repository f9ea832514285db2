#pragma once

/// Menu rights. Every three digits name one level of the menu; "@" adds a function inside a menu.
namespace MenuRight {

// Configuration
inline constexpr auto InspectionConfig = "002013";
inline constexpr auto AIPrivacyConfig = "003003";
inline constexpr auto QuickCommandConfig = "003004";

// Monitor centre
inline constexpr auto Monitoring = "004001";
inline constexpr auto MonitorCenter = "004001001";
inline constexpr auto Favorites = "004001001002";
inline constexpr auto MapLocation = "004001001@107";
inline constexpr auto VideoWall = "004001003";
inline constexpr auto AudioBroadcast = "004001005";

// Other applications
inline constexpr auto EventCenter = "004002";
inline constexpr auto AlarmLinkPopup = "004002001";
inline constexpr auto DisableAlarm = "004002@114@203";
inline constexpr auto IgnoreAlarm = "004002@114@204";
inline constexpr auto Search = "004003";
inline constexpr auto SearchCenter = "004003001";
inline constexpr auto MaintenanceAlerts = "004004003001";
inline constexpr auto VideoIntercom = "004005002";
inline constexpr auto IntercomMessages = "004005003";
inline constexpr auto IntercomCallLog = "004005004";
inline constexpr auto ParkingLot = "004006";
inline constexpr auto Inspection = "004008";

// Tools
inline constexpr auto Logs = "010001";
inline constexpr auto VideoDownload = "010002";
/// Open to every user.
inline constexpr auto DownloadCenter = "010002001";
inline constexpr auto IPSpeaker = "010003";
inline constexpr auto IPSpeakerBroadcast = "010003001";
inline constexpr auto GroupTalk = "010004";
inline constexpr auto ApiDebugTool = "010005";
/// Open to every user.
inline constexpr auto LocalSettings = "010006";

// Web plug-ins, shown in the system's browser
inline constexpr auto WebPlugin = "011001";
inline constexpr auto EducationWebPlugin = "011002";

/// In place of a code, for a module card that every user sees.
inline constexpr auto AnyUser = "Default Right";

/// Every code above.
inline constexpr const char* All[] = {InspectionConfig,   AIPrivacyConfig,   QuickCommandConfig, Monitoring,
                                      MonitorCenter,      Favorites,         MapLocation,        VideoWall,
                                      AudioBroadcast,     EventCenter,       AlarmLinkPopup,     Search,
                                      SearchCenter,       MaintenanceAlerts, VideoIntercom,      IntercomMessages,
                                      IntercomCallLog,    ParkingLot,        Inspection,         Logs,
                                      VideoDownload,      DownloadCenter,    IPSpeaker,          IPSpeakerBroadcast,
                                      GroupTalk,          ApiDebugTool,      LocalSettings,      WebPlugin,
                                      EducationWebPlugin, DisableAlarm,      IgnoreAlarm};

} // namespace MenuRight
