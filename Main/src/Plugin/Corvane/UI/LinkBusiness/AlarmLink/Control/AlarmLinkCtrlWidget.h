#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "api/device/DeviceFunction.h"
#include "api/talk/AudioTalkManager.h"
#include "facade/OperSequence.h"
#include "facade/gatekit/DeviceRequests.h"
#include "widgets/WyItemData.h"

#include <QWidget>

#include <map>
#include <memory>

class QLabel;
class QStandardItem;
class QStandardItemModel;

namespace GroupLogical {
class IGroup;
struct DeviceInfo_t;
} // namespace GroupLogical

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {
class CAudioSettingDialog;
class CVolumeSettingDialog;
} // namespace WindowModule

namespace WYGUI {
class WyGhostButton;
class WyListView;
class WyTextPushButton;
} // namespace WYGUI

namespace Corvane {

class CAlarmListView;
class CAlarmVolumeCtrlDlg;

/// The groups of linkage devices, as the menu rows carry them.
enum class LinkGroup_e { None = -1, AlarmOutput = 0, AudioLight = 1, IPSpeaker = 2 };

/// The "Linkage Control" page of the alarm pop-up: the alarm outputs, audio-and-light devices and IP speakers
/// that the server linked to the shown alarm, with their buttons.
class CAlarmLinkCtrlWidget : public QWidget,
                             public DeviceFuncLogical::IDeviceFunctionObserver,
                             public AudioTalkLogical::IAudioTalkObserver
{
    Q_OBJECT

public:
    explicit CAlarmLinkCtrlWidget(QWidget* parent = nullptr);
    ~CAlarmLinkCtrlWidget() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    /// Clears the lists and asks the server again for the alarm's linkage devices.
    void SetAlarmInfo(const MonitorUI::AlarmDetailInfo_t& info);
    void ClearLinkControls();
    /// Stops the talk or broadcast that this panel started, as the pop-up closes.
    void StopActiveTalk();

    LinkGroup_e GetCurrentGroup() const { return m_eCurrentGroup; }
    /// The rows of a group; null until the group has had rows.
    QStandardItemModel* GetGroupModel(LinkGroup_e eGroup) const;

signals:
    void SignalNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param struParam);
    void signalNotifyTalkState(AudioTalkLogical::IAudioTalkObserver::Param struParam);
    /// The speakers to hand to the voice-talk page for a broadcast.
    void SignalIPSpeakerBroadcast(QStringList listChannelIds);

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param struParam);
    void OnNotifyTalkState(AudioTalkLogical::IAudioTalkObserver::Param struParam);
    void OnMenuListClicked(const QModelIndex& index);
    void OnListViewBtnClicked(const QModelIndex& index, WYGUI::struTreeViewData::WyItemDataRole role);
    void OnAllBtnClicked();
    void AudioLightVolumeRegulate(std::string chlId, int iVolume);
    void OnSelectAudioFileInfo(const Gatekit::IPSpeakerControlReq_t& vecInfo);
    void OnIPSpeakerOperationBtnClicked();

private:
    // Observers: logic threads
    void OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param) override;
    void OnNotify(const AudioTalkLogical::IAudioTalkObserver::Param& param) override;

    // Building
    void BuildForm();
    void FinishSpeakerBar();

    // The lists (AlarmLinkCtrlWidget.cpp)
    void RefreshLinkList();
    void AddMenuRow(LinkGroup_e eGroup);
    QStandardItemModel* EnsureModel(LinkGroup_e eGroup);
    void AddAlarmOutputRows(const std::vector<Gatekit::AlarmLinkChannel_t>& vecOutputs);
    bool AddAudioLightRows(const std::vector<Gatekit::AlarmLinkChannel_t>& vecDevices);
    bool AddSpeakerRows(const std::vector<Gatekit::AlarmLinkChannel_t>& vecSpeakers);
    void ClearModels();
    void HidePopOvers();
    /// Sends one channel-control request and reports the channels on which it failed.
    void SendChannelControl(const Gatekit::Request_t& request, LinkGroup_e eGroup, bool bReportFailures = true);
    void ReportFailedChannels(const std::vector<Gatekit::ChannelControlRsp>& vecFailures, LinkGroup_e eGroup);

    // Alarm outputs and audio and light (AlarmLinkCtrlAudioLight.cpp)
    void ControlAlarmOutputs(const std::vector<std::string>& vecChannelIds, bool bOpen);
    void ControlAudioLights(const std::vector<std::string>& vecChannelIds, bool bOpen);
    void OnAudioLightButton(const QModelIndex& index, WYGUI::ItemRole eRole);
    void ToggleVolumePopOver(const std::string& strChannelId);

    // IP speakers (AlarmLinkCtrlSpeakers.cpp)
    void OnSpeakerButton(const QModelIndex& index, WYGUI::ItemRole eRole);
    void BroadcastAllSpeakers();
    void PlayAudioOnAllSpeakers();
    void StopAudioOnAllSpeakers();
    void PlayAudioOnSpeaker(const std::string& strChannelId);
    void StopAudioOnSpeaker(const std::string& strChannelId);
    void ToggleSpeakerVolume(const QModelIndex& index);
    void ShowChannelAudioFileDialog(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void ShowAllAudioFileDialog(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void RunAudioFileDialog(WindowModule::CAudioSettingDialog* pDialog);
    void SendSpeakerControl(const Gatekit::IPSpeakerControlReq_t& request, bool bReportFailures);
    /// Speakers that can play a chosen file and be broadcast to, in row order.
    std::vector<std::string> PlayableSpeakers() const;

    // Talk and broadcast (AlarmLinkCtrlTalk.cpp)
    void OnTalkButton(const QModelIndex& index, AudioTalkLogical::TalkKind_e eKind);
    void StartTalk(const std::string& strChannelId, int iTalkKind);
    void StopTalk(const std::string& strChannelId);
    void ExplainRefusedTalk(const std::string& strChannelId, AudioTalkLogical::TalkKind_e eKind);
    void OnTalkStartResult(const AudioTalkLogical::IAudioTalkObserver::Param& param);
    void OnTalkStopResult(const AudioTalkLogical::IAudioTalkObserver::Param& param);
    void OnTalkAbnormal(const AudioTalkLogical::IAudioTalkObserver::Param& param);
    void SetTalkMark(const std::string& strChannelId, AudioTalkLogical::TalkKind_e eKind, bool bActive);
    void WriteTalkOperationLog(bool bSuccess, bool bStart, int iTalkKind, const std::string& strChannelId);

    // The logic layer
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> CurrentDeviceFunction() const;
    std::shared_ptr<GroupLogical::IGroup> CurrentGroup() const;
    std::shared_ptr<GroupLogical::IGroup> SiteGroup() const;
    AudioTalkLogical::IAudioTalkManager* Talk() const;
    int CurrentSessionId() const;
    QStandardItem* FindSpeakerRow(const std::string& strChannelId) const;
    static void ShowNotice(const QString& strText);

    struct Form_t;
    std::unique_ptr<Form_t> m_pForm;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    std::unique_ptr<Vicore::COperSequence> m_pRequests;
    QStandardItemModel* m_pMenuModel = nullptr;
    QStandardItemModel* m_pOutputModel = nullptr;
    QStandardItemModel* m_pAudioLightModel = nullptr;
    QStandardItemModel* m_pSpeakerModel = nullptr;
    CAlarmVolumeCtrlDlg* m_pVolumeDlg = nullptr;
    WindowModule::CVolumeSettingDialog* m_pSpeakerVolumeDlg = nullptr;

    LinkGroup_e m_eCurrentGroup = LinkGroup_e::None;
    std::string m_strAlarmSource;
    int m_iAlarmType = 0;
    int m_iSiteSession = -1;

    // IP speakers and talk
    Gatekit::IPSpeakerControlReq_t m_selectedAudio; ///< the play request last chosen in the audio file dialog
    int m_iTalkHandle = -1;
    /// The channel of the last talk or broadcast started here; a list refresh drops the row marks, not this.
    std::string m_strTalkChannel;
    std::map<std::string, bool> m_mapTalking;
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> m_pObservedDevice;
    WyPluginAPI::CObserverRegistration m_deviceRegistration;
    WyPluginAPI::CObserverRegistration m_talkRegistration;
};

} // namespace Corvane
