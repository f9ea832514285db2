#pragma once

#include <cstdio>
#include <string>

// The snapshot of a video-analysis event: JPEG data, then a block with the event's rules and targets, then the
// length of the JPEG data in decimal digits.
//
// The block is JSON, padded with zeros. Coordinates run from 0 to RuleSpace:
//   {"rules": [{"name": "Fence", "closed": false, "points": [[x, y], ...]}], "targets": [[left, top, right, bottom]]}
namespace AlarmLogical::IvsPictureFile {

inline constexpr int BlockSize = 3740;
inline constexpr int TrailerSize = 8;
inline constexpr int MinJpegSize = 12;
inline constexpr int RuleSpace = 8192;

inline std::string Pack(const std::string& strJpeg, std::string strBlock)
{
    char szTrailer[24];
    std::snprintf(szTrailer, sizeof szTrailer, "%0*zu", TrailerSize, strJpeg.size());
    strBlock.resize(BlockSize);
    return strJpeg + strBlock + szTrailer;
}

} // namespace AlarmLogical::IvsPictureFile
