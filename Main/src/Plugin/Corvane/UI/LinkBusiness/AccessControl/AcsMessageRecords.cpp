#include "Corvane/LinkBusiness/AccessControl/AcsMessageRecords.h"

#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupWnd.h"

#include "api/access/DoorRecords.h"
#include "facade/QCommon.h"

#include <QCoreApplication>
#include <QDateTime>

namespace Corvane {

namespace {

constexpr const char* CertificateNames[] = {
    QT_TRANSLATE_NOOP("Corvane::CACSMessagePopupWnd", "ID Card"),
    QT_TRANSLATE_NOOP("Corvane::CACSMessagePopupWnd", "Officer Card"),
    QT_TRANSLATE_NOOP("Corvane::CACSMessagePopupWnd", "Student ID"),
    QT_TRANSLATE_NOOP("Corvane::CACSMessagePopupWnd", "Driver's License"),
    QT_TRANSLATE_NOOP("Corvane::CACSMessagePopupWnd", "Passport"),
    QT_TRANSLATE_NOOP("Corvane::CACSMessagePopupWnd", "RFC"),
    QT_TRANSLATE_NOOP("Corvane::CACSMessagePopupWnd", "Others"),
};

QString Text(const std::string& strText)
{
    return QString::fromStdString(strText);
}

} // namespace

void RemoveExpiredMessages(QList<AcsMessageInfo_t>& messages, quint64 ullNow)
{
    const auto expired = [ullNow](const AcsMessageInfo_t& message) {
        return ullNow > message.ullArrivalTime && ullNow - message.ullArrivalTime > AcsMessageLifeSeconds;
    };
    messages.erase(std::remove_if(messages.begin(), messages.end(), expired), messages.end());
}

AcsMessageInfo_t MakeAcsMessage(const AccessControlLogical::DoorEvent_t& stuEvent)
{
    return {Text(stuEvent.strChannelId),
            Text(stuEvent.strDoorName),
            Text(stuEvent.stuPerson.strPersonId),
            quint64(stuEvent.llTime),
            quint64(QDateTime::currentSecsSinceEpoch()),
            Text(stuEvent.stuPerson.FacePictureUrl()),
            Text(stuEvent.strCapturePicUrl)};
}

AcsPersonInfo_t MakeAcsPerson(const AccessControlLogical::DoorEvent_t& stuEvent)
{
    const AccessControlLogical::PersonBaseInfo_t& person = stuEvent.stuPerson;
    QStringList names;
    for (const AccessControlLogical::Department_t& department : person.vecDepartments)
        names << Text(department.strName);
    return {RMX::QCommon::GetNameByFirstAndLastName(Text(person.strFirstName), Text(person.strLastName)),
            Text(person.strPersonId),
            Text(person.strCardNumber),
            names.join(','),
            Text(person.strCertificateNumber),
            int(person.eCertificateType),
            Text(person.strTelephone)};
}

bool CACSMessagePopupWnd::IsSameMessage(const AcsMessageInfo_t& first, const AcsMessageInfo_t& second)
{
    return first.strDoorChannelId == second.strDoorChannelId && first.strPersonId == second.strPersonId
           && first.ullEventTime == second.ullEventTime;
}

QString CACSMessagePopupWnd::GetCertificateTypeName(int iType)
{
    if (iType < 0 || iType >= int(std::size(CertificateNames)))
        return {};
    return QCoreApplication::translate("Corvane::CACSMessagePopupWnd", CertificateNames[iType]);
}

} // namespace Corvane
