#pragma once

#include "api/LogicalPlugin.h"
#include "api/Observer.h"

#include <QMetaType>

#include <cstdint>

namespace FishDomeLogical {

/// A fisheye camera, and the dome that looks where it is told to.
struct FishDomeLink_t
{
    int64_t llLinkId = 0;
    std::string strName;
    std::string strFisheyeChannelId;
    std::string strDomeChannelId;
};

enum class FishDomeNotice_e { None = 0, LinkRemoved = 3 };

class IFishDomeObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        FishDomeNotice_e eKind{};
        int iSessionId = -1;
        std::string strChannelId; ///< the fisheye
        int64_t llLinkId = 0;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The fish-dome links of one session.
class IFishDome : public WyPluginAPI::CObservable<IFishDomeObserver>
{
public:
    virtual ~IFishDome() = default;

    virtual std::vector<FishDomeLink_t> GetLinks() = 0;
    virtual bool GetLink(int64_t llLinkId, FishDomeLink_t& stuLink) = 0;
    /// Finds the link that a fisheye or a dome belongs to.
    virtual bool FindLinkOfChannel(const std::string& strChannelId, FishDomeLink_t& stuLink) = 0;
    /// Turns the dome to a point of the fisheye's picture, in 1/8192 of its size. Returns the result code.
    virtual int AimDome(int64_t llLinkId, int iX, int iY) = 0;
    /// Returns the dome of the channel's link to its home position.
    virtual int ResetDome(const std::string& strChannelId) = 0;
};

class IFishDomeComponent : public WyPluginAPI::IAbstractResourceManager
{
public:
    /// Null when there is no such session.
    virtual std::shared_ptr<IFishDome> GetFishDome(int iSessionId) = 0;
};

} // namespace FishDomeLogical

Q_DECLARE_METATYPE(FishDomeLogical::IFishDomeObserver::Param)
