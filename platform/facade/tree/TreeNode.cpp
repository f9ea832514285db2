/*
 * Decides how a tree row looks and carries chosen channels through a drag. A channel or device
 * record is first reduced to a node type, which together with the status then selects an icon
 * file. The drag functions are a pair: both rely on the same JSON keys, "session" and "channel",
 * so these must change together.
 */
#include "facade/tree/TreeNode.h"

#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace Vicore {

using namespace GroupLogical;

namespace {

// GetIcon looks names up with at(), which throws for a missing key, so a new node type needs an
// entry here.
const std::map<TreeNodeType_e, const char*> IconNames = {
    {TreeNodeType_e::Site, "site"},
    {TreeNodeType_e::Organization, "organization"},
    {TreeNodeType_e::Device, "device"},
    {TreeNodeType_e::DisplayDevice, "display"},
    {TreeNodeType_e::Camera, "camera"},
    {TreeNodeType_e::PtzCamera, "ptz"},
    {TreeNodeType_e::Fisheye, "fisheye"},
    {TreeNodeType_e::Thermal, "thermal"},
    {TreeNodeType_e::BatteryCamera, "battery"},
    {TreeNodeType_e::Anpr, "anpr"},
    {TreeNodeType_e::Intercom, "intercom"},
    {TreeNodeType_e::Radar, "radar"},
    {TreeNodeType_e::Door, "door"},
    {TreeNodeType_e::Lift, "lift"},
    {TreeNodeType_e::Pos, "pos"},
    {TreeNodeType_e::Entrance, "entrance"},
    {TreeNodeType_e::Scanner, "scanner"},
    {TreeNodeType_e::Speaker, "speaker"},
    {TreeNodeType_e::AlarmInput, "input"},
    {TreeNodeType_e::AlarmOutput, "output"},
    {TreeNodeType_e::Screen, "screen"},
};

// Kinds listed here settle the type alone. A kind left out, such as Video, goes on to the finer
// tests in ChangeChnlTypeFromDGP.
const std::map<ChannelKind_e, TreeNodeType_e> TypesByKind = {
    {ChannelKind_e::Decoder, TreeNodeType_e::Screen},
    {ChannelKind_e::AlarmInput, TreeNodeType_e::AlarmInput},
    {ChannelKind_e::AlarmOutput, TreeNodeType_e::AlarmOutput},
    {ChannelKind_e::Door, TreeNodeType_e::Door},
    {ChannelKind_e::Pos, TreeNodeType_e::Pos},
    {ChannelKind_e::Lift, TreeNodeType_e::Lift},
    {ChannelKind_e::Radar, TreeNodeType_e::Radar},
    {ChannelKind_e::Entrance, TreeNodeType_e::Entrance},
    {ChannelKind_e::Scanner, TreeNodeType_e::Scanner},
    {ChannelKind_e::AudioLight, TreeNodeType_e::AlarmOutput},
    {ChannelKind_e::Speaker, TreeNodeType_e::Speaker},
};

} // namespace

// The first test that holds wins, so their order is a ranking: a fisheye channel that is also PTZ
// becomes Fisheye, and a thermal one on a sleeping device type stays Thermal. PTZ is asked last,
// and Camera is what remains.
TreeNodeType_e CTreeNodeType::ChangeChnlTypeFromDGP(const ChannelInfo_t& stuChannel, const DeviceInfo_t& stuDevice)
{
    if (const auto known = TypesByKind.find(stuChannel.eKind); known != TypesByKind.end())
        return known->second;
    if (stuDevice.IsDoorStation())
        return TreeNodeType_e::Intercom;
    if (stuChannel.eStreamKind != StreamKind_e::Video)
        return TreeNodeType_e::Anpr;
    if (stuChannel.HasCapability(ChannelCapability::Fisheye))
        return TreeNodeType_e::Fisheye;
    if (stuChannel.HasCapability(ChannelCapability::PointQuery))
        return TreeNodeType_e::Thermal;
    if (stuDevice.IsSleepDevice())
        return TreeNodeType_e::BatteryCamera;
    return stuChannel.IsPtz() ? TreeNodeType_e::PtzCamera : TreeNodeType_e::Camera;
}

TreeNodeType_e CTreeNodeType::OfDevice(const DeviceInfo_t& stuDevice)
{
    // The display types are settled before the intercom question is asked, so they come out as
    // DisplayDevice whatever its answer would be.
    switch (stuDevice.iType) {
    case DeviceType::Decoder:
    case DeviceType::WallServer:
    case DeviceType::WallController:
    case DeviceType::Matrix:
    case DeviceType::DisplayController:
        return TreeNodeType_e::DisplayDevice;
    default:
        return stuDevice.IsIntercomDevice() ? TreeNodeType_e::Intercom : TreeNodeType_e::Device;
    }
}

QIcon CTreeNodeIcon::GetIcon(TreeNodeType_e eType, DeviceStatus_e eStatus)
{
    // An offline camera gives "20_tree_camera_off.svg"; with any other status it is
    // "20_tree_camera.svg", and sleep changes only the tint.
    const QString strFile =
        QString("20_tree_%1%2.svg").arg(IconNames.at(eType), eStatus == DeviceStatus_e::Offline ? "_off" : "");
    const QColor tint = eStatus == DeviceStatus_e::Asleep ? WYGUI::SkinColor("neutral-fg-disabled") : QColor();
    return WYGUI::SkinPixmap(RMX::IconPath(strFile), {}, tint);
}

// Channel "A1" of session 3 becomes [{"channel":"A1","session":3}]. No limit is applied here;
// ChannelsOf has already kept to it.
QByteArray EncodeTreeDrag(const std::vector<TreeChannel_t>& vecChannels)
{
    QJsonArray list;
    for (const TreeChannel_t& channel : vecChannels)
        list.append(QJsonObject{{"session", channel.iSessionId}, {"channel", channel.strChannelId.c_str()}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

std::vector<TreeChannel_t> DecodeTreeDrag(const QByteArray& data)
{
    std::vector<TreeChannel_t> vecChannels;
    // Data that is not JSON, or whose top level is not an array, gives an empty list and so no
    // channels.
    const QJsonArray list = QJsonDocument::fromJson(data).array();
    for (const QJsonValue entry : list) {
        const QString strId = entry["channel"].toString();
        // Entries without a text id are skipped and do not count towards the limit; those beyond
        // 64 are dropped. A session that is missing or not a whole number becomes -1, the value of
        // an unset TreeChannel_t.
        if (!strId.isEmpty() && vecChannels.size() < MaxDraggedChannels)
            vecChannels.push_back({entry["session"].toInt(-1), strId.toStdString()});
    }
    return vecChannels;
}

} // namespace Vicore
