#include "facade/events/FaceEventCenter.h"

#include "api/device/DeviceFunctionManager.h"
#include "facade/InterfaceSetManager.h"

namespace Vicore {

void CFaceEventCenter::DownloadFacePicture(const CFaceEvent* pEvent)
{
    if (!pEvent)
        return;
    const auto announce = [this, face = pEvent->GetEventInfo()](const PicDownLoadInfo_t& picture, int result) {
        if (result == PicDownload::Failed)
            return;
        DeviceFuncLogical::FaceInfo_t shown = face;
        shown.strLocalPath = picture.strLocalPath.toStdString();
        emit sgnShowLatestFace(shown);
    };

    PicDownLoadInfo_t picture;
    picture.strUrl = QString::fromStdString(pEvent->GetEventInfo().strPictureUrl);
    picture.iSessionId = pEvent->GetEventInfo().iSessionId;
    if (Download(picture, announce) == PicDownload::AlreadyLocal)
        announce(picture, PicDownload::AlreadyLocal);
}

void CFaceEventCenter::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    if (auto* pManager = Facade()->GetDeviceFunctionManager())
        registration.AttachObserver(pManager->GetFaceAccess(iSessionId), this);
}

void CFaceEventCenter::OnNotify(const Param& param)
{
    Deliver([this, event = CFaceEvent(param.stuFace)]() mutable { emit sgnFaceEvent(&event); });
}

} // namespace Vicore
