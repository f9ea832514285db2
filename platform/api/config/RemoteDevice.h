#pragma once

#include "api/Observer.h"
#include "api/config/ConfigRecords.h"

namespace RemoteConfigLogical {

enum class RemoteDeviceNotice_e { None = 0, WakeUpResult = 27, SleepControlResult = 28, Communication = 29 };

class IRemoteDeviceObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        RemoteDeviceNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        DeviceCommuicaTionInfo_t stuCommunication;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The battery-powered cameras of one session. Requests return their sequence number.
class IRemoteDevice : public WyPluginAPI::CObservable<IRemoteDeviceObserver>
{
public:
    virtual ~IRemoteDevice() = default;

    /// A device that is waking comes online a moment later.
    virtual int WakeUpDevices(const std::vector<std::string>& vecDeviceIds) = 0;
    virtual std::vector<WakeUpResult_t> GetWakeUpResults(int iSequence) const = 0;
    virtual int SetSleepControl(const SleepControlRequest_t& stuRequest) = 0;

    /// `strId` names the device or one of its channels. Later changes are reported unasked.
    virtual int QueryCommunicationInfo(const std::string& strId) = 0;
};

} // namespace RemoteConfigLogical

Q_DECLARE_METATYPE(RemoteConfigLogical::IRemoteDeviceObserver::Param)
