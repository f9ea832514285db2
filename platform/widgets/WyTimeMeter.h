#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace WYGUI {

/// A stopwatch that reports its time as "HH:mm:ss" once a second.
class WyTimeMeter : public QObject
{
    Q_OBJECT

public:
    explicit WyTimeMeter(QObject* parent = nullptr);

    /// Starts at zero, also when already running, and reports that at once.
    void Start();
    void Stop() { m_timer.stop(); }
    bool IsRunning() const { return m_timer.isActive(); }

    static QString FormatTime(qint64 seconds);

signals:
    void SignalUpdateFormatTime(const QString& text);

private:
    void Report();

    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace WYGUI
