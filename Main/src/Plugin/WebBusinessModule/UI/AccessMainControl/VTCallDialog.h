#pragma once

#include "WebBusinessModule/AccessMainControl/CallFlow.h"
#include "WebBusinessModule/AccessMainControl/VTCallDialogForm.h"
#include "WindowModule/WndEvents.h"
#include "api/access/DoorManager.h"
#include "api/config/SystemConfig.h"
#include "api/group/GroupObservers.h"
#include "api/user/User.h"

#include <QPointer>
#include <QVariant>

#include <map>
#include <memory>
#include <set>
#include <vector>

class QStackedWidget;

namespace GroupLogical {
struct DeviceInfo_t;
}
namespace WYGUI {
class WyButton;
class WyMenu;
} // namespace WYGUI

namespace WebBusinessModule {

class CNoResponseDialog;
class CPortraLinkageElevatorWidget;
class CTalkTimeCover;
class CTimeMeter;
class CVolumeSlider;

/// The states of a door-station call.
enum class VTCallState_e {
    Idle = 0,
    Ringing = 1, ///< an incoming call waits for the operator
    Answered = 2,
    Calling = 3,   ///< an outgoing call was requested
    RingingAt = 4, ///< an outgoing call rings at a party that is not a door station
    Busy = 5,
    BusyAtParty = 6,
    Cancelled = 7,
    Talking = 8,
};

/// Whom an outgoing call goes to.
enum class VTCallKind_e { Device = 0, Party = 1 };

/// The modal dialog of one video-intercom call with a door station or another party: answer, talk, doors, redial.
class CVTCallDialog : public CCallFlow,
                      public AccessControlLogical::IDoorManagerObserver,
                      public GroupLogical::IGroupObserver,
                      public UserLogical::IUserObserve,
                      public RemoteConfigLogical::ISystemConfigObserver
{
    Q_OBJECT

public:
    using DoorParam = AccessControlLogical::IDoorManagerObserver::Param;
    using GroupParam = GroupLogical::IGroupObserver::Param;
    using UserParam = UserLogical::IUserObserve::Param;
    using SystemConfigParam = RemoteConfigLogical::ISystemConfigObserver::Param;

    explicit CVTCallDialog(QWidget* pParent = nullptr);
    ~CVTCallDialog() override;

    // Set-up and run, in this order
    void Init(Vicore::CInterfaceSetManager* pInterfaceSetManager);
    /// False when the call cannot be shown; then UnInit, and destroy the dialog unshown.
    bool SetCallInfo(const std::string& strCallNumber, const std::string& strCallerName);
    /// Opens the video a second after the dialog shows.
    int exec() override;
    void UnInit();

    /// Calls a device by its number (kind Device) or another party by id and name (kind Party).
    bool StartVideoCall(const QString& strCallNumber, int iCallKind, const QString& strTargetId = {},
                        const QString& strTargetName = {});

    // For the owner and for tests
    VTCallState_e GetCallState() const { return static_cast<VTCallState_e>(m_iCallState); }
    MonitorUI::CPlayerWnd* GetPlayerWnd() const { return m_pPlayWnd; }
    CPortraLinkageElevatorWidget* GetResidentPanel() const { return m_pUi->m_pPersonInfo; }
    CNoResponseDialog* GetNoResponseDialog() const { return m_pNoResponseDlg; }
    CTalkTimeCover* GetTalkTimeCover() const { return m_pTalkTimeCover; }
    WYGUI::WyMenu* GetOpenDoorMenu() const { return m_pOpenDoorMenu; }
    const std::vector<std::string>& GetLinkChannelIds() const { return m_vecLinkChannelIds; }
    int GetOpenWndCount() const { return m_iOpenWndCount; }

    // Observer callbacks, on logic threads: they only queue the record
    using CCallFlow::OnNotify;
    void OnNotify(const DoorParam& param) override;
    void OnNotify(const GroupParam& param) override;
    void OnNotify(const UserParam& param) override;
    void OnNotify(const SystemConfigParam& param) override;

public slots:
    void OnDeviceStatusChanged(QString strDeviceId, int iStatus);

signals:
    void SignalNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param param);
    void SignalNotifyGroupManagerState(GroupLogical::IGroupObserver::Param param);
    void SignalNotifyUserState(UserLogical::IUserObserve::Param param);
    void SignalNotifySystemConfigState(RemoteConfigLogical::ISystemConfigObserver::Param param);
    /// Declared for the busy question's owner; the dialog itself never emits it.
    void SignalGoingtoClose(bool bRedial);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private slots:
    // Call flow (VTCallDialogCall.cpp)
    void OnAcceptInviteBtnClicked();
    void OnNoResponseDlgSgn(bool bRedial);
    void OnNoResponseTimeout();
    void
    OnNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param param) override;
    void OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param param);
    void NotifyDevStateChanged(std::vector<GroupLogical::IGroupObserver::Notify_Status_t> vecStatus);
    void OnNotifyUserState(UserLogical::IUserObserve::Param param);
    // Reached by nothing in the client; each does what its notice does
    void OnRingNotify() override;
    void OnBusyNotify();
    void OnCancelVtCallNotify();
    void OnByeVtCallNotify();
    void OnVtFirstStreamReceiveNotify() { CCallFlow::OnVtFirstStreamReceiveNotify(); }
    void OnCallTimeTimeout() {}
    void OnCallTimeTimerTimeout() {}

    // Video, sound, doors (VTCallDialogView.cpp)
    void OnOpenVideo();
    void GetChannelLinkInfo(const std::string& strChannelId);
    void SetSplitCount(int nSplitCount);
    void OnWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, QVariant param1, QVariant param2);
    void OnNotifySystemConfigState(RemoteConfigLogical::ISystemConfigObserver::Param param);
    void OnOpenDoorBtnClicked();
    void OnOpenDoorMenuClicked();
    void OnCloseLock();
    void OnNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param param);
    void OnAuthorDoorAndElevator(QString strPersonId);
    void OnUpdateFormatTime(const QString& strText);
    void OnRealFirstStreamOccour();
    void OnHandleCloseStreamNotify(int iResult);
    void DelayOpenSound();

private:
    // Call flow
    QString GetDeviceIdByCallNumber(bool bQuiet);
    bool ReadDevice(const QString& strDeviceId, GroupLogical::DeviceInfo_t& stuDevice) const;
    QString CallText(const char* pText) const override;
    void HangUpRoutine() override;
    void CloseShownCallVideo() override;
    int CancelledCallState() const override;
    QSlider* VolumeSlider() const override;
    QCheckBox* SoundCheck() const override;
    MonitorUI::CPlayerWnd* CallPlayerWnd() const override;
    QAbstractButton* RecordButton() const override;
    void CallForwardNumber(const std::string& strForwardNumber);
    void ShowTalkLayout();
    void WriteCallLog(int iRequestId, bool bSuccess);
    /// The channel list, split and channel counts of a device, as a call starts.
    void PrepareChannels(const QString& strDeviceId);
    void ShowDoorStationLayout(const GroupLogical::DeviceInfo_t& stuDevice);
    void ShowPartyLayout(const QString& strCallerText);
    void FitToPanels();

    // Video, sound, doors
    void BuildForm();
    void InitPlayWnd();
    void InitLabels();
    void UpdateLabelGeometry();
    void HideCallingLabels(bool bHide);
    void SetCallPage(int iPage, int iDeviceType);
    void GetDeviceChannelIds(const QString& strDeviceId, std::vector<QString>& vecChannelIds);
    void QueryLinkedChannels(const std::string& strChannelId);
    void OpenLinkVideo();
    void CloseAllVideo();
    void InitOpenDoorMenu();
    void PlaceTalkTimeCover();
    /// The door channels of the found device, or nothing without a door manager, group or device.
    bool DoorChannelsForOpening(std::vector<std::pair<std::string, std::string>>& vecDoors);
    void OpenDoor(const std::string& strDoorChannelId);

    // The call
    int m_iCallKind = 0;
    QString m_strTargetId;
    QString m_strTargetName;
    QString m_strDeviceId;
    bool m_bShowResidentPanel = false;
    int m_iNumberSuffix = 2;
    std::map<int, QString> m_mapCallLog;
    bool m_bDelayedOpen = true;
    CTimeMeter* m_pTimeMeter = nullptr;
    CNoResponseDialog* m_pNoResponseDlg = nullptr;

    // Video
    MonitorUI::CPlayerWnd* m_pPlayWnd = nullptr;
    QString m_strChannelId;
    std::vector<QString> m_vecChannelIds;
    std::vector<std::string> m_vecLinkChannelIds;
    /// The channels whose linked cameras were asked for and not yet answered.
    std::set<std::string> m_setLinkQueries;
    int m_iOwnChannelCount = 0;
    int m_iOpenWndCount = 0;
    WYGUI::WyMenu* m_pOpenDoorMenu = nullptr;

    // The form
    std::unique_ptr<Ui_VTCallDialog> m_pUi;
    QLabel* m_plbCallState = nullptr;
    QLabel* m_plbCaller = nullptr;
    QLabel* m_plbBusy = nullptr;
    QLabel* m_plbTalkTime = nullptr;
    CTalkTimeCover* m_pTalkTimeCover = nullptr;

    WyPluginAPI::CObserverRegistration m_registrations;
};

} // namespace WebBusinessModule
