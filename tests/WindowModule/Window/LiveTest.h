/*
 * Gives tests a live window wired to a control and a configuration of its own, and a fixture that
 * builds it anew for a test or a login. A start hands the request to the window, whose signals
 * collect in a spy that the waiting helpers search. The area of the base fixture is dropped, while
 * its facade, user and notices stay in use.
 */
#pragma once

#include "../GridTestSupport.h"
#include "../WindowManager/AreaTest.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/Window/PreviewWnd.h"

/// A shown live window with its control, outside any manager.
struct Live_t
{
    // The control has its facade and configuration before Init, and the window has its control
    // before it is shown. Failures are reported with EXPECT, since a constructor cannot hold an
    // ASSERT.
    explicit Live_t(Vicore::CInterfaceSetManager* pFacade)
    {
        pConfig->SetWndOptions(WindowModule::WndOption_AlarmLinkData);
        control.SetInterfaceSetManager(pFacade);
        control.SetWindowConfig(pConfig.get());
        EXPECT_EQ(control.Init(), 0);
        wnd.SetPreviewControl(&control);
        wnd.SetWindowConfig(pConfig.get());
        wnd.SetPtzMarksEnabled(true);
        wnd.InitRClickAction();
        wnd.resize(640, 360);
        wnd.show();
    }

    int Start(const char* szChannelId)
    {
        wnd.SetPreviewParam(WindowModule::PreviewParam_t(WindowModule::PreviewOpenReq_t({szChannelId}, 1)));
        return wnd.StartVideo();
    }

    /// Waits until all that belongs to a start has been reported.
    [[nodiscard]] bool Play(const char* szChannelId)
    {
        // Without the clear, a DecodeStarted left from an earlier start would end the wait at
        // once. If the start itself fails, nothing is waited for.
        events.clear();
        return Start(szChannelId) == 0 && Hears(WindowModule::WndEvent_DecodeStarted);
    }

    // Searches everything since the last clear, so an event that has already come counts. Gives
    // false after the timeout.
    [[nodiscard]] bool Hears(WindowModule::Wnd_GeneralEvent_e eEvent)
    {
        const auto isIt = [eEvent](const QVariantList& event) { return event[1].toInt() == eEvent; };
        return QTest::qWaitFor([&] { return std::any_of(events.begin(), events.end(), isIt); }, NoticeTimeoutMs);
    }

    WindowModule::CPreviewWndToolBar* ToolBar()
    {
        // Carries out pending deletions first; otherwise findChild could return a bar that is
        // already due to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        wnd.ShowWndBars(true);
        return wnd.findChild<WindowModule::CPreviewWndToolBar*>();
    }

    void Click(WindowModule::LiveBtn_e eButton)
    {
        // A failed ASSERT leaves just this method, and the calling test goes on without the click.
        ASSERT_TRUE(ToolBar()->IsBtnVisible(eButton));
        ToolBar()->GetButton(eButton)->click();
    }

    QWidget* Surface() const { return wnd.findChild<WindowModule::CWindow*>(); }

    // Members are destroyed in reverse order: first the spy, then the window, then the control
    // that the window points to.
    const std::shared_ptr<WindowModule::CWindowConfig> pConfig = std::make_shared<WindowModule::CWindowConfig>();
    WindowModule::CPreviewControl control;
    WindowModule::CPreviewWnd wnd;
    QSignalSpy events{&wnd, &WindowModule::CBaseWnd::SignalWndGeneralEvent};
};

class CLiveTest : public CAreaTest
{
protected:
    void SetUp() override
    {
        CAreaTest::SetUp();
        pArea.reset();
        pLive = std::make_unique<Live_t>(Facade());
    }

    void TearDown() override
    {
        pLive.reset();
        CAreaTest::TearDown();
    }

    /// As after a new start of the client.
    void LogInAgain(const std::string& strUser)
    {
        // The old window is gone before the user changes. References obtained earlier from Wnd()
        // or Control() are invalid afterwards.
        pLive.reset();
        SwitchUser(strUser);
        pLive = std::make_unique<Live_t>(Facade());
    }

    // A part of a notice is enough for a match. On failure all notices are listed, which shows
    // what was said instead.
    testing::AssertionResult Told(const QString& strText)
    {
        if (Eventually([&] { return !notices.filter(strText).isEmpty(); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Notices: " << qPrintable(notices.join(" | "));
    }

    // Reads the log anew on each attempt, as the entry may be written late. The code must match
    // exactly, the text only at its start.
    bool Logged(const std::string& strCode, const QString& strStart)
    {
        return Eventually([&] {
            std::vector<UserLogical::OperationLog_t> entries;
            UserManager()->GetUser()->GetOperationLog(100, entries);
            return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
                return entry.strCode == strCode && QString::fromStdString(entry.strText).startsWith(strStart);
            });
        });
    }

    /// Presses OK in the next modal dialog.
    void AcceptNextDialog()
    {
        // Call this before the step that opens the dialog: a modal dialog blocks its caller, but
        // the timer still fires in the dialog's event loop. The window owns the timer.
        auto* pPoll = new QTimer(&Wnd());
        QObject::connect(pPoll, &QTimer::timeout, [pPoll] {
            if (const QWidget* pDialog = QApplication::activeModalWidget()) {
                // Stopped before the click, so that a further dialog opened by it is not confirmed
                // as well.
                pPoll->stop();
                pDialog->findChild<QAbstractButton*>("btnDialogOk")->click();
            }
        });
        pPoll->start(20);
    }

    WindowModule::CPreviewWnd& Wnd() { return pLive->wnd; }
    WindowModule::CPreviewControl& Control() { return pLive->control; }
    QString ChannelName() { return QString::fromStdString(Control().GetWndInfo()->strChannelName); }

    std::unique_ptr<Live_t> pLive;
};
