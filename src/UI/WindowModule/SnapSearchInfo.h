#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

namespace WindowModule {

enum SnapSource_e : int { SnapSource_Live = 0, SnapSource_Playback = 1 };

namespace SearchPage {
inline constexpr auto Body = "TargetSearchByPic";
inline constexpr auto Face = "FaceSearchByPic";
inline constexpr auto Vehicle = "VehicleSearchByPic";
} // namespace SearchPage

/// A request to search by a picture taken from a video window.
struct SnapSearchInfo_t
{
    int iType = SnapSource_Live;
    QString strPage;    // a SearchPage; empty for a quick target search capture
    QString strCutPath; // the cut-out of rcTarget
    QString strChannelId;
    QRect rcTarget;       // in picture pixels; null for the whole picture
    qint64 tmCapture = 0; // seconds since 1970
    int iWidth = 0;
    int iHeight = 0;
    QString strPicPath; // the whole picture
};

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::SnapSearchInfo_t)
