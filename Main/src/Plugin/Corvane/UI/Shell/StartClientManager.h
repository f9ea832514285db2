#pragma once

#include <QObject>
#include <QTimer>

namespace Corvane {

class CClientPluginManager;

/// A monitor-centre window of the last run travels over the bus as a list of texts, in this order.
namespace MonitorCenterField {
enum : int { WidgetId, MainWindow, PosX, PosY, Maximized, ScreenNumber, CustomName, UseCustomName, Count };
}

/// Once the device data is in, has the monitor-centre windows of the last run reopened.
class CStartClientManager : public QObject
{
    Q_OBJECT

public:
    explicit CStartClientManager(QObject* pParent = nullptr);

    void SetPluginManager(CClientPluginManager* pPluginManager);
    void Start();
    /// Asks the plugins to check the views that others share with this user.
    static void PostEvent54();
    /// Asks the plugins to check the shared favourites.
    static void PostEvent55();

public slots:
    void OnStartLiveTimeOut();

private:
    void ArmRestoreTimer();

    CClientPluginManager* m_pPluginManager = nullptr;
    QTimer m_restoreTimer;
};

} // namespace Corvane
