#pragma once

#include <QList>
#include <QString>

namespace AccessControlLogical {
struct DoorEvent_t;
}

namespace Corvane {

/// The door event type of a request to verify a person remotely.
inline constexpr int RemoteVerificationEvent = 13125;

/// One waiting remote-verification request.
struct AcsMessageInfo_t
{
    QString strDoorChannelId;
    QString strDoorName;
    QString strPersonId;
    quint64 ullEventTime = 0;   ///< seconds since 1970
    quint64 ullArrivalTime = 0; ///< seconds since 1970, by the client's clock
    QString strFaceUrl;
    QString strCaptureUrl;
};

/// The details of the person of a request.
struct AcsPersonInfo_t
{
    QString strName;
    QString strPersonId;
    QString strCardNo; ///< as the device sent it
    QString strDepartments;
    QString strCertificateNo;
    int iCertificateType = -1;
    QString strTelephone;
};

/// A request waits this long after its arrival.
inline constexpr quint64 AcsMessageLifeSeconds = 60;

/// Drops the requests that arrived more than a minute before `ullNow` (seconds since 1970).
void RemoveExpiredMessages(QList<AcsMessageInfo_t>& messages, quint64 ullNow);

/// The arrival time is the client's clock at the call.
AcsMessageInfo_t MakeAcsMessage(const AccessControlLogical::DoorEvent_t& stuEvent);
AcsPersonInfo_t MakeAcsPerson(const AccessControlLogical::DoorEvent_t& stuEvent);

} // namespace Corvane
