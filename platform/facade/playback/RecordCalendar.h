#pragma once

#include <QCalendarWidget>
#include <QDateTime>
#include <QFrame>
#include <QSet>

class QTimeEdit;

namespace Vicore {

/// A month whose days with recorded video carry a dot.
class CMarkedCalendar : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit CMarkedCalendar(QWidget* pParent = nullptr);

    void SetMarked(const QDate& day, bool bMarked);
    bool IsMarked(const QDate& day) const { return m_markedDays.contains(day); }
    void ClearMarks();

protected:
    void paintCell(QPainter* pPainter, const QRect& rect, const QDate& day) const override;

private:
    QSet<QDate> m_markedDays;
};

/// The pop-up in which a day and a time to play are chosen.
class CRecordCalendar : public QFrame
{
    Q_OBJECT

public:
    explicit CRecordCalendar(QWidget* pParent = nullptr);

    CMarkedCalendar& Days() const { return *m_pDays; }
    /// Turns to its month without a signal.
    void SetDateTime(const QDateTime& time);
    /// Its day always lies in the month that is shown.
    QDateTime GetDateTime() const;
    void ShowAbove(const QWidget& anchor);

signals:
    void SignalPageChanged();
    void SignalOkClicked();
    void SignalDayActivated();

private:
    void OnPageChanged();

    CMarkedCalendar* const m_pDays;
    QTimeEdit* const m_pTime;
};

} // namespace Vicore
