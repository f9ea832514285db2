#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/StartClientManager.h"
#include "Corvane/Shell/WidgetIds.h"
#include "api/plugin/ClientUIPlugin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"

namespace Corvane {
namespace {

/// One window at a time, so that their streams do not all start at once.
constexpr std::chrono::milliseconds RestoreInterval{500};

/// The name and widget of each monitor centre that is open, by widget id.
QMap<QString, QPair<QString, QWidget*>> OpenMonitorCenters(const QList<CSignalContainer*>& containers)
{
    QMap<QString, QPair<QString, QWidget*>> monitorCenters;
    for (CSignalContainer* pContainer : containers) {
        const auto tabs = pContainer->GetOpenedWidgetInfo();
        for (auto tab = tabs.begin(); tab != tabs.end(); ++tab) {
            if (tab.key().contains(WidgetId::MonitorCenter))
                monitorCenters.insert(tab.key(), tab.value());
        }
    }
    return monitorCenters;
}

} // namespace

QString CCenterContainer::GetFreeMonitorCenterId() const
{
    for (CSignalContainer* pContainer : Containers()) {
        for (int iNumber = 1; iNumber <= WidgetId::MonitorCenterCount; ++iNumber) {
            const QString strWidgetId = WidgetId::MonitorCenter + QString::number(iNumber);
            if (!pContainer->HasWidget(strWidgetId))
                return strWidgetId;
        }
    }
    return {};
}

QVariantMap CCenterContainer::GetMonitorCenterNames() const
{
    QVariantMap names;
    const auto monitorCenters = OpenMonitorCenters(Containers());
    for (auto tab = monitorCenters.begin(); tab != monitorCenters.end(); ++tab)
        names.insert(tab.key(), tab->first);
    return names;
}

QStringList CCenterContainer::GetMonitorCenterWidgetList() const
{
    QStringList addresses;
    for (const auto& tab : OpenMonitorCenters(Containers()))
        addresses << QString::number(reinterpret_cast<quintptr>(tab.second));
    return addresses;
}

void CCenterContainer::OpenNewMonitorCenter(QString strWidgetId, const QVariant& vtValue)
{
    if (!m_pMainContainer)
        return;
    if (strWidgetId.isEmpty())
        strWidgetId = GetFreeMonitorCenterId();
    if (strWidgetId.isEmpty()) {
        return WYGUI::WyMessageNotify::Instance().AddTextNotification(
            tr("Reached the limit for the number of modules that can be in the Monitoring Center. Please disable some "
               "of the modules."));
    }
    OpenModuleWithValue(strWidgetId, m_pMainContainer->GetWidgetName(strWidgetId), vtValue, true, m_pMainContainer);
}

void CCenterContainer::QueueMonitorCenter(const QStringList& fields)
{
    m_listMonitorCenterQueue.append(fields);
    m_pMonitorCenterTimer->start(RestoreInterval);
}

void CCenterContainer::OnLoadMonitorCenter()
{
    if (m_listMonitorCenterQueue.isEmpty())
        m_pMonitorCenterTimer->stop();
    else
        OpenMonitorCenterWindow(m_listMonitorCenterQueue.takeFirst());
}

void CCenterContainer::OpenMonitorCenterWindow(const QStringList& fields)
{
    using namespace MonitorCenterField;
    if (fields.size() < Count || !m_pMainContainer || m_bExiting)
        return;

    const bool bDetached = fields[MainWindow] != "1";
    CSignalContainer* pWindow = bDetached ? CreateDetachedContainer() : m_pMainContainer.data();
    if (fields[Maximized] == "1")
        pWindow->ShowOnCursorScreen();
    else
        pWindow->FitToCurrentScreen();
    if (bDetached) {
        pWindow->raise();
        pWindow->activateWindow();
    }
    // The screen that the window was on may be gone.
    pWindow->move(WYGUI::WyPoint::GetDesktopAvailableMovePoint({fields[PosX].toInt(), fields[PosY].toInt()}, pWindow));

    const QString& strWidgetId = fields[MonitorCenterField::WidgetId];
    std::optional<QString> tipText;
    if (fields[UseCustomName] == "1")
        tipText = fields[CustomName];
    if (!tipText || strWidgetId.contains(Corvane::WidgetId::MonitorCenter))
        OpenMonitorCenterModule(strWidgetId, pWindow->GetWidgetName(strWidgetId), tipText, true, pWindow);
}

/// Only the first one hears of it.
void CCenterContainer::NotifyMonitorCenter(const Vicore::PluginMsg_Param& message)
{
    for (Module* pModule : CollectModuleInterfaces()) {
        if (pModule->GetDescription().strWidgetId.find(WidgetId::MonitorCenter) != std::string::npos)
            return pModule->OnEvent(message.iEventType, message.vtFirst, message.vtSecond);
    }
}

} // namespace Corvane
