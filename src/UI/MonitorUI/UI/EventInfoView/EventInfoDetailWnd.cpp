#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"
#include "api/access/AccessControlManager.h"
#include "api/alarm/AlarmTypeGroups.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "facade/ErrorCode.h"
#include "facade/UserAccess.h"
#include "facade/net/DownLoadManager.h"
#include "widgets/WyMessageNotify.h"

#include <QResizeEvent>

namespace MonitorUI {

using Self = CEventInfoDetailWnd;

CEventInfoDetailWnd::CEventInfoDetailWnd(QWidget* parent)
    : QWidget(parent), m_pDownLoadManager(new Vicore::CDownLoadManager(this))
{
    setObjectName("EventInfoDetailWnd");

    qRegisterMetaType<IAlarmFunctionObserver::Param>();
    qRegisterMetaType<IDoorManagerObserver::Param>();
    qRegisterMetaType<IDeviceFunctionObserver::Param>();
    qRegisterMetaType<IEntranceManagerObserver::Param>();
    qRegisterMetaType<IPersonManagerObserver::Param>();
    connect(this, &Self::SignalNotifyAlarmFunctionState, this, &Self::OnNotifyAlarmFunctionState);
    connect(this, &Self::SignalNotifyDoorManagerState, this, &Self::OnNotifyDoorManagerState);
    connect(this, &Self::SignalNotifyDeviceFunctionState, this, &Self::OnNotifyDeviceFunctionState);
    connect(this, &Self::SignalNotifyEntranceManagerState, this, &Self::OnNotifyEntranceManagerState);
    connect(this, &Self::SignalNotifyPersonManagerState, this, &Self::OnNotifyPersonManagerState);
    connect(m_pDownLoadManager, &Vicore::CDownLoadManager::SignalDownLoadFinish, this, &Self::OnDownLoadFinish);
}

CEventInfoDetailWnd::~CEventInfoDetailWnd()
{
    m_registration.DetachObservers();
    m_siteRegistration.DetachObservers();
}

// Set-up

int CEventInfoDetailWnd::CreateAlarmCard(int iCardType)
{
    if (m_pAlarmInfo)
        return 0;
    if (iCardType != int(AlarmCard_e::RealTime) && iCardType != int(AlarmCard_e::Detail))
        return -1;
    if (iCardType == int(AlarmCard_e::RealTime)) {
        auto* pCard = new CRealAlarmInfo(this);
        connect(pCard, &CRealAlarmInfo::sgnEmapDoubleClicked, this, &Self::OnEmapDoubleClick);
        connect(pCard, &CRealAlarmInfo::sgnViewContactClicked, this, &Self::OnViewContactClicked);
        connect(this, &Self::sgnLayerInfo, pCard, &CRealAlarmInfo::OnUpdateLayerInfo);
        pCard->SetDisplayOption(m_bDisplayOption);
        m_pAlarmInfo = pCard;
    } else {
        m_pAlarmInfo = new CAlarmInfo(this);
    }
    m_pAlarmInfo->resize(size());
    m_pAlarmInfo->show();
    m_pAlarmInfo->Clear();

    using Card = CBaseAlarmInfo;
    connect(this, &Self::sgnUpdateAlarmDetailInfo, m_pAlarmInfo, &Card::OnUpdateAlarmInfo);
    connect(this, &Self::sgnUpdateAccessRecordInfo, m_pAlarmInfo, &Card::OnUpdateAccessRecordInfo);
    connect(this, &Self::sgnUpdateFaceArmAlarmInfo, m_pAlarmInfo, &Card::OnUpdateFaceArmAlarmInfo);
    connect(this, &Self::sgnUpdateVehicleArmAlarmInfo, m_pAlarmInfo, &Card::OnUpdateVehicleArmAlarmInfo);
    connect(this, &Self::sgnUpdateVehicleViolationAlarmInfo, m_pAlarmInfo, &Card::OnUpdateVehicleViolationAlarmInfo);
    connect(this, &Self::sgnUpdateTrafficInfo, m_pAlarmInfo, &Card::OnUpdateTrafficAlarmInfo);
    connect(this, &Self::sgnUpdateAlarmRuleInfo, m_pAlarmInfo, &Card::OnUpdateAlarmRuleInfo);
    connect(this, &Self::sgnUpdateEntranceAlarmInfo, m_pAlarmInfo, &Card::OnUpdateEntranceAlarmInfo);
    return 0;
}

void CEventInfoDetailWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pAlarmInfo)
        m_pAlarmInfo->resize(width(), height());
}

void CEventInfoDetailWnd::OnEmapDoubleClick(int iMapWndIndex)
{
    emit SignalEmapDoubleClicked(iMapWndIndex);
}

void CEventInfoDetailWnd::OnViewContactClicked()
{
    emit sgnViewContactClicked();
}

void CEventInfoDetailWnd::SetDisplayOption(bool bDisplayOption)
{
    m_bDisplayOption = bDisplayOption;
    if (CRealAlarmInfo* pCard = RealCard())
        pCard->SetDisplayOption(bDisplayOption);
}

void CEventInfoDetailWnd::SetShowMode(AlarmShowMode_e eMode)
{
    m_iShowMode = eMode;
    CRealAlarmInfo* pCard = RealCard();
    if (!pCard)
        return;
    pCard->SetShowMode(eMode);
    // Only the pop-up asks for the details on demand. Each such call adds a connection of its own.
    if (eMode == AlarmShowMode_e::LinkagePopup)
        connect(pCard, &CRealAlarmInfo::sgnShowMoreBtnClicked, this, &Self::OnShowMoreBtnClicked);
}

void CEventInfoDetailWnd::Init(Vicore::CInterfaceSetManager* pFacade)
{
    if (m_pInterfaceSetManager || !pFacade)
        return;
    m_pInterfaceSetManager = pFacade;
    if (!HasSessionManagers())
        return;
    AttachSessionObservers(m_registration, CurrentSessionId());
    m_pDownLoadManager->Init(pFacade);
    if (m_pAlarmInfo)
        m_pAlarmInfo->SetInterfaceSetManager(pFacade);
    if (CRealAlarmInfo* pCard = RealCard())
        pCard->SetMapInterfaceSetManager(pFacade);
}

void CEventInfoDetailWnd::UnInit()
{
    if (!HasSessionManagers())
        return;
    m_registration.DetachObservers();
    m_pDownLoadManager->UnInit();
    m_mapDownLoadTask.clear();
    if (m_pAlarmInfo)
        m_pAlarmInfo->UnInit();
    UnRegisterSessionObservers(m_iSessionId);
    m_iSessionId = -1;
    m_pInterfaceSetManager = nullptr;
}

// The alarm

void CEventInfoDetailWnd::SetAlarmInfo(AlarmDetailInfo_t stuRow)
{
    CompleteAlarmRow(stuRow);
    m_struAlarmInfo = stuRow;
    SetSessionId(stuRow.iSessionID);

    if (m_pAlarmInfo)
        m_pAlarmInfo->SetCombinationAlarmInfo(stuRow.stuCombination);
    emit sgnUpdateAlarmDetailInfo(stuRow);
    // Answers to the previous row's queries find nothing to do.
    m_pOperSequence->Clear();
    m_vecLocateSeq.clear();
    QueryAlarmDetail();
}

void CEventInfoDetailWnd::ClearAlarmInfo()
{
    m_pOperSequence->Clear();
    m_vecLocateSeq.clear();
    m_mapAlarmExtendInfo.clear();
    m_struViolationInfo.Clear();
    m_mapDownLoadTask.clear();
    m_struAlarmInfo.Clear();
    UnRegisterSessionObservers(m_iSessionId);
    m_iSessionId = -1;
    if (m_pAlarmInfo)
        m_pAlarmInfo->Clear();
}

int CEventInfoDetailWnd::AddExtendView(CBaseExentAlarmInfo* pView)
{
    if (!m_pAlarmInfo || !pView)
        return -1;
    m_pAlarmInfo->AddExtendWidget(pView);
    if (pView)
        DownLoadExtendPictures(-1, pView->GetAlarmId());
    return 0;
}

void CEventInfoDetailWnd::RefreshExtendViews()
{
    if (m_pAlarmInfo)
        m_pAlarmInfo->RefreshExtendWidgets();
}

void CEventInfoDetailWnd::SetSessionId(int iSessionId)
{
    if (iSessionId == m_iSessionId)
        return;
    UnRegisterSessionObservers(m_iSessionId);
    m_iSessionId = iSessionId;
    RegisterSessionObservers(iSessionId);
}

bool CEventInfoDetailWnd::RefreshAlarmCardById(const std::string& strAlarmId)
{
    if (!m_mapAlarmExtendInfo.count(strAlarmId) || !AlarmLogical::AlarmType::Parking.Has(m_struAlarmInfo.iAlarmType))
        return false;
    if (const auto* pRecord = FindRecord<EntranceAlarmInfoParam>(strAlarmId))
        emit sgnLayerInfo(*pRecord, GetSubAlarmIndex(strAlarmId).value_or(0));
    return true;
}

// The card

QString CEventInfoDetailWnd::GetCardTypeText(int iType)
{
    static const char* const Names[] = {
        QT_TR_NOOP("ID Card"),  QT_TR_NOOP("Officer Card"), QT_TR_NOOP("Student ID"), QT_TR_NOOP("Driver's License"),
        QT_TR_NOOP("Passport"), QT_TR_NOOP("RFC"),          QT_TR_NOOP("Others"),
    };
    if (iType < 0 || iType >= int(std::size(Names)))
        return {};
    return tr(Names[iType]);
}

void CEventInfoDetailWnd::SetCardSectionVisible(bool bVisible)
{
    if (CRealAlarmInfo* pCard = RealCard())
        pCard->SetContactBtnVisible(bVisible);
}

int CEventInfoDetailWnd::GetDetailHeight() const
{
    return m_pAlarmInfo ? m_pAlarmInfo->GetContentHeight() : height();
}

CRealAlarmInfo* CEventInfoDetailWnd::RealCard() const
{
    return qobject_cast<CRealAlarmInfo*>(m_pAlarmInfo);
}

// The site of the alarm

int CEventInfoDetailWnd::GetSessionId() const
{
    const UserLogical::IUserManager* pUsers = Vicore::GetUserManager(m_pInterfaceSetManager);
    return m_iSessionId > 0 || !pUsers ? m_iSessionId : pUsers->GetSessionId();
}

int CEventInfoDetailWnd::CurrentSessionId() const
{
    const UserLogical::IUserManager* pUsers = Vicore::GetUserManager(m_pInterfaceSetManager);
    return pUsers ? pUsers->GetSessionId() : -1;
}

bool CEventInfoDetailWnd::HasSessionManagers() const
{
    const Vicore::CInterfaceSetManager* pFacade = m_pInterfaceSetManager;
    return pFacade && pFacade->GetUserManager() && pFacade->GetAlarmManager() && pFacade->GetAccessControlManager() &&
           pFacade->GetDeviceFunctionManager() && pFacade->GetANPRMonitorManager();
}

void CEventInfoDetailWnd::AttachSessionObservers(WyPluginAPI::CObserverRegistration& registration, int iSession)
{
    registration.AttachObserver(AlarmFunction(iSession), static_cast<IAlarmFunctionObserver*>(this));
    registration.AttachObserver(DoorManager(iSession), static_cast<IDoorManagerObserver*>(this));
    registration.AttachObserver(DeviceFunction(iSession), static_cast<IDeviceFunctionObserver*>(this));
    registration.AttachObserver(PersonManager(iSession), static_cast<IPersonManagerObserver*>(this));
    registration.AttachObserver(EntranceManager(iSession), static_cast<IEntranceManagerObserver*>(this));
}

// The current session is observed from Init on; a row of another site adds that site's objects.
void CEventInfoDetailWnd::RegisterSessionObservers(int iSession)
{
    if (iSession <= 0 || !HasSessionManagers() || iSession == CurrentSessionId())
        return;
    AttachSessionObservers(m_siteRegistration, iSession);
}

// Only the session's own registration is held apart, so it goes whatever the current session is by now.
void CEventInfoDetailWnd::UnRegisterSessionObservers(int /*iSession*/)
{
    m_siteRegistration.DetachObservers();
}

std::shared_ptr<AlarmLogical::IAlarmFunction> CEventInfoDetailWnd::AlarmFunction(int iSession) const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetAlarmManager() : nullptr;
    return pManager ? pManager->GetAlarmFunction(iSession) : nullptr;
}

std::shared_ptr<AccessControlLogical::IDoorManager> CEventInfoDetailWnd::DoorManager(int iSession) const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetAccessControlManager() : nullptr;
    return pManager ? pManager->GetDoorManager(iSession) : nullptr;
}

std::shared_ptr<AccessControlLogical::IPersonManager> CEventInfoDetailWnd::PersonManager(int iSession) const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetAccessControlManager() : nullptr;
    return pManager ? pManager->GetPersonManager(iSession) : nullptr;
}

std::shared_ptr<ANPRMonitorLogical::IEntranceManager> CEventInfoDetailWnd::EntranceManager(int iSession) const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetANPRMonitorManager() : nullptr;
    return pManager ? pManager->GetEntranceManager(iSession) : nullptr;
}

void CEventInfoDetailWnd::OnNotify(const IAlarmFunctionObserver::Param& param)
{
    // New alarms come this way too, and in a storm there are many.
    if (param.eKind != AlarmLogical::AlarmNotice_e::Alarm)
        emit SignalNotifyAlarmFunctionState(param);
}

void CEventInfoDetailWnd::OnNotify(const IDoorManagerObserver::Param& param)
{
    emit SignalNotifyDoorManagerState(param);
}

void CEventInfoDetailWnd::OnNotify(const IEntranceManagerObserver::Param& param)
{
    emit SignalNotifyEntranceManagerState(param);
}

void CEventInfoDetailWnd::OnNotify(const IPersonManagerObserver::Param& param)
{
    emit SignalNotifyPersonManagerState(param);
}

void CEventInfoDetailWnd::ReportFailure(const QString& strFallback, int iResult) const
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        Vicore::CErrorCode::GetErroCodeInfor(strFallback, iResult, true, m_iSessionId));
}

// Records

std::optional<int> CEventInfoDetailWnd::GetSubAlarmIndex(const std::string& strAlarmId) const
{
    const std::vector<AlarmExtendFields_t>& vecAlarms = m_struAlarmInfo.stuCombination.alarmConfigurations;
    for (size_t i = 0; i < vecAlarms.size(); ++i) {
        if (vecAlarms[i].combinationAlarmCode == strAlarmId)
            return int(i);
    }
    return std::nullopt;
}

void CEventInfoDetailWnd::GetRecordAlarmType(const std::string& strAlarmId, int& iAlarmType) const
{
    if (!m_struAlarmInfo.stuCombination.bCombined)
        iAlarmType = m_struAlarmInfo.iAlarmType;
    else if (const std::optional<int> index = GetSubAlarmIndex(strAlarmId))
        iAlarmType = m_struAlarmInfo.stuCombination.alarmConfigurations[*index].alarmTypeId;
}

void CEventInfoDetailWnd::EmitRecord(const std::string& strAlarmId)
{
    if (const auto* pFace = FindRecord<FaceArmAlarmInfo>(strAlarmId))
        emit sgnUpdateFaceArmAlarmInfo(*pFace);
    else if (const auto* pVehicle = FindRecord<VehicleArmAlarmWithDouPicInfo>(strAlarmId))
        emit sgnUpdateVehicleArmAlarmInfo(*pVehicle);
    else if (const auto* pViolation = FindRecord<VehicleViolationAlarmInfo>(strAlarmId))
        emit sgnUpdateVehicleViolationAlarmInfo(*pViolation);
    else if (const auto* pTraffic = FindRecord<TrafficInfo>(strAlarmId))
        emit sgnUpdateTrafficInfo(*pTraffic);
    else if (const auto* pEntrance = FindRecord<EntranceAlarmInfoParam>(strAlarmId))
        emit sgnUpdateEntranceAlarmInfo(*pEntrance);
}

void CEventInfoDetailWnd::NotifyExtendInfoState()
{
    if (m_iShowMode == AlarmShowMode_e::DetailPane && RealCard())
        emit SignalSetDetailHeigthFormExtendInfoState(true);
}

} // namespace MonitorUI
