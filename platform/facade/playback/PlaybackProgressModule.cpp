/*
 * Connects the time axis view, the calendar and the range buttons with one CTimeAxis per window.
 * Setters change an axis through ChangeAxis, and Refresh hands the shown axes to the view and
 * updates the buttons. What the user does in the view comes back as signals that carry the
 * selected window's index. Marking a range runs from SwitchMode, which sets a first selection,
 * through the dialog of ConfirmRange to a lock, cut or incident signal. The mode, the selected
 * window and the sync flag decide together what is shown and which windows a report covers.
 */
#include "facade/playback/PlaybackProgressModule.h"

#include "facade/TimeConvert.h"
#include "facade/playback/RecordCalendar.h"
#include "facade/playback/RecordRangeDlg.h"
#include "facade/playback/TimeAxisView.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QHBoxLayout>

namespace Vicore {

using namespace WYGUI;

namespace {

// Also the fixed size of m_axes. The view gets pointers into that vector, so it must not grow or
// shrink after construction.
constexpr int MaxWndCount = 64;
// The date button and the range buttons share this width, so the axis keeps its place when one
// replaces the other.
constexpr int SideWidth = 136;
constexpr int ZoomBtnSize = 28;
// A new selection takes a twelfth of the visible span: 2 hours when the axis shows 24.
constexpr int SelectionsPerSpan = 12;

// Takes seconds, not milliseconds, and gives local time.
QDateTime DateTimeOf(qint64 tTime)
{
    return QDateTime::fromSecsSinceEpoch(tTime);
}

// The button is made without a parent; the widget that the row belongs to adopts and owns it.
template <typename Button>
Button* AddButton(QBoxLayout& row, const char* szName, const QString& strText)
{
    auto* pButton = new Button(strText);
    pButton->setObjectName(szName);
    pButton->setFocusPolicy(Qt::NoFocus); // the keys belong to the player
    row.addWidget(pButton);
    return pButton;
}

} // namespace

QPlaybackProgressModule::QPlaybackProgressModule(QWidget* pParent)
    : QWidget(pParent), m_axes(MaxWndCount), m_pView(new CTimeAxisView(this)), m_pCalendar(new CRecordCalendar(this))
{
    setObjectName("QPlaybackProgressModule");
    // Without this attribute a subclass of QWidget does not paint the background that a style
    // sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    CreateWidgets();
    ConnectView();
    connect(m_pCalendar, &CRecordCalendar::SignalPageChanged, this, &QPlaybackProgressModule::SgnDatePageChanged);
    connect(m_pCalendar, &CRecordCalendar::SignalOkClicked, this, &QPlaybackProgressModule::SgnCalendarOkBtnClick);
    connect(m_pCalendar, &CRecordCalendar::SignalDayActivated, this, &QPlaybackProgressModule::SgnCellDoubleClicked);
    RMX::ApplyStyleSheet(this, "Vicore");
    // Comes last, as it uses the date button and the range buttons that CreateWidgets makes.
    Refresh();
}

void QPlaybackProgressModule::CreateWidgets()
{
    auto* pRow = new QHBoxLayout(this);
    pRow->setContentsMargins(8, 0, 4, 0);
    pRow->setSpacing(8);

    auto* pDate = AddButton<WyIconPushButton>(*pRow, "btnCalendar", {});
    pDate->SetBackgroundImage(RMX::IconPath("16_input_calendar.svg"));
    pDate->setToolTip(tr("Go to Date and Time"));
    pDate->setFixedWidth(SideWidth);
    m_pDateButton = pDate;
    connect(pDate, &QAbstractButton::clicked, this, [this] {
        // Goes out before the pop-up opens, so a directly connected owner can still set the date
        // and the marks.
        emit SgnShowCalendar();
        m_pCalendar->ShowAbove(*m_pDateButton);
    });

    m_pRangeButtons = new QWidget;
    m_pRangeButtons->setObjectName("rangeButtons");
    m_pRangeButtons->setFixedWidth(SideWidth);
    auto* pRangeRow = new QHBoxLayout(m_pRangeButtons);
    pRangeRow->setContentsMargins({});
    pRangeRow->setSpacing(4);
    connect(AddButton<WyPushButton>(*pRangeRow, "btnRangeOk", tr("OK")), &QAbstractButton::clicked, this,
            &QPlaybackProgressModule::ConfirmRange);
    connect(AddButton<WySubPushButton>(*pRangeRow, "btnRangeCancel", tr("Cancel")), &QAbstractButton::clicked, this,
            &QPlaybackProgressModule::CancelRange);
    pRow->addWidget(m_pRangeButtons);
    pRow->addWidget(m_pView, 1);

    // The corner below them stays free for the owner's "back" button.
    auto* pZoomRow = new QHBoxLayout;
    pZoomRow->setContentsMargins(0, 4, 0, 0);
    pZoomRow->setSpacing(0);
    pRow->addLayout(pZoomRow);
    // -1 zooms out and 1 zooms in. The lambdas copy the value, as they outlive the loop.
    for (const int iSteps : {-1, 1}) {
        auto* pZoom = AddButton<WyGhostButton>(*pZoomRow, iSteps > 0 ? "btnAxisZoomIn" : "btnAxisZoomOut", {});
        pZoom->SetBackgroundImage(RMX::IconPath(iSteps > 0 ? "20_video_zoomin.svg" : "20_video_zoomout.svg"));
        pZoom->setToolTip(iSteps > 0 ? tr("Zoom In") : tr("Zoom Out"));
        pZoom->setFixedSize(ZoomBtnSize, ZoomBtnSize);
        pZoomRow->setAlignment(pZoom, Qt::AlignTop);
        connect(pZoom, &QAbstractButton::clicked, m_pView, [this, iSteps] { m_pView->Zoom(iSteps); });
        // Each button is disabled when the view can go no further in its direction.
        connect(m_pView, &CTimeAxisView::SignalSpanChanged, pZoom,
                [this, pZoom, iSteps] { pZoom->setEnabled(m_pView->CanZoom(iSteps)); });
    }
}

void QPlaybackProgressModule::ConnectView()
{
    // The view knows only times, not windows. The index is read when the signal fires, so it is
    // that of the window selected then.
    const auto relay = [this](void (CTimeAxisView::*from)(qint64), void (QPlaybackProgressModule::*to)(int, qint64)) {
        connect(m_pView, from, this, [this, to](qint64 tTime) { emit(this->*to)(m_iCurSel, tTime); });
    };
    relay(&CTimeAxisView::SignalDragged, &QPlaybackProgressModule::sgnProgressBarMouseDragMove);
    relay(&CTimeAxisView::SignalDropped, &QPlaybackProgressModule::sgnProgressBarSeekVideo);
    relay(&CTimeAxisView::SignalDoubleClicked, &QPlaybackProgressModule::sgnProgressBarDoubleClicked);
    relay(&CTimeAxisView::SignalHovered, &QPlaybackProgressModule::sgnProgressBarMouseMove);
    // The date button shows the needle's time, which a drag moves. This is connected after the
    // relays, so the owner hears of the drag first.
    connect(m_pView, &CTimeAxisView::SignalDragged, this, &QPlaybackProgressModule::Refresh);
    connect(m_pView, &CTimeAxisView::SignalLeft, this, [this] { emit sgnProgressBarMouseLeave(m_iCurSel); });
    connect(m_pView, &CTimeAxisView::SignalPressed, this, [this](qint64 tPressed, qint64 tNeedle) {
        emit sgnProgressBarPress(m_iCurSel, DateTimeOf(tPressed), DateTimeOf(tNeedle));
    });
}

void QPlaybackProgressModule::InitComponent(CInterfaceSetManager* pFacade)
{
    // Here the pointer only tells Refresh whether to use the configured date format.
    m_pFacade = pFacade;
    Refresh();
}

void QPlaybackProgressModule::DetachComponent()
{
    m_pFacade = nullptr;
    HideCalendar();
    // Not CancelRange, so the host gets SgnModeChanged but no cancel signal. Switching the current
    // mode off always passes the guard in SwitchMode, so the Refresh there brings back the
    // built-in date format; the facade must be null by then.
    SwitchMode(m_eMode, false);
}

// Windows

void QPlaybackProgressModule::InitProgressModule(int iWndCount)
{
    // A count of 0 becomes 1, and 100 becomes 64.
    m_iWndCount = std::clamp(iWndCount, 1, MaxWndCount);
    // With window 6 selected, a change to 4 windows selects window 0.
    SetCurSel(m_iCurSel < m_iWndCount ? m_iCurSel : 0);
}

void QPlaybackProgressModule::SetCurSel(int iWndIndex)
{
    // GetTimeAxis serves as the range check here and elsewhere: it gives null for an index outside
    // the vector.
    if (!GetTimeAxis(iWndIndex))
        return;
    // A range belongs to the window that it was marked for.
    if (std::exchange(m_iCurSel, iWndIndex) != iWndIndex && !m_bSync)
        CancelRange();
    Refresh();
}

void QPlaybackProgressModule::Exchange(int iFirst, int iSecond)
{
    // Only the contents change places. The selected index stays, so the selected window shows the
    // other axis afterwards.
    if (GetTimeAxis(iFirst) && GetTimeAxis(iSecond))
        std::swap(m_axes[iFirst], m_axes[iSecond]);
    Refresh();
}

void QPlaybackProgressModule::SetSyncPlayBackStatus(bool bSync)
{
    m_bSync = bSync;
    Refresh();
}

const CTimeAxis* QPlaybackProgressModule::GetTimeAxis(int iWndIndex) const
{
    return iWndIndex >= 0 && iWndIndex < MaxWndCount ? &m_axes[iWndIndex] : nullptr;
}

std::vector<int> QPlaybackProgressModule::ShownWnds() const
{
    // The selected window is in the list even without records, so the list is never empty. With
    // sync on, 4 windows, window 2 selected and records in 0 and 3, the result is 2, 0, 3.
    std::vector<int> indexes{m_iCurSel};
    for (int i = 0; m_bSync && i < m_iWndCount; ++i) {
        if (i != m_iCurSel && !m_axes[i].GetSections().empty())
            indexes.push_back(i);
    }
    return indexes;
}

void QPlaybackProgressModule::Refresh()
{
    std::vector<const CTimeAxis*> axes;
    for (const int iWndIndex : ShownWnds())
        axes.push_back(&m_axes[iWndIndex]);
    // Comes before the date text, so that the needle's time is read from a view that has the new
    // axes.
    m_pView->SetAxes(std::move(axes));

    const QString strFormat = m_pFacade ? CTimeConvert::GetInstance().GetConfigDateForamt() : "yyyy-MM-dd";
    m_pDateButton->setText(DateTimeOf(m_pView->GetNeedleTime()).toString(strFormat));
    // Playing shows the date button and marking shows the range buttons, never both.
    m_pDateButton->setVisible(m_bCalendar && m_eMode == Mode_e::Play);
    m_pRangeButtons->setVisible(m_eMode != Mode_e::Play);
}

// What a window's axis holds

void QPlaybackProgressModule::ChangeAxis(int iWndIndex, const std::function<void(CTimeAxis&)>& change)
{
    if (!GetTimeAxis(iWndIndex))
        return;
    // The change runs at once, so callers may capture their arguments by reference.
    change(m_axes[iWndIndex]);
    // A window that is not shown changes silently; its axis is drawn once it is selected or sync
    // is turned on.
    if (iWndIndex == m_iCurSel || m_bSync)
        Refresh();
}

// Narrows the view but never widens it. With a span of 24 hours, a range of 10 minutes sets it to
// 20 minutes, while one of 12 hours leaves it, as twice its length is not below the span.
void QPlaybackProgressModule::SetTimeRange(int iWndIndex, qint64 tBegin, qint64 tEnd)
{
    ChangeAxis(iWndIndex, [tBegin](CTimeAxis& axis) {
        // Empties the axis first; the rest time would be lost in the other order.
        axis = {};
        axis.SetRestTime(tBegin);
    });
    // The needle stands in the middle, so it takes twice a short range to show all of it.
    if (iWndIndex == m_iCurSel && tEnd > tBegin && 2 * (tEnd - tBegin) < m_pView->GetSpan())
        m_pView->SetSpan(2 * (tEnd - tBegin));
}

void QPlaybackProgressModule::SetTimeAxisScale(int iWndIndex, qint64 iSeconds)
{
    // The span belongs to the shared view, not to a window's axis, so a value for another window
    // is dropped and not kept for later.
    if (iWndIndex == m_iCurSel)
        m_pView->SetSpan(iSeconds);
}

void QPlaybackProgressModule::SetQueryStartTime(int iWndIndex, qint64 tTime)
{
    // Unlike SetTimeRange, this keeps the sections and locks.
    ChangeAxis(iWndIndex, [tTime](CTimeAxis& axis) { axis.SetRestTime(tTime); });
}

void QPlaybackProgressModule::AddTimeSection(int iWndIndex, int iLevel, qint64 tBegin, qint64 tEnd)
{
    ChangeAxis(iWndIndex, [&](CTimeAxis& axis) { axis.AddSection({{tBegin, tEnd}, iLevel}); });
}

void QPlaybackProgressModule::ClearTimeSection(int iWndIndex)
{
    ChangeAxis(iWndIndex, &CTimeAxis::ClearSections);
}

void QPlaybackProgressModule::AddRecordLock(int iWndIndex, const RecordLockInfo& lock)
{
    ChangeAxis(iWndIndex, [&lock](CTimeAxis& axis) { axis.AddLock(lock); });
}

void QPlaybackProgressModule::ClearRecordLock(int iWndIndex, const RecordLockInfo& lock)
{
    ChangeAxis(iWndIndex, [&lock](CTimeAxis& axis) { axis.RemoveLock(lock); });
}

void QPlaybackProgressModule::ClearAllRecordLock(int iWndIndex)
{
    ChangeAxis(iWndIndex, &CTimeAxis::ClearLocks);
}

void QPlaybackProgressModule::UpdatePlayIndicator(int iWndIndex, qint64 tTime)
{
    ChangeAxis(iWndIndex, [tTime](CTimeAxis& axis) { axis.SetIndicator(tTime); });
}

qint64 QPlaybackProgressModule::GetPlayIndicator(int iWndIndex) const
{
    const CTimeAxis* pAxis = GetTimeAxis(iWndIndex);
    // An index outside the windows gives 0.
    return pAxis ? pAxis->GetPlayTime() : 0;
}

// The calendar

void QPlaybackProgressModule::SetCalendarVisible(bool bVisible)
{
    m_bCalendar = bVisible;
    Refresh();
}

void QPlaybackProgressModule::HideCalendar()
{
    m_pCalendar->hide();
}

void QPlaybackProgressModule::SetSelDate(const QDateTime& time)
{
    m_pCalendar->SetDateTime(time);
}

QDateTime QPlaybackProgressModule::GetSelDate() const
{
    return m_pCalendar->GetDateTime();
}

void QPlaybackProgressModule::SetRecordDate(const QDate& day, bool bHasRecords)
{
    if (day.isValid())
        m_pCalendar->Days().SetMarked(day, bHasRecords);
}

void QPlaybackProgressModule::ClearCalendarData()
{
    m_pCalendar->Days().ClearMarks();
}

// Marking a range

void QPlaybackProgressModule::SwitchMode(Mode_e eMode, bool bOn)
{
    // Nothing to do when the mode is already on, or when a mode that is not the current one is
    // switched off. Ending Lock while Select is on therefore leaves Select alone.
    if (bOn == (m_eMode == eMode))
        return;
    m_eMode = bOn ? eMode : Mode_e::Play;
    // Each switch clears the flag, so SetIncidentAddClip has to follow EnterSelectMode.
    m_bIncidentClip = false;
    m_pView->SetSelection(m_eMode == Mode_e::Play ? std::nullopt : std::optional(FirstSelection()));
    Refresh();
    // Sent last, so that a slot finds the new mode, selection and buttons in place.
    emit SgnModeChanged(m_eMode == Mode_e::Lock, m_eMode == Mode_e::Select);
}

// From the needle on and wide enough to take hold of, but within the records.
TimeSpan_t QPlaybackProgressModule::FirstSelection() const
{
    // In seconds, like the span.
    const qint64 iLength = m_pView->GetSpan() / SelectionsPerSpan;
    const qint64 tNeedle = m_pView->GetNeedleTime();
    const TimeSpan_t recorded = m_axes[m_iCurSel].GetRecordedSpan();
    // With the needle outside the records there is nothing to fit into, so the selection just
    // starts at the needle.
    if (!recorded.Contains(tNeedle))
        return {tNeedle, tNeedle + iLength};
    // When the records end too soon, the selection slides back to keep its length. With a length
    // of 2 hours, the needle at 10:00 and records until 11:00, it becomes 09:00 to 11:00; if the
    // records begin at 09:30, it starts there and is shorter.
    const qint64 tEnd = std::min(tNeedle + iLength, recorded.tEnd);
    return {std::max(tEnd - iLength, recorded.tBegin), tEnd};
}

void QPlaybackProgressModule::CancelRange()
{
    // Both are read before SwitchMode resets them; they decide which cancel signal follows. An
    // incident clip is marked in the select mode too, so its flag is tested before that mode.
    const Mode_e eMode = m_eMode;
    const bool bIncidentClip = m_bIncidentClip;
    SwitchMode(eMode, false);
    if (eMode == Mode_e::Lock)
        emit sgnProgressBarLockVideoCancel();
    else if (bIncidentClip)
        emit sgnProgressBarCancelIncidentVideo();
    else if (eMode == Mode_e::Select)
        emit sgnProgressBarCutVideoCancel();
}

void QPlaybackProgressModule::ConfirmRange()
{
    // Kept for the lambda, since the mode can change while the dialog is open. The selection read
    // below exists because the OK button shows only outside the play mode, and SwitchMode sets a
    // selection for each of the others.
    const Mode_e eMode = m_eMode;
    const bool bCut = eMode == Mode_e::Select && !m_bIncidentClip;
    const QString strTitle = bCut ? tr("Cut Video") : eMode == Mode_e::Lock ? tr("Lock Video") : tr("Add Video Clip");

    // The dialog is a child: it goes with the module, should a lost server close the page meanwhile.
    auto* pDialog = new CRecordRangeDlg(strTitle, *m_pView->GetSelection(), this);
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    // A lock or an incident clip needs only the range.
    if (bCut)
        OfferCutOptions(*pDialog);
    connect(pDialog, &QDialog::accepted, this, [this, pDialog, eMode, bCut] {
        // The range as it stands in the dialog, which may differ from the selection that it was
        // opened with.
        const TimeSpan_t range = pDialog->GetRange();
        // If the marking ended meanwhile, for instance because another window was selected, the
        // answer is dropped.
        if (m_eMode != eMode)
            return;
        if (bCut)
            ReportCut(*pDialog);
        else if (eMode == Mode_e::Lock)
            ReportLock(range);
        else
            emit sgnProgressBarIncidentVideo(m_iCurSel, DateTimeOf(range.tBegin), DateTimeOf(range.tEnd));
    });
    // Returns at once; the result arrives through the accepted signal.
    pDialog->open();
}

void QPlaybackProgressModule::ReportLock(const TimeSpan_t& range)
{
    std::vector<LockVideoInfo_t> vecLocks;
    // With sync on, the same range is reported for each shown window.
    for (const int iWndIndex : ShownWnds())
        vecLocks.push_back({iWndIndex, DateTimeOf(range.tBegin), DateTimeOf(range.tEnd)});
    if (vecLocks.size() == 1)
        emit sgnProgressBarLockVideo(m_iCurSel, vecLocks.front().begin, vecLocks.front().end);
    else
        emit sgnProgressBarLockMultiVideo(vecLocks);
    // Ends the lock mode, so sgnProgressBarLockVideoCancel follows every lock report. A cut does
    // not end its mode here.
    CancelRange();
}

void QPlaybackProgressModule::OfferCutOptions(CRecordRangeDlg& dialog) const
{
    // A set, so a stream type that several windows have is offered once.
    std::set<VideoLogical::StreamType_e> streams;
    bool bMasked = false;
    for (const int iWndIndex : ShownWnds()) {
        // Without a callback the list is empty and the window adds no stream types.
        for (const auto& record : m_getRecords ? m_getRecords(iWndIndex) : RecordFileFunc::result_type())
            streams.insert(record.eStreamType);
        // One window with a removable mask is enough to offer the option for the whole cut.
        bMasked = bMasked || (m_canRemoveMask && m_canRemoveMask(iWndIndex));
    }
    dialog.OfferFile();
    dialog.OfferStreams(streams);
    if (bMasked)
        dialog.OfferMaskRemoval();
}

void QPlaybackProgressModule::ReportCut(const CRecordRangeDlg& dialog)
{
    // Filled once and copied per window, so the cuts differ only in their index and share even the
    // file name.
    CutVideoInfo_t cut;
    cut.begin = DateTimeOf(dialog.GetRange().tBegin);
    cut.end = DateTimeOf(dialog.GetRange().tEnd);
    cut.strFormat = dialog.GetFormat();
    cut.strFileName = dialog.GetFileName().toStdString();
    cut.bRemoveMask = dialog.IsMaskRemoved();
    // With Any there is no filter, yet the list below then holds Any itself; a receiver has to
    // look at this flag first.
    cut.bFilterStreams = dialog.GetStream() != VideoLogical::StreamType_e::Any;
    cut.vecStreamTypes = {dialog.GetStream()};

    std::vector<CutVideoInfo_t> vecCuts;
    for (const int iWndIndex : ShownWnds()) {
        cut.iWndIndex = iWndIndex;
        vecCuts.push_back(cut);
    }
    // With a single window, cut still carries the index that the loop set.
    if (vecCuts.size() == 1)
        emit sgnProgressBarCutVideo(cut);
    else
        emit sgnProgressBarCutMuiltVideo(vecCuts);
}

} // namespace Vicore
