/*
 * Drives the picture pane, its thumbnail strip and the zoomable picture window by calls and by
 * emitting the signals of their child widgets. Thumbnails are loaded in the background, so tests
 * wait for a state instead of expecting it at once. A search leaves as a message of the
 * CUIPluginMessage singleton, where a spy catches it and the JSON inside is parsed again. The
 * fixture supplies the skin, the facade and picture files in a temporary folder.
 */
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/SearchRequest.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbCtrl.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "WindowModule/SnapSearchInfo.h"
#include "base/Json.h"
#include "facade/UIPluginMessage.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

using namespace MonitorUI;
using testing::EndsWith;

namespace {

// A wait ends as soon as its condition holds, so the long limit costs time only when a test fails.
constexpr int TimeoutMs = 15000;

class PicturePane : public CFacadeTest
{
protected:
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
    }

    /// A plain picture file in a folder of the test's own.
    QString Picture(const QString& strName, const QColor& colour = Qt::darkCyan)
    {
        // The search test finds this size again in the picture it decodes from the message.
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(colour);
        const QString strPath = m_folder.filePath(strName);
        picture.save(strPath, "JPG");
        return strPath;
    }

    // The fixture is built anew for each test, so equal file names in different tests do not meet,
    // and the folder goes away with it.
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(PicturePane, CacheNamesStayInTheCacheAndKeepTheAddressFolders)
{
    // Folders of the address are kept with or without a port, but an address with a query keeps
    // just the file name. Of two colons in a name the last is dropped: "a:b:c.jpg" becomes
    // "a:bc.jpg". A path that climbs with ".." yields an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"http://10.0.0.7:8080/pic/a.jpg", "/Cache/Alarm/pic/a.jpg"},
        {"https://10.0.0.7:443/x/y.jpg?token=1&b=2", "/Cache/Alarm/y.jpg"},
        {"http://host.example/pic/b.jpg", "/Cache/Alarm/pic/b.jpg"},
        {"http://h:81/a:b:c.jpg", "/Cache/Alarm/a:bc.jpg"},
        {"http://h:81/../../Localcfg.ini", ""},
    };
    for (const auto& [szUrl, szEnd] : cases) {
        const std::string strPath = CEventInfoCaptureWnd::GetLocalFilePathByUrl(szUrl).toStdString();
        // An empty expectation needs its own comparison, because every string ends with an empty
        // one.
        if (*szEnd)
            EXPECT_THAT(strPath, EndsWith(szEnd)) << szUrl;
        else
            EXPECT_EQ(strPath, "") << szUrl;
    }
    EXPECT_THAT(CEventInfoCaptureWnd::GetLocalFilePathByName("b.jpg").toStdString(), EndsWith("/Cache/Alarm/b.jpg"));
    // Backslashes count as separators too, so climbing this way is refused like the address above.
    EXPECT_EQ(CEventInfoCaptureWnd::GetLocalFilePathByName("..\\..\\x.jpg"), "");
}

TEST_F(PicturePane, AnEmptyListKeepsThePreviousPicturesForSaving)
{
    CEventInfoCaptureWnd pane;
    pane.Init(Facade());
    EXPECT_EQ(pane.SetAlarmPictures("A1", {}, "1000001$1$0$0", "", 0, 302, -1), CEventInfoCaptureWnd::NoPictures);
    QSignalSpy saves(&pane, &CEventInfoCaptureWnd::sgnDownloadPicToLocal);
    // The strip asks for a download and the pane would answer with its own signal. With no
    // pictures neither -1 nor an index past the end may lead to one.
    pane.findChild<CThumbCtrl*>()->sgnDownloadPic(-1);
    pane.findChild<CThumbCtrl*>()->sgnDownloadPic(5);
    EXPECT_EQ(saves.size(), 0);
    pane.UnInit();
}

TEST_F(PicturePane, TheStripTakesEachPictureOnceAndAPlaceholderGivesWay)
{
    CThumbCtrl strip;
    strip.resize(540, 439);
    strip.show();
    // The strip takes pictures for the alarm code set here, which is why the one sent for "B2"
    // below never appears.
    strip.SetAlarmCode("A1");
    auto* pList = strip.findChild<CThumbList*>();

    const QString strFirst = Picture("first.jpg");
    strip.OnCreateAlarmPicThumbItem("A1", strFirst, 0, {});
    strip.OnCreateAlarmPicThumbItem("A1", strFirst, 0, {});
    strip.OnCreateAlarmPicThumbItem("B2", Picture("other.jpg"), 0, {});
    // The item exists before its picture is loaded, so the count alone would let the wait end too
    // early.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pList->count() == 1 && !pList->ThumbAt(0)->GetPicPixmap().isNull(); }, TimeoutMs));
    EXPECT_EQ(pList->ThumbAt(0)->m_strPicPath, strFirst);
    // The path without rules points to a file of the same name in the folder "Ori" beside the
    // picture.
    EXPECT_EQ(pList->ThumbAt(0)->m_strPlainPath, m_folder.filePath("Ori/first.jpg"));
    EXPECT_FALSE(strip.findChild<QPushButton*>("btnRight")->isEnabled());

    strip.OnCreateAlarmPicThumbItem("A1", Picture("second.jpg"), 0, {});
    std::map<int, std::string> mapPaths;
    strip.GetPicPathMap(mapPaths);
    // The size is checked first, because mapPaths[2] would insert a missing key. Keys count from
    // 1, so the second picture is found under 2.
    EXPECT_EQ(mapPaths.size(), 2u);
    EXPECT_EQ(mapPaths[2], m_folder.filePath("second.jpg").toStdString());
    EXPECT_TRUE(strip.findChild<QPushButton*>("btnRight")->isEnabled());

    // A rectangle being drawn keeps the rules and the viewer away, until it ends.
    auto* pBar = strip.findChild<CFyndraBar*>("wgtFyndra");
    ASSERT_TRUE(pBar);
    // The picture window is filled after the thumbnail, and drawing a rectangle makes sense only
    // once it holds the picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.findChild<CPicWnd*>()->GetPicPath() == strFirst; }, TimeoutMs));
    emit pBar->sgnManualBtnClicked(1);
    EXPECT_TRUE(strip.findChild<CPicWnd*>()->IsMattingActive());
    EXPECT_FALSE(strip.IsPictureIdle());
    EXPECT_FALSE(strip.findChild<QPushButton*>("btnFull")->isEnabled());
    // While the rectangle is drawn the thumbnail puts the picture without rules in front.
    EXPECT_EQ(pList->ThumbAt(0)->GetPicMode(), CThumbItem::PlainFirst);
    emit pBar->sgnExitFyndra(1);
    EXPECT_TRUE(strip.IsPictureIdle());
    EXPECT_TRUE(strip.findChild<QPushButton*>("btnFull")->isEnabled());

    // "AI Overlay" off makes the picture busy for a new alarm.
    strip.findChild<QPushButton*>("btnRule")->click();
    EXPECT_FALSE(strip.IsPictureIdle());

    strip.Clear();
    EXPECT_EQ(pList->count(), 0);
    // The map still holds the two paths from above, so this also shows that GetPicPathMap empties
    // what it is given.
    strip.GetPicPathMap(mapPaths);
    EXPECT_TRUE(mapPaths.empty());

    // A picture without file holds the first place until a picture is ready.
    strip.SetAlarmCode("A1");
    strip.OnCreateAlarmPicThumbItem("A1", "", 0, {});
    ASSERT_EQ(pList->count(), 1);
    EXPECT_TRUE(pList->ThumbAt(0)->GetPicPixmap().isNull());
    strip.OnCreateAlarmPicThumbItem("A1", strFirst, 0, {});
    // The count stays at 1 because the loaded picture replaces the placeholder instead of joining
    // it. The pixmap tells the two apart.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pList->count() == 1 && !pList->ThumbAt(0)->GetPicPixmap().isNull(); }, TimeoutMs));
    EXPECT_EQ(pList->ThumbAt(0)->m_strPicPath, strFirst);
}

TEST_F(PicturePane, ZoomStepsAreQuartersOfTheFittedPicture)
{
    CPicWnd window;
    window.SetShowMode(CPicWnd::Zoomable);
    window.resize(400, 200);
    window.SetPixmap(QPixmap(800, 400));
    // 800 x 400 is halved to fit the window exactly; zoom percentages refer to this fitted size,
    // not to that of the file.
    ASSERT_EQ(window.GetFitRect(), QRect(0, 0, 400, 200));

    // Five steps of 25 on top of 100 make 225 percent, so 400 x 200 grows to 900 x 450.
    for (int iStep = 0; iStep < 5; ++iStep)
        window.ZoomInCenter();
    EXPECT_EQ(window.GetZoom(), 225);
    EXPECT_EQ(window.GetZoomedRect().size(), QSize(900, 450));

    // Sixteen steps in all reach the limit. One more must change neither size nor position.
    for (int iStep = 5; iStep < 16; ++iStep)
        window.ZoomInCenter();
    EXPECT_TRUE(window.IsMaxZoom());
    const QRect rcMax = window.GetZoomedRect();
    window.ZoomInCenter();
    EXPECT_EQ(window.GetZoomedRect(), rcMax);

    window.ZoomReset();
    // The point under the anchor stays there.
    window.ZoomIn({100, 50});
    // At 125 percent the picture is 500 x 250. The anchor lies at 100 * 1.25 = 125 inside it, so
    // the left edge moves to 100 - 125 = -25; the top becomes 50 - 62.5, kept as -12.
    EXPECT_EQ(window.GetZoomedRect(), QRect(-25, -12, 500, 250));
    // The fitted size is the smallest zoom. Going back from another anchor must return to it.
    window.ZoomOut({300, 150});
    EXPECT_TRUE(window.IsMinZoom());
    EXPECT_EQ(window.GetZoomedRect().size(), QSize(400, 200));

    window.ZoomIn({200, 100});
    // Both deltas are zero, and such a wheel event still counts as a step out: 125 percent falls
    // back to the minimum.
    QWheelEvent still({200, 100}, {200, 100}, {}, {}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &still);
    EXPECT_TRUE(window.IsMinZoom());
}

TEST_F(PicturePane, TheDownloadButtonSitsInTheLowerLeftCornerWhileEnabled)
{
    CPicWnd window;
    window.resize(500, 300);
    window.show();
    window.SetDownloadEnabled(true);
    // Switching the download off deletes the button, and the QPointer turns null with it. The last
    // check runs without an event loop in between, so the deletion has to be immediate.
    QPointer<QPushButton> pButton = window.findChild<QPushButton*>("m_pDownloadButtn");
    ASSERT_TRUE(pButton);
    EXPECT_EQ(pButton->toolTip(), "Download");
    // The bottom of a rectangle 300 high is 299, so the button starts at 299 - 12 - 20 = 267.
    // After the resize to 200 it must follow to 167.
    EXPECT_EQ(pButton->geometry(), QRect(12, 299 - 12 - 20, 20, 20));
    window.resize(400, 200);
    EXPECT_EQ(pButton->pos(), QPoint(12, 199 - 12 - 20));

    QSignalSpy downloads(&window, &CPicWnd::SignalDownloadPic);
    pButton->click();
    EXPECT_EQ(downloads.size(), 1);
    window.SetDownloadEnabled(false);
    EXPECT_FALSE(pButton);
}

TEST_F(PicturePane, ASearchByPictureNamesItsKindAndCarriesThePicture)
{
    WindowModule::SnapSearchInfo_t stuRequest;
    stuRequest.tmCapture = 1700000000;
    stuRequest.strCutPath = Picture("cut.jpg");
    // Page, expected tabTypeName, expected tabTargetName. Face and body share a type and differ in
    // the target; a vehicle has a type of its own.
    const std::tuple<const char*, const char*, const char*> kinds[] = {
        {WindowModule::SearchPage::Face, "1", "1"},
        {WindowModule::SearchPage::Body, "1", "2"},
        {WindowModule::SearchPage::Vehicle, "2", "1"},
    };
    for (const auto& [szPage, szType, szTarget] : kinds) {
        stuRequest.strPage = szPage;
        // 42 is passed as the time stamp and comes back as a string, whereas the capture time
        // stays a number.
        const Json::Value root = korm::ParseJson(SearchRequest::MakeQueryJson(stuRequest, 42));
        const Json::Value& query = root["extentData"]["query"];
        EXPECT_EQ(root["name"].asString(), "explorer");
        EXPECT_EQ(query["tabTypeName"].asString(), szType) << szPage;
        EXPECT_EQ(query["tabTargetName"].asString(), szTarget) << szPage;
        EXPECT_EQ(query["captureTime"].asInt64(), 1700000000);
        EXPECT_EQ(query["timeStamp"].asString(), "42");
        EXPECT_FALSE(query.isMember("MainSiteSessionId"));
        QImage sent;
        // The picture travels inside the JSON as a base64 JPEG, so it has to be decoded in two
        // steps.
        sent.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(query["imageData"].asString())), "JPG");
        EXPECT_EQ(sent.size(), QSize(320, 180));
    }

    CPicWnd window;
    window.SetInterfaceSetManager(Facade());
    QSignalSpy posted(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);
    QSignalSpy gone(&window, &CPicWnd::SignalGoToSearch);
    window.GoToSearchCenter(QVariant::fromValue(stuRequest));
    // The message may already be there when the call returns; wait() would then look for a further
    // one and run into its timeout.
    ASSERT_TRUE(posted.size() == 1 || posted.wait(TimeoutMs));
    const auto stuMessage = posted[0][0].value<Vicore::PluginMsg_Param>();
    EXPECT_EQ(stuMessage.iEventType, 37);
    EXPECT_EQ(stuMessage.vtFirst.toStringList(),
              QStringList({"004003001", "SearchCenter", "SearchCenter", "explorer"}));
    EXPECT_EQ(gone.size(), 1);

    // A cut-out that could not be saved still goes, without its picture.
    WindowModule::SnapSearchInfo_t stuFailedCut = stuRequest;
    // The request still carries the vehicle page from the last round of the loop above, hence type
    // "2" in the message although the picture is empty.
    stuFailedCut.strCutPath.clear();
    window.GoToSearchCenter(QVariant::fromValue(stuFailedCut));
    ASSERT_TRUE(posted.size() == 2 || posted.wait(TimeoutMs));
    const Json::Value failed =
        korm::ParseJson(posted[1][0].value<Vicore::PluginMsg_Param>().vtSecond.toString().toStdString());
    EXPECT_EQ(failed["extentData"]["query"]["imageData"].asString(), "");
    EXPECT_EQ(failed["extentData"]["query"]["tabTypeName"].asString(), "2");
    EXPECT_EQ(gone.size(), 2);
}

TEST_F(PicturePane, ASelectionOnAZoomedPictureCutsWhatTheUserMarked)
{
    // Red up to x = 120 of the file, blue beyond.
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 120; ++x)
            picture.setPixelColor(x, y, Qt::red);
    }
    // PNG keeps the border between red and blue sharp; JPEG would blur it.
    const QString strFile = m_folder.filePath("zoomed.png");
    picture.save(strFile);

    CPicWnd window;
    window.SetShowMode(CPicWnd::Zoomable);
    window.SetInterfaceSetManager(Facade());
    // The window has the size of the file, so at 100 percent one window pixel is one file pixel
    // and the zoom alone decides the mapping.
    window.resize(400, 200);
    window.show();
    window.SetSourcePicPath(strFile);
    window.SetPixmap(QPixmap(strFile));
    window.ZoomIn({200, 100});
    window.ZoomIn({200, 100});
    // Two steps give 150 percent: 600 x 300, with the left edge at 200 - 300 = -100 and the top at
    // 100 - 150 = -50.
    ASSERT_EQ(window.GetZoomedRect(), QRect(-100, -50, 600, 300));

    window.StartMattingManual();
    EXPECT_TRUE(window.IsMattingActive());
    EXPECT_TRUE(window.IsBusy());
    QSignalSpy posted(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);
    auto* pCover = window.findChild<CFrameMatting*>();
    ASSERT_TRUE(pCover);
    // Stands for a rectangle marked by the user, in window coordinates. From x = 100 it maps to
    // (100 + 100) / 1.5 = 133 in the file, beyond the red. If the zoom were ignored, the middle of
    // the cut would be at x = 115 and red.
    emit pCover->SignalBodySearch(QRect(100, 100, 30, 30));
    ASSERT_TRUE(posted.size() == 1 || posted.wait(TimeoutMs));

    const QString strJson = posted[0][0].value<Vicore::PluginMsg_Param>().vtSecond.toString();
    const Json::Value query = korm::ParseJson(strJson.toStdString())["extentData"]["query"];
    EXPECT_EQ(query["tabTargetName"].asString(), "2");
    QImage cut;
    cut.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(query["imageData"].asString())), "JPG");
    ASSERT_FALSE(cut.isNull());
    // The cut was sent as a JPEG, so the blue is compared with a threshold and not with its exact
    // value.
    EXPECT_GT(cut.pixelColor(cut.width() / 2, cut.height() / 2).blue(), 200);
}

TEST_F(PicturePane, AUserWithoutTheSearchRightIsToldSoAndNothingIsSent)
{
    SwitchUser("visitor");
    WindowModule::SnapSearchInfo_t stuRequest;
    stuRequest.strPage = WindowModule::SearchPage::Face;
    // Page and picture are complete, so the request can fail only because of the user.
    stuRequest.strCutPath = Picture("cut.jpg");

    CPicWnd window;
    window.SetInterfaceSetManager(Facade());
    QSignalSpy posted(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);
    QSignalSpy gone(&window, &CPicWnd::SignalGoToSearch);
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    window.GoToSearchCenter(QVariant::fromValue(stuRequest));
    // A message is not necessarily posted by the time the call returns, so the zero counts mean
    // something only after Settle().
    Settle();
    EXPECT_EQ(posted.size(), 0);
    EXPECT_EQ(gone.size(), 0);
    // The search must end with one notice and not silently. ASSERT guards the access to the first
    // entry below.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, "No permissions.");
}
