#pragma once

/// Channels of the sample site (resources/sample-site/devices.json).
namespace Sample {

// Cameras
inline constexpr auto MainGate = "1000001$1$0$0"; ///< three streams, rules, sirens and outputs, linked to the next two
inline constexpr auto Lobby = "1000002$1$0$0";    ///< two streams, faces, privacy mask, linked to LobbySpeaker
inline constexpr auto CarPark = "1000003$1$0$0";  ///< two streams, crowd map, vehicle density
inline constexpr auto Corridor = "1000004$1$0$0"; ///< one stream
inline constexpr auto OfflineCamera = "1000005$1$0$0";
inline constexpr auto YardPtz = "1000006$1$0$0"; ///< washes and tracks
inline constexpr auto RoofPtz = "1000007$1$0$0";
inline constexpr auto Fisheye = "1000008$1$0$0";
inline constexpr auto OnvifFisheye = "1000009$1$0$0";
inline constexpr auto Thermal = "1000010$1$0$0";
inline constexpr auto ThreeLens = "1000011$1$0$0"; ///< its second channel is the PTZ one
inline constexpr auto BatteryCamera = "1000012$1$0$0";
inline constexpr auto SleepingCamera = "1000013$1$0$0";
inline constexpr auto MobileCamera = "1000014$1$0$0";
inline constexpr auto LoadingDock = "1000015$1$0$0"; ///< a recorder's first channel
inline constexpr auto StoreRoom = "1000015$1$0$3";   ///< nothing ever moves
inline constexpr auto TestPattern = "1000016$1$0$0";
inline constexpr auto Plaza = "1000017$1$0$0";      ///< annotated targets; searches by itself
inline constexpr auto SideStreet = "1000018$1$0$0"; ///< no recordings
inline constexpr auto BodyCamera = "1000019$1$0$0"; ///< encrypted recordings
inline constexpr auto Radar = "1000020$12$0$0";
inline constexpr auto CascadedCamera = "1000021@branch$1$0$0"; ///< in a time zone of its own
inline constexpr auto ShopTill = "1000022$1$0$0";              ///< hidden from the user "visitor"

// Vehicles
inline constexpr auto Anpr = "1000030$1$0$0"; ///< pictures only
inline constexpr auto EntryCamera = "1000031$1$0$0";
inline constexpr auto EntryBarrier = "1000031$14$0$0";
inline constexpr auto ExitCamera = "1000032$1$0$0";
inline constexpr auto ExitBarrier = "1000032$14$0$0";
inline constexpr auto Scanner = "1000033$15$0$0";

// Doors
inline constexpr auto FrontDoor = "1000040$7$0$0"; ///< linked to Lobby
inline constexpr auto FireExit = "1000040$7$0$1";  ///< no linked camera
inline constexpr auto ServerRoomDoor = "1000040$7$0$2";
inline constexpr auto Lift = "1000041$10$0$0";

// Intercom, by video channel
inline constexpr auto AccessTerminal = "1000042$1$0$0";
inline constexpr auto DoorStation = "1000050$1$0$0"; ///< 1#2#101, two doors
inline constexpr auto OneDoorStation = "1000051$1$0$0";
inline constexpr auto SilentDoorStation = "1000052$1$0$0";
inline constexpr auto UnnumberedDoorStation = "1000053$1$0$0";
inline constexpr auto ExitIntercom = "1000054$1$0$0";
inline constexpr auto EmergencyPhone = "1000055$1$0$0";

// Outputs
inline constexpr auto GateFloodlight = "1000001$4$0$0";
inline constexpr auto GateSiren = "1000001$18$0$0";
inline constexpr auto GateStrobe = "1000001$18$0$1";
inline constexpr auto FaultySiren = "1000001$18$0$2";
inline constexpr auto YardSpeaker = "1000060$21$0$0";
inline constexpr auto OnvifSpeaker = "1000061$21$0$0";
inline constexpr auto LobbySpeaker = "1000062$21$0$0";
inline constexpr auto FaultySpeaker = "1000063$21$0$0";

// Others
inline constexpr auto Pos = "1000070$9$0$0"; ///< linked to ShopTill
inline constexpr auto UnlinkedPos = "1000071$9$0$0";
inline constexpr auto AlarmInput = "1000090$3$0$0";

// Video wall devices, by device id
inline constexpr auto WallDecoder = "1000080";
inline constexpr auto WallMatrix = "1000081";
inline constexpr auto WallController = "1000082";
inline constexpr auto RefusingMatrix = "1000083";

} // namespace Sample
