/*
 * Shows a month with a dot on each marked day, and a pop-up that joins it with a time field and an
 * OK button. The owner fills the marks through Days and reads the chosen moment with GetDateTime.
 * Turning the page moves the selected day onto the new page before SignalPageChanged goes out, so
 * listeners read a date on the page that is shown.
 */
#include "facade/playback/RecordCalendar.h"

#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"

#include <QGridLayout>
#include <QPainter>
#include <QTextCharFormat>
#include <QTimeEdit>

namespace Vicore {

CMarkedCalendar::CMarkedCalendar(QWidget* pParent) : QCalendarWidget(pParent)
{
    setVerticalHeaderFormat(NoVerticalHeader);
    // Gives the weekend the format of a weekday, as QCalendarWidget colours it differently by
    // default.
    for (const Qt::DayOfWeek eDay : {Qt::Saturday, Qt::Sunday})
        setWeekdayTextFormat(eDay, weekdayTextFormat(Qt::Monday));
}

void CMarkedCalendar::SetMarked(const QDate& day, bool bMarked)
{
    if (bMarked)
        m_markedDays.insert(day);
    else
        m_markedDays.remove(day);
    // Repaints one cell only; ClearMarks repaints them all.
    updateCell(day);
}

void CMarkedCalendar::ClearMarks()
{
    m_markedDays.clear();
    updateCells();
}

void CMarkedCalendar::paintCell(QPainter* pPainter, const QRect& rect, const QDate& day) const
{
    // The base class draws the day first, so the dot lies on top of it.
    QCalendarWidget::paintCell(pPainter, rect, day);
    if (!IsMarked(day))
        return;
    // The calendar goes on to paint with this painter, so its pen, brush and hints are put back
    // afterwards.
    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(Qt::NoPen);
    // The selected day has a filled cell and needs a dot that stands out against it.
    pPainter->setBrush(WYGUI::SkinColor(day == selectedDate() ? "neutral-fg-on-fill" : "brand-fg-normal"));
    // A cell at 0,0 that is 40 wide and 30 high has its dot centred at 20,26, reaching from 24 to
    // 28 in height.
    pPainter->drawEllipse(QPointF(rect.center().x() + 1, rect.bottom() - 3), 2, 2);
    pPainter->restore();
}

CRecordCalendar::CRecordCalendar(QWidget* pParent)
    : QFrame(pParent, Qt::Popup), m_pDays(new CMarkedCalendar(this)), m_pTime(new QTimeEdit(this))
{
    setObjectName("recordCalendar");
    // Or the click that closes the pop-up would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    m_pDays->setFixedHeight(260);
    m_pTime->setObjectName("calendarTime");
    m_pTime->setDisplayFormat("HH:mm:ss");
    auto* pOk = new WYGUI::WyPushButton(tr("OK"), this);
    pOk->setObjectName("btnCalendarOk");

    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(8, 8, 8, 8);
    pLayout->setSpacing(8);
    pLayout->addWidget(m_pDays, 0, 0, 1, 2);
    pLayout->addWidget(m_pTime, 1, 0);
    pLayout->addWidget(pOk, 1, 1);
    pLayout->setColumnStretch(0, 1);

    connect(m_pDays, &QCalendarWidget::currentPageChanged, this, &CRecordCalendar::OnPageChanged);
    connect(m_pDays, &QCalendarWidget::activated, this, &CRecordCalendar::SignalDayActivated);
    connect(pOk, &QAbstractButton::clicked, this, &CRecordCalendar::SignalOkClicked);
}

void CRecordCalendar::SetDateTime(const QDateTime& time)
{
    // A new month would otherwise call OnPageChanged, which calls this method again, and the owner
    // would take a date that it set for a page turned by the user.
    const QSignalBlocker blocker(m_pDays);
    m_pDays->setSelectedDate(time.date());
    m_pDays->showSelectedDate();
    m_pTime->setTime(time.time());
}

QDateTime CRecordCalendar::GetDateTime() const
{
    const QDate first(m_pDays->yearShown(), m_pDays->monthShown(), 1);
    // Year and month come from the page, the day from the selection, cut to the month's length.
    // With the 31st selected and a February of 28 days shown, the result is the 28th.
    return {first.addDays(std::min(m_pDays->selectedDate().day(), first.daysInMonth()) - 1), m_pTime->time()};
}

void CRecordCalendar::OnPageChanged()
{
    // Puts the selection on the new page. A day that was cut stays cut: from 31 January over
    // February to March it ends as the 28th, or the 29th in a leap year.
    SetDateTime(GetDateTime());
    emit SignalPageChanged();
}

void CRecordCalendar::ShowAbove(const QWidget& anchor)
{
    // The height is used for the position below, so the layout must have set the size first.
    adjustSize();
    // Places the bottom edge 4 pixels above the anchor, in screen coordinates because a pop-up is
    // a window of its own.
    move(WYGUI::WyPoint::FitOnScreen({anchor.mapToGlobal({0, -height() - 4}), size()}));
    show();
}

} // namespace Vicore
