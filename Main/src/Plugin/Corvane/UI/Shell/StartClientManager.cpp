#include "Corvane/Shell/StartClientManager.h"

#include "Corvane/Startup/ClientPluginManager.h"
#include "api/MenuRight.h"
#include "api/localconfig/LocalConfig.h"
#include "api/user/UserManager.h"
#include "base/Xml.h"
#include "facade/QCommon.h"
#include "facade/UIPluginMessage.h"

using Vicore::CUIPluginMessage;

namespace Corvane {
namespace {

constexpr std::chrono::milliseconds RestoreDelay{500};

/// The fields stand in the order of MonitorCenterField.
QStringList DescribeWindow(const korm::pugi::xml_node& task)
{
    const auto text = [&](const char* name) { return QString::fromUtf8(task.attribute(name).value()); };
    return {QString::fromLatin1(task.attribute("name").value()),
            text("mainWindow"),
            text("posX"),
            text("posY"),
            text("maximized"),
            text("screenNum"),
            text("customName"),
            task.attribute("customName") ? text("useCustomName") : "0"};
}

} // namespace

CStartClientManager::CStartClientManager(QObject* pParent) : QObject(pParent)
{
    m_restoreTimer.setSingleShot(true);
    connect(&m_restoreTimer, &QTimer::timeout, this, &CStartClientManager::OnStartLiveTimeOut);
}

void CStartClientManager::SetPluginManager(CClientPluginManager* pPluginManager)
{
    if (pPluginManager)
        m_pPluginManager = pPluginManager;
}

void CStartClientManager::Start()
{
    ArmRestoreTimer();
    PostEvent54();
    PostEvent55();
}

void CStartClientManager::PostEvent54()
{
    CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::CheckSharedViews});
}

void CStartClientManager::PostEvent55()
{
    CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::CheckSharedFavorites});
}

void CStartClientManager::ArmRestoreTimer()
{
    if (!m_pPluginManager || !m_pPluginManager->GetUserManager() || !m_pPluginManager->GetLocalConfig())
        return;
    const auto pUser = m_pPluginManager->GetUserManager()->GetUser();
    if (pUser && pUser->HasMenuRight(MenuRight::MonitorCenter)
        && m_pPluginManager->GetLocalConfig()->GetVideoConfig()->Get().bRestoreAtStart)
        m_restoreTimer.start(RestoreDelay);
}

void CStartClientManager::OnStartLiveTimeOut()
{
    korm::pugi::xml_document document;
    if (!korm::LoadXml(document, (RMX::QCommon::GetLocalDataDirPath() + "/MonitorCenterInfo.xml").toStdString()))
        return;

    QList<QStringList> inMainWindow;
    QList<QStringList> detached;
    for (const korm::pugi::xml_node& task : document.child("MonitorScheme").children("Task"))
        (task.attribute("mainWindow").as_bool() ? inMainWindow : detached).prepend(DescribeWindow(task));
    for (const QStringList& window : inMainWindow + detached)
        CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::RestoreMonitorCenter, window});
}

} // namespace Corvane
