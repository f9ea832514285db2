#pragma once

#include <QObject>

namespace Corvane {

/// Reports that the computer has woken from sleep. Without a system bus it stays silent.
class CPowerEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit CPowerEventFilter(QObject* pParent = nullptr);

public slots:
    /// The login manager's signal: true before the system sleeps, false after it has woken.
    void OnPrepareForSleep(bool bSuspending);

signals:
    void SgnSystemResumed();

private:
    bool m_bSuspended = false;
};

} // namespace Corvane
