#include "facade/events/AnprEventCenter.h"

#include "api/ResultCode.h"
#include "api/device/DeviceFunctionManager.h"
#include "base/Str.h"
#include "facade/InterfaceSetManager.h"

namespace Vicore {

int CAnprEventCenter::DownloadPicByUrl(PicDownLoadInfo_t& stuInfo)
{
    const auto pDevices = DeviceFunction(stuInfo.iSessionId);
    if (!pDevices || stuInfo.strUrl.isEmpty())
        return PicDownload::Refused;

    // Held across the request, so that the answer cannot be looked up before the request is listed.
    const std::lock_guard lock(m_mutex);
    stuInfo.iSequence = pDevices->DownloadPicture(Common::deBase64(stuInfo.strUrl.toStdString()));
    m_mapPending[stuInfo.iSequence] = stuInfo;
    return PicDownload::Started;
}

bool CAnprEventCenter::GetDevicePicResp(const Param& param,
                                        std::vector<Quellix::DownloadDevicePicResp>& vecPictures) const
{
    const auto pDevices = DeviceFunction(param.iSessionId);
    if (!pDevices || param.iResult != ResultCode::Success || param.iSequence != m_stuFinished.iSequence)
        return false;
    vecPictures = {{m_stuFinished.iPictureKind, pDevices->GetPicture(param.iSequence)}};
    return !vecPictures.front().strData.empty();
}

void CAnprEventCenter::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    registration.AttachObserver(DeviceFunction(iSessionId), this);
}

void CAnprEventCenter::OnNotify(const Param& param)
{
    if (param.eKind == DeviceFuncLogical::DeviceNotice_e::PictureDownloaded)
        Deliver([this, param] { Finish(param); });
}

void CAnprEventCenter::Finish(const Param& param)
{
    std::unique_lock lock(m_mutex);
    auto request = m_mapPending.extract(param.iSequence);
    lock.unlock();
    if (!request)
        return;
    m_stuFinished = request.mapped();
    emit SignalDownloadDevPicResult(param, m_stuFinished.strName);
}

std::shared_ptr<DeviceFuncLogical::IDeviceFunction> CAnprEventCenter::DeviceFunction(int iSessionId) const
{
    auto* pManager = Facade() ? Facade()->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetDeviceFunction(iSessionId) : nullptr;
}

} // namespace Vicore
