#pragma once

#include "api/device/TargetFunction.h"
#include "facade/events/PictureEventCenter.h"
#include "widgets/WySingleton.h"

namespace Vicore {

struct DetectionEventInfo_t
{
    DeviceFuncLogical::DetectionKind_e eKind{};
    DeviceFuncLogical::DetectionInfo_t stuDetection;
    int iSessionId = -1;
};

/// A detected person or vehicle, as the centre hands it out.
class CTargetEvent
{
public:
    explicit CTargetEvent(DetectionEventInfo_t stuInfo) : m_stuInfo(std::move(stuInfo)) {}

    const DetectionEventInfo_t& GetEventInfo() const { return m_stuInfo; }

private:
    DetectionEventInfo_t m_stuInfo;
};

/// The detected persons and vehicles of every site.
class CTargetEventCenter : public CPictureEventCenter, public DeviceFuncLogical::ITargetFunctionObserver
{
    Q_OBJECT

public:
    CTargetEventCenter();

    static QString GetEventUniqueCode(const QString& strChannelId, qint64 llTime, const QString& strPictureName,
                                      const QString& strSceneName);

signals:
    void SignalTargetEvent(Vicore::CTargetEvent* pTargetEvent);
    void SignalTargetEventPicDownloadFinish(const Vicore::PicDownLoadInfo_t& stuInfo, int iRet);

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
};

/// Hands out the person and vehicle event centre.
class CTargetEventCenterManager : public CEventCenterOwner<CTargetEventCenter>,
                                  public WYGUI::WySingleton<CTargetEventCenterManager>
{
public:
    CTargetEventCenter* GetEventCenter() { return &m_centre; }
};

} // namespace Vicore

Q_DECLARE_METATYPE(Vicore::DetectionEventInfo_t)
