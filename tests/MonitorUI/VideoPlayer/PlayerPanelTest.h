/*
 * Base fixture for tests that need a whole player panel: MakePanel configures, binds and shows
 * one, and TearDown takes it apart again before the facade goes.
 */
#pragma once

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QTest>

#include <memory>

namespace MonitorUI {

/// A player panel on the sample site, set up and shown as its hosts do it.
class CPlayerPanelTest : public CFacadeTest
{
protected:
    static constexpr int TimeoutMs = 20000;

    template <typename Condition>
    static bool Eventually(Condition condition)
    {
        // The event loop keeps running while this polls, so timers and queued signals are
        // delivered; it returns as soon as the condition holds.
        return QTest::qWaitFor([&] { return bool(condition()); }, TimeoutMs);
    }

    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
    }

    void TearDown() override
    {
        // The panel is null when a test made none or deleted it itself. Otherwise its windows are
        // stopped and it is unbound while the facade still exists, and deferred deletions are
        // flushed before the base class tears down.
        if (m_pPlayer) {
            m_pPlayer->StopAllWindows(false, false);
            m_pPlayer->UnInit();
        }
        m_pPlayer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CFacadeTest::TearDown();
    }

    void MakePanel(int iPanelMode, int iWndKind, quint32 uBarFlags = 0)
    {
        m_pPlayer = std::make_unique<CPlayerWnd>();
        WindowModule::CWindowConfig config;
        config.SetPanelMode(iPanelMode);
        config.SetWndKind(iWndKind);
        config.SetPanelBarFlags(uBarFlags);
        m_pPlayer->SetWindowConfig(config);
        m_pPlayer->UpdateBarLayout();
        m_pPlayer->SetInterfaceSetManager(Facade());
        m_pPlayer->SetSplitCount(4, true);
        m_pPlayer->resize(1280, 760);
        m_pPlayer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPlayer.get()));
    }

    WindowModule::CWindowManager& Manager() const { return *m_pPlayer->GetWindowManager(); }

    std::unique_ptr<CPlayerWnd> m_pPlayer;
};

} // namespace MonitorUI
