#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "api/alarm/AlarmManager.h"

#include <QWidget>

#include <map>
#include <optional>

namespace Vicore {
class CDownLoadManager;
class CInterfaceSetManager;
} // namespace Vicore

namespace MonitorUI {

class CThumbCtrl;

/// The "Snapshot" page of an alarm. It fetches the alarm's pictures, by web address or by their name on the site's
/// file server, and tries a failed one a second time.
class CEventInfoCaptureWnd : public QWidget, public AlarmLogical::IAlarmFunctionObserver
{
    Q_OBJECT

public:
    /// The first argument of sgnSnapshotDoubleClicked.
    static constexpr int SnapshotPaneType = 10;

    explicit CEventInfoCaptureWnd(QWidget* parent = nullptr);
    ~CEventInfoCaptureWnd() override;

    void Init(Vicore::CInterfaceSetManager* pFacade);
    void UnInit();

    /// Fetches the row's listPicUrl, and the pictures that the site adds later. Call ClearAlarmPictures between alarms.
    void SetAlarmPictures(const AlarmDetailInfo_t& stuAlarm);
    void ClearAlarmPictures();

    // See CThumbCtrl
    void SetDownloadEnabled(bool bOnPicture);
    bool IsPictureIdle() const;
    bool IsViewerShown() const;
    bool IsViewerIdle() const;
    void CloseThumbViewer();
    std::map<int, std::string> GetPicPathMap() const;

signals:
    void sgnAlarmPicDownloadFinish(const MonitorUI::AlarmPic_t& struPic);
    /// The operator wants to save a picture. `stuAlarm` is the picture's alarm, which in the viewer may be an older
    /// one.
    void sgnDownloadPicToLocalEx(const QString& strUrl, int iIndex, int iSessionId, bool bThumbViewer,
                                 const MonitorUI::AlarmDetailInfo_t& stuAlarm);
    void sgnSnapshotDoubleClicked(int iType, int iPicIndex);
    void SignalNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& struParam);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct AlarmPicTask_t
    {
        QString strSource;
        QString strLocalPath;
        bool bRetry = false;
        int iRequestNumber = 0; ///< of a request to the file server
        std::optional<int> result;
    };

    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction() const;
    void OnNotify(const Param& param) override;
    void OnNotifyAlarmFunctionState(const Param& param);

    void RequestPicture(const QString& strSource, bool bRetry);
    bool DownloadPicByUrl(const AlarmPicTask_t& task);
    bool DownloadFtpPic(AlarmPicTask_t& task);
    void OnDownLoadFinish(int iTaskId, int iResult, const QString& strFile);
    void ShowWhenAllFinished();
    void ShowPicture(const AlarmPicTask_t& task);
    void RetryOrGiveUp(const AlarmPicTask_t& task);

    CThumbCtrl* m_pThumbCtrl;
    Vicore::CDownLoadManager* m_pDownloadMgr;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;

    AlarmDetailInfo_t m_stuAlarm;
    std::vector<AlarmPicTask_t> m_vecTasks; ///< shown together, so that they keep the alarm's order
    std::unique_ptr<QObject> m_pRetries;    ///< the context of the timers of this alarm's second attempts

    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace MonitorUI
