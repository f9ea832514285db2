#pragma once

#include "api/access/AccessControlManager.h"
#include "support/FacadeTest.h"

#include <memory>

/// A call dialog of the given kind, set up on the sample site, with the site's call centre at hand.
template <class Dialog>
class CCallDialogFixture : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        m_pCalls = Manager<AccessControlLogical::IAccessControlManager>()->GetVideoTalkCenterManager(-1);
        m_pDialog = std::make_unique<Dialog>();
        m_pDialog->Init(Facade());
    }

    void TearDown() override
    {
        if (m_pDialog)
            m_pDialog->UnInit();
        m_pDialog.reset();
        CFacadeTest::TearDown();
    }

    std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager> m_pCalls;
    std::unique_ptr<Dialog> m_pDialog;
};
