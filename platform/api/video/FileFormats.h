#pragma once

namespace VideoLogical {

/// The containers, as FFmpeg names its readers, in which a camera's or a recording's video file may come. Other
/// readers would open pictures, playlists or raw streams, which lead elsewhere or play as no camera does.
inline constexpr auto VideoFileFormats = "matroska,mov,avi,flv,asf,mpegts,mpeg,wav,mp3,aac,ogg,flac";

} // namespace VideoLogical
