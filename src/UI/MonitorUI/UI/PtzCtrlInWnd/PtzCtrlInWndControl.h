#pragma once

#include "MonitorUI/UI/PtzCtrlInWnd/PtzFuncExecInfo.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzOperatorTypes.h"
#include "api/device/PtzFunction.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QTimer;

namespace Vicore {
class CInterfaceSetManager;
class COperSequence;
struct CAMERAPTZ_INFO;
} // namespace Vicore

namespace MonitorUI {

class CCruiseTableDlg;
class CPrePointTableDlg;
class CTrackTableDlg;

/// The PTZ control behind the PTZ column of one live window: sends the column's commands for the window's camera,
/// keeps the camera's shared PTZ state, opens the preset, tour and pattern tables and carries out their rows, and
/// reports the answers to its own requests. Pan and tilt are sent by the window.
class CPtzCtrlInWndControl : public QObject, public DeviceFuncLogical::IPtzObserver
{
    Q_OBJECT

public:
    static constexpr int TableWidth = 240;

    explicit CPtzCtrlInWndControl(QObject* pParent = nullptr);
    ~CPtzCtrlInWndControl() override;

    // Set-up, in this order
    void SetSessionId(int iSessionId) { m_iSessionId = iSessionId; }
    /// Starts observing the session's PTZ object; a null manager changes nothing.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    /// The parent of the tables and of the questions.
    void SetPopupParent(QWidget* pParent) { m_pPopupParent = pParent; }
    void SetCameraId(const std::string& strCameraId) { m_strCameraId = strCameraId; }
    int GetSessionId() const { return m_iSessionId; }
    const std::string& GetCameraId() const { return m_strCameraId; }

    // Commands (PtzCtrlInWndControl.cpp)
    void ExecutePtzFunc(const PtzFuncExecInfo_t& request);
    /// Whether a tour (26) or a pattern (33) may start now; a refusal is shown.
    bool CheckPtzConfig(DeviceFuncLogical::Ptz_Func_Def_e eFunction);
    bool GetPtzConfig(DeviceFuncLogical::Ptz_Func_Def_e eFunction) const;
    void SetPtzConfig(DeviceFuncLogical::Ptz_Func_Def_e eFunction, bool bOn, int iId);
    int GetRunningCruiseId() const;
    int GetRunningTrackId() const;
    int GetRecordingTrackId() const;
    /// Drops an empty text.
    static void ShowNotify(const QString& strText);

    // The tables (PtzCtrlInWndTables.cpp)
    bool IsCursorInPtzTable() const;
    static void MoveTableDlg(QWidget* pPopUp, const QPoint& anchor, const int& iMode);
    CPrePointTableDlg* GetPrePointTable() const;
    CCruiseTableDlg* GetCruiseTable() const;
    CTrackTableDlg* GetTrackTable() const;
    void OnPrePointClicked(MonitorUI::PrePointOperatorType eType, DeviceFuncLogical::PrePointInfo_t stuPreset);
    void OnCruiseClicked(MonitorUI::CruiseOperatorType eType, DeviceFuncLogical::CruiseInfo stuTour);
    void OnTraceClicked(MonitorUI::TrackOperatorType eType, DeviceFuncLogical::PreTrailsInfo_t stuPattern);
    void SyncPrePointFromDevice();
    void SyncCruiseFromDevice();
    void SyncTrackFromDevice();
    /// Stops what runs on the camera: the tour, the pattern recording and the pattern.
    void StopRunningAction();

signals:
    /// 1 when 3D positioning is switched on, 3 when off.
    void sgnPtz3DSiteStatus(int nCmd);
    void sgnNotifyPtzState(DeviceFuncLogical::IPtzObserver::Param struParam);
    /// The column is to show the function's button so, without running it.
    void sgnNotifyUiChange(DeviceFuncLogical::Ptz_Func_Def_e eOperType, bool isCheck);
    /// A tour, a pattern or a recording was started or stopped.
    void sgnCruiseOrTrackStatus();

private slots:
    // The answers (PtzCtrlInWndResults.cpp)
    void OnNotifyPtzState(DeviceFuncLogical::IPtzObserver::Param struParam);

private:
    using Param = DeviceFuncLogical::IPtzObserver::Param;

    void OnNotify(const Param& param) override;

    // Requests
    std::shared_ptr<DeviceFuncLogical::IPtzFunction> Ptz() const;
    /// Keeps the number of a request that was sent, so that its answer is heard.
    void Pending(int iSequence);
    void OnSustainOptTimerOut();
    bool ReadState(Vicore::CAMERAPTZ_INFO& stuState) const;

    // Answers
    bool Accept(const Param& param, bool bClear);
    void HandleSwitchResult(const Param& param, DeviceFuncLogical::Ptz_Func_Def_e eFunction);
    void HandleLockResult(const Param& param);
    void HandleLockExpiry(const Param& param);
    void HandlePresetDeleted(const Param& param);
    void HandleTourRunResult(const Param& param);
    void HandlePatternRecordResult(const Param& param);
    void HandlePatternRunResult(const Param& param);
    void HandlePatternQuery(const Param& param);
    void RefreshTours();
    void RefreshPatterns();
    QString ErrorText(const QString& strFallback, int iResult) const;
    static QString LockText(const Param& param);

    // Tables
    void OpenPrePointTable(const PtzFuncExecInfo_t& request);
    void OpenCruiseTable(const PtzFuncExecInfo_t& request);
    void OpenTrackTable(const PtzFuncExecInfo_t& request);
    void PlaceAndShow(QWidget* pTable, const PtzFuncExecInfo_t& request);
    void OnWndHide(DeviceFuncLogical::Ptz_Func_Def_e eType);
    int OperatePrePoint(DeviceFuncLogical::PresetOperation_e eCode, const std::string& strCameraId, int iPresetId,
                        const std::string& strName);
    void DeletePrePoint(int iId, const std::string& strName);
    /// Saves a tour at once; a refusal is shown. True on success.
    bool SaveCruise(const DeviceFuncLogical::CruiseInfo_t& stuTour);
    void StartCruise(int iId);
    void StopCruise(int iId);
    void StartTrackRecord(int iId);
    void StopTrackRecord(int iId);
    void RunTrack(int iId, bool bStart);
    /// Auto rotation and scanning end when a tour or a pattern starts.
    void ClearRotationAndScan(bool bScanToo);

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    int m_iSessionId = -1;
    std::string m_strCameraId;
    QTimer* m_pZoomTimer = nullptr;
    std::unique_ptr<Vicore::COperSequence> m_pPending;
    QPointer<QWidget> m_pPopupParent;
    int m_zoomOperation = -1;

    QPointer<CPrePointTableDlg> m_pPrePointTable;
    QPointer<CCruiseTableDlg> m_pCruiseTable;
    QPointer<CTrackTableDlg> m_pTrackTable;
    QPoint m_anchor;
    int m_iPlacement = 0;
    WyPluginAPI::CObserverRegistration m_registration; // the last member: it ends the notices first
};

} // namespace MonitorUI
