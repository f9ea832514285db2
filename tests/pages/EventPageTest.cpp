/*
 * Checks the alarm page from the outside: Admin commands raise alarms, and the tests read the
 * list, the card, the pictures and the notices that follow. A fixture builds a fresh page for each
 * test that shows one, and finds its widgets by object name or by type. Alarms, records and
 * pictures arrive through the event loop, so most checks first wait for a row, a text or a picture
 * and only then measure. Layout checks set the page to a small or a large size, since the list and
 * the card divide the room differently in each.
 */
#include "pages/events/EventPage.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "api/user/SiteManager.h"
#include "pages/frame/PageModule.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using Pages::CEventPage;

class EventPage : public CFacadeTest
{
protected:
    void SetUp() override
    {
        // The base comes first because CreatePage needs its Facade(), and the skin goes on before
        // there is a page to measure.
        CFacadeTest::SetUp();
        WYGUI::ApplySkinToApplication();
        CreatePage();
    }

    void TearDown() override
    {
        // The page and its module were made with the facade, so they go before the base is torn
        // down.
        DeletePage();
        CFacadeTest::TearDown();
    }

    // A failed ASSERT returns from this function only. When that happens during SetUp, GoogleTest
    // skips the test's body but still runs TearDown, where resetting empty pointers does no harm.
    void CreatePage()
    {
        m_pModule = Pages::CPageModule::Create("EventCenter", Facade());
        ASSERT_TRUE(m_pModule);
        // The page has no parent, so m_pPage is its one owner. The cast gives null for a widget of
        // another type, which the next assertion catches.
        m_pPage.reset(qobject_cast<CEventPage*>(m_pModule->CreateWidget(nullptr, "EventCenter", "x", {})));
        ASSERT_TRUE(m_pPage);
    }

    void DeletePage()
    {
        // The page goes before the module that created it.
        m_pPage.reset();
        m_pModule.reset();
    }

    // Gives null when no child has both the name and the type, so tests check the result where a
    // widget may come late.
    template <class Widget = QWidget>
    Widget* Find(const char* pName) const
    {
        return m_pPage->findChild<Widget*>(pName);
    }

    /// The part of a widget inside the alarm card that its scroll area shows.
    QRect ShownPart(const QWidget* pWidget) const
    {
        const QWidget* pViewport = Find<QScrollArea>("scrollArea")->viewport();
        const QRect rect(pWidget->mapTo(m_pPage.get(), QPoint()), pWidget->size());
        return rect & QRect(pViewport->mapTo(m_pPage.get(), QPoint()), pViewport->size());
    }

    // Declared before the page, so that it is destroyed after it even without DeletePage.
    std::unique_ptr<Pages::CPageModule> m_pModule;
    std::unique_ptr<CEventPage> m_pPage;
};

TEST(EventPageLayout, TheListGivesUpWidthAndTheCardTakesTheHeightItAllowsItsLines)
{
    // Two fifths of the page, held between 440 and 560: 1856 would give 742 and is capped, 1216
    // gives 486, and 900 would give 360 and is raised.
    EXPECT_EQ(CEventPage::ListWidthFor(1856), 560);
    EXPECT_EQ(CEventPage::ListWidthFor(1216), 486);
    EXPECT_EQ(CEventPage::ListWidthFor(900), 440);

    const struct
    {
        int panes, most, card;
    } cases[] = {
        {936, 556, 556}, // room for the whole card and a picture below it
        {656, 556, 384}, // the snapshot pane keeps its least height
        {600, 384, 328}, // a lower page: the snapshot pane still keeps its least height
        {936, 120, 374}, // a low card still takes two fifths
        {400, 556, 160}, // panes too low for both: two fifths
    };
    // The expected heights leave 272 for the snapshot pane: 656 - 272 = 384 and 600 - 272 = 328.
    // The card takes no more than its most, 556 of the 664 left in the first case, and no less
    // than two fifths: 936 gives 374, and 400 gives 160 rather than 128.
    for (const auto& c : cases)
        EXPECT_EQ(CEventPage::CardHeightFor(c.panes, c.most), c.card) << c.panes << " " << c.most;

    const struct
    {
        int view, title, pictures, scroll;
    } scrolls[] = {
        {384, 20, 396, 12}, // the pictures end just below: the upper margin makes room
        {356, 20, 396, 20}, // further below: the title stays in view
        {384, 20, 300, 0},  // in view already
        {384, 20, 0, 0},    // no pictures
    };
    // The scroll is what the pictures lack, up to the title's top: 396 - 384 = 12, but 396 - 356 =
    // 40 stops at 20. Pictures that end above the view's lower edge need none.
    for (const auto& c : scrolls)
        EXPECT_EQ(CEventPage::CardScrollFor(c.view, c.title, c.pictures), c.scroll) << c.view << " " << c.pictures;
}

TEST_F(EventPage, OnASmallScreenTheCardShowsItsLinesAndTheStartOfItsPictures)
{
    m_pPage->resize(1280, 752);
    m_pPage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPage.get()));
    EXPECT_LE(m_pPage->minimumSizeHint().height(), 752) << "the page is taller than a small screen leaves it";
    // No alarm yet: a line says so in place of an empty card and an empty picture.
    EXPECT_TRUE(Find("wgtNoEvents")->isVisible());
    EXPECT_FALSE(Find("wgtAlarmPanes")->isVisible());
    Admin({"alarm", "access"});
    auto* pList = Find<QAbstractItemView>("tableAlarms");
    // The test selects nothing itself: the page has to make the first alarm current on its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->model()->rowCount() == 1 && pList->currentIndex().isValid(); }));
    // The card grows when the person's record comes in.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* pName = Find<QLabel>("lbName");
        return pName && pName->text() == "Tomas Okafor";
    }));
    // The new text changes the card's height, and the layout follows in later events, so measuring
    // at once could catch the old sizes.
    QTest::qWait(50);
    EXPECT_FALSE(Find("wgtNoEvents")->isVisible());
    EXPECT_TRUE(Find("wgtAlarmPanes")->isVisible());

    EXPECT_LT(pList->width(), 560) << "the list keeps its whole width on a narrow page";
    auto* pRemark = Find<QLabel>("labRemarkInfo");
    ASSERT_TRUE(pRemark);
    EXPECT_EQ(ShownPart(pRemark).height(), pRemark->height()) << "the remark line is cut";
    auto* pSnapshots = Find("EventInfoCaptureWnd");
    EXPECT_GE(pSnapshots->height(), 220) << "the snapshot pane has no room for a picture";

    auto* pFace = Find<QLabel>("lbFace");
    ASSERT_TRUE(pFace);
    // The small page has to show only the start of the pictures, while the remark line above had
    // to be whole.
    EXPECT_GT(ShownPart(pFace).height(), 0) << "the pictures start below the card's lower edge";
    EXPECT_EQ(Find("EventInfoDetailWnd")->height(), Find("wgtAlarmInfo")->maximumHeight())
        << "the card does not take the room it may";

    // A tall page gives the card all the height it allows its lines; the snapshot pane takes the rest.
    m_pPage->resize(1920, 1032);
    QTest::qWait(50);
    // The upper limit of ListWidthFor, reached because the page is now wide enough.
    EXPECT_EQ(pList->width(), 560);
    EXPECT_EQ(Find("wgtAlarmInfo")->height(), Find("wgtAlarmInfo")->maximumHeight());
    EXPECT_GE(Find("EventInfoCaptureWnd")->height(), 400);
}

// The details tab holds the whole record: a record taller than the tab scrolls to its last line.
TEST_F(EventPage, TheDetailsTabScrollsATallRecordWhole)
{
    m_pPage->resize(1280, 752);
    m_pPage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPage.get()));
    Admin({"alarm", "combined"});
    auto* pList = Find<QAbstractItemView>("tableAlarms");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->currentIndex().isValid(); }));
    auto* pTabs = m_pPage->findChild<QTabWidget*>();
    auto* pArea = qobject_cast<QScrollArea*>(pTabs->widget(1));
    ASSERT_TRUE(pArea);
    // A tab that is not shown may not be laid out yet, so its sizes mean something only after the
    // switch.
    pTabs->setCurrentIndex(1);
    // The record may be the scroll area's widget or lie inside it. The inset check below passes
    // only for the second, as a record that is the widget itself would give (0, 0).
    auto* pRecord = qobject_cast<MonitorUI::CEventInfoDetailWnd*>(pArea->widget());
    if (!pRecord)
        pRecord = pArea->widget()->findChild<MonitorUI::CEventInfoDetailWnd*>();
    ASSERT_TRUE(pRecord);
    QTest::qWait(300);

    const int iLines = pRecord->GetDetailHeight();
    ASSERT_GT(iLines, pArea->viewport()->height()) << "the sample record fits its tab: it shows nothing here";
    EXPECT_GE(pRecord->height(), iLines) << "the card's lower lines are cut";
    const QPoint inset = pRecord->mapTo(pArea->widget(), QPoint());
    EXPECT_EQ(inset, QPoint(16, 16)) << "the record lies against the tab's edges";
    QScrollBar* pBar = pArea->verticalScrollBar();
    pBar->setValue(pBar->maximum());
    QTest::qWait(50);
    // The point just under the last line, as the viewport sees it. Say the record is 700 high in a
    // content of 732 and the viewport 500: the bar ends at 232, and the point lies at 16 + 700 -
    // 232 = 484, in view.
    const QPoint bottom = pRecord->mapTo(pArea->viewport(), QPoint(0, iLines));
    EXPECT_LE(bottom.y(), pArea->viewport()->height()) << "the last lines stay below the tab when scrolled";
}

TEST_F(EventPage, OnASmallScreenAFaceCardShowsItsTitleAndItsPicturesWhole)
{
    m_pPage->resize(1280, 752);
    m_pPage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPage.get()));
    Admin({"alarm", "face"});
    // A missing or hidden widget counts as not whole, so the wait below also covers pictures that
    // have yet to appear.
    const auto whole = [this](const char* pName) {
        const QWidget* pWidget = Find(pName);
        return pWidget && pWidget->isVisible() && ShownPart(pWidget).size() == pWidget->size();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return whole("labPicLeft") && whole("labPicRight"); }))
        << "the face pictures are cut at the card's lower edge";
    // Checked after the pictures are in view, because scrolling down to them is what could push
    // the title out.
    EXPECT_TRUE(whole("wgtAlarmType")) << "the title scrolled out of view";
}

// A short card and a long one have the same height, so that the tabs and the map do not jump between alarms.
TEST_F(EventPage, TheCardTheTabsAndTheMapStayInPlaceFromOneAlarmToTheNext)
{
    m_pPage->resize(1920, 1032);
    m_pPage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPage.get()));
    Admin({"alarm", "motion"});
    Admin({"alarm", "face"});
    auto* pList = Find<QAbstractItemView>("tableAlarms");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->model()->rowCount() == 2; }));

    const auto* pTabs = m_pPage->findChild<QTabWidget*>();
    std::vector<QRect> places;
    // Each visit adds two entries, the tabs at even places and the map at odd ones. The return to
    // row 0 shows that nothing drifts on the way back.
    for (int iRow : {0, 1, 0}) {
        pList->setCurrentIndex(pList->model()->index(iRow, 0));
        // Gives the record and the pictures of the chosen alarm time to arrive and move the
        // layout, if they are going to.
        QTest::qWait(300);
        places.push_back(QRect(pTabs->mapTo(m_pPage.get(), QPoint()), pTabs->size()));
        places.push_back(Find("wgtAlarmMap")->geometry());
    }
    EXPECT_EQ(places[0], places[2]) << "the tabs move";
    EXPECT_EQ(places[1], places[3]) << "the map moves";
    EXPECT_EQ(places[0], places[4]);
}

TEST_F(EventPage, ListsTheAlarmsThatTheSiteKeptFromEarlierLogins)
{
    // Returns what the command prints, used below as the alarm's code. The line end has to go, or
    // it would become part of the query.
    const auto raise = [this](const char* rule) { return QString::fromStdString(Admin({"alarm", rule})).trimmed(); };
    const QString motion = raise("motion");
    raise("access");
    raise("tripwire");
    // The fourth alarm, already ended: it must not appear among the three rows expected below.
    Admin({"alarm", "motion", "--cleared"});
    // The old page goes before the user changes, and the new one is built under the new login, so
    // its rows cannot be left over from the notices of the first.
    DeletePage();
    SwitchUser(Administrator);
    CreatePage();
    m_pPage->resize(1920, 1032);
    m_pPage->show();

    auto* pList = Find<QAbstractItemView>("tableAlarms");
    const auto type = [&](int row) { return pList->model()->index(row, 2).data().toString().toStdString(); };
    // There is no wait here: the earlier alarms must be in the list as soon as the page is shown.
    ASSERT_EQ(pList->model()->rowCount(), 3) << "the alarms raised before the login, without the one that ended";
    EXPECT_EQ(pList->currentIndex().row(), 0);
    EXPECT_TRUE(Find("wgtAlarmPanes")->isVisible());
    // The newest alarm stands first, so the rows run against the order in which they were raised.
    EXPECT_EQ(type(0), "Tripwire");
    EXPECT_EQ(type(1), "Invalid Card");
    EXPECT_EQ(type(2), "Motion Detection");

    // "Management" of an alarm that the site raised before the login finds it.
    m_pPage->ShowPage("EventCenter", R"({"extentData": {"query": {"alarmCode": ")" + motion + R"("}}})", {});
    // Motion was raised first and therefore stands last, away from row 0 that was current before.
    EXPECT_EQ(pList->currentIndex().row(), 2);
    raise("intrusion");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pList->model()->rowCount() == 4; }));
    EXPECT_EQ(type(0), "Intrusion");
}

TEST_F(EventPage, ASiteThatLogsInLaterBringsItsAlarmsInTheirPlaces)
{
    const auto pRemote = AddSite("Depot");
    // Raised before anyone here logs in to the Depot, so the page can learn of it only from what
    // that site kept.
    pRemote->Run({{"alarm", "motion"}});
    QTest::qWait(1100); // a later second
    Admin({"alarm", "tripwire"});
    m_pPage->show();
    auto* pList = Find<QAbstractItemView>("tableAlarms");
    // One row only: the Depot's alarm is not listed before its login.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->model()->rowCount() == 1; }));

    // A copy of the test's own login with another address and port; the user and the password stay
    // the same.
    UserLogical::LoginInfo_t login = LoginInfo();
    login.strServerAddress = pRemote->Info().strAddress;
    login.iPort = pRemote->Info().iPort;
    const auto pSites = UserManager()->GetSiteManager();
    // Made before the login, so that it cannot miss the LoggedIn notice whose session is needed
    // below.
    CNoticeRecorder notices(pSites);
    const int iLoginId = pSites->Login(
        {0, "Depot", login.strServerAddress, login.iPort, login.strUserName, login.strPassword, login.cPwdKey, {}},
        login);
    // As the shell does for a site that logs in.
    Vicore::CAlarmType::Instance().QueryAlarmTypeInfo(notices.Take(UserLogical::SiteNotice_e::LoggedIn).iSessionId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->model()->rowCount() == 2; }, NoticeTimeoutMs));
    const auto type = [&](int row) { return pList->model()->index(row, 2).data().toString().toStdString(); };
    // The rows follow the time of the alarms, not of their arrival: the Depot's came into the list
    // last but was raised first, so it goes below.
    EXPECT_EQ(type(0), "Tripwire");
    EXPECT_EQ(type(1), "Motion Detection") << "the earlier alarm of the site that came later";
    pSites->Logout(iLoginId);
}

TEST_F(EventPage, AVehicleOnTheWatchListShowsItsPlateAndItsPictures)
{
    // Set up before the alarm, so that the last check covers each notice from its arrival on.
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    m_pPage->resize(1920, 1032);
    m_pPage->show();
    Admin({"alarm", "vehicle-query"});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The labels may not exist until the alarm's record comes in, so each attempt looks them
        // up again.
        const auto* pPlate = Find<QLabel>("lbPlateNum");
        const auto* pVehicle = Find<QLabel>("lbCarBigPic");
        return pPlate && pPlate->text() == "CV9009" && pVehicle && !pVehicle->pixmap(Qt::ReturnByValue).isNull();
    }));
    EXPECT_EQ(Find<QLabel>("lbVehicleGroup")->text(), "Barred");
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(EventPage, TheSnapshotTabSavesThePictureItShowsAndSaysWhenItCannot)
{
    Admin({"alarm", "tripwire"});
    const QTemporaryDir folder;
    // The second page finds the picture in the cache that the first one filled, as after the alarm pop-up.
    for (int iShowing = 0; iShowing < 3; ++iShowing) {
        // Pass 0 uses the fixture's page, pass 1 a new one, and pass 2 keeps that page but loses
        // the file behind the picture.
        if (iShowing == 1) {
            DeletePage();
            CreatePage();
        }
        m_pPage->resize(1920, 1032);
        m_pPage->show();
        auto* pList = Find<QAbstractItemView>("tableAlarms");
        ASSERT_TRUE(QTest::qWaitFor([&] { return pList->model()->rowCount() == 1; }));
        pList->setCurrentIndex(pList->model()->index(0, 0));
        const auto* pSnapshots = m_pPage->findChild<MonitorUI::CEventInfoCaptureWnd*>();
        const auto* pPicture = pSnapshots->findChild<MonitorUI::CPicWnd*>();
        // Saving copies a cached file, so the button is of use only once the picture has a path.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pPicture->GetPicPath().isEmpty(); }, 15000)) << iShowing;
        // The last time the cached file is gone, so that the copy fails.
        const bool bGone = iShowing == 2;
        if (bGone) {
            for (const auto& [iCount, strPath] : pSnapshots->GetPicPathMap())
                QFile::remove(QString::fromStdString(strPath));
        }

        // A name for each pass, so that a file saved earlier cannot pass for the result of a later
        // one.
        const QString strTarget = QDir(folder.path()).filePath(QString("saved-%1.jpg").arg(iShowing));
        // The click below does not return while the modal dialog is open, so the answer is queued
        // beforehand and runs in the dialog's own event loop. The references it captures are still
        // alive then.
        QTimer::singleShot(0, [&] {
            QWidget* pDialog = QApplication::activeModalWidget();
            ASSERT_NE(pDialog, nullptr);
            auto* pChooser = pDialog->findChild<QFileDialog*>();
            pChooser->findChild<QLineEdit*>("fileNameEdit")->setText(strTarget);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(pChooser, "accept");
        });
        // A new spy for each pass counts the notices of this click alone.
        QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
        m_pPage->findChild<QAbstractButton*>("btnDown")->click();
        ASSERT_EQ(notices.size(), 1) << iShowing;
        EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, bGone ? "Download failed." : "Saved successfully.");
        // QFileInfo gives size 0 for a file that does not exist, so a failed copy must leave no
        // file or an empty one.
        EXPECT_EQ(QFileInfo(strTarget).size() > 0, !bGone) << iShowing;
    }
}

} // namespace
