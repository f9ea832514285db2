#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "api/alarm/AlarmManager.h"
#include "api/user/LoginNotices.h"

#include <QWidget>

#include <atomic>
#include <map>

namespace Vicore {
class CDownLoadManager;
class CInterfaceSetManager;
} // namespace Vicore

struct FyndraPicState_t;

namespace MonitorUI {

class CThumbCtrl;

/// The "Snapshot" page of an alarm. It fetches the alarm's pictures, by web address or by their name on the site's
/// file server, into the picture cache, and tries a failed one a second time.
class CEventInfoCaptureWnd : public QWidget,
                             public AlarmLogical::IAlarmFunctionObserver,
                             public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    using AlarmParam = AlarmLogical::IAlarmFunctionObserver::Param;

    /// The first argument of sgnSnapshotDoubleClicked.
    static constexpr int SnapshotPaneType = 10;
    static constexpr int NoPictures = -4;
    static constexpr int NotRequested = -2;
    static constexpr int UrlRefused = -1;

    explicit CEventInfoCaptureWnd(QWidget* parent = nullptr);
    ~CEventInfoCaptureWnd() override;

    void Init(Vicore::CInterfaceSetManager* pFacade);
    void UnInit();

    /// Fetches the pictures of one alarm; `strSecondId` and `nCaptureTime` go on to the picture pane. Returns 0, or
    /// NoPictures for an empty list or a channel whose device is unknown. Call ClearAlarmPictures between alarms.
    int SetAlarmPictures(const std::string& strAlarmCode, const std::vector<std::string>& vecPictures,
                         const std::string& strChannelId, const std::string& strSecondId, qint64 nCaptureTime,
                         int iAlarmType, int iSessionId);
    /// The same for an alarm row: its listPicUrl, source, source name and alarm time.
    int SetAlarmPictures(const AlarmDetailInfo_t& stuAlarm);
    void ClearAlarmPictures();

    // See CThumbCtrl
    void SetDownloadEnabled(bool bEnable);
    bool IsPictureIdle() const;
    bool IsViewerShown() const;
    bool IsViewerIdle() const;
    void CloseThumbViewer();
    void GetPicPathMap(std::map<int, std::string>& mapPaths) const;
    std::map<int, std::string> GetPicPathMap() const;
    /// The cache file of an entry of the alarm's picture list, whether it was downloaded now or found in the cache.
    QString GetLocalPathOf(const QString& strEntry) const;
    void SaveFyndraState(FyndraPicState_t& stuState) const;
    void RestoreFyndraState(const FyndraPicState_t& stuState);

    int DownloadFtpPic(const QString& strName, int iType);
    int DownloadPicByUrl(const QString& strUrl, int iType, int iSessionId, bool bRetry);
    void GetFtpServerInfo();
    /// The cache file of a web address; empty for one that would lead out of the cache.
    static QString GetLocalFilePathByUrl(const QString& strUrl);
    /// The cache file of a picture on the file server; empty for a name that would lead out of the cache.
    static QString GetLocalFilePathByName(const QString& strName);

signals:
    void SignalNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& struParam);
    void sgnCreateAlarmPicThumbItem(const QString& strAlarmCode, const QString& strLoaclFilePath, int iAlarmType,
                                    const QSize& size);
    void SignalGetFtpInfo();
    void sgnAlarmPicDownloadFinish(const MonitorUI::AlarmPic_t& struPic);
    /// Every request since the last completion has ended.
    void sgnAlarmPicAllDownloadFinish();
    /// The operator wants to save the picture `iIndex` of the alarm's list.
    void sgnDownloadPicToLocal(const QString& strUrl, int iIndex, int iSessionId);
    /// The same; `stuAlarm` is the picture's alarm, which in the viewer may be an older one.
    void sgnDownloadPicToLocalEx(const QString& strUrl, int iIndex, int iSessionId, bool bThumbViewer,
                                 const MonitorUI::AlarmDetailInfo_t& stuAlarm);
    void sgnSnapshotDoubleClicked(int iType, int iPicIndex);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// One requested picture.
    struct AlarmPicTask_t
    {
        QString strRemotePath; ///< on the file server; empty for a web address
        QString strLocalPath;
        QString strSource; ///< the picture's name or its approved address
        int iType = -1;
        bool bRetry = false;
        bool bFinished = false;
        int iResult = -1;
        int iSessionValue = -1;
    };

    void OnNotify(const AlarmParam& param) override;
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void OnNotifyAlarmFunctionState(const AlarmParam& param);
    void OnGetFtpInfo();
    void OnReDownloadPic();
    void OnDownLoadFinish(int iTaskId, int iResult, const QString& strFile);
    void FinishHttpRequest(int iRequest, int iResult);
    void OnAlarmPicAllDownLoadFinish();
    void OnDownloadPic(int iPicIndex);
    void OnOpenZoomInFyndra();

    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction(int iSessionId = -1) const;
    bool ShowCachedPicture(const QString& strLocalPath, const QString& strEntry, int iType);
    bool IsPending(const QString& strLocalPath) const;
    void RequestFtp(const AlarmLogical::AlarmPicDownloadReq_t& stuRequest, bool bRetry);
    void EndRequest(int iRequest, int iResult);
    void ShowDownloaded(const AlarmPicTask_t& task, const char* szInvalidLog);
    void QueueRetry(const AlarmLogical::AlarmPicDownloadReq_t& stuRequest);
    void GiveUp();

    CThumbCtrl* m_pThumbCtrl;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::atomic<int> m_iRequestCounter = 0;
    QString m_strFtpUrl;
    QString m_strFtpName;
    QString m_strFtpThird; ///< kept in memory only, and never logged
    std::vector<std::string> m_vecPicList;
    std::map<int, AlarmPicTask_t> m_mapPending;  ///< since the last completion pass, by request number
    std::map<int, AlarmPicTask_t> m_mapTracking; ///< until each request ends
    std::map<int, int> m_mapRequestOfTask;       ///< the download manager's task ids
    QString m_strAlarmCode;
    int m_iAlarmType = -1;
    int m_iSessionId = -1;
    std::vector<AlarmLogical::AlarmPicDownloadReq_t> m_vecReDownload;
    Vicore::CDownLoadManager* m_pDownloadMgr;

    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace MonitorUI
