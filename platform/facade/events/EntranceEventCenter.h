#pragma once

#include "api/anpr/EntranceManager.h"
#include "facade/events/PictureEventCenter.h"
#include "widgets/WySingleton.h"

namespace Vicore {

/// The vehicle captures of every site. It also tells the user when a barrier was open already.
class CEntranceEventCenter : public CPictureEventCenter, public ANPRMonitorLogical::IEntranceManagerObserver
{
    Q_OBJECT

public:
    CEntranceEventCenter();

    static QString GetLocalPlatePicUrl(const QString& strUrl) { return GetLocalPicPathByUrl(strUrl); }

    // The barrier notice is shown while a module page or a call dialog wants it.
    void SetEnableNotifyOpenSluiceResult(bool bEnable) { m_bPageWantsNotice = bEnable; }
    void SetEnableVTDlgNotifyOpenSluiceResult(bool bEnable) { m_bCallWantsNotice = bEnable; }

signals:
    void SignalEntranceEvent(ANPRMonitorLogical::CaptureNotifyInfo_t* pEvent);
    void SignalEventPicDownloadFinish(const Vicore::PicDownLoadInfo_t& stuInfo, int iRet);

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
    void ShowBarrierNotice();

    bool m_bPageWantsNotice = false;
    bool m_bCallWantsNotice = false;
};

/// Hands out the entrance event centre.
class CEntranceEventCenterManager : public CEventCenterOwner<CEntranceEventCenter>,
                                    public WYGUI::WySingleton<CEntranceEventCenterManager>
{
public:
    CEntranceEventCenter* GetEventCenter() { return &m_centre; }
};

} // namespace Vicore
