#include "Corvane/Shell/FacadeServices.h"

#include "facade/AlarmNotifyWidget.h"
#include "facade/ErrorCode.h"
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
#include "facade/net/PhotoManager.h"
#include "facade/tree/GroupManagerModel.h"
#include "facade/web/WebView.h"

using namespace Vicore;

namespace Corvane::FacadeServices {
namespace {

std::vector<CEventCenter*> EventCenters()
{
    return {&CDictionaryManager::Instance(),
            &CAlarmCenterForUI::Instance(),
            CDoorEventCenterManager::Instance().GetDoorEventCenter(),
            CEntranceEventCenterManager::Instance().GetEventCenter(),
            CFaceEventCenterManager::Instance().GetEventCenter(),
            CAnprEventCenterManager::Instance().GetApnrEventCenter(),
            CTargetEventCenterManager::Instance().GetEventCenter()};
}

/// Null takes the facade away again.
void HandOut(CInterfaceSetManager* pFacade)
{
    CAlarmType::Instance().SetInterfaceSetManager(pFacade);
    for (CEventCenter* pCenter : EventCenters())
        pCenter->SetInterfaceSetManager(pFacade);
    CGlobalVerifyPwdManager::Instance().SetInterfaceSetManager(pFacade);
    CGlobalPhotoManager::Instance().SetInterfaceSetManager(pFacade);
    CTimeConvert::GetInstance().SetGroupManager(pFacade);
}

} // namespace

void Attach(CInterfaceSetManager* pFacade)
{
    Gatekit::CGatekit::GetInstance().Init(pFacade->GetUserManager());
    Gatekit::CGatekit::GetInstance().SetGetErroCodeInfoFunc(CErrorCode::GetErroCodeInfor);
    CGlobalInfo::Instance().Init(pFacade);
    HandOut(pFacade);
}

void StartSession(CInterfaceSetManager* pFacade)
{
    CAlarmNotifyWidget::Instance().Init(pFacade);
    CDeviceCommunicationManager::GetInstance().Init(pFacade);
    CDictionaryManager::Instance().Init();
    CParkingLotTreeManager::Instance().Init(pFacade);
    CPermissionManager::Instance().Init(pFacade);
    CWatermarkInfo::Instance().Init(pFacade);
}

void InitDeviceTreeModels(CInterfaceSetManager* pFacade)
{
    CBasicGroupModel::Instance().SetDisplayPattern(ReadGeneralConfig(pFacade).eTreePattern);
    CBasicGroupModel::Instance().SetInterfaceSetManager(pFacade);
    CAlarmCenterForUI::Instance().Init();
}

void UnbindSite(int iSessionId)
{
    for (CEventCenter* pCenter : EventCenters())
        pCenter->UnlistenSite(iSessionId);
    CAlarmType::Instance().UnbindSite(iSessionId);
}

void StopWebViews()
{
    CWebView::WaitAllBrowserQuit();
}

void ReleaseModels()
{
    CAlarmCenterForUI::Instance().UnInit();
    CBasicGroupModel::Instance().UnInitModel();
    CAlarmType::Instance().DetachComponent();
    CAlarmNotifyWidget::DestroyInstance();
}

void Detach()
{
    Gatekit::CGatekit::GetInstance().UnInit();
    CDictionaryManager::Instance().UnInit();
    CDeviceCommunicationManager::GetInstance().UnInit();
    CParkingLotTreeManager::Instance().UnInit();
    CGlobalInfo::Instance().Uninit();
    CPermissionManager::Instance().UnInit();
    CWatermarkInfo::Instance().Uninit();
    HandOut(nullptr);
}

} // namespace Corvane::FacadeServices
