#pragma once

/// The modules and tools that the shell knows by name.
namespace Corvane::WidgetId {

/// Followed by a number from 1 to MonitorCenterCount.
inline constexpr auto MonitorCenter = "MonitorCenter";
inline constexpr int MonitorCenterCount = 16;

inline constexpr auto DownloadCenter = "DownloadCenterWidget";
inline constexpr auto EntranceCenter = "EntranceCenter";
inline constexpr auto InspectionConfig = "InspectionConfig";
inline constexpr auto LocalConfig = "LocalConfigWidget";
inline constexpr auto LocalVideo = "LocalVideoWidget";
inline constexpr auto LogManager = "LogManagerWidget";
inline constexpr auto NotificationCenter = "NotificationCenterWidget";
inline constexpr auto QuickCommandConfig = "QuickCommandConfig";
inline constexpr auto SearchCenter = "SearchCenter";
inline constexpr auto TaskCenter = "TaskCenter";
inline constexpr auto VideoAnalysisConfig = "VideoAnalysisConfig";

// Web pages in dialogs of their own
inline constexpr auto GroupTalk = "Voxlilane";
inline constexpr auto IPSpeaker = "IpspeakerTalk";

} // namespace Corvane::WidgetId
