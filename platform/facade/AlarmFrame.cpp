#include "facade/AlarmFrame.h"

#include "api/ResultCode.h"
#include "widgets/WySingleton.h"

#include <algorithm>

namespace Vicore {

CAlarmFrame& CAlarmFrame::Instance()
{
    return WYGUI::WySingleton<CAlarmFrame>::Instance();
}

int CAlarmFrame::AddAlarmFrame(int iArea, int iWndIndex)
{
    if (iArea < 0 || iWndIndex < 0)
        return ResultCode::Failed;
    if (m_mapFrames.size() >= MaxAlarmFrames && m_mapFrames.count({iArea, iWndIndex}) == 0)
        return TooManyFrames;
    m_mapFrames.emplace(Frame(iArea, iWndIndex), Free);
    return ResultCode::Success;
}

int CAlarmFrame::DelAlarmFrame(int iArea, int iWndIndex)
{
    return m_mapFrames.erase({iArea, iWndIndex}) > 0 ? ResultCode::Success : ResultCode::Failed;
}

void CAlarmFrame::DelAlarmFrames(int iArea)
{
    m_mapFrames.erase(m_mapFrames.lower_bound({iArea, 0}), m_mapFrames.lower_bound({iArea + 1, 0}));
}

void CAlarmFrame::GetAlarmLinkVideoOrder(const std::vector<LinkVideo_t>& vecVideos, LinkVideoInfo_t& stuInfo)
{
    const std::vector<Frame> vecFrames = FramesByTurn();
    stuInfo.iMonitorNumber = vecFrames.front().first + 1;
    stuInfo.mapVideos.clear();
    ++m_iOrders;
    for (std::size_t i = 0; i < std::min(vecVideos.size(), vecFrames.size()); ++i) {
        stuInfo.mapVideos.insert(vecFrames[i].second, vecVideos[i]);
        if (const auto marked = m_mapFrames.find(vecFrames[i]); marked != m_mapFrames.end())
            marked->second = m_iOrders;
    }
}

void CAlarmFrame::SetCloseLinkVideo(int iArea, int iWndIndex)
{
    if (const auto marked = m_mapFrames.find({iArea, iWndIndex}); marked != m_mapFrames.end())
        marked->second = Free;
}

void CAlarmFrame::ClearAlarmLinkVideo()
{
    for (auto& [frame, iOrder] : m_mapFrames)
        iOrder = Free;
}

/// Never empty, and all of one area: that of the window whose turn it is.
std::vector<CAlarmFrame::Frame> CAlarmFrame::FramesByTurn() const
{
    std::vector<Frame> vecFrames;
    for (const auto& [frame, iOrder] : m_mapFrames)
        vecFrames.push_back(frame);
    std::stable_sort(vecFrames.begin(), vecFrames.end(),
                     [this](const Frame& a, const Frame& b) { return m_mapFrames.at(a) < m_mapFrames.at(b); });
    for (int i = 0; m_mapFrames.empty() && i < MaxAlarmFrames; ++i)
        vecFrames.emplace_back(0, i);

    const auto isElsewhere = [iArea = vecFrames.front().first](const Frame& frame) { return frame.first != iArea; };
    vecFrames.erase(std::remove_if(vecFrames.begin(), vecFrames.end(), isElsewhere), vecFrames.end());
    return vecFrames;
}

} // namespace Vicore
