#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <iterator>

// The arithmetic of the alarm-linkage pop-up, which needs no widget.
namespace Corvane::AlarmLinkRules {

using namespace std::chrono_literals;

/// The queue keeps so many alarms, newest first; the drain hands on at most so many at a time.
constexpr int MaxPendingAlarms = 5;
constexpr auto AlarmDrainInterval = 500ms;
/// The alarm table keeps one row per alarm source, and at most so many.
constexpr int MaxAlarmRows = 10;
/// A linked video may go into windows 0 to 16 of the pop-up.
constexpr int MaxLinkWndIndex = 16;
/// The stream that linked video takes when the pop-up shows more windows than the configured threshold.
constexpr int SubStream = 2;
constexpr int MainStream = 1;
constexpr int SecondSubStream = 3;

/// The split modes of the linked-video panel.
enum SplitMode_e : int {
    SplitMode_1 = 0,
    SplitMode_4 = 1,
    SplitMode_6 = 2,
    SplitMode_8 = 3,
    SplitMode_9 = 4,
    SplitMode_13 = 5,
    SplitMode_16 = 6,
    SplitMode_20 = 7,
    SplitMode_25 = 8,
    SplitMode_36 = 9,
};
constexpr int NoSplitMode = -1;

/// The split mode for so many linked cameras: one window for one, then 4, 9 and 16; NoSplitMode for none or more
/// than 16.
constexpr int SplitModeForLinkCount(int iCount)
{
    if (iCount == 1)
        return SplitMode_1;
    if (iCount >= 2 && iCount <= 4)
        return SplitMode_4;
    if (iCount >= 5 && iCount <= 9)
        return SplitMode_9;
    if (iCount >= 10 && iCount <= 16)
        return SplitMode_16;
    return NoSplitMode;
}

/// The window count of a split mode; 0 for an unknown mode.
constexpr int WndCountOfSplitMode(int iMode)
{
    constexpr int Counts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
    return iMode >= 0 && iMode < int(std::size(Counts)) ? Counts[iMode] : 0;
}

/// The stream of a linked video in a panel of iWndCount windows.
constexpr int LinkStreamType(int iWndCount, int iSubStreamWndCount, int iOwnStreamType)
{
    return iWndCount > iSubStreamWndCount ? SubStream : iOwnStreamType;
}

/// A sub stream that the channel does not offer becomes the main stream.
constexpr int FallbackStreamType(int iStreamType, int iOfferedStreams)
{
    if (iStreamType == SubStream && iOfferedStreams < 2)
        return MainStream;
    if (iStreamType == SecondSubStream && iOfferedStreams < 3)
        return MainStream;
    return iStreamType;
}

/// The addresses of a ";"-joined text, each once, at its first place.
QStringList SplitPictureUrls(const QString& strText);
/// Adds an address to a ";"-joined text unless the text already lists it, compared as a whole.
QString AddPictureUrl(const QString& strText, const QString& strUrl);

/// Picture kinds of the pop-up's cache files.
enum PicType_e : int { PicType_DetailA = 0, PicType_DetailB = 1, PicType_CaptureFace = 2, PicType_PersonFace = 3 };
/// The file name under which a picture address is cached; empty for an unknown kind or an empty address.
QString CacheFileName(const QString& strUrl, int iPicType);

/// The name proposed for a saved alarm picture, without its extension, by the configured naming rule.
struct PictureNameParts_t
{
    QString strTime; ///< "yyyy-MM-dd-hh-mm-ss"
    QString strChannelId;
    QString strChannel;
    QString strDevice;
    QString strOrganisation;
    int iPicNo = 1;
};
QString SavedPictureName(int iNamingRule, const PictureNameParts_t& parts);

} // namespace Corvane::AlarmLinkRules
