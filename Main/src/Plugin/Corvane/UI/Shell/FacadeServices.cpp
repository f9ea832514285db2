#include "Corvane/Shell/FacadeServices.h"

#include "facade/AlarmNotifyWidget.h"
#include "facade/ErrorCode.h"
#include "facade/FisheyeRealizer.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalSettings.h"
#include "facade/PermissionManager.h"
#include "facade/TimeConvert.h"
#include "facade/VerifyPasswordManager.h"
#include "facade/WatermarkInfo.h"
#include "facade/events/AlarmCenterForUI.h"
#include "facade/events/AlarmType.h"
#include "facade/events/AnprEventCenter.h"
#include "facade/events/DeviceCommunicationManager.h"
#include "facade/events/DictionaryManager.h"
#include "facade/events/DoorEventCenter.h"
#include "facade/events/EntranceEventCenter.h"
#include "facade/events/FaceEventCenter.h"
#include "facade/events/ParkingLotTreeManager.h"
#include "facade/events/TargetEventCenter.h"
#include "facade/gatekit/Gatekit.h"
#include "facade/net/P2PServerManager.h"
#include "facade/net/PhotoManager.h"
#include "facade/tree/GroupManagerModel.h"
#include "facade/web/WebView.h"

using namespace Vicore;

namespace Corvane::FacadeServices {
namespace {

/// Runs an operation on each event centre manager, in the order in which the shell hands them the facade.
template <class Operation>
void ForEachEventCenterManager(Operation operation)
{
    operation(CDoorEventCenterManager::Instance());
    operation(CEntranceEventCenterManager::Instance());
    operation(CFaceEventCenterManager::Instance());
    operation(CAnprEventCenterManager::Instance());
    operation(CTargetEventCenterManager::Instance());
}

/// Null takes the facade away again.
void HandOutToModels(CInterfaceSetManager* pFacade)
{
    CAlarmType::Instance().SetInterfaceSetManager(pFacade);
    CGlobalVerifyPwdManager::Instance().SetInterfaceSetManager(pFacade);
}

/// Null takes the facade away again.
void HandOutToEventCentres(CInterfaceSetManager* pFacade)
{
    CDictionaryManager::Instance().SetInterfaceSetManager(pFacade);
    CAlarmCenterForUI::Instance().SetInterfaceSetManager(pFacade);
    ForEachEventCenterManager([pFacade](auto& manager) { manager.SetInterfaceSetManager(pFacade); });
    CGlobalPhotoManager::Instance().SetInterfaceSetManager(pFacade);
    CTimeConvert::GetInstance().SetGroupManager(pFacade);
}

/// The stored pattern when it is one that trees know.
LocalConfigLogical::TreePattern_e DisplayPatternOf(const CInterfaceSetManager* pFacade)
{
    using LocalConfigLogical::TreePattern_e;
    LocalConfigLogical::ILocalConfig* pConfig = pFacade ? pFacade->GetLocalConfig() : nullptr;
    LocalConfigLogical::IGeneralConfig* pGeneral = pConfig ? pConfig->GetGeneralConfig() : nullptr;
    if (!pGeneral)
        return TreePattern_e::Unknown;
    const TreePattern_e ePattern = pGeneral->Get().eTreePattern;
    const bool bKnown = ePattern == TreePattern_e::DevicesAndChannels || ePattern == TreePattern_e::ChannelsOnly;
    return bKnown ? ePattern : TreePattern_e::Unknown;
}

} // namespace

void Attach(CInterfaceSetManager* pFacade)
{
    Gatekit::CGatekit::GetInstance().Init(pFacade->GetUserManager());
    Gatekit::CGatekit::GetInstance().SetGetErroCodeInfoFunc(CErrorCode::GetErroCodeInfor);
    HandOutToModels(pFacade);
    CGlobalInfo::Instance().Init(pFacade);
    HandOutToEventCentres(pFacade);
}

void StartSession(CInterfaceSetManager* pFacade)
{
    CDictionaryManager::Instance().Init();
    CParkingLotTreeManager::Instance().Init(pFacade);
    CP2PServerManager::Instance().Init(pFacade);
    CPermissionManager::Instance().Init(pFacade);
    CWatermarkInfo::Instance().Init(pFacade);
}

void ShowAlarmNotices(CInterfaceSetManager* pFacade)
{
    CAlarmNotifyWidget::Instance().Init(pFacade);
}

void InitDeviceTreeModels(CInterfaceSetManager* pFacade)
{
    CBasicGroupModel::Instance().SetDisplayPattern(DisplayPatternOf(pFacade));
    CBasicGroupModel::Instance().SetInterfaceSetManager(pFacade);
    CAlarmCenterForUI::Instance().Init();
}

void UnbindSite(int iSessionId)
{
    ForEachEventCenterManager([iSessionId](auto& manager) { manager.UnlistenSite(iSessionId); });
    CDictionaryManager::Instance().UnlistenSite(iSessionId);
    CAlarmCenterForUI::Instance().UnlistenSite(iSessionId);
    CAlarmType::Instance().UnbindSite(iSessionId);
}

void StopWebViews()
{
    CWebViewFactory::Instance().UnInit();
    CWebView::WaitAllBrowserQuit();
}

void StopAlarmCenter()
{
    CAlarmCenterForUI::Instance().UnInit();
}

void ReleaseModels()
{
    CBasicGroupModel::Instance().UnInitModel();
    CAlarmType::Instance().DetachComponent();
    CAlarmType::DestroyInstance();
    CAlarmNotifyWidget::DestroyInstance();
    CFisheyeRealizer::DestroyInstance();
}

void Detach()
{
    Gatekit::CGatekit::GetInstance().UnInit();
    CDictionaryManager::Instance().UnInit();
    CDeviceCommunicationManager::GetInstance().UnInit();
    CParkingLotTreeManager::Instance().UnInit();
    CGlobalInfo::Instance().Uninit();
    CP2PServerManager::Instance().UnInit();
    CPermissionManager::Instance().UnInit();
    CWatermarkInfo::Instance().Uninit();
    HandOutToModels(nullptr);
    HandOutToEventCentres(nullptr);
}

} // namespace Corvane::FacadeServices
