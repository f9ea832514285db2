#pragma once

#include "api/playback/RecordRecords.h"

#include <QDateTime>
#include <QStringList>

// What a player asks of the download centre over the plugin message bus. Times lie on the channel's time line.

namespace WindowModule {

enum DownloadFormat_e : int {
    DownloadFormat_Native = 0,
    DownloadFormat_Avi = 1,
    DownloadFormat_Mp4 = 2,
    DownloadFormat_Flv = 3,
    DownloadFormat_Asf = 4,
};

/// By DownloadFormat_e.
inline constexpr const char* DownloadSuffixes[] = {"dav", "avi", "mp4", "flv", "asf"};

/// The first format that the text names.
inline DownloadFormat_e DownloadFormatOf(const QString& strText)
{
    for (const auto eFormat : {DownloadFormat_Avi, DownloadFormat_Mp4, DownloadFormat_Flv, DownloadFormat_Asf}) {
        if (strText.contains(DownloadSuffixes[eFormat]))
            return eFormat;
    }
    return DownloadFormat_Native;
}

/// A stretch of one channel's records, for one file. PluginEvent::DownloadByTime carries a QVector of them.
struct Time_DownLoad_Task_Info_t
{
    std::string strChannelId;
    int64_t tBegin = 0;
    int64_t tEnd = 0;
    DownloadFormat_e eFormat = DownloadFormat_Native;
    PlaybackLogical::RecordSource_e eSource = PlaybackLogical::RecordSource_e::Centre;
    VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Any;
    bool bRemoveMask = false;
    std::vector<PlaybackLogical::Record_Info> vecRecords;
    int iSessionId = -1;
    std::string strFileName; ///< empty: the download centre names it
    std::string strRemark;
};

/// A whole file of the cloud storage (PluginEvent::DownloadCloudFile).
struct OSS_DownLoad_Task_Info_t
{
    std::string strChannelId;
    std::string strFilePath;
    std::string strChannelName;
    std::string strDeviceName;
    int iSessionId = -1;
    QString strFolder;
    std::string strKey;
    std::string strKeyId;
    PlaybackLogical::Record_Info record;
};

} // namespace WindowModule

namespace RMX {

/// Channels whose records the user is to choose from (PluginEvent::DownloadPlayback).
struct CPlaybackToDownloadPara_t
{
    bool bCentreRecords = false; ///< otherwise those on the devices
    QDateTime begin;
    QDateTime end;
    QStringList channelIds;
    QList<int> sessionIds; ///< by position in channelIds; empty when iSessionId holds for all
    int iSessionId = -1;
    bool bBodyCamera = false;
};

} // namespace RMX

Q_DECLARE_METATYPE(WindowModule::Time_DownLoad_Task_Info_t)
Q_DECLARE_METATYPE(WindowModule::OSS_DownLoad_Task_Info_t)
Q_DECLARE_METATYPE(RMX::CPlaybackToDownloadPara_t)
