/*
 * Provides a shown four-window player area and the fixture that runs it on the sample site. Area_t
 * wires the manager to its facade, settings and container before Init and records its signals in
 * spies. CAreaTest makes a new one for each test and takes it down while the facade is still up.
 */
#pragma once

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/AlarmFrame.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QSignalSpy>
#include <QTest>

/// A shown player area of four windows, with spies on what it tells its host.
struct Area_t
{
    explicit Area_t(Vicore::CInterfaceSetManager* pFacade, int iNumber = 1,
                    const WindowModule::CWindowConfig& config = {})
    {
        manager.SetInterfaceSetManager(pFacade);
        manager.SetWindowConfig(config);
        manager.SetWindowContain(&contain);
        manager.SetAreaNumber(iNumber);
        EXPECT_EQ(manager.Init(true), 0);
        contain.resize(960, 540);
        manager.SetSplitByCount(4);
        contain.show();
    }

    ~Area_t()
    {
        // Area numbers count from 1 and alarm frames from 0, so area 1 clears frame 0.
        Vicore::CAlarmFrame::Instance().DelAlarmFrames(manager.GetAreaNumber() - 1);
        manager.UnInit();
    }

    /// The first values of the manager events of one kind so far.
    QVariantList Heard(WindowModule::Wnd_ManagerEvent_e eEvent) const
    {
        QVariantList values;
        for (const QVariantList& event : managerEvents) {
            // Manager events carry their kind first, unlike control events, where it comes second.
            if (event[0].toInt() == eEvent)
                values << event[1];
        }
        return values;
    }

    // Declared before the manager, which holds its address, so that it is destroyed after it; the
    // spies watch the manager and go first.
    WindowModule::CWindowContain contain;
    WindowModule::CWindowManager manager;
    QSignalSpy managerEvents{&manager, &WindowModule::CWindowManager::sgnManagerEvent};
    QSignalSpy wndEvents{&manager, &WindowModule::CWindowManager::SignalWndGeneralEvent};
    QSignalSpy controlEvents{&manager, &WindowModule::CWindowManager::SignalControlGeneralEvent};
};

/// One player area on the sample site.
class CAreaTest : public CFacadeTest
{
protected:
    static void SetUpTestSuite() { WYGUI::ApplySkinToApplication(); }

    void SetUp() override
    {
        CFacadeTest::SetUp();
        pArea = std::make_unique<Area_t>(Facade());
        // Connected after the area is built, so notices raised during its construction are not
        // collected.
        m_noticeWatch = QObject::connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded,
                                         [this](const WYGUI::Notice_t& notice) { notices << notice.strText; });
    }

    void TearDown() override
    {
        // This connection has no context object, so it must be cut by hand before the fixture
        // goes.
        QObject::disconnect(m_noticeWatch);
        pArea.reset();
        // Carries out pending deleteLater calls now, before the facade goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CFacadeTest::TearDown();
    }

    template <typename Condition>
    static bool Eventually(Condition condition)
    {
        // Keeps the event loop running while it polls and returns false after 20 seconds. The
        // condition runs many times, so it should change nothing.
        return QTest::qWaitFor([&] { return bool(condition()); }, 20000);
    }

    WindowModule::CWindowManager& Area() { return pArea->manager; }
    WindowModule::CWindowContain& Contain() { return pArea->contain; }

    std::unique_ptr<Area_t> pArea;
    QStringList notices;

private:
    QMetaObject::Connection m_noticeWatch;
};
