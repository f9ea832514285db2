#pragma once

#include "WindowModule/Control/WndControl.h"
#include "api/Observer.h"
#include "api/anpr/EntranceManager.h"

#include <map>

namespace WindowModule {

/// The under-vehicle scanners of an area: it announces each scan (CtrlEvent_UvssScan) and fetches scan pictures
/// (CtrlEvent_UvssPictureReady). It draws nothing itself.
class CUVSSControl : public CWndControl, public ANPRMonitorLogical::IEntranceManagerObserver
{
    Q_OBJECT

public:
    enum LoadResult_e : int { Load_Ready = 0, Load_Pending = 1, Load_NoPhotoManager = -1 };

    explicit CUVSSControl(QObject* pParent = nullptr);

    int Init() override;
    void UnInit() override;

    /// Ready: the local copy's path is in strLocalPath, or the address is empty and it is left alone. Pending:
    /// CtrlEvent_UvssPictureReady follows with the key, unless the download was refused.
    int LoadScanPicture(const QString& strKey, const QString& strUrl, QString& strLocalPath);
    /// 1 when the current session's device access does not know the channel.
    int IsChannelMissing(const std::string& strChannelId) const;

signals:
    void SignalNotifyEntranceManagerState(const ANPRMonitorLogical::IEntranceManagerObserver::Param& struParam);

public slots:
    void OnDownLoadFinish(int nTaskId, int nRet, const QString& strFilePath);
    void OnNotifyEntranceManagerState(const ANPRMonitorLogical::IEntranceManagerObserver::Param& struParam);

private:
    struct PendingPicture_t
    {
        int iKind = 0;
        QString strKey;
    };

    void OnNotify(const Param& param) override;

    std::map<int, PendingPicture_t> m_pending; // by the photo manager's task id
    WyPluginAPI::CObserverRegistration m_entrance;
};

} // namespace WindowModule
