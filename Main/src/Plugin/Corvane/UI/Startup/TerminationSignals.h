#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace Corvane {

/// Turns SIGTERM, SIGINT and SIGHUP into an orderly exit: every event loop ends, and the client shuts down as when
/// the user leaves, saving its settings and releasing the single-instance memory. One object at a time.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject* pParent = nullptr);
    ~CTerminationSignals() override;

    /// A signal came; the caller must not start another event loop.
    bool IsTerminating() const { return m_iSignal != 0; }

private:
    void OnSignal();

    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    int m_iSignal = 0;
};

} // namespace Corvane
