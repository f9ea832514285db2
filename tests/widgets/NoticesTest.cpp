#include "widgets/Notices/WyNoticeCard.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

using namespace WYGUI;

namespace {

class Notices : public testing::Test
{
protected:
    Notices() { notifier.StartMessageProcess(); }
    ~Notices() override { notifier.SetParentDelete(true); }

    static QMap<QString, WyNoticeCard*> Cards()
    {
        QMap<QString, WyNoticeCard*> cards;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* card = qobject_cast<WyNoticeCard*>(window); card && card->isVisible())
                cards.insert(card->GetNotice().strText, card);
        }
        return cards;
    }

    static std::string Shown() { return Cards().keys().join(',').toStdString(); }

    WyMessageNotify& notifier = WyMessageNotify::Instance();
};

} // namespace

TEST_F(Notices, TheNewestStayAndAKeyReplacesItsForerunner)
{
    notifier.AddTextNotification("load 80", true, "load");
    notifier.AddTextNotification("load 90", true, "load");
    EXPECT_EQ(Shown(), "load 90");

    for (const char* text : {"a", "b", "c", "d", "d"})
        notifier.AddTextNotification(text);
    EXPECT_EQ(Shown(), "a,b,c,d");
    ASSERT_EQ(notifier.GetCenterNotices().size(), 1);
    EXPECT_EQ(notifier.GetCenterNotices().first().strText, "load 90");
}

TEST_F(Notices, WaitWhileMinimisedAndComeFromAnyThread)
{
    QSignalSpy added(&notifier, &WyMessageNotify::SgnNoticeAdded);
    notifier.SetMinimise(true);
    std::thread([this] { notifier.AddTextNotification("offline"); }).join();
    ASSERT_TRUE(added.wait());
    EXPECT_EQ(Shown(), "");
    notifier.SetMinimise(false);
    EXPECT_EQ(Shown(), "offline");
}

TEST_F(Notices, ALinkReportsItsDataAndClosesTheCard)
{
    QSignalSpy played(&notifier, &WyMessageNotify::SgnOpenLocalVideo);
    QSignalSpy handled(&notifier, &WyMessageNotify::SgnDealWithExtData);
    notifier.AddRecordNotification("saved", "/records/gate.dav");
    notifier.AddAlertNotification("disk", "Maintenance Center", "Process", "alert 7");
    for (WyNoticeCard* card : Cards())
        card->findChild<WyTextPushButton*>()->click();

    EXPECT_EQ(played.value(0).value(0), "/records/gate.dav");
    EXPECT_EQ(handled.value(0).value(0), "alert 7");
    EXPECT_EQ(Shown(), "");
}
