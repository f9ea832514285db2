#include "WindowModule/ANPR/PixmapLoader.h"

#include "base/Log.h"
#include "base/MessageLoop.h"

#include <chrono>

namespace WindowModule {

namespace {

constexpr double PlateUnits = 8192.0;

QImage Decode(const std::string& strBytes, int iSize)
{
    const int iLength = std::min<int>(iSize, int(strBytes.size()));
    return iLength > 0 ? QImage::fromData(reinterpret_cast<const uchar*>(strBytes.data()), iLength) : QImage();
}

Common::CCachedThreadPool* Pool()
{
    return Common::CMessageLoopPoolForSDK::GetInstance();
}

} // namespace

QRect PlateRect(const ANPRMonitorLogical::ANPRVehicleInfo_t& vehicle, const QSize& scene)
{
    const auto scale = [](int iUnits, int iLength) { return int(iUnits * double(iLength) / PlateUnits); };
    const int iLeft = scale(vehicle.iPlateLeft, scene.width());
    const int iRight = scale(vehicle.iPlateRight, scene.width());
    const int iTop = scale(vehicle.iPlateTop, scene.height());
    const int iBottom = scale(vehicle.iPlateBottom, scene.height());
    return {iLeft, iTop, iRight - iLeft, iBottom - iTop};
}

// The event

ANPRAddPictureEvent::ANPRAddPictureEvent(const ANPRPictureRecord_t& record, const QSize& screen)
{
    const auto takeOver = [&] {
        strChannelId = record.strChannelId;
        iSessionId = record.iSessionId;
        stuVehicle = record.stuVehicle;
        bValid = true;
    };
    const auto decodePlate = [&] {
        platePicture = Decode(record.strPlate, record.iPlateSize);
        if (platePicture.isNull())
            KLOG_WARNING("Client can not received Binary plate Image from Telm, plateNum %s",
                         record.stuVehicle.strPlateNo.c_str());
    };

    if (record.bByAddress) {
        takeOver();
        iByAddress = 1;
        iPlateSize = record.iPlateSize;
        decodePlate();
        return;
    }
    if (record.iSceneSize <= 0 && record.iPlateSize < 1)
        return;

    takeOver();
    iSceneSize = record.iSceneSize;
    iPlateSize = record.iPlateSize;
    decodePlate();
    scenePicture = Decode(record.strScene, record.iSceneSize);
    if (scenePicture.isNull()) {
        KLOG_ERROR("load sceneImage or vehicle Image FromData error");
        return;
    }
    if (record.bCrop && platePicture.isNull()) {
        const QRect plate = PlateRect(record.stuVehicle, scenePicture.size());
        if (plate.width() < 1 || plate.height() < 1) {
            KLOG_ERROR("current record has no plate Image, width %d,  height %d", plate.width(), plate.height());
        } else {
            const auto& vehicle = record.stuVehicle;
            KLOG_DEBUG("car pixmap rect(left=%d,right=%d,top=%d,bottom=%d)", vehicle.iPlateLeft, vehicle.iPlateRight,
                       vehicle.iPlateTop, vehicle.iPlateBottom);
            platePicture = scenePicture.copy(plate);
        }
    }
    if (screen.width() >= 1 && screen.height() >= 1 && scenePicture.width() > screen.width()
        && scenePicture.height() > screen.height())
        scenePicture = scenePicture.scaled(screen, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

ANPRAddPictureEvent::~ANPRAddPictureEvent()
{
    if (m_onRelease)
        m_onRelease();
}

// The wait

void CConditionTimedWait::Notify()
{
    const std::lock_guard lock(m_mutex);
    m_bSignalled = true;
    m_condition.notify_all();
}

void CConditionTimedWait::TimedWait(int iSeconds, bool bReturnIfSignalled)
{
    std::unique_lock lock(m_mutex);
    if (bReturnIfSignalled && m_bSignalled)
        return;
    m_bSignalled = false;
    m_condition.wait_for(lock, std::chrono::seconds(iSeconds), [this] { return m_bSignalled; });
}

void CConditionTimedWait::Reset()
{
    const std::lock_guard lock(m_mutex);
    m_bSignalled = false;
}

// The loader

CPixmapLoader::CPixmapLoader(const QSize& screen) : m_screen(screen) {}

CPixmapLoader::~CPixmapLoader()
{
    // Tasks of this loader hold their waiters themselves.
    const std::unique_lock lock(m_waiterLock);
    for (auto& [iSessionId, waiters] : m_waiters) {
        for (auto& [strKey, pWaiter] : waiters)
            pWaiter->Notify();
    }
}

void CPixmapLoader::SetSink(Sink sink)
{
    const std::lock_guard lock(m_sinkMutex);
    m_sink = std::move(sink);
}

std::string CPixmapLoader::MakeTaskKey(const std::string& strChannelId, int iSessionId)
{
    return "PixmapLoader" + std::to_string(iSessionId) + strChannelId;
}

void CPixmapLoader::LoadPicture(const ANPRPictureRecord_t& record)
{
    const std::string strChannelId = record.strChannelId.toStdString();
    if (IsStopped(strChannelId, record.iSessionId))
        return;
    const std::string strKey = MakeTaskKey(strChannelId, record.iSessionId);
    // The receiver is behind: what is queued would only be older still.
    if (Pool()->GetTaskCount(strKey) > MaxQueuedTasks)
        Pool()->RemoveTask(strKey);
    Pool()->PostTask(strKey, std::make_unique<Common::CFunctionTask>(
                                 [pLoader = weak_from_this(), record] { RunLoadTask(pLoader, record); }));
}

void CPixmapLoader::RunLoadTask(const std::weak_ptr<CPixmapLoader>& pWeakLoader, const ANPRPictureRecord_t& record)
{
    std::shared_ptr<CPixmapLoader> pLoader = pWeakLoader.lock();
    const std::string strChannelId = record.strChannelId.toStdString();
    if (!pLoader || pLoader->IsStopped(strChannelId, record.iSessionId))
        return;

    auto pEvent = std::make_unique<ANPRAddPictureEvent>(record, pLoader->m_screen);
    if (!pEvent->bValid)
        return;

    pLoader->PrepareWaiter(strChannelId, record.iSessionId);
    const Waiter pWaiter = pLoader->FindWaiter(strChannelId, record.iSessionId);
    pEvent->SetOnRelease([pWaiter] {
        if (pWaiter)
            pWaiter->Notify();
    });
    if (!pLoader->Deliver(pEvent.release()) || !pWaiter)
        return;
    // The loader may go while this waits; its end wakes the wait.
    pLoader.reset();
    pWaiter->TimedWait(ReleaseWaitSeconds, true);
}

bool CPixmapLoader::Deliver(ANPRAddPictureEvent* pEvent)
{
    const std::lock_guard lock(m_sinkMutex);
    if (!m_sink) {
        delete pEvent;
        return false;
    }
    m_sink(pEvent);
    return true;
}

CPixmapLoader::Waiter CPixmapLoader::FindWaiter(const std::string& strChannelId, int iSessionId) const
{
    const std::shared_lock lock(m_waiterLock);
    const auto site = m_waiters.find(iSessionId);
    if (site == m_waiters.end())
        return nullptr;
    const auto waiter = site->second.find(MakeTaskKey(strChannelId, iSessionId));
    return waiter == site->second.end() ? nullptr : waiter->second;
}

void CPixmapLoader::PrepareWaiter(const std::string& strChannelId, int iSessionId)
{
    if (const Waiter pWaiter = FindWaiter(strChannelId, iSessionId))
        return pWaiter->Reset();
    const std::unique_lock lock(m_waiterLock);
    Waiter& pWaiter = m_waiters[iSessionId][MakeTaskKey(strChannelId, iSessionId)];
    if (!pWaiter)
        pWaiter = std::make_shared<CConditionTimedWait>();
}

void CPixmapLoader::WakeWaiter(const std::string& strChannelId, int iSessionId)
{
    if (const Waiter pWaiter = FindWaiter(strChannelId, iSessionId))
        pWaiter->Notify();
}

void CPixmapLoader::MarkStopped(const std::string& strChannelId, int iSessionId)
{
    const std::unique_lock lock(m_stopLock);
    m_stopped[iSessionId].emplace(MakeTaskKey(strChannelId, iSessionId), true);
}

void CPixmapLoader::ClearStopped(const std::string& strChannelId, int iSessionId)
{
    const std::unique_lock lock(m_stopLock);
    if (const auto site = m_stopped.find(iSessionId); site != m_stopped.end())
        site->second.erase(MakeTaskKey(strChannelId, iSessionId));
}

bool CPixmapLoader::IsStopped(const std::string& strChannelId, int iSessionId) const
{
    const std::shared_lock lock(m_stopLock);
    if (m_bAllStopped)
        return true;
    const auto site = m_stopped.find(iSessionId);
    if (site == m_stopped.end())
        return false;
    const auto mark = site->second.find(MakeTaskKey(strChannelId, iSessionId));
    return mark != site->second.end() && mark->second;
}

void CPixmapLoader::StopAll()
{
    {
        const std::unique_lock lock(m_stopLock);
        m_bAllStopped = true;
    }
    const std::shared_lock lock(m_waiterLock);
    for (const auto& [iSessionId, waiters] : m_waiters) {
        for (const auto& [strKey, pWaiter] : waiters)
            pWaiter->Notify();
    }
}

void CPixmapLoader::PostKeepAlive(const std::string& strChannelId, int iSessionId)
{
    Pool()->PostTask(MakeTaskKey(strChannelId, iSessionId),
                     std::make_unique<Common::CFunctionTask>([pLoader = shared_from_this()] {}, true));
}

} // namespace WindowModule
