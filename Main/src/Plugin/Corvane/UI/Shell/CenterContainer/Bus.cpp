/*
 * Handles the events and value requests that plug-ins send to the shell over the plug-in message
 * bus. OnNotifyPluginEvent settles some events itself and hands the others to
 * HandleDealMoudelJump, whose result decides whether the open modules hear of the event too. Jumps
 * open a module in the main container or bring an open one forward, after a check of the user's
 * right where the event carries one. A lock or an open prompt can change the state in the middle
 * of a handler, so flags and window pointers are read again after such steps. A timer also keeps
 * the current folder in place.
 */
#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/LinkBusiness/LinkBusiness.h"

#include "Corvane/MainWindow/Dialogs/MenuRightDlg.h"
#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/FacadeServices.h"
#include "Corvane/Shell/WidgetIds.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "QuickCommandUI/QuickCommandConfigDlg.h"
#include "api/MenuRight.h"
#include "api/plugin/ClientUIPlugin.h"
#include "base/Log.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"

#include <QDesktopServices>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using Vicore::CUIPluginMessage;
using Vicore::PluginMsg_Param;
namespace PluginEvent = Vicore::PluginEvent;

namespace Corvane {
namespace {

constexpr std::chrono::milliseconds FolderGuardInterval{500};
// The quiet ticks are counted in a row: 100 checks at 500 ms each end the guard about 50 seconds
// after the last time it had to restore the folder.
constexpr int FolderGuardQuietTicks = 100;

/// The texts of a jump's target. The last is the data's name for SwitchMenu, and "activate" for OpenModuleByList.
enum JumpField_e { JumpRight, JumpWidgetId, JumpName, JumpLast, JumpFieldCount };

/// A folder that is missing is made first; nothing happens when it cannot be. The address is made from the path as
/// a whole, so that a "#" or "?" in a folder's name stays part of the name.
void ShowInFileBrowser(const std::string& strPath)
{
    const QString strFolder = QString::fromStdString(strPath);
    // mkpath also returns true for a folder that already exists, so the address is opened in both
    // cases, and the error is logged only when the folder is there but nothing could open it.
    if (QDir().mkpath(strFolder) && !QDesktopServices::openUrl(QUrl::fromLocalFile(strFolder)))
        KLOG_ERROR("No program could be started to open the folder [%s]", qUtf8Printable(strFolder));
}

} // namespace

// The constructor connects both the synchronous and the queued signal of the bus to this slot.
// HandleDealMoudelJump returns true for kinds it does not know, so an event without a case in
// either switch is still relayed to the modules.
void CCenterContainer::OnNotifyPluginEvent(const PluginMsg_Param& struParam)
{
    switch (struParam.iEventType) {
    case PluginEvent::RestoreMonitorCenter:
        return QueueMonitorCenter(struParam.vtFirst.toStringList());
    case PluginEvent::GuardCurrentFolder:
        return StartFolderGuard();
    case PluginEvent::JumpByMenuCode:
        return HandleJumpByMenuCode(struParam.vtFirst.toString(), struParam.vtSecond.toString());
    case PluginEvent::KeyPress:
        // The hot keys come first because Ctrl+L can lock the client, and the test of m_bLocked
        // below must see the state after that.
        HandleHotKey(struParam);
        [[fallthrough]];
    // A release passes even while locked, so that a monitor center which got the press before the
    // lock also learns that the key went up.
    case PluginEvent::KeyRelease:
        // Keys must not work the cameras behind the lock screen.
        if (!m_bLocked || struParam.iEventType == PluginEvent::KeyRelease)
            NotifyMonitorCenter(struParam);
        return;
    case PluginEvent::MousePressed:
        for (CSignalContainer* pContainer : Containers())
            pContainer->HideTabCloseButtons();
        return NotifyAllModules(struParam);
    case PluginEvent::ModuleRightChanged:
        return HandleModuleRightChanged(struParam.vtSecond.value<QVector<std::string>>());
    case PluginEvent::SiteRemoved:
        // Modules learn of the removal twice: through OnSiteRemoved inside this handler and then
        // through the relayed event, which goes out even when the handler returned early for want
        // of a plug-in manager.
        HandleSiteRemoved(struParam.vtFirst.toInt());
        return NotifyAllModules(struParam);
    case PluginEvent::CheckSharedViews:
        if (m_pLinkBusiness)
            m_pLinkBusiness->CheckUnReadShareView();
        return;
    case PluginEvent::CheckSharedFavorites:
        if (m_pLinkBusiness)
            m_pLinkBusiness->CheckUnReadShareFavorite();
        return;
    case PluginEvent::AskCloseWebBusiness:
        return OnCloseWebBussinessDialog(GetWebTypeToClose(struParam));
    default:
        // The jump runs before the relay, so a module that it has just opened can hear the same
        // event. OpenLocalVideo relies on this: the jump uses only the kind of event, while the
        // file name travels on in vtSecond.
        if (HandleDealMoudelJump(struParam))
            NotifyAllModules(struParam);
    }
}

void CCenterContainer::OnNotifyPluginGetValue(int iActionState, QVariant& vtValue)
{
    if (iActionState == Vicore::PluginValue::MonitorCenterWidgets) {
        vtValue = GetMonitorCenterWidgetList();
    } else if (iActionState == Vicore::PluginValue::OpenWidgetIds) {
        vtValue = GetOpenWidgetIds();
    } else {
        // The first valid answer wins, so the order of CollectModuleInterfaces decides between
        // modules that know the same value. When none answers, vtValue keeps what the caller put
        // into it.
        for (const Module* pModule : CollectModuleInterfaces()) {
            if (const QVariant vtAnswer = pModule->GetValue(iActionState); vtAnswer.isValid()) {
                vtValue = vtAnswer;
                return;
            }
        }
    }
}

// The keys of the containers are joined without removing repeats, so a module open in two windows
// is listed twice.
QStringList CCenterContainer::GetOpenWidgetIds() const
{
    QStringList widgetIds;
    for (CSignalContainer* pContainer : Containers())
        widgetIds += pContainer->GetOpenedWidgets().keys();
    return widgetIds;
}

// Jumps

/// True when the modules are to hear of the event too.
bool CCenterContainer::HandleDealMoudelJump(const PluginMsg_Param& message)
{
    switch (message.iEventType) {
    case PluginEvent::OpenDownloadCenter:
        OpenModule({WidgetId::DownloadCenter, "DownloadCenterCtrl"}, m_pMainContainer);
        break;
    case PluginEvent::OpenLocalVideo:
        OnOpenToolsModule(WidgetId::LocalVideo);
        break;
    case PluginEvent::OpenModule:
        OpenModuleInContainer(message.vtFirst.toString(), m_pMainContainer);
        break;
    case PluginEvent::HotKey:
        HandleHotKey(message);
        break;
    case PluginEvent::SwitchMenu:
        return HandleSwitchMenu(message.vtFirst.toStringList(), message.vtSecond.toString());
    case PluginEvent::OpenModuleByList:
        return HandleOpenModuleByList(message.vtFirst.toStringList());
    case PluginEvent::QueryMonitorCenters:
        // The reply returns the vtFirst of the query unchanged, by which an asker can match the
        // answer to its question.
        CUIPluginMessage::Instance().PostEvent(
            {PluginEvent::MonitorCenterNames, message.vtFirst, GetMonitorCenterNames()});
        break;
    case PluginEvent::NewMonitorCenter:
        OpenNewMonitorCenter(message.vtFirst.toString(), message.vtSecond);
        break;
    case PluginEvent::CloseWebBusiness:
        CloseWebBussinessDlg(GetWebTypeToClose(message));
        KLOG_INFO("IP Speaker Web Trigger Close Wnd");
        break;
    case PluginEvent::OpenWebBusiness:
        OpenWebJump(message.vtFirst.toString());
        return false;
    }
    return true;
}

// The number of texts selects the action. With three the module is opened and the event relayed;
// with four the data is used as well; with any other number above zero nothing is opened, but the
// event is still relayed. An empty list or a missing right ends the event here, and the emptiness
// test must stay first because target[JumpRight] needs an element.
bool CCenterContainer::HandleSwitchMenu(const QStringList& target, const QString& strData)
{
    if (target.isEmpty() || !RequireModuleRight(target[JumpRight]))
        return false;
    // JumpLast is index 3 and so also the count of the fields before it: a list of this size has a
    // right, a widget id and a name, but no data name.
    if (target.size() == JumpLast)
        OpenModule({target[JumpWidgetId], target[JumpName]}, m_pMainContainer);
    if (target.size() != JumpFieldCount)
        return true;

    ModuleRequest_t request{target[JumpWidgetId], target[JumpName], true, target[JumpLast]};
    KLOG_INFO("PLUGIN_SWITCH_MENU_TAB SwitchParam1: %s, SwitchParam2, %s, SwitchParam3: %s",
              qUtf8Printable(request.strWidgetId), qUtf8Printable(request.strName), qUtf8Printable(request.strText));

    // An open module takes the data from the relayed event; a new one gets it at its creation.
    bool bOpen = false;
    // The loop does not stop at the first hit, so each window that holds the module shows it and
    // comes to the front.
    for (CSignalContainer* pContainer : Containers()) {
        if (pContainer->HasWidget(request.strWidgetId)) {
            bOpen = true;
            pContainer->SetCurrentWidget(request.strWidgetId);
            pContainer->show();
            pContainer->raise();
        }
    }
    if (bOpen)
        return true;

    // The object is written compactly and loses its outer braces: {"name": "A", "id": 5} gives the
    // text A and the value "id":5,"name":"A", as Qt sorts the keys. An object without a name makes
    // the text empty, while data that is no JSON object leaves the fourth field of the target as
    // the text.
    if (const QJsonDocument data = QJsonDocument::fromJson(strData.toUtf8()); data.isObject()) {
        request.strText = data["name"].toString();
        request.vtValue = QString::fromUtf8(data.toJson(QJsonDocument::Compact).mid(1).chopped(1));
    }
    OpenModuleWithData(request.strWidgetId, request.strName, request.strText, request.vtValue, m_pMainContainer);
    return false;
}

bool CCenterContainer::HandleOpenModuleByList(const QStringList& target)
{
    if (target.size() != JumpFieldCount)
        return true;
    if (!RequireModuleRight(target[JumpRight]))
        return false;
    // The fourth text is a number here: "1" activates the module, while "0" or a text that is no
    // number gives 0 and opens it without activating.
    OpenModule({target[JumpWidgetId], target[JumpName], target[JumpLast].toInt() != 0}, m_pMainContainer);
    return true;
}

// Not a plain query: a refusal also shows the user a notice, so call it once for each jump and use
// HasModuleRight for silent checks.
bool CCenterContainer::RequireModuleRight(const QString& strCode) const
{
    const bool bGranted = HasModuleRight(strCode);
    if (!bGranted)
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("No permissions."));
    return bGranted;
}

// Only one module id can wait for the server's answer. A second such jump before the answer
// replaces the first, and without a user object nothing is asked.
void CCenterContainer::HandleJumpByMenuCode(const QString& strWidgetId, const QString& strCode)
{
    const bool bInspectionConfig = strWidgetId == WidgetId::InspectionConfig;
    if (bInspectionConfig || strCode == MenuRight::Inspection) {
        // These are plug-ins of the server, which has to be asked; HandleModuleRightAnswer goes on.
        m_strPendingModuleId = strWidgetId;
        if (const auto pUser = User())
            pUser->RequestModuleRight(bInspectionConfig ? MenuRight::InspectionConfig : MenuRight::Inspection);
    } else if (strCode == MenuRight::WebPlugin || strCode == MenuRight::EducationWebPlugin) {
        OpenWebPluginPage(strCode);
    } else {
        OpenModuleInContainer(strWidgetId, m_pMainContainer);
    }
}

// Other events

void CCenterContainer::HandleHotKey(const PluginMsg_Param& message)
{
    // The modifiers are compared for equality, so Ctrl+L locks but Ctrl+Shift+L does not.
    const bool bLockKey = message.vtFirst.toInt() == Qt::Key_L && message.vtSecond.toUInt() == Qt::ControlModifier;
    if (m_bHotKeysEnabled && !m_bLocked && bLockKey)
        OnLockAppTimeOut();
    // The lock is reported at once, so a press that has locked the client goes no further.
    if (m_bHotKeysEnabled && !m_bLocked && m_pQuickCommandDlg)
        m_pQuickCommandDlg->HandleShortcutKey(message);
}

/// A module may be open in several windows: it closes in each of them.
void CCenterContainer::HandleModuleRightChanged(const QVector<std::string>& vecWidgetIds)
{
    // Shared by all ids and windows of one event, so the user sees at most one prompt. The
    // exchange that sets it stands behind the test for the current page, so a module in a
    // background tab closes without using up the prompt.
    bool bUserTold = false;
    for (const std::string& strId : vecWidgetIds) {
        const QString strWidgetId = QString::fromStdString(strId);
        // Guarded copies are needed because windows can be destroyed while the loop runs; a plain
        // pointer would then dangle, whereas a QPointer turns null and is skipped.
        QList<QPointer<CSignalContainer>> containers;
        for (CSignalContainer* pContainer : Containers())
            containers << pContainer;
        for (const QPointer<CSignalContainer>& pContainer : qAsConst(containers)) {
            if (!pContainer || !pContainer->HasWidget(strWidgetId))
                continue;
            // The prompt runs an event loop, in which its window may close.
            if (pContainer->GetCurrentWidgetId() == strWidgetId && !std::exchange(bUserTold, true)) {
                // The window is the parent of the dialog and deletes it if it goes away during
                // exec. The QPointer is then null and the delete below does nothing, where a
                // dialog on the stack would be destroyed twice.
                const QPointer<CMenuRightDlg> pPrompt = new CMenuRightDlg(
                    tr("User permissions have been changed. No permission to use the current function."), pContainer,
                    /*bClosePage=*/true);
                pPrompt->exec();
                delete pPrompt;
            }
            // Both conditions are tested again, since the window or the tab may have gone while
            // the prompt was open.
            if (pContainer && pContainer->HasWidget(strWidgetId)) {
                TakeTab(pContainer, strWidgetId);
                NotifyPluginClose(pContainer, strWidgetId);
            }
        }
    }
}

// Without a plug-in manager nothing is unbound. Otherwise plug-ins and modules are told first, and
// only then do the link business and the facade services let go of the site.
void CCenterContainer::HandleSiteRemoved(int iSiteId)
{
    if (!m_pPluginManager)
        return;
    m_pPluginManager->NotifyLogicalPlugins(iSiteId);
    for (Module* pModule : CollectModuleInterfaces())
        pModule->OnSiteRemoved(iSiteId);
    if (m_pLinkBusiness)
        m_pLinkBusiness->UnbindSite(iSiteId);
    FacadeServices::UnbindSite(iSiteId);
}

/// A file dialog may change the current folder, on which the paths of fonts and sounds rely.
void CCenterContainer::StartFolderGuard()
{
    // A second request restarts the guard. Without this stop the old timer would keep firing under
    // an id that no field holds any more, and nothing could end it.
    StopTimer(m_iFolderTimerId);
    m_iFolderTimerId = startTimer(FolderGuardInterval, Qt::CoarseTimer);
    m_iFolderTimerTicks = 0;
}

void CCenterContainer::GuardCurrentFolder()
{
    // Canonical paths are compared, so a link or a ".." in one of them does not count as a change.
    // A restore resets the quiet count, which keeps the guard running while the folder still
    // changes.
    const QDir appDir(WYGUI::WyDir::GetCurrentPath());
    if (appDir.canonicalPath() != QDir::current().canonicalPath()) {
        QDir::setCurrent(appDir.path());
        m_iFolderTimerTicks = 0;
    } else if (++m_iFolderTimerTicks >= FolderGuardQuietTicks) {
        StopTimer(m_iFolderTimerId);
    }
}

// Tools

void CCenterContainer::OnOpenToolsModule(const QString& strWidgetId)
{
    if (strWidgetId == WidgetId::GroupTalk)
        OpenGroupTalk();
    else if (strWidgetId == WidgetId::IPSpeaker)
        OpenIPSpeaker();
    else
        OpenModuleInContainer(strWidgetId, m_pMainContainer);
}

void CCenterContainer::OnOpenLocalPicPath()
{
    if (LocalConfig())
        ShowInFileBrowser(LocalConfig()->GetFileStorageConfig()->Get().strPicturePath);
}

void CCenterContainer::OnOpenLocalVideoPath()
{
    if (LocalConfig())
        ShowInFileBrowser(LocalConfig()->GetFileStorageConfig()->Get().strRecordPath);
}

void CCenterContainer::OnOpenLocalVideo(const QString& strFileName)
{
    if (strFileName.isEmpty())
        return;
    // This event has no case in the switches, so it goes straight to the modules. It is posted
    // before OpenLocalVideo, which comes back through HandleDealMoudelJump to open the page and
    // then carries the file name to it.
    CUIPluginMessage::Instance().PostEvent({PluginEvent::PrepareLocalVideo});
    CUIPluginMessage::Instance().PostEvent({PluginEvent::OpenLocalVideo, {}, strFileName});
}

} // namespace Corvane
