#pragma once

#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/PermissionManager.h"
#include "facade/TimeConvert.h"
#include "facade/WatermarkInfo.h"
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

    Vicore::CInterfaceSetManager* Facade() { return &m_facade; }

    /// Starts the logic anew: whatever holds one of its objects must be gone.
    void SwitchUser(const std::string& strUser)
    {
        DetachFacade();
        Restart();
        LogIn(strUser);
        AttachFacade();
    }

private:
    void AttachFacade()
    {
        m_facade = {};
        for (WyPluginAPI::IAbstractResourceManager* pManager : Managers())
            m_facade.AddAbstractResourceManager(pManager);
        Gatekit::CGatekit::GetInstance().Init(UserManager());
        Gatekit::CGatekit::GetInstance().SetGetErroCodeInfoFunc(Vicore::CErrorCode::GetErroCodeInfor);
        Vicore::CGlobalInfo::Instance().Init(&m_facade);
        HandOut(&m_facade);
    }

    static void DetachFacade()
    {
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
    }

    Vicore::CInterfaceSetManager m_facade;
};
