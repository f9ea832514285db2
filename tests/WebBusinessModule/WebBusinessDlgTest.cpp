/*
 * Drives CWebBusinessDlg from outside: the static registry that ties window names to ids, the
 * request to close, the fitting to a screen and the reading of jump data. Ids are compared with
 * the first one handed out, not with fixed numbers.
 */
#include "WebBusinessModule/WebBusinessDlg/WebBusinessDlg.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace WebBusinessModule;

TEST(WebBusinessDlg, RegistryKnowsADialogOnlyWhileItLives)
{
    const int iType = CWebBusinessDlg::GetOrCreateWndId("a", "w");
    EXPECT_GE(iType, WebBusinessType::FirstFree);
    EXPECT_EQ(CWebBusinessDlg::FindWndId("a", "w"), WebBusinessType::None);
    {
        CWebBusinessDlg dialog;
        dialog.SetWndInfo("a", "w", iType);
        EXPECT_EQ(CWebBusinessDlg::GetOrCreateWndId("a", "w"), iType);
        // The lookup goes by the second name: "b" finds the id registered under "a", while
        // GetOrCreateWndId gives "b" the next free one.
        EXPECT_EQ(CWebBusinessDlg::FindWndId("b", "w"), iType);
        EXPECT_EQ(CWebBusinessDlg::FindWndId("b", ""), WebBusinessType::None);
        EXPECT_EQ(CWebBusinessDlg::GetOrCreateWndId("b", "w"), iType + 1);
    }
    EXPECT_EQ(CWebBusinessDlg::FindWndId("a", "w"), WebBusinessType::None);
}

TEST(WebBusinessDlg, CloseOnlyAsksAndTimesOutOnTheTwentiethCheck)
{
    CWebBusinessDlg dialog;
    dialog.show();
    const QSignalSpy asked(&dialog, &CWebBusinessDlg::SignalOnClose);
    const QSignalSpy timedOut(&dialog, &CWebBusinessDlg::SignalWaitWebMessageExitTimeOut);
    const auto check = [&](int iTimes) {
        while (iTimes--)
            QMetaObject::invokeMethod(&dialog, "OnCheckStatus");
    };

    dialog.OnCloseBtmClicked();
    check(19);
    // This second click neither asks again nor restarts the count: 19 checks plus one reach the
    // twentieth, and the twenty-first reports too, hence two timeouts.
    dialog.OnCloseBtmClicked();
    EXPECT_TRUE(dialog.isVisible() && asked.count() == 1 && timedOut.isEmpty());
    check(2);
    EXPECT_EQ(timedOut.count(), 2);

    dialog.CancelWaitWebMessageExit();
    dialog.OnCloseBtmClicked();
    check(1);
    EXPECT_TRUE(asked.count() == 2 && timedOut.count() == 2);
}

TEST(WebBusinessDlg, FitsTheScreen)
{
    CWebBusinessDlg dialog;
    dialog.SetDefaultSize();
    const std::pair<QSize, QSize> cases[] = {
        {{1920, 1080}, {1396, 832 + dialog.GetTitleHeight()}}, {{1366, 768}, {1000, 700}}, {{800, 600}, {800, 600}}};
    for (const auto& [screen, size] : cases) {
        dialog.ResizeByScreen(QRect({}, screen), 1.0);
        EXPECT_EQ(dialog.size(), size);
    }
}

TEST(WebBusinessDlg, JumpDataTakesOnlyTexts)
{
    QString strUrl = "old", strWndId = "old", strTitle = "old";
    EXPECT_EQ(CWebBusinessDlg::ParaseExtendData("{", strUrl, strWndId, strTitle), -1);
    EXPECT_EQ(strUrl, "old");
    // Parsed data overwrites all three texts, so the number 7 and the absent title come out empty
    // instead of keeping "old".
    EXPECT_EQ(CWebBusinessDlg::ParaseExtendData(R"({"url": "web/a", "wndId": 7})", strUrl, strWndId, strTitle), 0);
    EXPECT_EQ((QStringList{strUrl, strWndId, strTitle}), (QStringList{"web/a", "", ""}));
}
