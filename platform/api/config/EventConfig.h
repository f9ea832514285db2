#pragma once

#include "api/Observer.h"
#include "api/config/ConfigRecords.h"

namespace RemoteConfigLogical {

enum class EventConfigNotice_e { None = 0, Protocol = 19, CustomButtons = 27 };

class IEventConfigObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        EventConfigNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// How alarms are set up. Requests return their sequence number.
class IEventConfig : public WyPluginAPI::CObservable<IEventConfigObserver>
{
public:
    virtual ~IEventConfig() = default;

    virtual int RequestCustomButtons(const std::string& strChannelId) = 0;
    virtual std::vector<CustomButtonInfo_t> GetCustomButtonList(int iSequence) const = 0;

    virtual int RequestProtocol(const std::string& strProtocolId) = 0;
    /// Returns the result code.
    virtual int GetProtocol(int iSequence, AlarmProtocol_t& stuProtocol) const = 0;
};

} // namespace RemoteConfigLogical

Q_DECLARE_METATYPE(RemoteConfigLogical::IEventConfigObserver::Param)
