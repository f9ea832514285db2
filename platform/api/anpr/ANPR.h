#pragma once

#include "api/Observer.h"

#include <QMetaType>

#include <string>

namespace ANPRMonitorLogical {

enum class ANPRNotice_e {
    OpenResult = 0,
    Closed = 1, ///< by the site; a value other than 0 is the reason it failed to close
    Disconnected = 2,
    DeviceOffline = 3,
    NoRight = 4,
    Requesting = 5,
    VehiclePicture = 6,
};

enum class ANPRPicture_e { Scene = 1, Plate = 2 };

struct ANPRPictureInfo_t
{
    ANPRPicture_e eType = ANPRPicture_e::Scene;
    std::string strUrl;
};

struct ANPRVehicleInfo_t
{
    std::string strPlateNo;
    // The plate, in 1/8192 of the scene picture
    int iPlateLeft = 0;
    int iPlateTop = 0;
    int iPlateRight = 0;
    int iPlateBottom = 0;
    std::vector<ANPRPictureInfo_t> vecPictures;
};

struct ANPRState_t
{
    ANPRNotice_e eKind{};
    int iValue = -1;
    std::string strChannelId;
    int iSessionId = -1;
};

struct ANPRNotify
{
    ANPRState_t stuState;

    // VehiclePicture
    ANPRVehicleInfo_t stuVehicle;
    std::string strSceneImage; ///< JPEG; either may be empty
    std::string strPlateImage;
    bool bPictureByAddress = false; ///< the plate picture must be fetched from the vehicle's list
};

class IANPRMonitorObserver : public WyPluginAPI::IObserver
{
public:
    using Param = ANPRNotify;

    virtual void OnNotify(const Param& notify) = 0;
};

/// The recognitions of one number-plate camera. Releasing the object stops them.
class IANPR : public WyPluginAPI::CObservable<IANPRMonitorObserver>
{
public:
    using Param = ANPRState_t;

    virtual ~IANPR() = default;

    /// Returns the result code.
    virtual int Open(const std::string& strChannelId) = 0;
    virtual void Stop() = 0;
};

} // namespace ANPRMonitorLogical

Q_DECLARE_METATYPE(ANPRMonitorLogical::IANPR::Param)
