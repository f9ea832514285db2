#include "facade/web/WebView.h"
#include "facade/web/WebControl.h"
#include "support/FacadeTest.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

using namespace Vicore;

namespace {

using WebViewTest = CFacadeTest;

constexpr auto Page = R"(<title>Sample</title><script>
    window.webAPICaller = (name, data) => corvane.call('echo', {name, data}, 'done');
    corvane.call('initComplete');
    </script>)";

/// Catches what the process writes to its standard error while it lives, where the engine logs.
class CErrorOutput
{
public:
    CErrorOutput()
    {
        std::fflush(stderr);
        if (m_file.open())
            ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CErrorOutput()
    {
        std::fflush(stderr);
        ::dup2(m_iSaved, STDERR_FILENO);
        ::close(m_iSaved);
    }
    QByteArray Text()
    {
        std::fflush(stderr);
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    const int m_iSaved = ::dup(STDERR_FILENO);
    QTemporaryFile m_file;
};

bool IsEngineLoaded()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngineCore");
}

TEST_F(WebViewTest, APageOfTheServerAndTheClientCallEachOther)
{
    QFile page(QString::fromStdString(GetSite().FilePath("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly) && page.write(Page) > 0 && page.flush());

    CWebView view;
    view.show();
    CWebControl control;
    control.SetWebCtrl(&view);
    control.AttachComponent(Facade());
    QSignalSpy ready(&control, &CWebControl::SignalInitComplete);
    QSignalSpy calls(&control, &CWebControl::SignalMainCall);
    QSignalSpy titles(&view, &CWebView::sgnTitleChange);
    QSignalSpy jumps(&view, &CWebView::sgnJumpCall);
    view.SetUrl("file://" + page.fileName());
    EXPECT_FALSE(IsEngineLoaded());
    CWebView::InitCEF();
    EXPECT_TRUE(IsEngineLoaded());

    // The page needs the login's token, and the server's certificate is its own, which the engine trusts as the
    // login does, without first refusing it, although its library was loaded before.
    CErrorOutput errors;
    control.SetUrl(QString::fromStdString(GetSite().FileUrl("page.html")).replace("http:", "https:"));
    ASSERT_TRUE(ready.wait(NoticeTimeoutMs));
    EXPECT_FALSE(errors.Text().contains("handshake failed")) << errors.Text().toStdString();
    EXPECT_TRUE(IsEngineLoaded());
    EXPECT_TRUE(titles.contains({"Sample"}));

    EXPECT_FALSE(control.CallPage("state", "1); corvane.call('injected'"));
    ASSERT_TRUE(control.CallPage("it's %1", R"({"a": 1})"));
    ASSERT_TRUE(calls.wait(NoticeTimeoutMs));
    EXPECT_EQ(calls.first(), (QVariantList{"echo", R"({"name":"it's %1","data":{"a":1}})", "done"}));

    control.ExecuteJavaScript("window.open('http://127.0.0.1:9/next')");
    ASSERT_TRUE(jumps.wait(NoticeTimeoutMs));
    EXPECT_EQ(jumps.first().first(), "http://127.0.0.1:9/next");

    // The session's end releases the pages before the engine ends.
    EXPECT_FALSE(view.GetUrl().isEmpty());
    CWebViewFactory::Instance().UnInit();
    EXPECT_TRUE(view.GetUrl().isEmpty());
}

} // namespace
