#include "WebBusinessModule/AccessMainControl/EntranceTexts.h"

#include <QCoreApplication>

namespace WebBusinessModule::Entrance {

using namespace ANPRMonitorLogical;

namespace {

constexpr auto Context = "CVTCallByParkinglotDlg";
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;

QString Tr(const char* pText)
{
    return QCoreApplication::translate(Context, pText);
}

struct StatusRow_t
{
    PassStatus_e eStatus;
    const char* pStatus;
    const char* pText;
};

constexpr StatusRow_t EntryStatuses[] = {
    {PassStatus_e::Allowed, "Normal", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Allowed to Pass")},
    {PassStatus_e::NoPermission, "NoRight", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "No Permission")},
    {PassStatus_e::VerifyToPass, "VertifyPass", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Verify to Pass")},
    {PassStatus_e::WrongVisitTime, "NoRight",
     QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Incorrect Visit Start/End Time")},
    {PassStatus_e::NoSpaces, "VertifyPass", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "No Parking Spaces")},
    {PassStatus_e::NoSpacesForGroup, "VertifyPass",
     QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "No Available Parking Spaces")},
    {PassStatus_e::NoSpacesForOwner, "VertifyPass",
     QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "No Available Parking Spaces")},
};

constexpr StatusRow_t ExitStatuses[] = {
    {PassStatus_e::Allowed, "Normal", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Allowed to Pass")},
    {PassStatus_e::NoPermission, "NoRight", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "No Permission")},
    {PassStatus_e::VerifyToPass, "VertifyPass", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Verify to Pass")},
    {PassStatus_e::WrongVisitTime, "NoRight",
     QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Incorrect Visit Start/End Time")},
    {PassStatus_e::NoSpaces, "NoRight", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "No Parking Spaces")},
    {PassStatus_e::NoSpacesForGroup, "NoRight", QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Parking Spaces in Use")},
};

} // namespace

PassStatusText_t PassStatusText(PassStatus_e eStatus, StatusTable_e eTable)
{
    if (eTable == StatusTable_e::EntryCapture && eStatus == PassStatus_e::WrongColor)
        return {"NoRight", Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "No Permission"))
                               + Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "("))
                               + Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Incorrect vehicle color."))
                               + Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", ")"))};
    const auto find = [eStatus](const auto& rows) -> PassStatusText_t {
        for (const StatusRow_t& row : rows) {
            if (row.eStatus == eStatus)
                return {row.pStatus, Tr(row.pText)};
        }
        return {};
    };
    return eTable == StatusTable_e::EntryCapture ? find(EntryStatuses) : find(ExitStatuses);
}

QString VehicleKindText(VehicleKind_e eKind, const std::vector<VehicleGroup_t>& vecGroups)
{
    switch (eKind) {
    case VehicleKind_e::Visitor:
        return Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Visitor Vehicle"));
    case VehicleKind_e::Allowlist: {
        QStringList names;
        for (const VehicleGroup_t& group : vecGroups)
            names << QString::fromStdString(group.strName);
        return names.isEmpty() ? QString("--") : names.join(",");
    }
    case VehicleKind_e::Blocklist:
        return Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Blocklist"));
    default:
        return Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Non-registered Vehicle"));
    }
}

QString FormatParkingDuration(int iSeconds, bool bChinese)
{
    int iDays = 0, iHours = 0, iMinutes = 1;
    if (iSeconds > SecondsPerMinute) {
        iDays = iSeconds / SecondsPerDay;
        iHours = (iSeconds / SecondsPerHour) % 24;
        iMinutes = (iSeconds / SecondsPerMinute) % 60;
        // A begun minute counts whole.
        if (iSeconds % SecondsPerMinute > 0 && ++iMinutes == 60) {
            iMinutes = 0;
            if (++iHours == 24) {
                iHours = 0;
                ++iDays;
            }
        }
    }
    const QString strDay =
        bChinese ? Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "%1 day(s)")) : QString("%1 day(s) ");
    const QString strHour =
        bChinese ? Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "%1 hr(s)")) : QString("%1 hr(s) ");
    const QString strMinute =
        bChinese ? Tr(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "%1 min(s)")) : QString("%1 min(s)");
    QString strText;
    if (iDays > 0)
        strText += strDay.arg(iDays);
    if (iHours >= 1 || !strText.isEmpty())
        strText += strHour.arg(iHours);
    if (iMinutes >= 1 || !strText.isEmpty())
        strText += strMinute.arg(iMinutes);
    return strText;
}

namespace {

/// The first lane, in list order, whose capture channels hold the channel.
template <class Lot>
const ParkingLotTreeLaneNode* FindLane(const Lot& lot, const std::string& strChannelId,
                                       const ParkingLotTreeEntranceNode** ppEntrance)
{
    for (const ParkingLotTreeEntranceNode& entrance : lot.vecEntrances) {
        for (const ParkingLotTreeLaneNode& lane : entrance.vecLanes) {
            for (const std::string& strId : lane.vecCaptureChannelIds) {
                if (strId == strChannelId) {
                    *ppEntrance = &entrance;
                    return &lane;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

QString TitleOfChannel(const ParkingLotTreeParkingLotNode& lot, const std::string& strChannelId)
{
    QString texts[4];
    const ParkingLotTreeEntranceNode* pEntrance = nullptr;
    const auto fill = [&](const std::string& strLotName, const ParkingLotTreeLaneNode* pLane) {
        texts[0] = QString::fromStdString(lot.strOrgName);
        texts[1] = QString::fromStdString(strLotName);
        texts[2] = QString::fromStdString(pEntrance->strName);
        texts[3] = QString::fromStdString(pLane->strName);
    };
    if (const ParkingLotTreeLaneNode* pLane = FindLane(lot, strChannelId, &pEntrance)) {
        fill(lot.strName, pLane);
    } else {
        for (const ParkingLotTreeParkingLotNode& child : lot.vecChildLots) {
            if (const ParkingLotTreeLaneNode* pChildLane = FindLane(child, strChannelId, &pEntrance)) {
                fill(child.strName, pChildLane);
                break;
            }
        }
    }
    return QString("%1-%2-%3-%4").arg(texts[0], texts[1], texts[2], texts[3]);
}

} // namespace WebBusinessModule::Entrance
