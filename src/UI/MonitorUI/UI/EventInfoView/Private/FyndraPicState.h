#pragma once

#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"

#include <QRect>
#include <QString>
#include <QVector>

#include <string>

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
    QVector<MonitorUI::FyndraTarget_t> vecTargetRects;
};
