#pragma once

#include "api/user/User.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// The home page's counts of devices and of today's events, above the load of this computer.
class CVideoOverview : public QWidget, public UserLogical::IUserObserve
{
    Q_OBJECT

public:
    explicit CVideoOverview(QWidget* parent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    void ClearInterfaceSetManager();

signals:
    void SignalNotifyUserManagerState(const UserLogical::IUserObserve::Param& struParam);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// The total and its two parts.
    using Counts = std::array<QLabel*, 3>;

    void OnNotify(const Param& param) override { emit SignalNotifyUserManagerState(param); }
    void OnNotifyUserManagerState(const Param& param);
    void OnTimeOut();

    Counts m_deviceCounts{};
    Counts m_eventCounts{};
    QTimer m_refreshTimer;
    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
