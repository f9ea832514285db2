/*
 * Keeps the window's records: its state, a history of views to step back and forward through, and
 * picture files in the cache. The newest entry of m_backHistory is the view now shown, which is
 * why its limits differ by one from those of m_forwardHistory.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "WindowModule/WndUtils.h"

#include <QDateTime>
#include <QImage>

namespace WindowModule {

namespace {
constexpr size_t MaxHistorySteps = 100;
constexpr int MaxSequenceId = 0x7FFFFFF5;
} // namespace

void CBaseVideoWnd::SetWndStateRecord(const WndStateRecord& record)
{
    // Worked out before m_stateRecord is overwritten. The old track step survives unless the old
    // or the new record is stepping: with 5 stored and 0 arriving, 5 stays when neither is.
    const int iTrackStep = m_stateRecord.bStepping || record.bStepping ? record.iTrackStep : m_stateRecord.iTrackStep;
    m_stateRecord = record;
    m_stateRecord.iTrackStep = iTrackStep;
}

// The count is shared by all windows and returns to 1 before an int could overflow; 0 is never
// handed out.
int CBaseVideoWnd::NextSequenceId()
{
    static int iLastId = 0;
    iLastId = iLastId > MaxSequenceId ? 1 : iLastId + 1;
    return iLastId;
}

// The view history

void CBaseVideoWnd::UpdateViewHistory(ViewHistoryOp_e eOp, ViewHistoryRecord& record, bool bNotify)
{
    // Also copies the moved entry into record, which is how the caller learns the view to show.
    const auto moveNewest = [&record](ViewHistory& from, ViewHistory& to) {
        record = from.back();
        from.pop_back();
        to.push_back(record);
    };

    if (eOp == ViewHistory_Push) {
        if (IsBackHistoryFull())
            m_backHistory.pop_front();
        m_backHistory.push_back(record);
        // A new view starts a new branch, so the old way forward is gone.
        m_forwardHistory.clear();
    } else if (eOp == ViewHistory_Forward && !m_forwardHistory.empty()) {
        moveNewest(m_forwardHistory, m_backHistory);
    } else if (eOp == ViewHistory_Back && !m_backHistory.empty()) {
        // With A, B, C stored and C shown, C moves to the forward list and record becomes B; a
        // Forward then gives C again.
        moveNewest(m_backHistory, m_forwardHistory);
        if (!m_backHistory.empty())
            record = m_backHistory.back();
    }

    if (bNotify) {
        EmitWndGeneralEvent(WndEvent_BackHistoryChanged, !IsBackHistoryEmpty());
        EmitWndGeneralEvent(WndEvent_ForwardHistoryChanged, {}, !IsForwardHistoryEmpty());
    }
}

bool CBaseVideoWnd::IsBackHistoryEmpty() const
{
    return m_backHistory.size() <= 1;
}

bool CBaseVideoWnd::IsBackHistoryFull() const
{
    // Full at 101 entries: the shown view and 100 steps behind it. A push then drops the oldest
    // first.
    return m_backHistory.size() > MaxHistorySteps;
}

bool CBaseVideoWnd::IsForwardHistoryFull() const
{
    return m_forwardHistory.size() >= MaxHistorySteps;
}

void CBaseVideoWnd::GetViewHistory(ViewHistory& back, ViewHistory& forward) const
{
    back = m_backHistory;
    forward = m_forwardHistory;
}

void CBaseVideoWnd::SetViewHistory(const ViewHistory& back, const ViewHistory& forward)
{
    m_backHistory = back;
    m_forwardHistory = forward;
}

// Cache files

QString CBaseVideoWnd::GetVideoCaptureDir()
{
    return EnsureCacheFolder("VideoCapture");
}

QString CBaseVideoWnd::SaveFyndraZoomCapture(const QString& strPicturePath, const QRect& rect)
{
    if (strPicturePath.isEmpty() || !rect.isValid())
        return {};

    const QImage picture(strPicturePath);
    // Cut to the picture: a 400 wide rect at x = 1800 in a 1920 wide picture keeps 120 columns. An
    // unreadable picture leaves an empty part, so nothing is written and the result is an empty
    // string.
    const QRect part = rect & picture.rect();
    const QString strFile =
        QString("%1fyndra_zoom_%2.jpg")
            .arg(EnsureCacheFolder("Fyndra"), QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss"));
    return !part.isEmpty() && picture.copy(part).save(strFile) ? strFile : QString();
}

} // namespace WindowModule
