#pragma once

#include "api/device/TargetFunction.h"
#include "facade/events/PictureEventCenter.h"
#include "widgets/WySingleton.h"

namespace Vicore {

/// A detected face, as the centre hands it out.
class CFaceEvent
{
public:
    explicit CFaceEvent(DeviceFuncLogical::FaceInfo_t stuInfo) : m_stuInfo(std::move(stuInfo)) {}

    const DeviceFuncLogical::FaceInfo_t& GetEventInfo() const { return m_stuInfo; }

private:
    DeviceFuncLogical::FaceInfo_t m_stuInfo;
};

/// The detected faces of every site.
class CFaceEventCenter : public CPictureEventCenter, public DeviceFuncLogical::IFaceFunctionObserver
{
    Q_OBJECT

public:
    /// sgnShowLatestFace follows once the picture is on disk.
    void DownloadFacePicture(const CFaceEvent* pEvent);

signals:
    void sgnFaceEvent(Vicore::CFaceEvent* pFaceEvent);
    void sgnShowLatestFace(const DeviceFuncLogical::FaceInfo_t& stuFace);

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
};

/// Hands out the face event centre.
class CFaceEventCenterManager : public CEventCenterOwner<CFaceEventCenter>,
                                public WYGUI::WySingleton<CFaceEventCenterManager>
{
public:
    CFaceEventCenter* GetEventCenter() { return &m_centre; }
};

} // namespace Vicore
