/*
 * Calls the window base classes, the shades laid over them and the free helpers for addresses,
 * lists and text directly, with no area or player around them. The tests build their own objects,
 * so they share no state in memory and need no fixed order. Effects are read from a signal spy, a
 * getter or a return value.
 */
#include "../GridTestSupport.h"

#include "WindowModule/Cover/ExchangeStreamWgt.h"
#include "WindowModule/Cover/SwitchVideoWgt.h"
#include "WindowModule/Cover/WndCover.h"
#include "WindowModule/Menu/MenuIds.h"
#include "WindowModule/Menu/WndRClickAction.h"
#include "WindowModule/SiteChannelInfo.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WndUtils.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace WindowModule;

namespace {

class CChooseAlarmWnd : public CWndRClickAction
{
    // Puts the menu id into a temporary action and passes it to the handler for a chosen entry, so
    // the choice is made without opening a menu. The three arguments have no influence.
    int DoAction(int, int, int) override
    {
        QAction item;
        item.setData(MenuId_AlarmWnd);
        OnMenuTriggered(&item);
        return 0;
    }
};

} // namespace

TEST(BaseWnd, ARightClickRunsTheMenuUnlessTheAreaForbidsIt)
{
    CWindowConfig config;
    CBaseWnd wnd;
    wnd.SetRClickAction(new CChooseAlarmWnd);
    wnd.SetWindowConfig(&config);
    QSignalSpy events(&wnd, &CBaseWnd::SignalWndGeneralEvent);

    QTest::mouseClick(&wnd, Qt::RightButton);
    // The window was given the address of this configuration, so the change reaches it without a
    // second SetWindowConfig. The one expected event therefore stems from the first click.
    config.SetRClickMenuEnabled(false);
    QTest::mouseClick(&wnd, Qt::RightButton);
    EXPECT_EQ(TakeEvents(events), std::vector<int>{WndEvent_SetAlarmWnd});
}

TEST(BaseWnd, OnlyLiveWindowsAnswerToADragToken)
{
    auto pWnd = std::make_unique<CBaseWnd>();
    // The token is a plain number that may outlive its window. After the reset, the lookup has to
    // give null rather than a dangling pointer.
    const quint64 uToken = pWnd->GetDragToken();
    EXPECT_EQ(CBaseWnd::FromDragToken(uToken), pWnd.get());
    pWnd.reset();
    EXPECT_EQ(CBaseWnd::FromDragToken(uToken), nullptr);
}

TEST(BaseWnd, PictureAndTipGrowWithTheWindow)
{
    // The scaled picture is centred with the halves rounded down: (400 - 125) / 2 gives 137 and
    // (300 - 125) / 2 gives 87.
    EXPECT_EQ(CenterPixmapRect(CenterPixmap_Scaled, {200, 200}, {400, 300}, {1920, 1080}), QRect(137, 87, 125, 125));
    EXPECT_EQ(TipPointSize("tip", {60, 40}), 5);
    EXPECT_EQ(TipPointSize("one\n" + QString(41, 'x'), {600, 150}), 10);
}

TEST(Shades, TheStreamStripNamesOnlyTheThreeStreams)
{
    CExchangeStreamWgt shade(nullptr);
    // Five numbers share three texts: 0 and 1 mean the main stream, 3 and 4 the second sub stream,
    // and 2 the first.
    const std::pair<int, QString> cases[] = {
        {1, "Switching to main stream. Please wait..."},  {0, "Switching to main stream. Please wait..."},
        {3, "Switching to sub stream 2. Please wait..."}, {4, "Switching to sub stream 2. Please wait..."},
        {2, "Switching to sub stream 1. Please wait..."},
    };
    for (const auto& [iStream, strText] : cases) {
        shade.SetStreamText(iStream);
        EXPECT_EQ(shade.GetStreamText(), strText) << iStream;
    }
}

TEST(Shades, TheSwitchButtonReportsEveryClick)
{
    CSwitchVideoWgt shade(nullptr);
    auto* pButton = shade.findChild<QPushButton*>("m_pSwitchBtn");
    ASSERT_TRUE(pButton);
    QSignalSpy clicks(&shade, &CSwitchVideoWgt::sgnPlaySwitchVideo);
    pButton->click();
    pButton->click();
    EXPECT_EQ(clicks.count(), 2);
    // Two clicks on a checkable button cancel each other out, so it ends unchecked although both
    // were reported.
    EXPECT_FALSE(pButton->isChecked());
    shade.SetSwitchChecked(true);
    EXPECT_TRUE(pButton->isChecked());
    EXPECT_EQ(pButton->geometry(), shade.rect());
}

TEST(BaseVideoWnd, TheViewHistoryStepsBothWaysAndIsBounded)
{
    CTestVideoWnd wnd;
    ViewHistoryRecord record;
    // The loop counter is the record's own field, so the records pushed are numbered 0 to 101.
    // Stepping back writes into the same record and ends at 1, because record 0 has dropped out of
    // the bounded history.
    for (record.iTrackPoint = 0; record.iTrackPoint < 102; ++record.iTrackPoint)
        wnd.UpdateViewHistory(ViewHistory_Push, record, false);

    while (!wnd.IsBackHistoryEmpty())
        wnd.UpdateViewHistory(ViewHistory_Back, record, false);
    EXPECT_EQ(record.iTrackPoint, 1);
    wnd.UpdateViewHistory(ViewHistory_Forward, record, false);
    EXPECT_EQ(record.iTrackPoint, 2);
    // Records 3 to 101 still lie ahead at this point. A push starts a new branch and discards
    // them.
    wnd.UpdateViewHistory(ViewHistory_Push, record, false);
    EXPECT_TRUE(wnd.IsForwardHistoryEmpty());
}

TEST(BaseVideoWnd, TheBarsFitTheWindowAndLongTextsAreCut)
{
    CTestVideoWnd wnd;
    auto* pBottom = new CWndCover;
    auto* pSide = new CWndCover;
    wnd.AddCover({}, pBottom);
    wnd.AddCover({}, pSide);
    wnd.SetBottomBar(pBottom);
    wnd.SetSideBar(pSide);

    wnd.resize(400, 300);
    wnd.PlaceBottomBar();
    EXPECT_EQ(pBottom->geometry(), QRect(0, 268, 400, 32));
    // The bar grows in steps of 32 from 96 to 192 and then stops: windows of 288 and 600 pixels
    // get the same height.
    for (const auto& [iWndHeight, iBarHeight] : {std::pair{100, 96}, {192, 128}, {224, 160}, {288, 192}, {600, 192}}) {
        wnd.resize(400, iWndHeight);
        wnd.PlaceSideBar();
        EXPECT_EQ(pSide->height(), iBarHeight) << iWndHeight;
    }

    const QFontMetrics metrics(QApplication::font());
    const QString strText = "WWWWWWWW";
    // Measures the room in letters of the font in use, so the expected texts do not depend on
    // which font is installed.
    const auto fitting = [&](int iChars) {
        return QRect(0, 0, metrics.boundingRect(strText.left(iChars)).width(), 10);
    };
    EXPECT_EQ(CBaseVideoWnd::ElideText(strText, fitting(6), metrics), "WWW...");
    EXPECT_EQ(CBaseVideoWnd::ElideText(strText, fitting(3), metrics), "");
    EXPECT_EQ(CBaseVideoWnd::ElideText(strText, fitting(8), metrics), strText);
}

TEST(BaseVideoWnd, TheTrackStepChangesOnlyWhileStepping)
{
    CTestVideoWnd wnd;
    WndStateRecord record;
    record.iTrackStep = 3;
    wnd.SetWndStateRecord(record);
    EXPECT_EQ(wnd.GetWndStateRecord().iTrackStep, 0);
    record.bStepping = true;
    wnd.SetWndStateRecord(record);
    EXPECT_EQ(wnd.GetWndStateRecord().iTrackStep, 3);
    // This call clears the flag, yet its step 5 is taken, because the window was still stepping
    // when the call came. The first call above found the flag unset on both sides, and its 3 was
    // ignored.
    record.bStepping = false;
    record.iTrackStep = 5;
    wnd.SetWndStateRecord(record);
    EXPECT_EQ(wnd.GetWndStateRecord().iTrackStep, 5);
}

TEST(BaseVideoWnd, AZoomCaptureIsNamedOnlyWhenItWasSaved)
{
    const QTemporaryDir folder;
    const QString strPicture = folder.filePath("picture.png");
    QImage(100, 100, QImage::Format_RGB32).save(strPicture);

    EXPECT_EQ(QImage(CBaseVideoWnd::SaveFyndraZoomCapture(strPicture, {10, 10, 30, 20})).size(), QSize(30, 20));
    // The rectangle starts at 200 in a picture 100 pixels wide, so there is nothing to cut and no
    // path comes back.
    EXPECT_EQ(CBaseVideoWnd::SaveFyndraZoomCapture(strPicture, {200, 200, 30, 20}), "");

    const QString strCache = QDir::cleanPath(EnsureCacheFolder("Fyndra"));
    // A file is put where the cache folder belongs, so the cut cannot be written and the result
    // must be empty. The file is removed at the end, or later captures would fail too.
    QDir(strCache).removeRecursively();
    QFile::copy(strPicture, strCache);
    EXPECT_EQ(CBaseVideoWnd::SaveFyndraZoomCapture(strPicture, {10, 10, 30, 20}), "");
    QFile::remove(strCache);
}

TEST(WndUtils, AddressesAndListsAreTakenApart)
{
    EXPECT_EQ(GetUrlPort("http://host:8080/a"), 8080);
    EXPECT_EQ(GetUrlPort("http://host/a"), 80);
    // An address without a host still keeps its place in the result, which is why the text ends
    // with the separator.
    EXPECT_EQ(GetUrlHosts("http://a:1/", "b"), "a|");
    EXPECT_EQ(FileNameFromUrl("http://host/a b?c"), "ab");
    EXPECT_EQ(FileNameFromUrl("name"), "");

    SiteChannelInfo_t channel;
    ChannelInfoFromList(ChannelInfoToList({"id", 3, true, "text"}), channel);
    // A list of four entries does not match the three that a channel is written as, so it must
    // leave the channel untouched.
    ChannelInfoFromList({"a", "1", "b", "c"}, channel);
    EXPECT_EQ(ChannelInfoToList(channel), QStringList({"id", "3", "text"}));

    const QFontMetrics metrics{QFont()};
    // The room fits three words exactly. With dots added the third no longer fits, so the text is
    // cut at the comma before it.
    const QRect room(0, 0, metrics.boundingRect("alpha,beta,gamma").width(), 20);
    EXPECT_EQ(ElideAtComma("alpha,beta,gamma,delta", room, metrics), "alpha,beta...");
    EXPECT_EQ(ElideAtComma("alpha,beta", room, metrics), "alpha,beta");
}
