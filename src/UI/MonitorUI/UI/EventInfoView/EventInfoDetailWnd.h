#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/RealAlarmInfo.h"
#include "api/access/DoorManager.h"
#include "api/alarm/AlarmManager.h"
#include "api/anpr/EntranceManager.h"
#include "api/device/DeviceFunction.h"
#include "facade/OperSequence.h"

#include <QWidget>

#include <map>
#include <memory>

namespace Vicore {
class CDownLoadManager;
}

namespace MonitorUI {

enum class AlarmCard_e { Detail = 0, RealTime = 1 };

/// Pictures of an alarm that are on disk.
struct ExtendInfoPic_t
{
    std::vector<std::pair<QString, QString>> vecPic; ///< file and address
    bool bFirstPic = true;                           ///< false for the later pictures of an extend view
    QString strAlarmId;
};

/// The detail pane of one alarm. It holds an alarm card and feeds it: from the alarm's extended data, from the
/// site's answers, and with the pictures that it downloads.
class CEventInfoDetailWnd : public QWidget,
                            public AlarmLogical::IAlarmFunctionObserver,
                            public AccessControlLogical::IDoorManagerObserver,
                            public DeviceFuncLogical::IDeviceFunctionObserver,
                            public ANPRMonitorLogical::IEntranceManagerObserver,
                            public AccessControlLogical::IPersonManagerObserver
{
    Q_OBJECT

public:
    explicit CEventInfoDetailWnd(QWidget* parent = nullptr);
    ~CEventInfoDetailWnd() override;

    // Set-up, in this order
    /// 0, also when a card exists already, which stays; -1 for a type that is no AlarmCard_e.
    int CreateAlarmCard(int iCardType);
    int CreateAlarmCard(AlarmCard_e eCard) { return CreateAlarmCard(int(eCard)); }
    void SetShowMode(AlarmShowMode_e eMode);
    void Init(Vicore::CInterfaceSetManager* pFacade);
    void UnInit();

    // The alarm
    /// Call ClearAlarmInfo between two alarms.
    void SetAlarmInfo(AlarmDetailInfo_t stuRow);
    void ClearAlarmInfo();
    /// Takes the view, whose alarm id must be set, and fetches its pictures: 0. Without a card or a view -1, and the
    /// view stays the caller's.
    int AddExtendView(CBaseExentAlarmInfo* pView);
    void RefreshExtendViews();
    /// Follows another site session with the window's queries; above 0, else the current session.
    void SetSessionId(int iSessionId);
    /// Sends the place of a parking alarm through sgnLayerInfo again; false for other alarms.
    bool RefreshAlarmCardById(const std::string& strAlarmId);

    // The card
    /// Shows or hides the "Device Info" button.
    void SetCardSectionVisible(bool bVisible);
    int GetDetailHeight() const;
    // The map column, which only the detail pane has
    void SetCardMapVisible(bool bVisible);
    void SetCardMapToolsVisible(bool bVisible);
    void SetCardMapTab(bool bSelect, int iMap);
    void SetCardEmapParam(QWidget* pOwner);
    /// Handed to a live card, now and when it is made.
    void SetDisplayOption(bool bDisplayOption);

    /// The name of an identity document type, 0 to 6; empty for any other.
    static QString GetCardTypeText(int iType);

signals:
    void sgnViewContactClicked();
    /// `iEventType` is the alarm's position in a combined event.
    void sgnLayerInfo(const MonitorUI::EntranceAlarmInfoParam& struInfo, int iEventType);
    void sgnExtendPicDownloadFinish(const MonitorUI::ExtendInfoPic_t& struInfo);
    void SignalEmapDoubleClicked(int iMapWndIndex);
    void SignalSetDetailHeigthFormExtendInfoState(bool bExtendInfo);
    void SignalParkingOverTimeDetailUpdate(int iResult);

    // To the card
    void sgnUpdateAlarmDetailInfo(const MonitorUI::AlarmDetailInfo_t& struInfo);
    void sgnUpdateFaceArmAlarmInfo(const MonitorUI::FaceArmAlarmInfo_t& struInfo);
    void sgnUpdateVehicleArmAlarmInfo(const MonitorUI::VehicleArmAlarmWithDouPicInfo_t& struInfo);
    void sgnUpdateVehicleViolationAlarmInfo(const MonitorUI::VehicleViolationAlarmInfo_t& struInfo);
    void sgnUpdateTrafficInfo(const MonitorUI::TrafficInfo_t& struInfo);
    void sgnUpdateEntranceAlarmInfo(const MonitorUI::EntranceAlarmInfoParam_t& struInfo);
    void sgnUpdateAccessRecordInfo(const MonitorUI::AccessRecordInfo_t& struInfo);
    void sgnUpdateAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& struInfo);
    // Kinds whose cards learn everything from the alarm row or an extend view: the window sends none of these.
    void sgnUpdateAudioMutationTypeInfo(int iSoundType);
    void sgnUpdateExaminationBehaviorInfo(int iBehaviorType);
    void sgnUpdateWorkClothesDetectionTypeInfo(int iAlarmType);
    void sgnUpdateEntranceOvertimeAlarmInfo(const MonitorUI::EntranceOvertimeAlarmInfoParam_t& struInfo);
    void sgnUpdateEntranceBlocklistAlarmInfo(const MonitorUI::EntranceBlocklistAlarmInfoParam_t& struInfo);
    void sgnUpdateEntranceParkingCrossLineAlarmInfo(const MonitorUI::EntranceParkingSpaceInfo_t& struInfo);
    void sgnUpdateEntranceReservedParkingSpaceAlarmInfo(const MonitorUI::EntranceParkingSpaceInfo_t& struInfo);
    void sgnUpdateEntranceNoEntryExitRecordAlarmInfo(const MonitorUI::EntranceNoEnterExitRecordInfo_t& struInfo);
    void sgnUpdateExentAlarmInfo(const std::vector<QString>& vcFilePath);

    // From the logic's threads
    void SignalNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& struParam);
    void SignalNotifyDoorManagerState(const AccessControlLogical::IDoorManagerObserver::Param& struParam);
    void SignalNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& struParam);
    void SignalNotifyEntranceManagerState(const ANPRMonitorLogical::IEntranceManagerObserver::Param& struParam);
    void SignalNotifyPersonManagerState(const AccessControlLogical::IPersonManagerObserver::Param& struParam);

protected:
    /// The card always covers the whole window; the window has no layout.
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The row's own alarm, or one of a combined event.
    struct Request_t
    {
        int iAlarmType = -1;
        std::string strAlarmId;
        std::string strChannelId;
        QString strExtData;
        qint64 nAlarmTime = 0; ///< seconds since 1970; 0 when unknown
    };

    /// Picture types of a download: the type names the local file and says which record field receives it. A
    /// picture of an extend view has its view's picture key as its type.
    struct PicType
    {
        static constexpr int AnswerPlate = 1; ///< the plate picture of an over-speed answer
        static constexpr int CapturedFace = 2;
        static constexpr int RepositoryFace = 3;
        static constexpr int ParkedVehicle = 5;
        static constexpr int FirstViewKey = 7;
        static constexpr int LastViewKey = 15;
        static constexpr int Plate = 16;
        static constexpr int Vehicle = 17;
        static constexpr int ViolationPlate = 18;
        static constexpr int Traffic = 19;
    };

    /// One pending picture download.
    struct DownLoadTaskInfo_t
    {
        int iPicType = -1;
        QString strUrl;
        QString strFilePath; ///< the key of the task map
        int iSessionId = -1;
        bool bFirstPic = true;
        std::string strAlarmId;
    };

    // The site of the alarm (EventInfoDetailWnd.cpp)
    int GetSessionId() const;
    /// The facade and the five managers whose per-session objects the window observes.
    bool HasSessionManagers() const;
    int CurrentSessionId() const;
    void AttachSessionObservers(WyPluginAPI::CObserverRegistration& registration, int iSession);
    /// The extra registration on the site session of a row; nothing for the current session or one below 1.
    void RegisterSessionObservers(int iSession);
    void UnRegisterSessionObservers(int iSession);
    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction() const { return AlarmFunction(GetSessionId()); }
    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction(int iSession) const;
    std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager() const { return DoorManager(GetSessionId()); }
    std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager(int iSession) const;
    std::shared_ptr<AccessControlLogical::IPersonManager> PersonManager() const
    {
        return PersonManager(GetSessionId());
    }
    std::shared_ptr<AccessControlLogical::IPersonManager> PersonManager(int iSession) const;
    std::shared_ptr<ANPRMonitorLogical::IEntranceManager> EntranceManager() const
    {
        return EntranceManager(GetSessionId());
    }
    std::shared_ptr<ANPRMonitorLogical::IEntranceManager> EntranceManager(int iSession) const;
    void OnNotify(const IAlarmFunctionObserver::Param& param) override;
    void OnNotify(const IDoorManagerObserver::Param& param) override;
    void OnNotify(const IEntranceManagerObserver::Param& param) override;
    void OnNotify(const IPersonManagerObserver::Param& param) override;
    void ReportFailure(const QString& strFallback, int iResult) const;

    // Records
    CRealAlarmInfo* RealCard() const;
    std::optional<int> GetSubAlarmIndex(const std::string& strAlarmId) const;
    /// The row's alarm type, or that of the row's sub-alarm `strAlarmId`; `iAlarmType` stays when none has that id.
    void GetRecordAlarmType(const std::string& strAlarmId, int& iAlarmType) const;
    /// Null when the alarm has no record, or one of another kind.
    template <class Record>
    Record* FindRecord(const std::string& strAlarmId) const;
    template <class Record>
    Record* FindOrAddRecord(const std::string& strAlarmId);
    void EmitRecord(const std::string& strAlarmId);
    void NotifyExtendInfoState();

    // Requests by kind of alarm (Detail/DetailRequests.cpp)
    void QueryAlarmDetail();
    void RequestAlarmDetail(const Request_t& request);
    template <class Record>
    bool ReadRecord(const Request_t& request, void (*pfnRead)(const QString&, Record*));
    void RequestFaceAlarm(const Request_t& request);
    void RequestVehicleAlarm(const Request_t& request);
    void RequestViolationAlarm(const Request_t& request);
    void RequestTrafficAlarm(const Request_t& request);
    void RequestEntranceAlarm(const Request_t& request);
    void RequestAccessAlarm(const Request_t& request);
    /// The device that keeps a channel's records: as the group knows it, else as the channel id names it.
    std::string DeviceCodeOf(const std::string& strChannelId) const;
    void ShowPeopleCountThreshold(const Request_t& request);
    void ShowUserBehavior(const Request_t& request);
    void ShowStayPersonRule(const Request_t& request);
    void OfferDetails(const std::string& strAlarmId, bool bHasMore);
    void QueryRecordDetail(const std::string& strAlarmId);
    void QueryPersonDetail(const QString& strPersonId);
    void QueryVehicleAndOwner(const QString& strPlateNo);
    void OnShowMoreBtnClicked(bool bShowMore);
    void OnEmapDoubleClick(int iMapWndIndex);
    void OnViewContactClicked();

    // The site's answers (Detail/DetailAnswers.cpp)
    void OnNotifyAlarmFunctionState(const IAlarmFunctionObserver::Param& param);
    void OnOverSpeedDetail(const std::string& strAlarmId, const AlarmLogical::OverSpeedDetail_t& stuDetail);
    void OnFaceDetail(const std::string& strAlarmId, const AlarmLogical::FaceDetail_t& stuDetail);
    void OnVehicleDetail(const std::string& strAlarmId, const AlarmLogical::VehicleDetail_t& stuDetail);
    void OnParkingDetail(const std::string& strAlarmId, const AlarmLogical::ParkingDetail_t& stuDetail);
    void OnNotifyDoorManagerState(const IDoorManagerObserver::Param& param);
    /// The access record of a door alarm.
    void OnDoorManagerResult(const IDoorManagerObserver::Param& param);
    void OnNotifyEntranceManagerState(const IEntranceManagerObserver::Param& param);
    void OnNotifyPersonManagerState(const IPersonManagerObserver::Param& param);

    // The alarm's place on the map (Detail/DetailMap.cpp)
    CRealAlarmInfo* CardWithMap() const;
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction() const
    {
        return DeviceFunction(GetSessionId());
    }
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction(int iSession) const;
    /// 0 when the map shows the channel or its place has been asked for.
    int LocateAlarmChannel(const std::string& strChannelId, int iIndex, bool bHasPosition);
    void OnNotify(const IDeviceFunctionObserver::Param& param) override;
    void OnNotifyDeviceFunctionState(const IDeviceFunctionObserver::Param& param);

    // Pictures (Detail/DetailPictures.cpp)
    static bool IsFileExist(const QString& strFile);
    /// Empty when the type names no picture or the address none.
    static QString GetFilePath(const QString& strAddresses, int iPicType);
    /// The address that a download of a record picture is given: the one of its alternatives that answers, or the
    /// record's address as it stands.
    enum class TaskAddress_e { Valid, AsGiven };
    /// Shows the record with the pictures that are on disk, and fetches the others.
    void ShowRecord(const std::string& strAlarmId, TaskAddress_e eAddress);
    std::vector<std::pair<int, QString>> PicturesOf(const std::string& strAlarmId) const;
    /// The local file of a picture and whether it is there; a picture that is not there is fetched.
    void GetLocalPicture(const std::string& strAlarmId, const QString& strUrl, int iPicType, bool& bOnDisk,
                         QString& strFile);
    /// As GetLocalPicture; true when the picture is on disk.
    bool FetchPicture(const std::string& strAlarmId, const QString& strUrl, int iPicType, TaskAddress_e eAddress,
                      QString& strFile);
    bool HasRecordOfPicture(int iPicType, const std::string& strAlarmId) const;
    /// Puts a picture that is on disk into the alarm's record and hands it to the card; false when the alarm has no
    /// record of the picture's kind.
    bool StoreRecordPicture(int iPicType, const std::string& strAlarmId, const QString& strFile, const QString& strUrl);
    void SendFacePictures(const FaceArmAlarmInfo& stuFace);
    /// The pictures of an extend view, one after the other from the key after `iKey` (-1 for the first).
    void DownLoadExtendPictures(int iKey, const std::string& strAlarmId);
    void AddDownLoadTask(const DownLoadTaskInfo_t& task);
    void OnDownLoadFinish(int iTaskId, int iResult, const QString& strFile);

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    Vicore::CDownLoadManager* m_pDownLoadManager;
    CBaseAlarmInfo* m_pAlarmInfo = nullptr;
    AlarmShowMode_e m_iShowMode = AlarmShowMode_e::Plain;
    bool m_bDisplayOption = true;

    AlarmDetailInfo_t m_struAlarmInfo;
    int m_iSessionId = -1; ///< the site of the alarm shown; below 1 the current one
    std::map<std::string, std::unique_ptr<AlarmExtendBaseInfo>> m_mapAlarmExtendInfo;
    /// The violation that the site's over-speed answer describes; it stands beside the records of the map.
    VehicleViolationAlarmInfo m_struViolationInfo;
    /// The person behind the door of the last access record that the site gave.
    AccessRecordInfo m_struAccessRecordInfo;
    std::map<QString, DownLoadTaskInfo_t> m_mapDownLoadTask; ///< by local file, one task each
    std::unique_ptr<Vicore::COperSequence> m_pOperSequence = std::make_unique<Vicore::COperSequence>();
    std::map<int, std::pair<int, std::string>> m_vecLocateSeq; ///< the alarm's index and channel

    /// On the current session, from Init to UnInit.
    WyPluginAPI::CObserverRegistration m_registration;
    /// On the site session of the row shown, while that is another one.
    WyPluginAPI::CObserverRegistration m_siteRegistration;
};

template <class Record>
Record* CEventInfoDetailWnd::FindRecord(const std::string& strAlarmId) const
{
    const auto position = m_mapAlarmExtendInfo.find(strAlarmId);
    return position == m_mapAlarmExtendInfo.end() ? nullptr : dynamic_cast<Record*>(position->second.get());
}

template <class Record>
Record* CEventInfoDetailWnd::FindOrAddRecord(const std::string& strAlarmId)
{
    std::unique_ptr<AlarmExtendBaseInfo>& pRecord = m_mapAlarmExtendInfo[strAlarmId];
    if (!pRecord) {
        pRecord = std::make_unique<Record>();
        pRecord->strAlarmId = strAlarmId;
    }
    return dynamic_cast<Record*>(pRecord.get());
}

} // namespace MonitorUI

Q_DECLARE_METATYPE(MonitorUI::ExtendInfoPic_t)
