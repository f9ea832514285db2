#pragma once

#include "api/alarm/AlarmRecords.h"

#include <QMap>
#include <QMetaType>

#include <map>
#include <vector>

namespace Vicore {

/// Knows which windows of the monitor centres are marked as alarm windows, and shares linked video out among them.
/// GUI thread only. Areas count from 0, and monitor centres from 1.
class CAlarmFrame
{
public:
    static constexpr int MaxAlarmFrames = 16;
    static constexpr int TooManyFrames = -3;

    using LinkVideo_t = AlarmLogical::AlarmInfo_t::LinkVideo_t;

    /// Which cameras of one alarm go into which windows.
    struct LinkVideoInfo_t
    {
        std::string strAlarmCode;
        int iMonitorNumber = -1;
        QMap<int, LinkVideo_t> mapVideos; ///< by window index
        int iSessionId = -1;
    };

    static CAlarmFrame& Instance();

    /// 0, -1 for a negative area or index, or TooManyFrames.
    int AddAlarmFrame(int iArea, int iWndIndex);
    int DelAlarmFrame(int iArea, int iWndIndex);
    /// The area is gone.
    void DelAlarmFrames(int iArea);

    /// Uses the marked windows of one area, free ones first and then those whose video is oldest, and leaves out the
    /// cameras for which there is none. When nothing is marked, the first monitor centre's first windows serve.
    void GetAlarmLinkVideoOrder(const std::vector<LinkVideo_t>& vecVideos, LinkVideoInfo_t& stuInfo);
    /// The window is free again.
    void SetCloseLinkVideo(int iArea, int iWndIndex);
    void ClearAlarmLinkVideo();

private:
    using Frame = std::pair<int, int>;
    static constexpr int Free = 0;

    std::vector<Frame> FramesByTurn() const;

    /// For each marked window, the number of the order that last used it.
    std::map<Frame, int> m_mapFrames;
    int m_iOrders = 0;
};

} // namespace Vicore

Q_DECLARE_METATYPE(Vicore::CAlarmFrame::LinkVideoInfo_t)
