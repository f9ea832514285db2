/*
 * Drives the picture search overlay and the control that hands a cut-out to the search module,
 * both against the test facade. The overlay tests write a frame to a temporary folder, start a
 * search by path and let the event loop run until the overlay stops waiting; then they check
 * targets, scales, notices and the search button. The hand-off tests emit the window manager's
 * signal themselves and read the plug-in message that the control posts in answer. In both
 * fixtures the object under test lets go of the facade before the base class tears it down.
 */
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/QCommon.h"
#include "facade/UIPluginMessage.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace MonitorUI;
using namespace WindowModule;

namespace {

// Upper limit for a wait; a wait ends as soon as its condition holds.
constexpr int TimeoutMs = 5000;
constexpr auto Plaza = "1000017";      // its sample scene holds a person, the person's face and a car
constexpr auto SideStreet = "1000018"; // cannot search a picture

class FyndraSearchOverlay : public CFacadeTest
{
protected:
    // The frame is four times as wide and high as the 960 x 540 video rectangle, so picture and
    // display coordinates differ by a factor of 4 in the tests below. It is saved to disk because
    // a search takes a path.
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
        m_strFrame = m_folder.filePath("frame.jpg");
        QImage frame(3840, 2160, QImage::Format_RGB32);
        frame.fill(Qt::darkGray);
        ASSERT_TRUE(frame.save(m_strFrame));

        m_pOverlay = std::make_unique<CFyndraSearch>();
        m_pOverlay->resize(960, 540);
        m_pOverlay->SetInterfaceSetManager(Facade());
        m_pOverlay->SetSearchEnabled(true);
        m_pOverlay->SetVideoRect({0, 0, 960, 540});
        m_pOverlay->SetOverlayVisible(true);
        m_pOverlay->SetCaptureSize(3840, 2160);
    }

    // The overlay drops the facade and is destroyed first, while the facade still exists.
    void TearDown() override
    {
        m_pOverlay->ResetInterfaceSetManager();
        m_pOverlay.reset();
        CFacadeTest::TearDown();
    }

    // Returns whether the wait ended in time, not whether something was found: a refused search
    // gives true as well. The wait runs the event loop, through which the answer can arrive.
    bool Search(const QString& strFrame, const char* szDevice)
    {
        m_pOverlay->StartFyndarSeach(strFrame, szDevice, -1);
        return QTest::qWaitFor([&] { return !m_pOverlay->IsWaiting(); }, TimeoutMs);
    }

    QTemporaryDir m_folder;
    QString m_strFrame;
    std::unique_ptr<CFyndraSearch> m_pOverlay;
};

TEST_F(FyndraSearchOverlay, TheTargetsOfALargeFrameAreScaledBackAndSortedByArea)
{
    const QSignalSpy manual(m_pOverlay.get(), &CFyndraSearch::SignalFyndraManuSearchEnable);
    ASSERT_TRUE(Search(m_strFrame, Plaza));
    // The 3840 pixels of width are halved to 1920 for the request, hence 0.5.
    EXPECT_FLOAT_EQ(m_pOverlay->GetCompressScale(), 0.5f);
    EXPECT_EQ(manual.count(), 1);

    const QVector<FyndraTarget_t> targets = m_pOverlay->GetTargetRects();
    ASSERT_EQ(targets.size(), 3);
    const auto area = [](const QRect& rect) { return rect.width() * rect.height(); };
    EXPECT_GE(area(targets[0].rcDisplay), area(targets[1].rcDisplay));
    EXPECT_GE(area(targets[1].rcDisplay), area(targets[2].rcDisplay));
    // Looks in the list copied above, so later calls still return the rectangles from before the
    // resize. The type must be present, since the iterator is dereferenced without a check against
    // the end.
    const auto ofType = [&](int iType) {
        return *std::find_if(targets.begin(), targets.end(), [&](const FyndraTarget_t& t) { return t.iType == iType; });
    };
    // Pixels of the whole frame: the car spans from 0.545 to 0.798 of its width.
    EXPECT_NEAR(ofType(FyndraTarget_Vehicle).rcPicture.left(), 0.545 * 3840, 2);
    // 0.545 * 960 is about 523 on the display, against about 2093 in the whole frame; the result
    // was measured on the halved picture and had to be scaled back for both.
    EXPECT_NEAR(ofType(FyndraTarget_Vehicle).rcDisplay.left(), 0.545 * 960, 1);
    EXPECT_TRUE(ofType(FyndraTarget_Body).rcDisplay.contains(ofType(FyndraTarget_Face).rcDisplay));

    // The picked target's cut-out comes from the whole frame.
    const QString strCut = m_pOverlay->SaveMattingPicture(ofType(FyndraTarget_Vehicle).rcDisplay);
    EXPECT_TRUE(QFileInfo(strCut).fileName().startsWith("FyndraSearch_matting_"));
    EXPECT_EQ(QFileInfo(strCut).absolutePath(),
              QFileInfo(RMX::QCommon::GetLocalDataDirPath() + "/Cache/Fyndra").absoluteFilePath());
    // One display pixel is four frame pixels, so a cut-out of only display width would show that
    // it came from the reduced picture. The tolerance of 4 is one display pixel.
    EXPECT_NEAR(QImage(strCut).width(), ofType(FyndraTarget_Vehicle).rcDisplay.width() * 4, 4);

    // A bigger picture maps the same targets anew.
    m_pOverlay->UpdateVideoRect({0, 0, 1920, 1080});
    // At 1920 pixels of width the display is half the frame, so the picture position divided by 2
    // must match. The left side comes from the old copy, the right side from a fresh list, whose
    // first entry is the largest target, here the car.
    EXPECT_NEAR(ofType(FyndraTarget_Vehicle).rcPicture.left() / 2, m_pOverlay->GetTargetRects()[0].rcDisplay.left(), 2);
}

TEST_F(FyndraSearchOverlay, TheSearchButtonStaysWhileThePointerIsOnItAlsoBeyondTheTarget)
{
    ASSERT_TRUE(Search(m_strFrame, Plaza));
    const auto* pButton = m_pOverlay->findChild<QWidget*>("btnSearch");
    const QVector<FyndraTarget_t> targets = m_pOverlay->GetTargetRects();
    const QRect car = std::find_if(targets.begin(), targets.end(), [](const FyndraTarget_t& t) {
                          return t.iType == FyndraTarget_Vehicle;
                      })->rcDisplay;
    // Sends the move straight to the overlay and reads the button at once, so the overlay has to
    // update it while it handles the event.
    const auto moveTo = [&](const QPoint& pos) {
        QMouseEvent event(QEvent::MouseMove, pos, m_pOverlay->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(m_pOverlay.get(), &event);
        return pButton->isVisible();
    };

    ASSERT_TRUE(moveTo(car.center()));
    const QRect button = pButton->geometry();
    // Makes sure that the button sticks out of the car; otherwise the second move below would stay
    // on the target and prove nothing about the button.
    ASSERT_FALSE(car.contains(button.bottomRight()));
    // The order matters: each move starts from the state the one before it left. The pointer goes
    // to the button, to its corner beyond the car, and then 30 pixels away from both.
    const std::pair<QPoint, bool> moves[] = {
        {button.center(), true}, {button.bottomRight(), true}, {button.bottomRight() + QPoint(30, 30), false},
    };
    for (const auto& [pos, shown] : moves)
        EXPECT_EQ(moveTo(pos), shown) << pos.x() << "," << pos.y();
}

TEST_F(FyndraSearchOverlay, TheWaitingAnimationStepsWhileTheDeviceSearches)
{
    // Checks first that the animation file can be read with more than one frame, so that a failure
    // further down does not come from the picture format.
    QMovie movie(RMX::GetSkinPath("MonitorUI/Fyndra") + "FyndraSearching.png", "apng");
    ASSERT_GT(movie.frameCount(), 1);

    // A search that is never answered leaves the animation running.
    Admin({"fail", "target-search", "--withhold"});
    const QLabel* pLabel = nullptr;
    m_pOverlay->StartFyndarSeach(m_strFrame, Plaza, -1);
    // The waiting label has no object name, so it is found as the visible label without one.
    for (const QLabel* pChild : m_pOverlay->findChildren<QLabel*>()) {
        if (pChild->objectName().isEmpty() && pChild->isVisible())
            pLabel = pChild;
    }
    ASSERT_TRUE(pLabel);
    EXPECT_EQ(pLabel->geometry(), FyndraGeometry::WaitingLabelRect({960, 540}));
    // The label is already in place when the search starts, but its picture comes with the running
    // movie, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pLabel->pixmap(Qt::ReturnByValue).isNull(); }, TimeoutMs));
}

TEST_F(FyndraSearchOverlay, AFailedSearchEndsTheWaitWithANotice)
{
    // One spy lasts through both searches, so the counts add up: 1 after the refusal, 2 after the
    // unreadable frame.
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    ASSERT_TRUE(Search(m_strFrame, SideStreet));
    EXPECT_TRUE(m_pOverlay->GetTargetRects().isEmpty());
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, "The device cannot search this picture.");

    // A frame that is there but does not read is asked about all the same, without picture data.
    m_pOverlay->Reset();
    QFile broken(m_folder.filePath("broken.jpg"));
    // The file exists and has content but holds no image, unlike the path in the test that
    // follows, where there is no file at all.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    broken.close();
    ASSERT_TRUE(Search(broken.fileName(), Plaza));
    // A request id of 0 or more shows that the platform was asked; -1 stands for no request, as
    // the missing frame below shows.
    EXPECT_GE(m_pOverlay->GetRequestId(), 0);
    // With no image to reduce, the scale stays at 1.
    EXPECT_FLOAT_EQ(m_pOverlay->GetCompressScale(), 1.0f);
    EXPECT_TRUE(m_pOverlay->GetTargetRects().isEmpty());
    ASSERT_EQ(notices.count(), 2);
    EXPECT_NE(notices[1][0].value<WYGUI::Notice_t>().strText, "Failed to call the algorithm interface");
}

// A missing file stops the search before any request. The overlay stays up, remembers the path and
// goes on waiting, with neither a notice nor the manual search signal.
TEST_F(FyndraSearchOverlay, AFrameThatIsNotThereAsksNothingAndKeepsWaiting)
{
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    const QSignalSpy manual(m_pOverlay.get(), &CFyndraSearch::SignalFyndraManuSearchEnable);
    m_pOverlay->StartFyndarSeach(m_folder.filePath("missing.jpg"), Plaza, -1);
    Settle();
    EXPECT_EQ(m_pOverlay->GetRequestId(), -1);
    EXPECT_TRUE(m_pOverlay->IsWaiting());
    EXPECT_EQ(m_pOverlay->GetImagePath(), m_folder.filePath("missing.jpg"));
    EXPECT_TRUE(m_pOverlay->isVisible());
    EXPECT_EQ(manual.count(), 0);
    EXPECT_EQ(notices.count(), 0);
}

TEST_F(FyndraSearchOverlay, AnAnswerThatArrivesAfterAResetIsDropped)
{
    m_pOverlay->StartFyndarSeach(m_strFrame, Plaza, -1);
    // Follows the start directly, before the test gives control to the event loop, so the answer
    // meets an overlay that has already been reset.
    m_pOverlay->ResetView();
    Settle();
    // Taking the late answer would have ended the wait and filled in the Plaza's targets.
    EXPECT_TRUE(m_pOverlay->IsWaiting());
    EXPECT_TRUE(m_pOverlay->GetTargetRects().isEmpty());
}

// Handing a picture to the search module

class FyndraHandOff : public CFacadeTest
{
protected:
    // The control gets both the facade and the window manager; the manager's signal is its input
    // and the posted message its output.
    void SetUp() override
    {
        CFacadeTest::SetUp();
        m_control.SetInterfaceSetManager(Facade());
        m_control.SetWindowManager(nullptr, &m_manager);
        m_info.strCutPath = m_folder.filePath("cut.jpg");
        QImage cut(120, 80, QImage::Format_RGB32);
        cut.fill(Qt::red);
        ASSERT_TRUE(cut.save(m_info.strCutPath));
        // A fixed capture time, which must come out unchanged in the query.
        m_info.tmCapture = 1706688309;
    }

    // Resets the control while the facade is still there.
    void TearDown() override
    {
        m_control.Reset();
        CFacadeTest::TearDown();
    }

    // Plays the part of a window asking for a search: the page is set in the shared info, the
    // signal is emitted for window 0, and queued events are then processed once. A caller that
    // expects a message still has to wait for it.
    void Hand(Wnd_GeneralEvent_e eEvent, const char* szPage)
    {
        m_info.strPage = szPage;
        emit m_manager.SignalWndGeneralEvent(0, eEvent, QVariant::fromValue(m_info), {});
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_folder;
    CWindowManager m_manager;
    CFyndraControl m_control;
    SnapSearchInfo_t m_info;
};

TEST_F(FyndraHandOff, EachSearchOpensTheSearchModuleWithItsTabsAndThePicture)
{
    // One kind of search with the two tab codes it must produce. Type and target only identify it
    // together: face is 1/1, body 1/2 and vehicle 2/1.
    struct Row_t
    {
        Wnd_GeneralEvent_e eEvent;
        const char* szPage;
        const char* szType;
        const char* szTarget;
    };
    for (const Row_t& row : {Row_t{WndEvent_FaceSearchByPic, SearchPage::Face, "1", "1"},
                             Row_t{WndEvent_BodySearchByPic, SearchPage::Body, "1", "2"},
                             Row_t{WndEvent_VehicleSearchByPic, SearchPage::Vehicle, "2", "1"}}) {
        // Created anew for each row, so that the count starts at 0 and the first message belongs
        // to this row.
        QSignalSpy posted(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);
        Hand(row.eEvent, row.szPage);
        ASSERT_TRUE(QTest::qWaitFor([&] { return posted.count() == 1; }, TimeoutMs)) << row.szPage;
        const auto message = posted[0][0].value<Vicore::PluginMsg_Param>();
        EXPECT_EQ(message.iEventType, Vicore::PluginEvent::SwitchMenu);
        EXPECT_EQ(message.vtFirst.toStringList(),
                  QStringList({"004003001", "SearchCenter", "SearchCenter", "explorer"}));

        // The second value is JSON text, not an object; the query sits two levels down, under
        // extentData.
        const QJsonObject data = QJsonDocument::fromJson(message.vtSecond.toString().toUtf8()).object();
        EXPECT_EQ(data["name"].toString(), "explorer");
        const QJsonObject query = data["extentData"].toObject()["query"].toObject();
        EXPECT_EQ(query["tabTypeName"].toString(), row.szType);
        EXPECT_EQ(query["tabTargetName"].toString(), row.szTarget);
        EXPECT_EQ(query["captureTime"].toVariant().toLongLong(), 1706688309);
        EXPECT_EQ(query["MainSiteSessionId"].toString(), QString::number(UserManager()->GetSessionId()));
        EXPECT_FALSE(query.contains("siteId"));
        // Decodes the picture again and compares only its size, as JPEG does not keep pixels
        // exactly.
        EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(query["imageData"].toString().toLatin1())).size(),
                  QSize(120, 80));
    }
}

TEST_F(FyndraHandOff, APictureThatDoesNotLoadIsSentEmptyAndNoRightSendsNothing)
{
    const QSignalSpy posted(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    // Nothing is ever written under this name, so the load fails while the right to search is
    // still there.
    m_info.strCutPath = m_folder.filePath("none.jpg");
    Hand(WndEvent_BodySearchByPic, SearchPage::Body);
    Settle();
    ASSERT_EQ(posted.count(), 1);
    const auto message = posted[0][0].value<Vicore::PluginMsg_Param>();
    const QJsonObject query = QJsonDocument::fromJson(message.vtSecond.toString().toUtf8())
                                  .object()["extentData"]
                                  .toObject()["query"]
                                  .toObject();
    // Asked separately because a missing key would also read as an empty string below.
    ASSERT_TRUE(query.contains("imageData"));
    EXPECT_EQ(query["imageData"].toString(), "");
    EXPECT_EQ(query["tabTargetName"].toString(), "2");

    // The user changes between two set-ups: the control is reset first and then wired again, so
    // that it works with the visitor's session.
    m_control.Reset();
    SwitchUser("visitor");
    m_control.SetInterfaceSetManager(Facade());
    m_control.SetWindowManager(nullptr, &m_manager);
    m_info.strCutPath = m_folder.filePath("cut.jpg");
    Hand(WndEvent_FaceSearchByPic, SearchPage::Face);
    Settle();
    // The spy still holds the message from the first half, so 1 means that the visitor's attempt
    // posted nothing.
    EXPECT_EQ(posted.count(), 1);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, "No permissions.");
}

} // namespace
