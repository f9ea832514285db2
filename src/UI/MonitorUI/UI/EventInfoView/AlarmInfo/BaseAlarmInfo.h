#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "api/access/DoorRecords.h"
#include "api/access/PersonManager.h"
#include "api/config/EventConfig.h"

#include <QWidget>

#include <map>

namespace Vicore {
class CInterfaceSetManager;
}

namespace MonitorUI {

class CAlarmExtendInfo;
class CAlarmFields;
class CBaseExentAlarmInfo;

/// An alarm card: the alarm's own fields above its extended information. It asks the site for the person behind a
/// face and for the alarm's protocol; the subclasses give it a frame.
class CBaseAlarmInfo : public QWidget,
                       public RemoteConfigLogical::IEventConfigObserver,
                       public AccessControlLogical::IPersonManagerObserver
{
    Q_OBJECT

public:
    ~CBaseAlarmInfo() override;

    virtual void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    virtual void UnInit();
    /// Empties the card for the next alarm.
    virtual void Clear();
    int GetContentHeight() const;

    // The alarm itself
    virtual void OnUpdateAlarmInfo(const AlarmDetailInfo_t& stuAlarm);
    /// Who worked the door.
    void SetOperateInfo(AccessControlLogical::DoorOperator_e eOperator, const QString& strInfo);
    void SetCombinationAlarmInfo(const AlarmSubRecord_t& stuCombination);

    // Its extended information
    void OnUpdateFaceArmAlarmInfo(const FaceArmAlarmInfo_t& stuInfo);
    void OnUpdateVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo_t& stuInfo);
    void OnUpdateVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo_t& stuInfo);
    void OnUpdateTrafficAlarmInfo(const TrafficInfo_t& stuInfo);
    void OnUpdateEntranceAlarmInfo(const EntranceAlarmInfoParam_t& stuInfo);
    void OnUpdateAccessRecordInfo(const AccessRecordInfo_t& stuInfo);
    void OnUpdateAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo);
    /// An examination-behaviour alarm has no card part of its own: its extend view shows the behaviour.
    void OnUpdateExaminationBehaviorInfo(int iBehaviorType);
    void SetPersonDetailInfo(const PersonDetailInfo& stuInfo);
    void SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo);
    /// Takes the view. A card without extended information deletes it and clears the pointer.
    void AddExtendWidget(CBaseExentAlarmInfo*& pView);
    CBaseExentAlarmInfo* FindExtendWidget(const std::string& strAlarmId) const;
    void RefreshExtendWidgets();

    static PersonDetailInfo ToPersonDetail(const AccessControlLogical::PersonInfo_t& stuPerson);
    static QString GetGenderName(AccessControlLogical::Gender_e eGender);
    static QString GetCertificateTypeName(AccessControlLogical::CertificateType_e eType);

signals:
    void SignalNotifyEventConfigState(const RemoteConfigLogical::IEventConfigObserver::Param& param);
    void SignalNotifyPersonManagerState(const AccessControlLogical::IPersonManagerObserver::Param& param);

protected:
    /// The subclass places `pFields` in its form.
    CBaseAlarmInfo(const QString& strName, CAlarmFields* pFields, QWidget* parent);

    CAlarmFields* Fields() const { return m_pFields; }
    CAlarmExtendInfo* GetAlarmExtendInfo() const;
    const AlarmDetailInfo_t& Alarm() const { return m_stuAlarm; }
    const AlarmSubRecord_t& Combination() const { return m_struCombinationInfo; }

private:
    void OnNotify(const IEventConfigObserver::Param& param) override;
    void OnNotify(const IPersonManagerObserver::Param& param) override;
    void OnNotifyEventConfigState(const IEventConfigObserver::Param& param);
    void OnNotifyPersonManagerState(const IPersonManagerObserver::Param& param);

    void OnViewProtocolClicked();
    void RequestProtocol(int iSiteId, const std::string& strProtocolId);
    void ShowProtocol(const IEventConfigObserver::Param& param);

    CAlarmFields* m_pFields;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    AlarmDetailInfo_t m_stuAlarm;
    AlarmSubRecord_t m_struCombinationInfo;
    std::string m_strProtocolId; ///< empty when the alarm has none

    std::string m_strRequestedProtocolId;
    int m_iProtocolRequestId = -1;
    std::map<int, FaceArmAlarmInfo> m_mapFacesByRequest; ///< waiting for their person
    bool m_bPersonQuerying = false;                      ///< a person-detail query is pending

    WyPluginAPI::CObserverRegistration m_personRegistration;
    WyPluginAPI::CObserverRegistration m_protocolRegistration; ///< only while a protocol is awaited
};

} // namespace MonitorUI
