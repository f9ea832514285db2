#pragma once

#include "../WindowManager/AreaTest.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Door/DoorEventInfo.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "site/access/Doors.h"

/// The sample site's doors, door stations and speakers.
namespace SampleDoors {
inline constexpr auto FrontDoor = "1000040$7$0$0"; // linked to a camera
inline constexpr auto FireExit = "1000040$7$0$1";  // no camera
inline constexpr auto LiftA = "1000041$10$0$0";
inline constexpr auto TowerStation = "1000050$1$0$0"; // two doors, number 1#2#101
inline constexpr auto TowerDoor = "1000050$7$0$0";
inline constexpr auto AnnexStation = "1000051$1$0$0";  // one door
inline constexpr auto SilentStation = "1000052$1$0$0"; // never answers
inline constexpr auto SpareStation = "1000053$1$0$0";  // no call number
inline constexpr auto YardSpeaker = "1000060$21$0$0";
inline constexpr auto DockSpeaker = "1000061$21$0$0"; // ONVIF
} // namespace SampleDoors

/// An area whose host asks for doors, so that it has the door and intercom controls.
class CDoorAreaTest : public CAreaTest
{
protected:
    void SetUp() override
    {
        CAreaTest::SetUp();
        WindowModule::CWindowConfig config;
        config.SetFeatureFlags(WindowModule::Feature_Door);
        pArea.reset();
        pArea = std::make_unique<Area_t>(Facade(), 1, config);
        Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);
    }

    WindowModule::CVideoIntercomControl& Intercom() { return *pArea->manager.GetIntercomControl(); }
    WindowModule::CDoorControl& Doors() { return *pArea->manager.GetDoorControl(); }

    /// The control events of one kind so far: their two values.
    std::vector<std::pair<QVariant, QVariant>> ControlEvents(WindowModule::Control_GeneralEvent_e eEvent) const
    {
        std::vector<std::pair<QVariant, QVariant>> events;
        for (const QVariantList& event : pArea->controlEvents) {
            if (event[1].toInt() == eEvent)
                events.emplace_back(event[2], event[3]);
        }
        return events;
    }
};
