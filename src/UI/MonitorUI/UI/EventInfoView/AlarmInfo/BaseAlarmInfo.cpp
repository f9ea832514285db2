/*
 * Feeds an alarm card and handles the two lookups it starts: the person behind a face and the
 * alarm's protocol. Data from the caller goes on to the fields column or its extended information.
 * A lookup attaches this object as observer and keeps the request id; the answer enters OnNotify,
 * is emitted as a signal and ends in a slot that drops it unless its id is still expected.
 * SetInterfaceSetManager and OnUpdateAlarmInfo have to come before a lookup, which needs the
 * facade and the alarm's session id. Clear and UnInit abandon pending requests.
 */
#include "MonitorUI/UI/EventInfoView/AlarmInfo/BaseAlarmInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/ProtocolDetail.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "api/access/AccessControlManager.h"
#include "api/config/RemoteConfigManager.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

#include <QPointer>

#include <utility>

namespace MonitorUI {

using namespace AccessControlLogical;
using RemoteConfigLogical::IEventConfig;
using RemoteConfigLogical::IEventConfigObserver;

namespace {

// Null when the facade is not set, as after UnInit, or has no manager to offer, so callers have to
// test the result.
std::shared_ptr<IEventConfig> EventConfig(const Vicore::CInterfaceSetManager* pFacade, int iSessionId)
{
    auto* pManager = pFacade ? pFacade->GetRemoteConfigManager() : nullptr;
    return pManager ? pManager->GetEventConfig(iSessionId) : nullptr;
}

std::shared_ptr<IPersonManager> PersonManager(const Vicore::CInterfaceSetManager* pFacade, int iSessionId)
{
    auto* pManager = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    return pManager ? pManager->GetPersonManager(iSessionId) : nullptr;
}

// Serves both notice types, since it reads only iResult and iSessionId from them.
template <class Param>
void ReportFailure(const QString& strFallback, const Param& param)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        Vicore::CErrorCode::GetErroCodeInfor(strFallback, param.iResult, true, param.iSessionId));
}

} // namespace

// pFields arrives without a parent. The derived class has to put Fields() into its layout, which
// makes it a child within the card.
CBaseAlarmInfo::CBaseAlarmInfo(const QString& strName, CAlarmFields* pFields, QWidget* parent)
    : QWidget(parent), m_pFields(pFields)
{
    setObjectName(strName);
    // Qt can queue a signal's arguments only if their types are registered. The default connection
    // type queues when a notice is emitted on a thread other than the card's, so the slots below
    // run on the card's own thread.
    qRegisterMetaType<IEventConfigObserver::Param>();
    qRegisterMetaType<IPersonManagerObserver::Param>();
    connect(this, &CBaseAlarmInfo::SignalNotifyEventConfigState, this, &CBaseAlarmInfo::OnNotifyEventConfigState);
    connect(this, &CBaseAlarmInfo::SignalNotifyPersonManagerState, this, &CBaseAlarmInfo::OnNotifyPersonManagerState);
    connect(pFields, &CAlarmFields::SignalViewProtocolClicked, this, &CBaseAlarmInfo::OnViewProtocolClicked);
}

CBaseAlarmInfo::~CBaseAlarmInfo()
{
    // The qualified name makes plain that an override in a derived class does not run here, as
    // that part of the object is already destroyed.
    CBaseAlarmInfo::UnInit();
}

void CBaseAlarmInfo::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pInterfaceSetManager = pFacade;
}

void CBaseAlarmInfo::UnInit()
{
    // The registrations have to end before the card does, or a manager could call OnNotify on a
    // destroyed object.
    m_personRegistration.DetachObservers();
    m_protocolRegistration.DetachObservers();
    m_mapFacesByRequest.clear();
    m_bPersonQuerying = false;
    m_iProtocolRequestId = -1;
    m_pInterfaceSetManager = nullptr;
}

void CBaseAlarmInfo::Clear()
{
    // Answers that come in for the alarm shown before are not this alarm's.
    m_personRegistration.DetachObservers();
    // A notice already queued by the signal still arrives after detaching. With the map empty and
    // the flag down, the slot ignores it; the id of -1 below does the same for a protocol answer.
    m_mapFacesByRequest.clear();
    m_bPersonQuerying = false;
    m_protocolRegistration.DetachObservers();
    m_iProtocolRequestId = -1;
    m_stuAlarm.Clear();
    m_strProtocolId.clear();
    m_pFields->Clear();
}

int CBaseAlarmInfo::GetContentHeight() const
{
    return m_pFields->GetContentHeight();
}

CAlarmExtendInfo* CBaseAlarmInfo::GetAlarmExtendInfo() const
{
    return m_pFields->GetAlarmExtendInfo();
}

// The alarm itself

void CBaseAlarmInfo::OnUpdateAlarmInfo(const AlarmDetailInfo_t& stuAlarm)
{
    m_stuAlarm = stuAlarm;
    // Kept as std::string, the form that RequestProtocol takes, until the user asks for the
    // protocol.
    m_strProtocolId = stuAlarm.strProtocolId.toStdString();
    m_pFields->SetAlarm(stuAlarm);
}

void CBaseAlarmInfo::SetOperateInfo(DoorOperator_e eOperator, const QString& strInfo)
{
    m_pFields->SetOperateInfo(eOperator, strInfo);
}

void CBaseAlarmInfo::SetCombinationAlarmInfo(const AlarmSubRecord_t& stuCombination)
{
    // The copy is stored even when there is no extended information to pass it to.
    m_struCombinationInfo = stuCombination;
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->SetCombinationAlarmInfo(stuCombination);
}

// Extended information

void CBaseAlarmInfo::OnUpdateVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo_t& stuInfo)
{
    // Without a host the data is dropped, not kept for later; the other forwarding methods below
    // do the same.
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdateVehicleArmAlarmInfo(stuInfo);
}

void CBaseAlarmInfo::OnUpdateVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo_t& stuInfo)
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdateVehicleViolationAlarmInfo(stuInfo);
}

void CBaseAlarmInfo::OnUpdateTrafficAlarmInfo(const TrafficInfo_t& stuInfo)
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdateTrafficAlarmInfo(stuInfo);
}

void CBaseAlarmInfo::OnUpdateEntranceAlarmInfo(const EntranceAlarmInfoParam_t& stuInfo)
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdateEntranceAlarmInfo(stuInfo);
}

void CBaseAlarmInfo::OnUpdateAccessRecordInfo(const AccessRecordInfo_t& stuInfo)
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdateAccessRecordInfo(stuInfo);
}

void CBaseAlarmInfo::OnUpdateAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo)
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdateAlarmRuleInfo(stuInfo);
}

void CBaseAlarmInfo::SetPersonDetailInfo(const PersonDetailInfo& stuInfo)
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdatePersonDetailInfo(stuInfo);
}

void CBaseAlarmInfo::SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo)
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->UpdateVehicleAndOwnerInfo(stuInfo);
}

// Takes the pointer by reference because the view is deleted when there is no host. The caller's
// pointer is then null instead of dangling, so it has to be tested before further use.
void CBaseAlarmInfo::AddExtendWidget(CBaseExentAlarmInfo*& pView)
{
    CAlarmExtendInfo* pHost = GetAlarmExtendInfo();
    if (!pHost) {
        delete std::exchange(pView, nullptr);
        return;
    }
    pHost->AddExtendWidget(pView);
}

CBaseExentAlarmInfo* CBaseAlarmInfo::FindExtendWidget(const std::string& strAlarmId) const
{
    const CAlarmExtendInfo* pHost = GetAlarmExtendInfo();
    return pHost ? pHost->FindExtendWidget(strAlarmId) : nullptr;
}

void CBaseAlarmInfo::RefreshExtendWidgets()
{
    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo())
        pHost->RefreshExtendWidgets();
}

// The person behind a face

void CBaseAlarmInfo::OnUpdateFaceArmAlarmInfo(const FaceArmAlarmInfo_t& stuInfo)
{
    CAlarmExtendInfo* pHost = GetAlarmExtendInfo();
    if (!pHost)
        return;
    // With no person id there is nobody to look up, so the face is shown at once.
    if (stuInfo.strPersonId.isEmpty())
        return pHost->UpdateFaceArmAlarmInfo(stuInfo);

    // Persons are looked up in the session of the current alarm, so m_stuAlarm has to be set
    // before the face arrives.
    const std::shared_ptr<IPersonManager> pPersons = PersonManager(m_pInterfaceSetManager, m_stuAlarm.iSessionID);
    if (!pPersons)
        return;
    // Attached before the query, so that an observer is in place when the answer comes.
    m_personRegistration.AttachObserver(pPersons, this);
    const int iRequestId = pPersons->QueryPersonDetail(stuInfo.strPersonId.toStdString());
    // Only a positive id counts as a running request; anything else leaves no entry behind.
    if (iRequestId <= 0)
        return;
    // The face waits here under its request id, so several lookups can run at once and each answer
    // still finds its own face.
    m_mapFacesByRequest[iRequestId] = stuInfo;
    m_bPersonQuerying = true;
}

void CBaseAlarmInfo::OnUpdateExaminationBehaviorInfo(int) {}

void CBaseAlarmInfo::OnNotify(const IPersonManagerObserver::Param& param)
{
    emit SignalNotifyPersonManagerState(param);
}

void CBaseAlarmInfo::OnNotifyPersonManagerState(const IPersonManagerObserver::Param& param)
{
    if (param.eKind != PersonNotice_e::PersonDetail || !m_bPersonQuerying)
        return;
    // Taking the entry out means a request is answered once. With 7 and 8 pending, answer 7 leaves
    // 8 and the flag stays up; answer 8 empties the map and lowers it. An id that is not in the
    // map gives an empty handle and is ignored.
    const auto face = m_mapFacesByRequest.extract(param.iSequence);
    m_bPersonQuerying = !m_mapFacesByRequest.empty();
    if (!face)
        return;
    // Comes after the entry is removed, so a failed lookup also counts as finished.
    if (param.iResult != 0)
        return ReportFailure(tr("Failed to search for person details"), param);

    if (CAlarmExtendInfo* pHost = GetAlarmExtendInfo()) {
        pHost->UpdateFaceArmAlarmInfo(face.mapped());
        pHost->UpdatePersonInfo(ToPersonDetail(param.stuPerson));
    }
}

PersonDetailInfo CBaseAlarmInfo::ToPersonDetail(const PersonInfo_t& stuPerson)
{
    const auto text = QString::fromStdString;

    PersonDetailInfo stuDetail;
    stuDetail.strPersonId = text(stuPerson.strPersonId);
    stuDetail.strGender = GetGenderName(stuPerson.eGender);
    stuDetail.strNickname = text(stuPerson.strNickname);
    stuDetail.strEmail = text(stuPerson.strEmail);
    stuDetail.strAddress = text(stuPerson.strAddress);
    stuDetail.strCardType = GetCertificateTypeName(stuPerson.eCertificateType);
    stuDetail.strCardNo = text(stuPerson.strCertificateNumber);
    // The numbered attributes have no telling names: the second carries the company and the third
    // the room number.
    stuDetail.strPersonAttr2 = text(stuPerson.strCompany);
    stuDetail.strPersonAttr3 = text(stuPerson.strRoomNumber);
    stuDetail.strPosition = text(stuPerson.strPosition);
    stuDetail.strRegion = text(stuPerson.strRegion);
    stuDetail.strBirthday = text(stuPerson.strBirthday);
    stuDetail.strRemark = text(stuPerson.strRemark);
    // Custom fields keep their order, and those with an empty value are included.
    for (const PersonCustomField_t& stuField : stuPerson.vecCustomFields)
        stuDetail.vecCustomField.append({text(stuField.strName), text(stuField.strValue)});
    return stuDetail;
}

QString CBaseAlarmInfo::GetGenderName(Gender_e eGender)
{
    if (eGender == Gender_e::Male)
        return tr("Male");
    // Any value other than male or female gives an empty string.
    return eGender == Gender_e::Female ? tr("Female") : QString();
}

QString CBaseAlarmInfo::GetCertificateTypeName(CertificateType_e eType)
{
    // Built on each call, so tr() uses the translation installed at that moment. A type without an
    // entry gives an empty string.
    const QMap<CertificateType_e, QString> names = {
        {CertificateType_e::IdCard, tr("ID Card")},       {CertificateType_e::OfficerCard, tr("Officer Card")},
        {CertificateType_e::StudentId, tr("Student ID")}, {CertificateType_e::DriversLicense, tr("Driver's License")},
        {CertificateType_e::Passport, tr("Passport")},    {CertificateType_e::Rfc, tr("RFC")},
        {CertificateType_e::Others, tr("Others")},
    };
    return names.value(eType);
}

// The protocol

void CBaseAlarmInfo::OnViewProtocolClicked()
{
    if (!m_strProtocolId.empty())
        RequestProtocol(m_stuAlarm.iSessionID, m_strProtocolId);
}

// The protocol lives on the alarm's own site, which need not be the one logged in first.
void CBaseAlarmInfo::RequestProtocol(int iSiteId, const std::string& strProtocolId)
{
    const std::shared_ptr<IEventConfig> pConfig = EventConfig(m_pInterfaceSetManager, iSiteId);
    if (!pConfig)
        return;
    // A new click replaces the earlier request, which may have gone to another site's
    // configuration, so that registration is dropped first.
    m_protocolRegistration.DetachObservers();
    m_protocolRegistration.AttachObserver(pConfig, this);
    // Remembered apart from m_strProtocolId so that ShowProtocol can compare the content it gets
    // with what was asked for.
    m_strRequestedProtocolId = strProtocolId;
    m_iProtocolRequestId = pConfig->RequestProtocol(m_strRequestedProtocolId);
}

void CBaseAlarmInfo::OnNotify(const IEventConfigObserver::Param& param)
{
    emit SignalNotifyEventConfigState(param);
}

void CBaseAlarmInfo::OnNotifyEventConfigState(const IEventConfigObserver::Param& param)
{
    // Only the latest request counts: if 4 was followed by 5, an answer with sequence 4 is
    // ignored.
    if (param.eKind != RemoteConfigLogical::EventConfigNotice_e::Protocol || param.iSequence != m_iProtocolRequestId)
        return;
    // One answer completes the request, whether it succeeded or not; the next click attaches
    // again.
    m_protocolRegistration.DetachObservers();
    if (param.iResult != 0)
        return ReportFailure(tr("Failed to view protocol"), param);
    ShowProtocol(param);
}

void CBaseAlarmInfo::ShowProtocol(const IEventConfigObserver::Param& param)
{
    RemoteConfigLogical::AlarmProtocol_t stuProtocol;
    const std::shared_ptr<IEventConfig> pConfig = EventConfig(m_pInterfaceSetManager, param.iSessionId);
    // The notice carries no text itself; the content is fetched by its sequence number from the
    // session that answered.
    if (!pConfig || pConfig->GetProtocol(param.iSequence, stuProtocol) != 0)
        return;
    if (stuProtocol.strId != m_strRequestedProtocolId || stuProtocol.strContent.empty())
        return;

    // The pop-up that holds this card may close while the dialog runs, and takes the dialog with it.
    const QPointer<CProtocolDetail> pDialog = new CProtocolDetail(this);
    pDialog->SetContent(QString::fromStdString(stuProtocol.strContent));
    pDialog->exec();
    // If the dialog was destroyed together with the card, the QPointer is null and the delete does
    // nothing. The card itself may be gone after exec(), so no member may be used from here on.
    delete pDialog;
}

} // namespace MonitorUI
