#pragma once

#include "api/Observer.h"
#include "api/device/PosRecords.h"

#include <QMetaType>

#include <map>

namespace DeviceFuncLogical {

enum class PosNotice_e { None = 0, LinksChanged = 1, Receipt = 6 };

class IPosObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        PosNotice_e eKind{};
        int iSessionId = -1;
        std::string strChannelId; ///< the POS channel
        std::string strSource;    ///< the terminal that sent the lines
        std::vector<PosEventRecord_t> vecRecords;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The point-of-sale terminals of one session.
class IPosFunction : public WyPluginAPI::CObservable<IPosObserver>
{
public:
    virtual ~IPosFunction() = default;

    /// The video channels that show the terminal.
    virtual std::vector<std::string> GetLinkChannels(const std::string& strPosChannelId) = 0;
    /// The names of the event codes.
    virtual std::map<int, std::string> GetPosEventNames() = 0;
};

} // namespace DeviceFuncLogical

Q_DECLARE_METATYPE(DeviceFuncLogical::IPosObserver::Param)
