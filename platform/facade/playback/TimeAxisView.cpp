/*
 * Draws time axes around a needle at half the width. TimeAt and XOf convert between pixels and
 * seconds, and both the painting and the mouse handling rest on them. A left press chooses a grip
 * and notes the needle time and the end that stays; moves act on that grip until the release
 * clears it. The view changes no play time itself: it reports times through signals and reads the
 * axes, which it does not own and which must stay alive while they are set.
 */
#include "facade/playback/TimeAxisView.h"

#include "facade/TimeConvert.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace Vicore {

using WYGUI::SkinColor;

namespace {

constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;
// ZoomedSpan searches this by halves, so it must stay in ascending order; its first and last
// entries also bound SetSpan.
constexpr qint64 Spans[] = {Minute, 5 * Minute, 15 * Minute, Hour, 3 * Hour, 6 * Hour, 12 * Hour, Day, 2 * Day};

// From the top: labels, marks, track, locks.
constexpr int LabelTop = 4;
constexpr int LabelHeight = 18;
constexpr int MarkBottom = 31;
constexpr int TrackTop = 33;
constexpr int TrackHeight = 20;
constexpr int LockHeight = 4;
constexpr int LabelWidth = 84;
constexpr int MarksPerLabel = 5;
constexpr int MaxLanes = 4;
constexpr int HandleWidth = 6;
constexpr int GripReach = 7;

QString MarkText(const QDateTime& time, qint64 iStep)
{
    if (time.time() == QTime(0, 0))
        return time.toString("MM-dd");
    return time.toString(iStep < Minute ? "HH:mm:ss" : "HH:mm");
}

} // namespace

CTimeAxisView::CTimeAxisView(QWidget* pParent) : QWidget(pParent), m_iSpan(Day)
{
    setObjectName("timeAxis");
    setMouseTracking(true);
    setMinimumWidth(LabelWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CTimeAxisView::SetAxes(std::vector<const CTimeAxis*> axes)
{
    // The axes send no notice of later changes, so whoever alters one has to call update() on the
    // view.
    m_axes = std::move(axes);
    update();
}

void CTimeAxisView::SetSelection(const std::optional<TimeSpan_t>& selection)
{
    m_selection = selection;
    // A selection set from outside ends a drag in progress, and the later release then emits no
    // SignalDropped.
    m_eGrip = Grip_e::None;
    m_tDragged.reset();
    m_tMoving.reset();
    update();
}

// Scale

void CTimeAxisView::SetSpan(qint64 iSeconds)
{
    // Held between one minute and two days. The signal goes out even when the value stays the
    // same.
    m_iSpan = std::clamp(iSeconds, Spans[0], *std::rbegin(Spans));
    update();
    emit SignalSpanChanged();
}

qint64 CTimeAxisView::ZoomedSpan(int iSteps) const
{
    // A span between two entries goes to its neighbour in the chosen direction. From 2 h, one step
    // in finds 3 h and moves to 1 h; one step out finds 1 h and moves to 3 h.
    const qint64* pFrom = iSteps > 0 ? std::lower_bound(std::begin(Spans), std::end(Spans), m_iSpan)
                                     : std::upper_bound(std::begin(Spans), std::end(Spans), m_iSpan) - 1;
    return Spans[std::clamp<int>(pFrom - Spans - iSteps, 0, std::size(Spans) - 1)];
}

void CTimeAxisView::Zoom(int iSteps)
{
    // While a grip is held the scale stays put, since a drag is computed from the pixels covered
    // since the press.
    if (iSteps != 0 && m_eGrip == Grip_e::None)
        SetSpan(ZoomedSpan(iSteps));
}

qint64 CTimeAxisView::GetNeedleTime() const
{
    return m_tDragged.value_or(m_axes.empty() ? QDateTime::currentSecsSinceEpoch() : m_axes.front()->GetPlayTime());
}

qint64 CTimeAxisView::TimeAt(int x) const
{
    // With a day across 960 pixels a pixel is 90 s, so x = 580 lies 100 pixels right of the middle
    // and 9000 s after the needle.
    return GetNeedleTime() + std::llround((x - width() / 2) * SecondsPerPixel());
}

int CTimeAxisView::XOf(qint64 tTime) const
{
    const double dOffset = (tTime - GetNeedleTime()) / SecondsPerPixel();
    // Clamping to one width either way keeps distant times from overflowing int, and such a point
    // still falls outside the widget.
    return width() / 2 + qRound(std::clamp<double>(dOffset, -width(), width()));
}

// The mouse

CTimeAxisView::Grip_e CTimeAxisView::GripAt(int x) const
{
    if (!m_selection)
        return Grip_e::Axis;
    const int iBegin = XOf(m_selection->tBegin);
    const int iEnd = XOf(m_selection->tEnd);
    if (std::min(std::abs(x - iBegin), std::abs(x - iEnd)) > GripReach)
        return Grip_e::NewSelection;
    // Where both ends are in reach the midpoint decides, so even a very narrow range can be
    // widened on either side.
    return 2 * x < iBegin + iEnd ? Grip_e::SelectionBegin : Grip_e::SelectionEnd;
}

qint64 CTimeAxisView::WithinRecords(qint64 tTime) const
{
    std::optional<TimeSpan_t> span;
    for (const CTimeAxis* pAxis : m_axes) {
        const TimeSpan_t recorded = pAxis->GetRecordedSpan();
        // An axis without records reports 0 to 0 and would pull the common begin down to 1970.
        if (recorded.Length() <= 0)
            continue;
        span =
            span ? TimeSpan_t{std::min(span->tBegin, recorded.tBegin), std::max(span->tEnd, recorded.tEnd)} : recorded;
    }
    return span ? std::clamp(tTime, span->tBegin, span->tEnd) : tTime;
}

void CTimeAxisView::StretchSelection(int x)
{
    const qint64 tMoving = WithinRecords(TimeAt(x));
    m_tMoving = tMoving;
    // A range needs two different ends; the last one stays until the pointer has left the anchor.
    if (tMoving != m_tAnchor)
        m_selection = TimeSpan_t{std::min(tMoving, m_tAnchor), std::max(tMoving, m_tAnchor)};
}

void CTimeAxisView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_eGrip = GripAt(pEvent->x());
    m_iPressX = pEvent->x();
    m_tNeedleAtPress = GetNeedleTime();
    m_tMoving.reset();
    switch (m_eGrip) {
    case Grip_e::SelectionBegin:
        m_tAnchor = m_selection->tEnd;
        // A grabbed end counts as moving from the press on. NewSelection leaves m_tMoving empty,
        // which mouseMoveEvent takes as not dragged yet.
        m_tMoving = m_selection->tBegin;
        break;
    case Grip_e::SelectionEnd:
        m_tAnchor = m_selection->tBegin;
        m_tMoving = m_selection->tEnd;
        break;
    case Grip_e::NewSelection:
        m_tAnchor = WithinRecords(TimeAt(m_iPressX));
        break;
    default:
        break;
    }
    emit SignalPressed(TimeAt(m_iPressX), m_tNeedleAtPress);
}

void CTimeAxisView::mouseMoveEvent(QMouseEvent* pEvent)
{
    const int x = pEvent->x();
    update();
    const bool bPastStart = std::abs(x - m_iPressX) >= QApplication::startDragDistance() / 2;
    switch (m_eGrip) {
    case Grip_e::None:
        m_iHoverX = x;
        switch (GripAt(x)) {
        case Grip_e::Axis:
            setCursor(Qt::OpenHandCursor);
            break;
        case Grip_e::NewSelection:
            setCursor(Qt::IBeamCursor);
            break;
        default:
            setCursor(Qt::SplitHCursor);
        }
        emit SignalHovered(TimeAt(x));
        return;
    case Grip_e::Axis:
        // Once m_tDragged is set the threshold no longer applies, so the pointer can come back to
        // where it started.
        if (!m_tDragged && !bPastStart)
            return;
        setCursor(Qt::ClosedHandCursor);
        // Measured from the press and not from the last move, so rounding does not add up. Moving
        // right leads to earlier times: 10 pixels at 90 s each put the needle 900 s back.
        m_tDragged = m_tNeedleAtPress - std::llround((x - m_iPressX) * SecondsPerPixel());
        emit SignalDragged(*m_tDragged);
        return;
    case Grip_e::NewSelection:
        // A click does not throw the range away; a drag draws the new one.
        if (!m_tMoving && !bPastStart)
            return;
        StretchSelection(x);
        return;
    case Grip_e::SelectionBegin:
    case Grip_e::SelectionEnd:
        StretchSelection(x);
        return;
    }
}

void CTimeAxisView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_eGrip = Grip_e::None;
    m_tMoving.reset();
    m_iHoverX.reset();
    setCursor(m_selection ? Qt::IBeamCursor : Qt::OpenHandCursor);
    update();
    // m_tDragged is emptied before the signal, so a listener that asks for the needle time gets
    // the play time again. A click without a drag emits nothing here.
    if (const auto tDropped = std::exchange(m_tDragged, std::nullopt))
        emit SignalDropped(*tDropped);
}

void CTimeAxisView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit SignalDoubleClicked(TimeAt(pEvent->x()));
}

void CTimeAxisView::wheelEvent(QWheelEvent* pEvent)
{
    // Fine wheels and touchpads send parts of a notch, which is 120. Two events of 60 give no step
    // and then one; a single 180 gives one step and keeps 60.
    m_iWheelAngle += pEvent->angleDelta().y();
    Zoom(m_iWheelAngle / QWheelEvent::DefaultDeltasPerStep);
    m_iWheelAngle %= QWheelEvent::DefaultDeltasPerStep;
}

void CTimeAxisView::leaveEvent(QEvent*)
{
    m_iHoverX.reset();
    update();
    emit SignalLeft();
}

QString CTimeAxisView::LockTipAt(int x) const
{
    if (m_axes.empty())
        return {};
    const CTimeConvert& times = CTimeConvert::GetInstance();
    for (const RecordLockInfo& lock : m_axes.front()->GetLocks()) {
        // A lock may be drawn just two pixels wide, and the extra pixel on both sides makes it
        // easier to hit. The height of the pointer plays no part.
        if (x >= XOf(lock.tBegin) - 1 && x <= XOf(lock.tEnd) + 1) {
            return tr("Locked by %1: %2 - %3")
                .arg(lock.strUserName, times.GetFormatLocalTime(lock.tBegin), times.GetFormatLocalTime(lock.tEnd));
        }
    }
    return {};
}

bool CTimeAxisView::event(QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ToolTip)
        return QWidget::event(pEvent);
    const auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    const QString strTip = LockTipAt(pHelp->x());
    // An empty text makes QToolTip hide the tip that is showing.
    QToolTip::showText(pHelp->globalPos(), strTip.isEmpty() ? strTip : WYGUI::PlainToolTip(strTip), this);
    return true;
}

// Painting

QRect CTimeAxisView::TrackRect() const
{
    return {0, TrackTop, width(), TrackHeight};
}

// However short a span is, it shows.
QRect CTimeAxisView::RectOf(const TimeSpan_t& span, const QRect& lane) const
{
    const int iLeft = XOf(span.tBegin);
    return {iLeft, lane.top(), std::max(2, XOf(span.tEnd) - iLeft), lane.height()};
}

void CTimeAxisView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.5);
    // Later calls paint over earlier ones: the needle lies above the lanes, the selection above
    // the needle, and the pointer's marker on top.
    PaintScale(painter);
    PaintLanes(painter);
    PaintMarker(painter, GetNeedleTime(), SkinColor("neutral-fg-on-fill"), SkinColor("brand-bg-normal"));

    if (m_selection)
        PaintSelection(painter);
    const QColor line = SkinColor("neutral-fg-2-normal");
    const QColor plate = SkinColor("neutral-bg-3-active");
    if (m_tMoving)
        PaintMarker(painter, *m_tMoving, line, plate);
    else if (m_iHoverX && !m_tDragged)
        PaintMarker(painter, TimeAt(*m_iHoverX), line, plate);
}

void CTimeAxisView::PaintScale(QPainter& painter) const
{
    const qint64 iStep = LabelStep(SecondsPerPixel(), LabelWidth);
    // Steps of whole hours are cut in six, so 3 h gives a mark every 30 min; shorter steps are cut
    // in five, so 5 min gives one every minute.
    const int iMarks = iStep % Hour == 0 ? MarksPerLabel + 1 : MarksPerLabel;
    const qint64 tLeft = TimeAt(0);
    const qint64 iZone = QDateTime::fromSecsSinceEpoch(tLeft).offsetFromUtc();
    const QColor markColor = SkinColor("neutral-stroke-1-hover");

    // The local offset is added before rounding down and taken off again, so that marks fall on
    // local hours. With a step of 6 h at UTC+8 they stand at 00:00 and 06:00; rounding in UTC
    // would put them at 02:00 and 08:00.
    for (qint64 tMark = (tLeft + iZone) / iStep * iStep - iZone; tMark <= TimeAt(width()); tMark += iStep) {
        for (int i = 0; i < iMarks; ++i) {
            const int iLength = i == 0 ? 8 : 3;
            painter.fillRect(XOf(tMark + i * iStep / iMarks), MarkBottom - iLength, 1, iLength, markColor);
        }

        // A label gives way to the needle's, and to the edges.
        const QString strText = MarkText(QDateTime::fromSecsSinceEpoch(tMark), iStep);
        const int iWidth = fontMetrics().horizontalAdvance(strText);
        const QRect label(XOf(tMark) - iWidth / 2, LabelTop, iWidth, LabelHeight);
        if (rect().contains(label) && std::abs(label.center().x() - width() / 2) > (LabelWidth + iWidth) / 2 - 6) {
            painter.setPen(SkinColor("neutral-fg-3-normal"));
            painter.drawText(label, Qt::AlignCenter, strText);
        }
    }
}

void CTimeAxisView::PaintLanes(QPainter& painter) const
{
    const QRect track = TrackRect();
    painter.fillRect(track, SkinColor("neutral-bg-0-normal"));
    if (m_axes.empty())
        return;

    constexpr int ThinLane = 3;
    const int iOthers = std::min<int>(m_axes.size(), MaxLanes) - 1;
    // The leading lane gives up 4 pixels for each of the others. With four axes it is 8 high, and
    // three lanes of 3 with gaps of 1 fill the rest of the 20. Further axes are not drawn.
    QRect lane = track.adjusted(0, 0, 0, -iOthers * (ThinLane + 1));
    for (int i = 0; i <= iOthers; ++i) {
        // Sections come sorted by level, so the higher ones are painted last and cover the lower.
        for (const TimeSection_t& section : m_axes[i]->GetSections())
            painter.fillRect(RectOf(section, lane), RMX::CRecordColorManager::GetLevelColor(section.iLevel));
        lane = {0, lane.bottom() + 2, width(), ThinLane};
    }

    const QRect lockLane(0, track.bottom() + 3, width(), LockHeight);
    for (const RecordLockInfo& lock : m_axes.front()->GetLocks())
        painter.fillRect(RectOf(lock, lockLane), SkinColor("neutral-fg-1-normal"));
}

void CTimeAxisView::PaintSelection(QPainter& painter) const
{
    const QRect range = RectOf(*m_selection, TrackRect().adjusted(0, -4, 0, 4));
    const QColor color = SkinColor("brand-fg-hover");
    painter.fillRect(range, SkinColor("neutral-overlay-active"));
    painter.setPen(color);
    painter.drawRect(range.adjusted(0, 0, -1, -1));
    // The handles stand outside the range and share just its outermost columns.
    for (const int x : {range.left() - HandleWidth + 1, range.right()}) {
        painter.fillRect(x, range.top(), HandleWidth, range.height(), color);
        painter.fillRect(x + 2, range.center().y() - 5, 2, 12, SkinColor("brand-bg-subtle"));
    }
}

void CTimeAxisView::PaintMarker(QPainter& painter, qint64 tTime, const QColor& line, const QColor& plate) const
{
    const int x = XOf(tTime);
    painter.fillRect(x, LabelTop + LabelHeight, 1, height() - LabelTop - LabelHeight - 4, line);

    const QString strText = QDateTime::fromSecsSinceEpoch(tTime).toString("HH:mm:ss");
    // Measured on a fixed text, so that the plate keeps its width while the digits change.
    const int iWidth = fontMetrics().horizontalAdvance("00:00:00") + 12;
    const QRect label(std::max(0, std::min(x - iWidth / 2, width() - iWidth)), LabelTop, iWidth, LabelHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(label, 4, 4);
    painter.setPen(SkinColor("neutral-fg-on-fill"));
    painter.drawText(label, Qt::AlignCenter, strText);
    painter.restore();
}

} // namespace Vicore
