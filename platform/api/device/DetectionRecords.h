#pragma once

#include <cstdint>
#include <string>

namespace DeviceFuncLogical {

enum class DetectionKind_e { Person = 0, MotorVehicle = 1, NonMotorVehicle = 2 };

/// A person or vehicle that a camera has seen.
struct DetectionInfo_t
{
    std::string strEventId;
    std::string strChannelId;
    std::string strPictureUrl;      ///< the target, cut out
    std::string strScenePictureUrl; ///< the whole frame
    int64_t llTime = 0;             ///< seconds since 1970
};

/// A face that a camera has seen.
struct FaceInfo_t
{
    std::string strChannelId;
    std::string strEventId;
    std::string strPictureUrl;
    std::string strLocalPath; ///< filled once the picture is downloaded
    int64_t llTime = 0;
    int iSessionId = -1;
};

enum class TargetType_e { None = 0, Face = 1, Body = 2, Vehicle = 3 };

struct TargetSearchRequest_t
{
    const char* pPicture = nullptr; ///< JPEG; copied during the call
    int iPictureSize = 0;
    std::string strDeviceId; ///< the device or one of its channels
};

/// A target, in pixels of the picture that was sent.
struct TargetSearchResult_t
{
    TargetType_e eType = TargetType_e::None;
    int iLeft = 0;
    int iTop = 0;
    int iRight = 0;
    int iBottom = 0;
};

} // namespace DeviceFuncLogical
