#pragma once

#include "api/anpr/ANPR.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace WindowModule {

/// One recognition as the control hands it to the loader.
struct ANPRPictureRecord_t
{
    std::string strScene; ///< encoded
    std::string strPlate; ///< encoded
    int iSceneSize = 0;   ///< 0 or less: none
    int iPlateSize = 0;
    QString strChannelId;
    ANPRMonitorLogical::ANPRVehicleInfo_t stuVehicle;
    bool bCrop = false;      ///< cut a missing plate out of the scene
    bool bByAddress = false; ///< only the plate, which was downloaded, is decoded
    int iSessionId = -1;
};

/// Where a plate lies in a scene of that size, from the vehicle record's 1/8192 units. Empty when it has no area.
QRect PlateRect(const ANPRMonitorLogical::ANPRVehicleInfo_t& vehicle, const QSize& scene);

/// One decoded recognition. Its receiver owns it; deleting it lets the channel's next picture go.
class ANPRAddPictureEvent
{
public:
    /// Decodes on the calling thread; `screen` bounds the scene picture's size.
    explicit ANPRAddPictureEvent(const ANPRPictureRecord_t& record, const QSize& screen = {});
    virtual ~ANPRAddPictureEvent();

    /// Runs once, when the event is deleted.
    void SetOnRelease(std::function<void()> onRelease) { m_onRelease = std::move(onRelease); }

    bool bValid = false;
    QString strChannelId;
    QImage scenePicture;
    QImage platePicture;
    int iSceneSize = 0;
    int iPlateSize = 0;
    ANPRMonitorLogical::ANPRVehicleInfo_t stuVehicle;
    int iSessionId = -1;
    int iByAddress = 0;

private:
    std::function<void()> m_onRelease;
};

/// A one-shot timed wait.
class CConditionTimedWait
{
public:
    virtual ~CConditionTimedWait() = default;

    void Notify();
    /// With bReturnIfSignalled a signal that came first ends the wait at once.
    void TimedWait(int iSeconds, bool bReturnIfSignalled);
    void Reset();

private:
    std::mutex m_mutex;
    bool m_bSignalled = false;
    std::condition_variable m_condition;
};

/// Decodes plate pictures on the SDK pool: one ordered queue per channel, and per channel one picture on its way to
/// the receiver at a time, for 20 s at most. The marks and waiters are this loader's own.
class CPixmapLoader : public std::enable_shared_from_this<CPixmapLoader>
{
public:
    static constexpr int MaxQueuedTasks = 20;
    static constexpr int ReleaseWaitSeconds = 20;

    /// Takes a decoded event, or deletes it. Called on a pool thread.
    using Sink = std::function<void(ANPRAddPictureEvent*)>;

    /// The screen's size, read by the caller on the GUI thread.
    explicit CPixmapLoader(const QSize& screen = {});
    ~CPixmapLoader();

    /// Null detaches the receiver; once this returns, it is never called again.
    void SetSink(Sink sink);

    static std::string MakeTaskKey(const std::string& strChannelId, int iSessionId);
    void LoadPicture(const ANPRPictureRecord_t& record);

    void MarkStopped(const std::string& strChannelId, int iSessionId);
    void ClearStopped(const std::string& strChannelId, int iSessionId);
    bool IsStopped(const std::string& strChannelId, int iSessionId) const;
    /// Stops every channel and wakes every waiting task, for good.
    void StopAll();
    void WakeWaiter(const std::string& strChannelId, int iSessionId);
    void PrepareWaiter(const std::string& strChannelId, int iSessionId);
    /// Keeps the loader until the tasks queued for the channel so far have run.
    void PostKeepAlive(const std::string& strChannelId, int iSessionId);

private:
    using Waiter = std::shared_ptr<CConditionTimedWait>;

    static void RunLoadTask(const std::weak_ptr<CPixmapLoader>& pLoader, const ANPRPictureRecord_t& record);
    Waiter FindWaiter(const std::string& strChannelId, int iSessionId) const;
    bool Deliver(ANPRAddPictureEvent* pEvent);

    const QSize m_screen;

    mutable std::shared_mutex m_waiterLock;
    std::map<int, std::map<std::string, Waiter>> m_waiters;
    mutable std::shared_mutex m_stopLock;
    std::map<int, std::map<std::string, bool>> m_stopped;
    bool m_bAllStopped = false;

    std::mutex m_sinkMutex;
    Sink m_sink;
};

} // namespace WindowModule
