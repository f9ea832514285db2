#pragma once

#include "api/anpr/EntranceRecords.h"

#include <QString>

// The texts that the parking-lot call dialog makes of the entrance records, apart from any widget.
namespace WebBusinessModule::Entrance {

/// Whose record a pass status belongs to: the tables differ.
enum class StatusTable_e { EntryCapture, ExitOrQuery };

/// The "Status" property that the style sheet colours by, and the text.
struct PassStatusText_t
{
    const char* pStatus = nullptr; ///< null for a status that the table lacks
    QString strText;
};

PassStatusText_t PassStatusText(ANPRMonitorLogical::PassStatus_e eStatus, StatusTable_e eTable);

/// A visitor, the groups of an allowlisted vehicle, a blocked one, or an unregistered one.
QString VehicleKindText(ANPRMonitorLogical::VehicleKind_e eKind,
                        const std::vector<ANPRMonitorLogical::VehicleGroup_t>& vecGroups);

/// Days, hours and minutes, the last begun minute counted; in Chinese the parts are translated and run together.
QString FormatParkingDuration(int iSeconds, bool bChinese);

/// "lot organisation-lot-entrance-lane" of a capture channel, "---" when the lot does not hold it.
QString TitleOfChannel(const ANPRMonitorLogical::ParkingLotTreeParkingLotNode& lot, const std::string& strChannelId);

} // namespace WebBusinessModule::Entrance
