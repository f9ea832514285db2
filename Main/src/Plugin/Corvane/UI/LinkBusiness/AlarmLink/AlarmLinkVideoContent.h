#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "api/Observer.h"
#include "api/alarm/AlarmManager.h"
#include "api/device/DeviceFunction.h"
#include "api/localconfig/LocalConfig.h"
#include "api/talk/AudioTalkManager.h"
#include "api/user/LoginNotices.h"
#include "widgets/WyDialog.h"

#include <QMap>
#include <QPoint>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>

class QStandardItemModel;
class QModelIndex;
class QTimer;

namespace Vicore {
class CAlarmEvent;
class CDownLoadManager;
class CInterfaceSetManager;
class COperSequence;
} // namespace Vicore

namespace Corvane {

class CAlarmInfoTableDlg;
class CDeviceContactDlg;
class CDownloadPicManager;
class QAlarmLinkVideoWndDlg;
struct Ui_QAlarmLinkVideoContent;

/// One picture that the pop-up fetches into its cache for an answer about the current alarm.
struct AlarmPicDownloadTask
{
    int iPicType = 0; ///< AlarmLinkRules::PicType_e
    QString strUrl;
    QString strLocalPath;
    int iSessionId = -1;
};

/// The alarm-linkage pop-up: a tool dialog over the main window that takes the alarms of every site, keeps a table of
/// the latest, plays the current alarm's linked cameras and shows its details, pictures, map and linkage controls.
/// Its source files, one per topic, are in this folder and begin with AlarmLink.
class QAlarmLinkVideoContent : public WYGUI::WyDialog,
                               public UserLogical::ILoginManagerObserver,
                               public LocalConfigLogical::IAlarmConfigObserver,
                               public AlarmLogical::IAlarmFunctionObserver,
                               public AudioTalkLogical::IAudioTalkObserver,
                               public DeviceFuncLogical::IDeviceFunctionObserver
{
    Q_OBJECT

public:
    explicit QAlarmLinkVideoContent(QWidget* parent = nullptr);
    ~QAlarmLinkVideoContent() override;

    // Life (AlarmLinkVideoContent.cpp)
    int Init(Vicore::CInterfaceSetManager* pManager);
    int UnInit();
    void SetPopupSuppressed(bool bSuppressed) { m_bPopupSuppressed = bSuppressed; }
    void ClosePopup() { OnCloseBtmClicked(); }
    void SetStreamSwitchWndCount(int iCount);
    int GetStreamSwitchWndCount() const { return m_iSubStreamWndCount; }
    /// The session whose alarm observer the pop-up has bound, else the current one; -1 without a user manager.
    int GetSessionId();
    void UnbindSite(int iSiteId);

    // What tests and the hub may look at
    QAlarmLinkVideoWndDlg* GetVideoPanel() const;
    QStandardItemModel* GetAlarmModel() const { return m_pAlarmModel; }
    const QMap<QString, MonitorUI::AlarmDetailInfo_t>& GetAlarms() const { return m_mapAlarmInfo; }
    const QList<MonitorUI::AlarmDetailInfo_t>& GetPendingAlarms() const { return m_listPendingAlarm; }
    QString GetCurrentAlarmCode() const { return m_strCurAlarmCode; }
    int GetLinkMode() const { return m_iLinkMode; }

    // The alarm table (AlarmLinkTable.cpp)
    int InsertAlarmInfo(const MonitorUI::AlarmDetailInfo_t& stuAlarm);
    QStringList GetAlarmPicUrls(const QString& strAlarmCode) const;
    QString GetAlarmPicUrlText(const QString& strAlarmCode) const;
    void RemoveAlarmPicUrls(const QString& strAlarmCode);
    void AddAlarmPicUrls(const QString& strAlarmCode, const QString& strUrl);
    /// The table's row of the current alarm; -1 when it has none.
    int GetCurrentRow() const;

    // Linked video in the main live view (AlarmLinkMonitor.cpp)
    int OpenLinkVideoInMonitorCenter(const MonitorUI::AlarmDetailInfo_t& stuAlarm);

    // Picture files (AlarmLinkPictures.cpp)
    static QString GetFilePath(const QString& strUrl, int iPicType);
    static bool IsLocalFileExist(const QString& strPath);
    void AddDownLoadTask(const AlarmPicDownloadTask& task);
    const std::map<QString, AlarmPicDownloadTask>& GetDownloadTasks() const { return m_mapDownloadTask; }

signals:
    void sgnDisconnectCms();
    void sgnReConnectCms();
    void sgnUpdateAlarmConfigState(LocalConfigLogical::IAlarmConfigObserver::Param struParam);
    void SignalNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param struParam);
    void SignalOpenAlarmLinkVideo(int nWndIndex, int nAlarmType, const QString& strAlarmSourceName,
                                  const QString& strCameraId, int nStreamType, int iSessionID);
    void SignalNotifyAlarmFunctionState(AlarmLogical::IAlarmFunctionObserver::Param struParam);
    void SignalNotifyTalkState(AudioTalkLogical::IAudioTalkObserver::Param struParam);
    void SignalStopAlarmSound(const QString& strAlarmCode);
    void SignalAlarmShow();
    void SignalIPSpeakerBroadcast(const QStringList& listChnlCode);

public slots:
    void OnCloseBtmClicked() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    // Intake, queue and showing (AlarmLinkIntake.cpp)
    void OnAlarmEvent(const Vicore::CAlarmEvent* pAlarmEvent);
    void OnTimeoutInsertAlarm();
    void OnTimeoutLinkVideo();
    void OnUpdateAlarmConfigState(LocalConfigLogical::IAlarmConfigObserver::Param struParam);
    // The server's connection: the hub closes the pop-up's site with its session, so the pop-up itself does nothing.
    void OnDisconnectCms() {}
    void OnReconnectCms() {}

    // The user's slots (AlarmLinkSlots.cpp)
    void OnAlarmInfoTableClicked(const QModelIndex& modelIndex);
    void OnChangeAlarmBtnClicked();
    void OnShowListBtnClicked();
    void OnRefreshBtnClicked();
    void OnckbNoPopUpClicked();
    void OnAlarmMgrBtnClicked();
    void OnTabbarChanged(int iIndex);
    void OnPageChanged(int iCurPage, int iTotalPage);
    void OnUpdateLayerInfo(const MonitorUI::EntranceAlarmInfoParam& struInfo, int iEventType);
    void OnViewContactClicked();
    void OnDisarmRequested(const QVariant& vtParam);
    void OnBlockEvents(AlarmLogical::BlockAlarmParam_t struParam);
    void OnOpenAlarmLinkVideo(int nWndIndex, int nAlarmType, const QString& strAlarmSourceName,
                              const QString& strCameraId, int nStreamType, int iSessionID);
    void OnDownloadPicToLocalEx(const QString& strUrl, int iIndex, int iSessionID, bool bThumbViewer,
                                const MonitorUI::AlarmDetailInfo_t& stuParam);
    void OnDownloadFinishNotify(const QString& strImagePath);
    void OnDownLoadFinish(int iTaskId, int iError, const QString& strLocalPath);
    void OnNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& struParam);
    void OnNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& struParam);
    void HandleDeviceContactResult(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void OnAlarmPicDownloadFinish(const MonitorUI::AlarmPic_t& /*struPic*/) {}
    void OnWindowDoubleClicked(int /*iType*/, int /*iIndex*/) {}

    // Talk with the source of an emergency alarm (AlarmLinkTalk.cpp)
    void OnTalkClicked();
    void OnNotifyTalkState(const AudioTalkLogical::IAudioTalkObserver::Param& struParam);

private:
    using AlarmRecord = MonitorUI::AlarmDetailInfo_t;

    // Observers, on logic threads: each only copies its record into a signal
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void OnNotify(const LocalConfigLogical::IAlarmConfigObserver::Param& param) override;
    void OnNotify(const AlarmLogical::IAlarmFunctionObserver::Param& param) override;
    void OnNotify(const AudioTalkLogical::IAudioTalkObserver::Param& param) override;
    void OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param) override;

    // Life
    void ConnectWidgets();
    LocalConfigLogical::IAlarmConfig* AlarmConfig() const;
    void ReadAlarmConfig();
    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction(int iSessionId) const;
    int CurrentSession() const;

    // Intake
    void QueueAlarmForMonitor(const Vicore::CAlarmEvent& event);
    void ShowAlarmDialog(const Vicore::CAlarmEvent& event);
    void QueueAlarmForTable(const Vicore::CAlarmEvent& event);
    void MoveToShowPosition();

    // The table
    void InitContent();
    void InitAlarmTable();
    void ClearCurrentAlarm();
    void MakeCurrent(const AlarmRecord& stuAlarm);
    QString LinkedChannelName(const AlarmLogical::AlarmInfo_t::LinkVideo_t& stuVideo, int iSessionId) const;
    void RequestLinkVideos(const AlarmRecord& stuAlarm);
    bool NeedResolveLinkCamera(const QString& strCameraId, int iSessionID) const;
    void ResolveLinkCameraId(QString& strCameraId, int iSessionID) const;
    void RemoveAlarmRow(int iRow);
    void FillRow(int iRow, const AlarmRecord& stuAlarm);

    // The current alarm's panes (AlarmLinkSlots.cpp)
    const AlarmRecord* CurrentRecord() const;
    AlarmRecord* CurrentRecord();
    void ResetDetailViews();
    void ShowAlarmDetail(const AlarmRecord& stuAlarm);
    void ShowAlarmPositions(const AlarmRecord& stuAlarm);
    void UpdateTabsForCurrentAlarm();
    void UpdateChangeAlarmButtons();
    void AddSubSystemExtendView(const AlarmRecord& stuAlarm);
    void BindAlarmSite(int iSessionId);
    void DetachSiteAlarmObserver(int iSessionId);
    void HandleTypeRenamed(const AlarmLogical::IAlarmFunctionObserver::Param& struParam);
    void HandleDetailAnswer(const AlarmLogical::IAlarmFunctionObserver::Param& struParam);

    // The linkage control panel, page "wgtLinkControl"
    void ClearLinkControls();
    void StopLinkControlTalk();
    void ShowLinkControls(const AlarmRecord& stuAlarm);

    // Extended views (AlarmLinkExtendView.cpp)
    void AddExtendViewByAlarmType(int iAlarmType, const QString& strExtData, const std::string& strAlarmCode,
                                  const MonitorUI::AlarmSubRecord_t& stuCombination);

    // Pictures of the detail answers (AlarmLinkPictures.cpp)
    void FetchDetailPicture(int iPicType, const QString& strUrl, int iSessionId, QString& strFileOut);

    // Talk
    void UpdateTalkButton(const QString& strDeviceId, int iAlarmType, int iSessionId);
    int Talk(bool bStart);

    // The widget set and the panes
    std::unique_ptr<Ui_QAlarmLinkVideoContent> m_pUi;

    QWidget* m_pParent;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    Vicore::CDownLoadManager* m_pDownLoadManager;
    QStandardItemModel* m_pAlarmModel = nullptr;
    QMap<QString, AlarmRecord> m_mapAlarmInfo;
    QMap<QString, QString> m_mapAlarmPicUrl;
    QList<AlarmRecord> m_listPendingAlarm;
    std::map<QString, AlarmPicDownloadTask> m_mapDownloadTask;
    QTimer* m_pInsertTimer;
    QTimer* m_pLinkVideoTimer = nullptr;
    int m_iAutoCloseSeconds = 0;

    // The alarm settings and the switches
    bool m_bRefreshOnAlarm = true;
    bool m_bPopupEnabled = true;
    int m_iLinkMode = 0;
    bool m_bNewMonitorWnd = true;
    int m_iSubStreamWndCount = 9;
    bool m_bNotifyShellOnShow = false;
    int m_iMapTabSetting = 0; ///< non-zero offers the map tab
    bool m_bFunction100 = true;
    bool m_bShowZoneTime = false;
    bool m_bPopupSuppressed = false;
    QPoint m_ptLastPos;

    // The current alarm
    QString m_strCurAlarmCode;
    qint64 m_llCurAlarmTime = 0;
    int m_iCurAlarmType = -1;
    int m_iCurSessionId = -1;
    QString m_strCurSourceCode;
    /// The alarm whose pictures the snapshot pane has.
    QString m_strPicturesGivenFor;
    /// The alarm that a disarm dialog was opened for, which later alarms do not replace.
    struct DisarmTarget_t
    {
        QString strSourceCode;
        int iAlarmType = -1;
        int iSessionId = -1;
    };
    std::optional<DisarmTarget_t> m_disarmTarget;

    // Answers about the current alarm
    struct DetailPicture_t
    {
        QString strUrl;
        QString strFile;
    };
    DetailPicture_t m_stuDetailA;
    DetailPicture_t m_stuDetailB;
    struct PersonDetail_t
    {
        QString captureFaceImageUrl;
        QString personFaceImageUrl;
        QString strCaptureFaceFile;
        QString strPersonFaceFile;
    };
    PersonDetail_t m_stuPersonDetail;

    int m_iSessionId = -1;
    std::unique_ptr<Vicore::COperSequence> m_pOperSequence;
    QPointer<CDownloadPicManager> m_pDownloadPicManager;
    QPointer<CAlarmInfoTableDlg> m_pAlarmTableDlg;
    QPointer<CDeviceContactDlg> m_pDeviceContactDlg;
    int m_iContactSessionId = -1;

    // Talk
    bool m_bTalkBtnShown = false;
    bool m_bTalking = false;
    QString m_strEmergencyDevId;

    WyPluginAPI::CObserverRegistration m_registration;
    /// The observer of a remote site's alarms, bound for the talk button.
    WyPluginAPI::CObserverRegistration m_siteRegistration;
};

} // namespace Corvane
