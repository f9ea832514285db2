/*
 * Checks that a restart and a user alert both let a slow talk page finish before the event loop
 * ends. The shell is given a page that marks itself busy in an INI file when it hears that the
 * client is closing, and clears the mark only after PageNeeds. The test then looks at how long
 * exec() ran and whether the page is gone.
 */
#include "Corvane/Shell/CenterContainer.h"
#include "api/plugin/ClientPluginFactory.h"
#include "facade/LocalIniFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr auto PageNeeds = 1200ms;

void ReportState(int iState)
{
    Vicore::CLocalIniFile::WriteValue("integration", "state", iState, "WebresoureStatus.ini");
}

/// Takes a while to finish when the client closes.
class CSlowPage : public WyPluginAPI::IWebBusinessWidget
{
public:
    using IWebBusinessWidget::IWebBusinessWidget;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager*) override {}
    void CallPageFunction(const QString&, const QVariant&) override {}
    void ClosePage() override {}
    void OnWebEvent(WyPluginAPI::WebEvent_e eEvent, const QVariant&, const QVariant&) override
    {
        EXPECT_EQ(eEvent, WyPluginAPI::WebEvent_e::ClientClosing);
        ReportState(1);
        // A coarse timer may fire up to 5 % early, here 60 ms, which could break the lower bound
        // on the measured time.
        QTimer::singleShot(PageNeeds, Qt::PreciseTimer, this, [] { ReportState(0); });
    }
};

struct ShellWithTalkPage_t : Corvane::CCenterContainer
{
    ShellWithTalkPage_t()
    {
        m_pTalkWindow = new QWidget;
        m_pTalkWebWidget = new CSlowPage(m_pTalkWindow);
    }
    bool HasTalkPage() const { return m_pTalkWindow || m_pTalkWebWidget; }
};

} // namespace

TEST(TalkPage, RestartAndAlertWaitForThePageAndThenEndTheEventLoop)
{
    for (const bool bRestart : {true, false}) {
        ShellWithTalkPage_t shell;
        QElapsedTimer clock;
        clock.start();
        // Queued so that it runs inside exec(): a quit asked for before the loop runs would have
        // no effect.
        QTimer::singleShot(0, &shell, [&] { bRestart ? shell.ReBootApp() : emit shell.SignalAlertUserNotify(); });

        QApplication::exec();

        EXPECT_GE(clock.elapsed(), PageNeeds.count());
        EXPECT_FALSE(shell.HasTalkPage());
        EXPECT_EQ(shell.IsRestartRequested(), bRestart);
    }
}
