#pragma once

#include <QRect>
#include <QString>

#include <string>
#include <vector>

/// The quick target search on one picture window, saved so that it can be shown again.
struct FyndraPicState_t
{
    /// 0 none, 1 a selection, 2 a search, 3 a search with a selection.
    int iFyndraState = 0;
    qint64 nCaptureTime = 0;
    QString strPicPath;
    std::string strChannelId;
    QRect rcMattingSelect;
    QRect rcMattingVideo;
    std::vector<QRect> vecTargetRects;
};
