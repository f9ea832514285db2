#include "Corvane/LinkBusiness/MaintenanceAlerts/MaintenanceAlertsNotify.h"

#include "Corvane/LinkBusiness/MaintenanceAlerts/AlertNotifyWorker.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UIPluginMessage.h"
#include "facade/gatekit/MaintenanceRequests.h"
#include "widgets/WyMessageNotify.h"

#include <QCoreApplication>
#include <QThread>

namespace Corvane {

CMaintenanceAlertsNotify::CMaintenanceAlertsNotify(QObject* parent)
    : QObject(parent), m_pThread(new QThread(this)), m_pWorker(new CAlertNotifyWorker)
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    m_pThread->start(QThread::InheritPriority);

    connect(m_pThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    connect(this, &CMaintenanceAlertsNotify::SignalAlertNotify, m_pWorker, &CAlertNotifyWorker::doWork);
    connect(this, &CMaintenanceAlertsNotify::SignalUpdateAlertTypes, m_pWorker,
            &CAlertNotifyWorker::OnUpdateAlertTypes);
    connect(m_pWorker, &CAlertNotifyWorker::SignalShowAlertsNotify, this,
            &CMaintenanceAlertsNotify::OnShowAlertsNotify);
    connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnDealWithExtData, m_pWorker,
            &CAlertNotifyWorker::OnDealWithExtData);
    m_pWorker->moveToThread(m_pThread);
}

CMaintenanceAlertsNotify::~CMaintenanceAlertsNotify()
{
    m_registration.DetachObservers();
    StopWorker();
}

void CMaintenanceAlertsNotify::StopWorker()
{
    m_pThread->quit();
    m_pThread->wait();
}

void CMaintenanceAlertsNotify::Init(Vicore::CInterfaceSetManager* pManager)
{
    if (!pManager)
        return;
    m_pInterfaceSetManager = pManager;
    UserLogical::IUserManager* pUsers = pManager->GetUserManager();
    if (!pUsers)
        return;
    m_registration.AttachObserver(pUsers->GetLoginManager(), static_cast<UserLogical::ILoginManagerObserver*>(this));
    GetMaintanceAlertTypes();
}

void CMaintenanceAlertsNotify::UnInit()
{
    StopWorker();
    if (m_pInterfaceSetManager && m_pInterfaceSetManager->GetUserManager())
        m_registration.DetachObservers();
}

void CMaintenanceAlertsNotify::GetMaintanceAlertTypes()
{
    std::vector<Gatekit::AlertInfoResp> vecTypes;
    const int iResult = Gatekit::CGatekit::GetInstance().ExecuteFuncs(
        Gatekit::CVardoModule::PacketGetAlertTypes(-1), Gatekit::CVardoModule::ParseGetAlertTypes(vecTypes), {},
        nullptr, Gatekit::Failure_e::Silent);
    if (iResult != 0) {
        KLOG_ERROR("Failed to call http functions inside GetMaintenanceAlertTypes");
        return;
    }
    QMap<QString, QString> mapTypes;
    for (const Gatekit::AlertInfoResp& type : vecTypes)
        mapTypes[QString::fromStdString(type.strCode)] = QString::fromStdString(type.strName);
    emit SignalUpdateAlertTypes(mapTypes);
}

void CMaintenanceAlertsNotify::OnNotify(const UserLogical::ILoginManagerObserver::Param& param)
{
    if (param.eKind != UserLogical::LoginNotice_e::MaintenanceAlert || param.strText.empty())
        return;
    emit SignalAlertNotify(param.strText);
}

void CMaintenanceAlertsNotify::OnShowAlertsNotify(QString strNotify, QString strExtData)
{
    WYGUI::WyMessageNotify::Instance().AddAlertNotification(
        strNotify, QCoreApplication::translate("QObject", "Maintenance Center"),
        QCoreApplication::translate("QObject", "Process"), strExtData);
}

} // namespace Corvane
