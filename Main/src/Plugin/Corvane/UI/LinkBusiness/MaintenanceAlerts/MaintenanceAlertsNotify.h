#pragma once

#include "api/user/LoginManager.h"

#include <QMap>
#include <QObject>

#include <string>

class QThread;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class CAlertNotifyWorker;

/// Turns the server's maintenance alerts into notices whose action opens the alarm page of the statistics centre.
class CMaintenanceAlertsNotify : public QObject, public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    explicit CMaintenanceAlertsNotify(QObject* parent = nullptr);
    ~CMaintenanceAlertsNotify() override;

    void Init(Vicore::CInterfaceSetManager* pManager);
    void UnInit();
    /// Fetches the names of the alert types and hands them to the worker.
    void GetMaintanceAlertTypes();

signals:
    void SignalAlertNotify(std::string strJsonData);
    void SignalUpdateAlertTypes(QMap<QString, QString> mapAlertTypes);

public slots:
    void OnShowAlertsNotify(QString strNotify, QString strExtData);

private:
    /// On a logic thread.
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void StopWorker();

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    QThread* m_pThread;
    CAlertNotifyWorker* m_pWorker;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
