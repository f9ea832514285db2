#pragma once

#include "WindowModule/Playback/SegmentedQueryControl.h"

#include <ctime>

namespace WindowModule {

class CWindowManager;

struct DragQueryInfo
{
    int iWndIndex = 0;
    int64_t tPlayTime = 0; // where the drag was released without finding records
    bool bPending = false; // the host means to play from there when they come
    TimeRange_t asked{0, 0};
};

/// Completes what GetQueryRangeForTime gave; nothing is known of the result when the drag is still far from that end.
TimeRange_t DragQueryRange(const TimeRange_t& next, int64_t tTime, int64_t iWindowSeconds);

/// Asks its host to query more records while a time axis is dragged towards the end of those that are known.
class CDragQueryRecordControl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Init(CWindowManager* pManager);
    void Reset();

    void DragQueryRecord(int iWndIndex, int64_t tTime, bool bForward);

    /// NoWndIndex forgets every window.
    void ResetWndQuery(int iWndIndex);
    DragQueryInfo GetWndQueryInfo(int iWndIndex) const;
    void SetWndQueryInfo(int iWndIndex, int64_t tPlayTime, bool bPending);
    void SetWndQueryState(int iWndIndex, bool bPending) { m_queries[iWndIndex].bPending = bPending; }

signals:
    void SgnQueryRecord(int iWndIndex, PlaybackLogical::RecordQueryParam_t& struQueryParam, time_t tPlayTime);

private:
    CWindowManager* m_pManager = nullptr;
    std::map<int, DragQueryInfo> m_queries;
    std::map<int, int64_t> m_lastDragTimes;
    int64_t m_iWindowSeconds = 12 * 3600; // of the settings' default until Init reads them
    bool m_bEnabled = true;
};

} // namespace WindowModule
