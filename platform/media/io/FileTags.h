#pragma once

/// What is drawn over a sample camera's picture is not in its packets, so a recording carries it in these tags.
namespace Media::FileTag {

inline constexpr auto Caption = "CORVANE_CAPTION";
/// The time of day of the first frame, in milliseconds since 1970.
inline constexpr auto StartTime = "CORVANE_START_TIME";
inline constexpr auto Scene = "CORVANE_SCENE";
/// Present when the faces were masked for whoever made the recording.
inline constexpr auto Masked = "CORVANE_MASKED";
inline constexpr auto Watermark = "CORVANE_WATERMARK";

} // namespace Media::FileTag
