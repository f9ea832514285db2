#pragma once

#include "api/group/DeviceRecords.h"

#include <QIcon>

#include <vector>

namespace Vicore {

/// What a node of the device tree looks like.
enum class TreeNodeType_e {
    Site,
    Organization,
    Device,
    DisplayDevice,
    Camera,
    PtzCamera,
    Fisheye,
    Thermal,
    BatteryCamera,
    Anpr,
    Intercom,
    Radar,
    Door,
    Lift,
    Pos,
    Entrance,
    Scanner,
    Speaker,
    AlarmInput,
    AlarmOutput,
    Screen,
};

enum class TreeLevel_e { Organization, Device, Channel };

/// One row of the device tree.
struct TreeNode_t
{
    TreeLevel_e eLevel = TreeLevel_e::Organization;
    TreeNodeType_e eType = TreeNodeType_e::Organization;
    int iSessionId = -1;
    std::string strId;
    QString strName;
    GroupLogical::DeviceStatus_e eStatus = GroupLogical::DeviceStatus_e::Online;
    int iDeviceType = GroupLogical::DeviceType::Unknown; ///< of the device, or of the channel's
    GroupLogical::ChannelKind_e eChannelKind = GroupLogical::ChannelKind_e::Video;
};

class CTreeNodeType
{
public:
    static TreeNodeType_e ChangeChnlTypeFromDGP(const GroupLogical::ChannelInfo_t& stuChannel,
                                                const GroupLogical::DeviceInfo_t& stuDevice);
    static TreeNodeType_e OfDevice(const GroupLogical::DeviceInfo_t& stuDevice);
};

class CTreeNodeIcon
{
public:
    /// Struck through when offline, and dim while asleep.
    static QIcon GetIcon(TreeNodeType_e eType, GroupLogical::DeviceStatus_e eStatus);
};

/// A channel that is dragged out of the tree, or chosen in it.
struct TreeChannel_t
{
    int iSessionId = -1;
    std::string strChannelId;
};

inline constexpr auto TreeDragFormat = "CTreeWnd-Drag";
/// As many as a player area has windows.
inline constexpr std::size_t MaxDraggedChannels = 64;

QByteArray EncodeTreeDrag(const std::vector<TreeChannel_t>& vecChannels);
/// Any program may have written the data: look each channel up before using it.
std::vector<TreeChannel_t> DecodeTreeDrag(const QByteArray& data);

} // namespace Vicore

Q_DECLARE_METATYPE(Vicore::TreeNode_t)
Q_DECLARE_METATYPE(Vicore::TreeChannel_t)
