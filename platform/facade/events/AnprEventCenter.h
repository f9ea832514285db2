#pragma once

#include "api/device/DeviceFunction.h"
#include "facade/events/PictureEventCenter.h"
#include "widgets/WySingleton.h"

#include <mutex>

namespace Quellix {

struct DownloadDevicePicResp
{
    int iType = 0; ///< the request's picture kind
    std::string strData;
};

} // namespace Quellix

namespace Vicore {

/// Fetches into memory the pictures that number-plate cameras report by address.
class CAnprEventCenter : public CEventCenter, public DeviceFuncLogical::IDeviceFunctionObserver
{
    Q_OBJECT

public:
    /// The address is Base64. Returns Started or Refused. Any thread may call it.
    int DownloadPicByUrl(PicDownLoadInfo_t& stuInfo);
    /// For use in a slot of SignalDownloadDevPicResult.
    bool GetDevicePicResp(const Param& param, std::vector<Quellix::DownloadDevicePicResp>& vecPictures) const;

signals:
    void SignalDownloadDevPicResult(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param,
                                    const QString& strName);

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
    void Finish(const Param& param);
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction(int iSessionId) const;

    std::mutex m_mutex;
    std::map<int, PicDownLoadInfo_t> m_mapPending;
    PicDownLoadInfo_t m_stuFinished;
};

/// Hands out the number-plate picture centre.
class CAnprEventCenterManager : public CEventCenterOwner<CAnprEventCenter>,
                                public WYGUI::WySingleton<CAnprEventCenterManager>
{
public:
    CAnprEventCenter* GetApnrEventCenter() { return &m_centre; }
};

} // namespace Vicore
