#pragma once

#include "api/user/User.h"

#include <QWidget>

#include <array>

class QLabel;
class QTimer;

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

private slots:
    void OnNotifyUserManagerState(UserLogical::IUserObserve::Param struParam);
    void OnTimeOut();

private:
    /// The total and its two parts.
    using Counts = std::array<QLabel*, 3>;

    void SetupUi();
    void OnNotify(const Param& param) override { emit SignalNotifyUserManagerState(param); }

    Counts m_deviceCounts{};
    Counts m_eventCounts{};
    QTimer* m_pRefreshTimer = nullptr;
    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
