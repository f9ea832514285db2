#include "widgets/WyTimeMeter.h"

namespace WYGUI {

WyTimeMeter::WyTimeMeter(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WyTimeMeter::Report);
}

void WyTimeMeter::Start()
{
    m_clock.start();
    m_timer.start(std::chrono::seconds(1));
    Report();
}

QString WyTimeMeter::FormatTime(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Read from a clock, because a busy GUI thread loses ticks.
void WyTimeMeter::Report()
{
    emit SignalUpdateFormatTime(FormatTime(qRound64(m_clock.elapsed() / 1000.0)));
}

} // namespace WYGUI
