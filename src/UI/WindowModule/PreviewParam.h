#pragma once

#include "WindowModule/SiteChannelInfo.h"

#include <string>
#include <vector>

namespace WindowModule {

/// What a live window shows besides its channel. The mask chooses the stream's extra data and the bottom bar's buttons.
enum VideoCallBackType_e : int {
    CallBackType_None = 0,
    CallBackType_Camera = 0x1,
    CallBackType_NoBottomBar = 0x8,
    CallBackType_Pos = 0x10,
    CallBackType_Door = 0x20,
    CallBackType_Intercom = 0x40,
    CallBackType_Barrier = 0x80,
    CallBackType_TargetTypes = 0x100,
    CallBackType_Lift = 0x200,
    CallBackType_LinkedSource = 0x400,
    CallBackType_AuxSource = 0x800,
};

/// A request to open live video. The ids name the device on whose behalf the channel is shown, if any.
struct PreviewOpenReq_t : SiteChannelInfo_t
{
    PreviewOpenReq_t() = default;
    explicit PreviewOpenReq_t(const SiteChannelInfo_t& channel, int streamType = 0)
        : SiteChannelInfo_t(channel), iStreamType(streamType)
    {}

    int iStreamType = 0;        // 0 lets the manager choose
    int iReqStreamType = 0;     // what was asked for, when the enlarged window got the main stream instead
    QString strCallbackId10;    // the POS terminal
    QString strCallbackId400;   // takes the channel's place in the count of running previews
    QString strAccessChannelId; // the door, lift or intercom channel
    QString strAuxId;
    QString strCallbackId800;
    bool bIntercomVideo = false;
    bool bAccessDevice5001 = false; // the access channel belongs to a lift controller
    QString strParam1;
    QString strParam2;
    bool bCtrlState = false;       // refreshed from the control when the video starts
    bool bInWndSnapNotice = false; // report only failed snapshots, and inside the window
};

/// The request as a live window keeps it, with the channels it can switch among.
struct PreviewParam_t : PreviewOpenReq_t
{
    PreviewParam_t() = default;
    explicit PreviewParam_t(const PreviewOpenReq_t& request) : PreviewOpenReq_t(request) {}

    std::vector<std::string> vecLinkChannelList;
    int iCurSelectLinkChannel = 0;
};

} // namespace WindowModule
