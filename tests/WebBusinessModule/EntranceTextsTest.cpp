/*
 * Checks the functions that turn parking data into the words an operator reads: how long a vehicle
 * stayed, whether it may pass, what kind it is and which lane a channel belongs to. The results
 * depend on the arguments, so the tests build their input by hand and need neither a site nor a
 * window.
 */
#include "WebBusinessModule/AccessMainControl/EntranceTexts.h"

#include <gtest/gtest.h>

using namespace WebBusinessModule::Entrance;
using namespace ANPRMonitorLogical;

TEST(EntranceTexts, ParkingDurationCountsTheBegunMinute)
{
    // Seconds are rounded up to whole minutes before they are split: 3700 s is 61.67 minutes, so
    // 62, or 1 hour 2 minutes. 3599 s becomes 60 minutes and carries into the hour, 86399 s into
    // the day.
    const std::pair<int, const char*> cases[] = {
        {30, "1 min(s)"},
        {60, "1 min(s)"},
        {3600, "1 hr(s) 0 min(s)"},
        {3700, "1 hr(s) 2 min(s)"},
        {3599, "1 hr(s) 0 min(s)"},
        {86399, "1 day(s) 0 hr(s) 0 min(s)"},
        {90000, "1 day(s) 1 hr(s) 0 min(s)"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatParkingDuration(seconds, false), text) << seconds;
}

TEST(EntranceTexts, PassStatusByTable)
{
    const auto entry = [](PassStatus_e e) { return PassStatusText(e, StatusTable_e::EntryCapture); };
    const auto exit = [](PassStatus_e e) { return PassStatusText(e, StatusTable_e::ExitOrQuery); };
    EXPECT_STREQ(entry(PassStatus_e::Allowed).pStatus, "Normal");
    EXPECT_EQ(entry(PassStatus_e::Allowed).strText, "Allowed to Pass");
    EXPECT_EQ(entry(PassStatus_e::NoSpacesForOwner).strText, "No Available Parking Spaces");
    EXPECT_STREQ(entry(PassStatus_e::NoSpaces).pStatus, "VertifyPass");
    EXPECT_STREQ(exit(PassStatus_e::NoSpaces).pStatus, "NoRight");
    EXPECT_EQ(exit(PassStatus_e::NoSpacesForGroup).strText, "Parking Spaces in Use");
    EXPECT_EQ(entry(PassStatus_e::WrongColor).strText, "No Permission(Incorrect vehicle color.)");
    // A status without a row in the chosen table has a null pStatus, so callers must test it
    // before use as a string.
    EXPECT_EQ(exit(PassStatus_e::NoSpacesForOwner).pStatus, nullptr);
    EXPECT_EQ(exit(PassStatus_e::WrongColor).pStatus, nullptr);
    EXPECT_EQ(entry(PassStatus_e::Unknown).pStatus, nullptr);
}

TEST(EntranceTexts, VehicleKinds)
{
    std::vector<VehicleGroup_t> groups;
    // An allowlisted vehicle is named by its groups, so without groups there are only dashes; the
    // other kinds checked below ignore the list.
    EXPECT_EQ(VehicleKindText(VehicleKind_e::Allowlist, groups), "--");
    for (const char* pName : {"Staff", "Management"}) {
        VehicleGroup_t group;
        group.strName = pName;
        groups.push_back(group);
    }
    EXPECT_EQ(VehicleKindText(VehicleKind_e::Allowlist, groups), "Staff,Management");
    EXPECT_EQ(VehicleKindText(VehicleKind_e::Visitor, groups), "Visitor Vehicle");
    EXPECT_EQ(VehicleKindText(VehicleKind_e::Blocklist, groups), "Blocklist");
    EXPECT_EQ(VehicleKindText(VehicleKind_e::Temporary, groups), "Non-registered Vehicle");
}

TEST(EntranceTexts, TitleFromTheLotOrAChildLot)
{
    ParkingLotTreeParkingLotNode lot;
    lot.strName = "Staff Car Park";
    lot.strOrgName = "Headquarters";
    const auto entrance = [](const char* pName, const char* pLane, const char* pChannel) {
        ParkingLotTreeLaneNode lane;
        lane.strName = pLane;
        lane.vecCaptureChannelIds = {pChannel};
        return ParkingLotTreeEntranceNode{pName, {lane}};
    };
    lot.vecEntrances = {entrance("Harbour Road", "Entry Lane", "c1")};
    ParkingLotTreeParkingLotNode child;
    child.strName = "Deck B";
    child.vecEntrances = {entrance("Ramp", "Up", "c2")};
    lot.vecChildLots = {child};

    EXPECT_EQ(TitleOfChannel(lot, "c1"), "Headquarters-Staff Car Park-Harbour Road-Entry Lane");
    // The child lot's name takes the place of its parent's, while the organisation still comes
    // from the root.
    EXPECT_EQ(TitleOfChannel(lot, "c2"), "Headquarters-Deck B-Ramp-Up");
    // Ids match by case, and an unknown one gives dashes.
    EXPECT_EQ(TitleOfChannel(lot, "C1"), "---");
}
