#pragma once

#include "WebBusinessModule/AccessMainControl/CallFlow.h"
#include "WindowModule/WndEvents.h"
#include "api/anpr/EntranceManager.h"
#include "facade/events/PictureEventCenter.h"

#include <QVariant>

#include <memory>

namespace Vicore {
class COperSequence;
}

namespace WebBusinessModule {

class CTimeMeter;
struct Ui_VTCallByParkinglotDlg;

/// The states of a call from a parking-lot entrance.
enum class ParkingCallState_e {
    Idle = 0,
    Ringing = 1,
    Answered = 2,
    RingingAt = 4, ///< rings at a caller that is not a door station
    Cancelled = 6,
    Talking = 7, ///< with a door station
};

/// The pages of the entrance pane.
enum class EntrancePage_e { Manual = 0, Entry = 1, Exit = 2 };

/// The modal dialog of a call from a door station at a parking-lot entrance: the talk on the left, the vehicle at
/// the barrier and the barrier itself on the right.
class CVTCallByParkinglotDlg : public CCallFlow, public ANPRMonitorLogical::IEntranceManagerObserver
{
    Q_OBJECT

public:
    using EntranceParam = ANPRMonitorLogical::IEntranceManagerObserver::Param;

    explicit CVTCallByParkinglotDlg(QWidget* pParent = nullptr);
    ~CVTCallByParkinglotDlg() override;

    void Init(Vicore::CInterfaceSetManager* pInterfaceSetManager);
    /// False when the caller has no device record; then UnInit, and destroy the dialog unshown.
    bool SetCallInfo(const std::string& strDeviceId, const std::string& strEntranceChannelId,
                     const std::string& strCallNumber, const std::string& strCallerName);
    int exec() override;
    void UnInit();

    // For the owner and for tests
    ParkingCallState_e GetCallState() const { return static_cast<ParkingCallState_e>(m_iCallState); }
    EntrancePage_e GetEntrancePage() const { return static_cast<EntrancePage_e>(m_iEntrancePage); }
    const Ui_VTCallByParkinglotDlg& Form() const { return *m_pUi; }
    MonitorUI::CPlayerWnd* GetPortraPlayWnd() const { return m_pPortraPlayWnd; }
    MonitorUI::CPlayerWnd* GetEntrancePlayWnd() const { return m_pEntrancePlayWnd; }
    bool HasChannelRight() const { return m_bChannelRight; }

    using CCallFlow::OnNotify;
    void OnNotify(const EntranceParam& param) override;

public slots:
    void OnDeviceStatusChanged(QString strDeviceId, int iStatus);

signals:
    void SignalNotifyEntranceManagerState(ANPRMonitorLogical::IEntranceManagerObserver::Param param);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private slots:
    // Call (VTCallByParkinglotDlg.cpp)
    void OnNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param param) override;
    void OnOpenVideo();
    void OnPortraWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, QVariant param1,
                                 QVariant param2);
    void OnUpdateFormatTime(const QString& strText);
    void OnAcceptInviteBtnClicked();
    void OnBtnPortraClicked();
    void OnBtnTrafoClicked();
    void OnRealFirstStreamOccour();

    // Entrance pane (VTCallByParkinglotDlgEntrance.cpp)
    void OnNotifyEntranceManagerState(ANPRMonitorLogical::IEntranceManagerObserver::Param struParam);
    void OnEventPicDownloadFinish(Vicore::PicDownLoadInfo_t struInfo, int iRet);
    void OnBtnOpenBarrier();
    void OnBtnIgnoreBarrier();
    void OnBtnSpaceClicked(bool bToggled);
    void OnBtnEditClicked();
    void OnBtnOKClicked();
    void OnBtnCancelClicked();
    void OnRadioButtonClicked();
    void OnPlateChanged(const QString& strText);
    void UpdateScenePixmap(QString strPath, int iSceneType);
    void UpdatePlateNoEntryPixmap(QString strPath);
    void UpdatePlateNoExitPixmap(QString strPath);

private:
    // Call
    void InitUI();
    void InitPlayWnds();
    void InitCallLabels();
    void LayoutCallLabels();
    /// A VideoPage_e.
    void ShowVideoView(int iPage);
    QString GetDeviceIdByCallNumber();
    QString CallText(const char* pText) const override;
    void HangUpRoutine() override;
    void OnRingNotify() override;
    void CloseShownCallVideo() override;
    int CancelledCallState() const override;
    QSlider* VolumeSlider() const override;
    QCheckBox* SoundCheck() const override;
    MonitorUI::CPlayerWnd* CallPlayerWnd() const override;
    QAbstractButton* RecordButton() const override;

    // Entrance pane
    void ShowManualPage();
    void SwitchEntrancePage(int iPage);
    void DownloadEntrancePic(const ANPRMonitorLogical::CaptureNotifyInfo_t& info, int iKind);
    void ShowCapture(const ANPRMonitorLogical::CaptureNotifyInfo_t& info);
    /// The exit page's time parked, and the query for the entry it matched; without an entry, its pane hides.
    void ShowParkingStay(int iParkingSeconds, const std::string& strEntryRecordId);
    void ShowVehicleQuery(const ANPRMonitorLogical::VehicleQueryInfo_t& info);
    void ShowLastEntry();
    void ShowNoRightInfo();
    void HideLastEntryInfo();
    void UpdateTitleByParkingTree();
    void UpdateSpaceVisibility();
    void SetDefaultVehiclePixmap(QLabel* pLabel);
    void UpdatePlatePixmap(QLabel* pLabel, const QString& strPath);
    void SetPassStatus(QLabel* pLabel, ANPRMonitorLogical::PassStatus_e eStatus, bool bEntryCapture);
    const ANPRMonitorLogical::ParkingLotTreeParkingLotNode* ParkingNode() const;

    std::unique_ptr<Ui_VTCallByParkinglotDlg> m_pUi;

    // The call
    MonitorUI::CPlayerWnd* m_pPortraPlayWnd = nullptr;
    MonitorUI::CPlayerWnd* m_pEntrancePlayWnd = nullptr;
    CTimeMeter* m_pTimeMeter = nullptr;
    QLabel* m_plbTalkTime = nullptr;
    QLabel* m_plbCaller = nullptr;
    QLabel* m_plbCallState = nullptr;
    QLabel* m_plbTalkTimeCentre = nullptr;
    QString m_strPortraChannelId;
    QString m_strEntranceChannelId;
    int m_iVideoView = -1;

    // The entrance
    int m_iEventQuerySeq = -1;
    int m_iChannelRightSeq = -1;
    int m_iLastEntrySeq = -1;
    int m_iLastEntryPicSeq = -1;
    int m_iVehicleQuerySeq = -1;
    int m_iEntrancePage = 0;
    int m_iRecordPlate = 0;
    int m_iCountSpace = 1;
    bool m_bChannelRight = false;
    std::unique_ptr<Vicore::COperSequence> m_pBarrierSeq;
    std::unique_ptr<Vicore::COperSequence> m_picSeq;
    QString m_strExitScenePath;
    QLabel* m_plbPlatePicEntry = nullptr;
    QLabel* m_plbPlatePicExit = nullptr;
    bool m_bEventCentreStarted = false;

    WyPluginAPI::CObserverRegistration m_registrations;
};

} // namespace WebBusinessModule
