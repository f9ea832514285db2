#pragma once

#include "api/Observer.h"
#include "api/device/DetectionRecords.h"

#include <QMetaType>

namespace ResultCode {
inline constexpr int TargetSearchUnsupported = 120100;
} // namespace ResultCode

namespace DeviceFuncLogical {

enum class TargetNotice_e { None = 0, Detection = 1, SearchResult = 21 };

class ITargetFunctionObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        TargetNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        DetectionKind_e eDetectionKind{};
        DetectionInfo_t stuDetection;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// Persons and vehicles that the cameras of one session detect, or find in a picture.
class ITargetFunction : public WyPluginAPI::CObservable<ITargetFunctionObserver>
{
public:
    virtual ~ITargetFunction() = default;

    /// The session is the device's, which may be another site than this object's. Returns the sequence number.
    virtual int StartTargetSearch(const TargetSearchRequest_t& stuRequest, int iSessionId) = 0;
    virtual std::vector<TargetSearchResult_t> GetTargetSearchResult(int iSequence) const = 0;
};

class IFaceFunctionObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        FaceInfo_t stuFace;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// Reports the faces that the cameras of one session detect.
class IFaceFunction : public WyPluginAPI::CObservable<IFaceFunctionObserver>
{
public:
    virtual ~IFaceFunction() = default;
};

} // namespace DeviceFuncLogical

Q_DECLARE_METATYPE(DeviceFuncLogical::ITargetFunctionObserver::Param)
Q_DECLARE_METATYPE(DeviceFuncLogical::IFaceFunctionObserver::Param)
Q_DECLARE_METATYPE(DeviceFuncLogical::FaceInfo_t)
