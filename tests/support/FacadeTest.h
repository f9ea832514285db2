/*
 * Gives tests a logged-in site with the facade and its singletons attached. The base class brings
 * up the site first, then AttachFacade fills the facade with the site's managers and hands its
 * address to the singletons; TearDown goes the opposite way. The facade is a member of the fixture
 * while the singletons outlive it, so they are given null before it goes.
 */
#pragma once

#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/PermissionManager.h"
#include "facade/TimeConvert.h"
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
#include "support/SiteTest.h"

/// A logged-in sample site behind the facade, whose singletons are set up as the shell does it. Link test_site and
/// facade.
class CFacadeTest : public CSiteTest
{
protected:
    void SetUp() override
    {
        CSiteTest::SetUp();
        AttachFacade();
    }

    void TearDown() override
    {
        DetachFacade();
        CSiteTest::TearDown();
    }

    // The pointer stays the same through SwitchUser, as the facade is refilled in place, but the
    // managers behind it are added anew.
    Vicore::CInterfaceSetManager* Facade() { return &m_facade; }

    /// Starts the logic anew: whatever holds one of its objects must be gone.
    void SwitchUser(const std::string& strUser)
    {
        // The order matters: the singletons let go before the logic restarts, and the facade is
        // attached only after the login, because attaching queries the alarm types for the current
        // session.
        DetachFacade();
        Restart();
        LogIn(strUser);
        AttachFacade();
    }

private:
    void AttachFacade()
    {
        // Starts from an empty facade, so that a second attachment does not leave managers of the
        // former logic beside the new ones.
        m_facade = {};
        for (WyPluginAPI::IAbstractResourceManager* pManager : Managers())
            m_facade.AddAbstractResourceManager(pManager);
        Gatekit::CGatekit::GetInstance().Init(UserManager());
        Gatekit::CGatekit::GetInstance().SetGetErroCodeInfoFunc(Vicore::CErrorCode::GetErroCodeInfor);
        Vicore::CGlobalInfo::Instance().Init(&m_facade);
        // Comes after the managers have been added, since handing out the facade already starts a
        // query.
        HandOut(&m_facade);
    }

    static void DetachFacade()
    {
        // Null takes the same path as a real facade, so whatever HandOut sets is also reset; a
        // singleton added there needs no second entry here.
        HandOut(nullptr);
        Vicore::CGlobalInfo::Instance().Uninit();
        Gatekit::CGatekit::GetInstance().UnInit();
    }

    static void HandOut(Vicore::CInterfaceSetManager* pFacade)
    {
        Vicore::CTimeConvert::GetInstance().SetGroupManager(pFacade);
        Vicore::CPermissionManager::Instance().Init(pFacade);
        Vicore::CWatermarkInfo::Instance().Init(pFacade);
        Vicore::CGlobalPhotoManager::Instance().SetInterfaceSetManager(pFacade);
        HandOutToEvents(pFacade);
    }

    static void HandOutToEvents(Vicore::CInterfaceSetManager* pFacade)
    {
        using namespace Vicore;
        CAlarmType::Instance().DetachComponent();
        CAlarmType::Instance().SetInterfaceSetManager(pFacade);
        CAlarmType::Instance().QueryAlarmTypeInfo(WyPluginAPI::CurrentSession);
        CParkingLotTreeManager::Instance().Init(pFacade);
        CDeviceCommunicationManager::GetInstance().Init(pFacade);

        // The centres are reached through their common base, so that one loop sets the facade and,
        // when called with null, clears it. A centre left out of this list would keep its former
        // pointer after the fixture is gone.
        CEventCenter* const centres[] = {&CAlarmCenterForUI::Instance(),
                                         CAnprEventCenterManager::Instance().GetApnrEventCenter(),
                                         &CDictionaryManager::Instance(),
                                         CDoorEventCenterManager::Instance().GetDoorEventCenter(),
                                         CEntranceEventCenterManager::Instance().GetEventCenter(),
                                         CFaceEventCenterManager::Instance().GetEventCenter(),
                                         CTargetEventCenterManager::Instance().GetEventCenter()};
        for (CEventCenter* pCentre : centres)
            pCentre->SetInterfaceSetManager(pFacade);
    }

    Vicore::CInterfaceSetManager m_facade;
};
