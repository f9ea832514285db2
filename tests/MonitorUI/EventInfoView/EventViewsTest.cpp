/*
 * Runs the alarm detail window and the snapshot window against alarms raised on demand. A typical
 * test calls Raise() to have an alarm sent and turned into a row, passes the row to ShowDetail()
 * or ShowSnapshots(), and then polls labels, thumbnails, files or signals, because much of the
 * content arrives later. The fixture owns both windows and starts the alarm centre and the
 * dictionary before them. Other tests cover the picture cache, the building of addresses, the
 * completion of rows and the size of the card.
 */
#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/BaseAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMapColumn.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMapUrls.h"
#include "MonitorUI/UI/EventInfoView/Map/EventInfoLayerWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "MonitorUI/UI/EventInfoView/ThumbViewer.h"
#include "base/Picture.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <gmock/gmock.h>

using namespace MonitorUI;

namespace {

// An upper limit in milliseconds: the polling waits return as soon as their condition holds, so
// the full time is spent only when it does not.
constexpr int TimeoutMs = 15000;

class EventViews : public CFacadeTest
{
protected:
    // The windows come last because their Init() takes the facade, which the base fixture has to
    // set up first. The detail window is never shown, unlike the snapshot window, and CardShows()
    // allows for that.
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
        Vicore::CAlarmCenterForUI::Instance().Init();
        Vicore::CDictionaryManager::Instance().Init();

        m_pDetail = std::make_unique<CEventInfoDetailWnd>();
        m_pDetail->CreateAlarmCard(AlarmCard_e::RealTime);
        m_pDetail->SetShowMode(AlarmShowMode_e::LinkagePopup);
        m_pDetail->Init(Facade());
        m_pSnapshots = std::make_unique<CEventInfoCaptureWnd>();
        m_pSnapshots->Init(Facade());
        m_pSnapshots->SetDownloadEnabled(false);
        m_pSnapshots->resize(640, 500);
        m_pSnapshots->show();
    }

    // Takes things down in the reverse order: both windows go before the dictionary, the alarm
    // centre and the facade.
    void TearDown() override
    {
        m_pSnapshots.reset();
        // As its owners do, so that the maps close their pages while the window stands.
        m_pDetail->UnInit();
        m_pDetail.reset();
        Vicore::CDictionaryManager::Instance().UnInit();
        Vicore::CAlarmCenterForUI::Instance().UnInit();
        CFacadeTest::TearDown();
    }

    // Asks for the alarm by its rule name, then runs the event loop until an event has filled the
    // row. On a timeout the failure is recorded and an empty row is returned, so the calling test
    // carries on with it.
    AlarmDetailInfo_t Raise(const std::string& strRule)
    {
        AlarmDetailInfo_t stuRow;
        // The context object of the connection. It ends the connection when this method returns;
        // without it a later alarm would write to a row that no longer exists.
        QObject receiver;
        QObject::connect(&Vicore::CAlarmCenterForUI::Instance(), &Vicore::CAlarmCenterForUI::sgnAlarmEvent, &receiver,
                         [&](const Vicore::CAlarmEvent* pEvent) { stuRow = MakeAlarmRow(pEvent->GetEventInfo()); });
        Admin({"alarm", strRule});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stuRow.strAlarmCode.isEmpty(); }, TimeoutMs)) << strRule;
        return stuRow;
    }

    // Replaces whatever alarm is shown. The extend view is optional: when none is created for the
    // type and its data, the card stands alone with the alarm's own fields. The view gets its
    // alarm id before the window takes it.
    void ShowDetail(const AlarmDetailInfo_t& stuRow)
    {
        m_pDetail->ClearAlarmInfo();
        m_pDetail->SetAlarmInfo(stuRow);
        if (CBaseExentAlarmInfo* pView = EventCenterUI::CreateExtendView(stuRow.iAlarmType, stuRow.strExtData)) {
            pView->SetAlarmId(stuRow.strAlarmCode.toStdString());
            m_pDetail->AddExtendView(pView);
        }
    }

    // Polls until one label has exactly this text; "5" is not found in a label that reads "15".
    // The texts of the last poll are kept outside the lambda, so a failure can list what the card
    // showed instead.
    testing::AssertionResult CardShows(const QString& strText) const
    {
        QStringList listTexts;
        const auto shows = [&] {
            listTexts.clear();
            for (const QLabel* pLabel : m_pDetail->findChildren<QLabel*>()) {
                // The window itself is not shown, so isVisible() would be false for every label.
                // isVisibleTo() asks whether the label would appear if the window did.
                if (pLabel->isVisibleTo(m_pDetail.get()))
                    listTexts << pLabel->text();
            }
            return listTexts.contains(strText);
        };
        if (QTest::qWaitFor(shows, TimeoutMs))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << qPrintable(strText + " is not among " + listTexts.join('|'));
    }

    /// Waits for that many thumbnails and the large picture.
    bool ShowSnapshots(const AlarmDetailInfo_t& stuRow, int iCount)
    {
        // Clearing first keeps the thumbnails of an earlier showing from satisfying the wait
        // below.
        m_pSnapshots->ClearAlarmPictures();
        m_pSnapshots->SetAlarmPictures(stuRow);
        // The count must match exactly, and the large picture must be one that decodes, since
        // ShownPicture() is null otherwise.
        return QTest::qWaitFor([&] { return Thumbs().count() == iCount && !ShownPicture().isNull(); }, TimeoutMs);
    }

    CThumbList& Thumbs() const { return *m_pSnapshots->findChild<CThumbList*>(); }
    // Loads the file behind the large picture rather than grabbing the widget, so the pixel checks
    // see the file's own size and colours without any scaling.
    QImage ShownPicture() const { return QImage(m_pSnapshots->findChild<CPicWnd*>()->GetPicPath()); }
    static void Click(const QWidget& root, const QString& strName) { root.findChild<QPushButton*>(strName)->click(); }

    // Held by pointer so that TearDown() can destroy them before the base fixture goes; plain
    // members would live until after it.
    std::unique_ptr<CEventInfoDetailWnd> m_pDetail;
    std::unique_ptr<CEventInfoCaptureWnd> m_pSnapshots;
};

// Looks at one pixel where the rule line is expected. In a 640 by 480 picture that is x = 106 and
// y = 480 * 7000 / 8192 = 410; dividing 7000 by 8192 first would give 0 in integers. Strong red
// with little blue counts as the line, and green is not looked at.
bool HasRuleLine(const QImage& picture)
{
    const QColor onLine = picture.pixelColor(picture.width() / 6, picture.height() * 7000 / 8192);
    return onLine.red() > 200 && onLine.blue() < 120;
}

} // namespace

TEST_F(EventViews, EveryKindOfAlarmShowsItsOwnFields)
{
    // The name of a rule to raise, and one text that must then stand alone in a visible label.
    const std::pair<const char*, const char*> cases[] = {
        {"animal", "Cat"},
        {"left-object", "Suitcase"},
        {"examination", "Passing Something"},
        {"people-count", "40"},
        {"face", "Maya Lindqvist"},
        {"face-query", "Staff"},
        {"stranger", "Stranger"},
        {"speeding", "45km/h"},
        {"traffic", "W to E"},
        {"parking-overtime", "2 hr 5 min(1 hr 0 min)"},
        {"parking-query", "A-07"},
        {"no-pass-record", "12 day (7 day)"},
        {"space-overtime", "1 day(s) 1 hr(1 day(s) 0 hr)"},
        {"access", "User: operator"},
        {"user-behavior", "Ungrouped"},
        {"combined", "CV1001"},
        {"line-crossing", "Gate line"},
        {"panel-network", "Wi-Fi Error"},
        {"third-party", "Fire panel"},
        {"crowd", "Number of People"},
        {"theft", "Hidden In Bag"},
        {"work-clothes", "Match Alarm"},
        {"patrol-speeding", "60km/h"},
    };
    for (const auto& [szRule, szText] : cases) {
        ShowDetail(Raise(szRule));
        EXPECT_TRUE(CardShows(szText)) << szRule;
    }
}

TEST_F(EventViews, AStayingPersonsAlarmListsItsChannelsAndRules)
{
    ShowDetail(Raise("person-stay"));
    EXPECT_TRUE(CardShows("5"));
    EXPECT_TRUE(CardShows("8"));
    const auto* pTable = m_pDetail->findChild<QTreeView*>("tableView");
    ASSERT_NE(pTable, nullptr);
    const QAbstractItemModel& rows = *pTable->model();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.index(0, 1).data().toString(), "Lobby");
    // Several rules of one channel share a cell, joined by a comma without a space.
    EXPECT_EQ(rows.index(0, 2).data().toString(), "Reception,Waiting Area");
    EXPECT_EQ(rows.index(1, 2).data().toString(), "Pay Station");
    EXPECT_FALSE(pTable->isColumnHidden(0));
}

TEST_F(EventViews, BrokenExtendedDataLeavesTheAlarmsOwnFields)
{
    for (const char* szRule :
         {"animal", "face", "vehicle", "traffic", "parking-overtime", "combined", "user-behavior"}) {
        AlarmDetailInfo_t stuRow = Raise(szRule);
        const QString strJson = stuRow.strExtData;
        ASSERT_FALSE(strJson.isEmpty()) << szRule;
        QString strMistyped = strJson;
        // Keeps the JSON well formed but gives values the wrong type: "age": 5 becomes "age": [5,
        // {}]. The first group is the key's closing quote with the colon, the second a string or
        // number; nested objects and arrays are not wrapped themselves, but the values inside them
        // are.
        strMistyped.replace(QRegularExpression(R"(("\s*:\s*)("[^"]*"|-?[0-9.]+))"), R"(\1[\2, {}])");
        // In turn: text cut off halfway, values of the wrong type, an array where the object
        // should be the root, nesting far too deep to parse, and the right data one level too low.
        // Each is built from the intact copy, not from the previous variant.
        for (const QString& strBroken : {strJson.left(strJson.size() / 2), strMistyped, "[" + strJson + "]",
                                         QString(100000, '[') + strJson, QString(R"({"x": %1})").arg(strJson)}) {
            stuRow.strExtData = strBroken;
            ShowDetail(stuRow);
            // The alarm time comes from the row and not from the extended data, so it must survive
            // each variant. The message is cut to 80 characters because one variant starts with
            // 100000 brackets.
            EXPECT_TRUE(CardShows(stuRow.strAlarmTime)) << szRule << ": " << strBroken.left(80).toStdString();
        }
    }
}

TEST_F(EventViews, ShowMoreFetchesTheOwnerAndThePicturesArrive)
{
    // Attached before the alarm is shown, so pictures that arrive while the button is being tried
    // are counted too.
    QSignalSpy pictures(m_pDetail.get(), &CEventInfoDetailWnd::sgnExtendPicDownloadFinish);
    ShowDetail(Raise("vehicle"));
    const int iCompactHeight = m_pDetail->GetDetailHeight();
    Click(*m_pDetail, "btnShowMore");
    EXPECT_TRUE(CardShows("Owner Info"));
    EXPECT_GT(m_pDetail->GetDetailHeight(), iCompactHeight);
    Click(*m_pDetail, "btnShowMore");
    // The second click must bring back exactly the compact height, so nothing of the expanded part
    // may stay in the layout.
    EXPECT_EQ(m_pDetail->GetDetailHeight(), iCompactHeight);

    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.size() == 2; }, TimeoutMs));
    EXPECT_FALSE(m_pDetail->findChild<QLabel*>("lbCarBigPic")->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(EventViews, AFacesTwoPicturesArriveTogether)
{
    QSignalSpy pictures(m_pDetail.get(), &CEventInfoDetailWnd::sgnExtendPicDownloadFinish);
    ShowDetail(Raise("face"));
    // Looks at the newest signal only, as both pictures have to come in one signal. Before the
    // first signal it yields an empty value, whose picture list has size 0, so the wait goes on.
    const auto lastPair = [&] {
        return pictures.isEmpty() ? ExtendInfoPic_t() : pictures.last()[0].value<ExtendInfoPic_t>();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastPair().vecPic.size() == 2; }, TimeoutMs));
    EXPECT_THAT(lastPair().vecPic[0].first.toStdString(), testing::HasSubstr("/Detection_"));
    EXPECT_THAT(lastPair().vecPic[1].first.toStdString(), testing::HasSubstr("/Repository_"));
}

/// An extend view whose pictures the test lists, and which counts what it is told.
class PictureView : public CBaseExentAlarmInfo
{
public:
    explicit PictureView(const std::vector<std::pair<int, QString>>& vecPictures)
    {
        // A default id; tests that add a further view set another one before handing it over.
        SetAlarmId("view-pictures");
        for (const auto& [iKey, strUrl] : vecPictures)
            AddPicture(iKey, strUrl);
    }
    // Keeps the keys in the order of the calls, so the order can be checked as well as the number.
    void OnPictureReady(int iKey) override { m_vecReady.push_back(iKey); }
    std::vector<int> m_vecReady;
};

TEST_F(EventViews, AViewsPicturesComeInKeyOrderAndOnlyTheFirstCountsAsFirst)
{
    // Puts a file into the cache under this name and returns its path. Four bytes of text are
    // enough, because for these views a file counts as ready by being there, not by decoding.
    const auto cached = [](const QString& strName) {
        const QString strPath = AlarmPictureCache::PathOfName(strName);
        QDir().mkpath(QFileInfo(strPath).path());
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("jpeg") == 4) << strPath.toStdString();
        return strPath;
    };
    const QString strFirst = cached("view-a.jpg");
    const QString strSecond = cached("view-b.jpg");
    const QString strThird = cached("view-c.jpg");
    QSignalSpy pictures(m_pDetail.get(), &CEventInfoDetailWnd::sgnExtendPicDownloadFinish);
    const auto sent = [&](int i) { return pictures[i][0].value<ExtendInfoPic_t>(); };

    // Every file on disk: all of them at once, in key order, the first one flagged so.
    auto* pAll = new PictureView({{7, "http://127.0.0.1:1/p/view-a.jpg?t=1"},
                                  {8, "http://127.0.0.1:1/view-b.jpg"},
                                  {9, "http://127.0.0.1:1/view-c.jpg|http://127.0.0.1:1/other.jpg"}});
    ASSERT_EQ(m_pDetail->AddExtendView(pAll), 0);
    // There is no wait before this check: with all files cached, the signals have to be sent
    // before AddExtendView() returns.
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pAll->m_vecReady, (std::vector<int>{7, 8, 9}));
    // The address has a folder and a query, yet the file is found under its bare name. In the
    // third address the part from the bar onwards is ignored in the same way.
    EXPECT_EQ(sent(0).vecPic.at(0).first, strFirst);
    EXPECT_EQ(sent(2).vecPic.at(0).first, strThird);
    EXPECT_TRUE(sent(0).bFirstPic);
    EXPECT_FALSE(sent(1).bFirstPic);
    EXPECT_FALSE(sent(2).bFirstPic);

    // Pictures without an address are passed over; the first one that has one is the first.
    pictures.clear();
    m_pDetail->ClearAlarmInfo();
    auto* pOne = new PictureView({{7, ""}, {8, "http://127.0.0.1:1/view-b.jpg"}, {9, ""}});
    pOne->SetAlarmId("view-one");
    ASSERT_EQ(m_pDetail->AddExtendView(pOne), 0);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(sent(0).vecPic.at(0).first, strSecond);
    EXPECT_TRUE(sent(0).bFirstPic);
    EXPECT_EQ(pOne->m_vecReady, std::vector<int>{8});

    // A key listed twice must not walk the list for ever.
    pictures.clear();
    m_pDetail->ClearAlarmInfo();
    auto* pTwice = new PictureView({{7, "http://127.0.0.1:1/view-a.jpg"}, {7, "http://127.0.0.1:1/view-b.jpg"}});
    pTwice->SetAlarmId("view-twice");
    ASSERT_EQ(m_pDetail->AddExtendView(pTwice), 0);
    // How many pictures are sent is left open up to two; what matters is that the call above
    // returned at all.
    EXPECT_LE(pictures.size(), 2);
}

TEST_F(EventViews, TheAnswerToALocationQueryReachesTheMapOfItsOwnSubAlarm)
{
    // A window of its own, since the fixture's one is set to the popup mode and this test needs
    // the column of maps in the detail pane.
    CEventInfoDetailWnd pane;
    pane.CreateAlarmCard(AlarmCard_e::RealTime);
    pane.SetShowMode(AlarmShowMode_e::DetailPane);
    pane.Init(Facade());
    const auto* pColumn = pane.findChild<CAlarmMapColumn*>();
    ASSERT_TRUE(pColumn);
    const auto located = [](const CAlarmMap* pMap) { return !pMap->findChild<QWidget*>("wgtMap")->isHidden(); };

    // The first alarm brings its place along, so only the second one is looked up; that fails.
    AlarmDetailInfo_t stuRow = Raise("combined");
    // Qt's JSON classes hand out copies, so the changed alarm has to be written back level by
    // level: into the array, the combination and the root. Leaving out one step would lose the new
    // position.
    QJsonObject extData = QJsonDocument::fromJson(stuRow.strExtData.toUtf8()).object();
    QJsonObject combination = extData["combinationAlarmInfo"].toObject();
    QJsonArray alarms = combination["alarmConfigurations"].toArray();
    QJsonObject first = alarms[0].toObject();
    first["gpsX"] = 120.5;
    alarms[0] = first;
    combination["alarmConfigurations"] = alarms;
    extData["combinationAlarmInfo"] = combination;
    stuRow.strExtData = QString::fromUtf8(QJsonDocument(extData).toJson());

    // Location queries fail from here until the code is set back to 0 below. It must be set before
    // the alarm is shown, because that is what starts the query.
    Admin({"fail", "location", "1005"});
    pane.SetAlarmInfo(stuRow);
    const std::vector<CAlarmMap*> listMaps = pColumn->Maps();
    ASSERT_EQ(listMaps.size(), 2u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listMaps[1]->findChild<QWidget*>("wgtNoMap")->isHidden(); }, TimeoutMs));
    // Leaves time for late answers, so that a failure delivered to the wrong map would show up in
    // the checks below.
    Settle();
    Admin({"fail", "location", "0"});
    EXPECT_TRUE(located(listMaps[0]));
    EXPECT_FALSE(located(listMaps[1]));
    // TearDown() knows only the fixture's windows, so this one is shut down here before it goes
    // out of scope.
    pane.UnInit();
}

TEST_F(EventViews, AFailedQueryIsReportedOnlyWhileItsAlarmIsShown)
{
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    AlarmDetailInfo_t stuRow = Raise("face-query");
    // With a code that belongs to no alarm, the query made for this row fails.
    stuRow.strAlarmCode = "unknown";
    ShowDetail(stuRow);
    // Replaces the alarm without waiting in between, so the failed answer comes back when its
    // alarm is no longer shown and must stay silent.
    ShowDetail({});
    Settle();
    EXPECT_EQ(notices.size(), 0);

    ShowDetail(stuRow);
    Settle();
    EXPECT_EQ(notices.size(), 1);
}

TEST_F(EventViews, TheWindowHearsItsOwnSiteFromInitUntilUnInitWhateverAlarmItShows)
{
    const int iSession = Facade()->GetUserManager()->GetSessionId();
    const auto pAlarms = Facade()->GetAlarmManager()->GetAlarmFunction(iSession);
    ASSERT_TRUE(pAlarms);
    // A notice that no query asked for, told apart from the answers to the window's own queries.
    AlarmLogical::IAlarmFunctionObserver::Param stuMarked;
    stuMarked.strAlarmCode = "marked";
    int iHeard = 0;
    QObject::connect(m_pDetail.get(), &CEventInfoDetailWnd::SignalNotifyAlarmFunctionState, m_pDetail.get(),
                     [&](const AlarmLogical::IAlarmFunctionObserver::Param& param) {
                         // Counts marked notices only; answers to the window's own queries carry
                         // other codes and add 0.
                         iHeard += param.strAlarmCode == stuMarked.strAlarmCode;
                     });
    const auto notify = [&] { pAlarms->Observers()->Notify(stuMarked); };

    // Before any alarm, between two and after one of another site: the own site's notices arrive once each.
    notify();
    AlarmDetailInfo_t stuRow = Raise("face-query");
    ShowDetail(stuRow);
    // A session id other than the facade's own, which makes this an alarm of another site.
    stuRow.iSessionID = iSession + 100;
    ShowDetail(stuRow);
    m_pDetail->ClearAlarmInfo();
    notify();
    // One for each call of notify(). A window that registered again with each alarm would get
    // beyond 2, and one that moved to the other site's notices would stay at 1.
    EXPECT_EQ(iHeard, 2);

    // TearDown() calls UnInit() once more on this window, so a second call has to be harmless.
    m_pDetail->UnInit();
    notify();
    EXPECT_EQ(iHeard, 2);
}

TEST_F(EventViews, RulesCanBeSwitchedOffAlsoOnASecondShowing)
{
    const AlarmDetailInfo_t stuRow = Raise("line-crossing");
    // The second round shows the same alarm again, after ShowSnapshots() has cleared the first
    // showing.
    for (int iShowing = 0; iShowing < 2; ++iShowing) {
        ASSERT_TRUE(ShowSnapshots(stuRow, 3));
        // Pictures are shown as they arrive, so the one with rules is looked for.
        for (int iRow = 0; iRow < Thumbs().count(); ++iRow) {
            if (Thumbs().ThumbAt(iRow)->m_strPicPath.contains("ivs-"))
                Thumbs().setCurrentRow(iRow);
        }
        const auto* pPicture = m_pSnapshots->findChild<CPicWnd*>();
        // Choosing a row does not show its picture at once, so the path of the large picture is
        // awaited before its pixels are read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pPicture->GetPicPath().contains("ivs-"); }, TimeoutMs));
        EXPECT_TRUE(HasRuleLine(ShownPicture())) << iShowing;
        Click(*m_pSnapshots, "btnRule");
        // Read right after the click without a wait: the switch has to put another file in place
        // before click() returns.
        EXPECT_FALSE(HasRuleLine(ShownPicture()));
        EXPECT_FALSE(m_pSnapshots->IsPictureIdle());
        // Turns the rules on again, as the next round begins by expecting the line.
        Click(*m_pSnapshots, "btnRule");
    }
}

TEST_F(EventViews, ADeadAddressIsTriedTwiceAndDoesNotShiftTheOthers)
{
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    QSignalSpy saves(m_pSnapshots.get(), &CEventInfoCaptureWnd::sgnDownloadPicToLocalEx);
    AlarmDetailInfo_t stuRow = Raise("tripwire");
    // After reversing, the address that cannot be loaded is at index 0 and the good one at index
    // 1.
    std::reverse(stuRow.listPicUrl.begin(), stuRow.listPicUrl.end());
    QElapsedTimer sinceFirstTry;
    sinceFirstTry.start();
    ASSERT_TRUE(ShowSnapshots(stuRow, 1));

    Click(*m_pSnapshots, "btnDown");
    ASSERT_EQ(saves.size(), 1);
    // The single thumbnail is in row 0 but belongs to address 1. Saving must use the address and
    // index the picture came from, not its row.
    EXPECT_EQ(saves[0][0].toString(), stuRow.listPicUrl[1]);
    EXPECT_EQ(saves[0][1].toInt(), 1);

    // The notice may already be there, and wait() reports only signals that come after it is
    // called, so the count is checked first.
    ASSERT_TRUE(notices.size() == 1 || notices.wait(TimeoutMs));
    EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, "Failed to download alarm linkage image.");
    // A report after a single quick failure would come much sooner; the elapsed time shows that a
    // pause and a second try lay in between.
    EXPECT_GE(sinceFirstTry.elapsed(), 2500);
}

TEST_F(EventViews, ADownloadThatCannotStartKeepsNoOtherPictureBack)
{
    AlarmDetailInfo_t stuRow = Raise("line-crossing");
    // Taken for a web address, which the download manager refuses to fetch.
    stuRow.listPicUrl.prepend("ftp://http-archive:21/x.jpg");
    // Fetched anew, not shown from the cache of an earlier test.
    QDir(CEventInfoCaptureWnd::GetLocalFilePathByName("x").section('/', 0, -2)).removeRecursively();
    // Four addresses, three thumbnails: the refused one stands first in the list and must neither
    // block the others nor leave an empty entry.
    ASSERT_TRUE(ShowSnapshots(stuRow, 3));
}

TEST_F(EventViews, ACachedPictureThatDoesNotDecodeIsFetchedAgain)
{
    const AlarmDetailInfo_t stuRow = Raise("line-crossing");
    ASSERT_TRUE(ShowSnapshots(stuRow, 3));
    const QString strCached = CEventInfoCaptureWnd::GetLocalFilePathByUrl(stuRow.listPicUrl[0]);
    ASSERT_FALSE(Common::ReadPicture(strCached).isNull());

    // A download of the same picture that is still on its way would replace the file written below.
    const auto settled = [&] {
        for (int i = 0; i < 50; ++i) {
            const QDateTime before = QFileInfo(strCached).lastModified();
            QTest::qWait(300);
            if (QFileInfo(strCached).lastModified() == before)
                return true;
        }
        return false;
    };
    // Both formats are written to the same path, so the name of the file does not have to fit its
    // content.
    for (const char* szFormat : {"JPG", "PNG"}) {
        ASSERT_TRUE(settled());
        // Cut short after its header, as an interrupted download leaves it.
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, szFormat);
        QFile file(strCached);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data.left(data.size() / 3));
        // Closing writes the buffered bytes out, which the readers below depend on as they open
        // the file by its path.
        file.close();
        // These two make sure that the test file is the right kind of broken: canRead() is
        // satisfied by the header, while a full read fails. A check of the header alone would keep
        // such a file for ever.
        ASSERT_TRUE(QImageReader(strCached).canRead()) << szFormat;
        ASSERT_TRUE(Common::ReadPicture(strCached).isNull()) << szFormat;

        EXPECT_TRUE(ShowSnapshots(stuRow, 3)) << szFormat;
        // The thumbnails alone do not prove a new download, so the cached file itself must become
        // readable again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Common::ReadPicture(strCached).isNull(); }, TimeoutMs)) << szFormat;
    }
}

TEST_F(EventViews, TheViewerOpensAtTheCurrentPictureZoomsAndClosesWithEscape)
{
    ASSERT_TRUE(ShowSnapshots(Raise("line-crossing"), 3));
    Click(*m_pSnapshots, "btnRight");
    // The second picture is shown once its job has finished.
    const auto* pShown = m_pSnapshots->findChild<CPicWnd*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pShown->GetPicPath() == Thumbs().ThumbAt(1)->GetPicPath(); }, TimeoutMs));
    const QSize shownSize = ShownPicture().size();
    Click(*m_pSnapshots, "btnFull");

    // The viewer is a window of its own, so it is looked for among the top-level widgets; the
    // first match is kept.
    CThumbViewer* pViewer = nullptr;
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        pViewer = pViewer ? pViewer : qobject_cast<CThumbViewer*>(pWindow);
    ASSERT_TRUE(pViewer && QTest::qWaitForWindowExposed(pViewer));
    const auto* pPicture = pViewer->findChild<CPicWnd*>();
    // The viewer opens the picture at its full size, one to one, which is the starting point for
    // the zoom steps counted below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPicture->GetPictureRect().size() == shownSize; }, TimeoutMs));

    int iSteps = 0;
    // The limit of 100 ends the loop even if the button is never disabled; the expected end is
    // after 16 steps.
    for (; pViewer->findChild<QPushButton*>("btnZoomIn")->isEnabled() && iSteps < 100; ++iSteps)
        Click(*pViewer, "btnZoomIn");
    EXPECT_EQ(iSteps, 16);

    QTest::keyClick(pViewer, Qt::Key_Escape);
    EXPECT_FALSE(m_pSnapshots->IsViewerShown());
}

TEST_F(EventViews, AParkingAlarmIsMarkedOnItsLayer)
{
    CEventInfoLayerWnd layer;
    layer.show();
    // Connected before the alarm is shown, so the parking data reaches the layer window however
    // early it is sent.
    QObject::connect(m_pDetail.get(), &CEventInfoDetailWnd::sgnLayerInfo, &layer,
                     [&](const EntranceAlarmInfoParam& stuParking) { layer.SetLayerInfo(stuParking); });
    ShowDetail(Raise("parking-query"));

    const auto* pView = layer.findChild<QGraphicsView*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pView->isVisible(); }, TimeoutMs));
    // The space, with its name inside, over the plan
    EXPECT_EQ(pView->items(pView->viewport()->rect().center()).size(), 2);
}

TEST_F(EventViews, OutsideTextCannotLeaveTheCacheOrReshapeAnAddress)
{
    // Names that climb out of the folder, use a backslash, or name no file give an empty path,
    // which callers can tell from a real one.
    for (const char* szName : {"../Localcfg.ini", "a/../../x", "..\\x", "", "."})
        EXPECT_EQ(AlarmPictureCache::PathOfName(szName), "") << szName;
    EXPECT_THAT(AlarmPictureCache::PathOfUrl("http://host/pic/a.jpg").toStdString(),
                testing::EndsWith("/Cache/Alarm/pic/a.jpg"));

    AlarmLocation_t stuLocation;
    stuLocation.strChannelId = "7$1#/x&y";
    stuLocation.fGpsX = 120.123456f;
    // The characters #, / and & of the channel id are percent-encoded; left as they are, # would
    // begin the fragment and & a new parameter. The position is written with six significant
    // digits, so 120.123456 becomes 120.123.
    EXPECT_THAT(GetEmapUrl(Facade(), stuLocation, false).toStdString(),
                testing::EndsWith(
                    "&deviceId=7$1%23%2Fx%26y&resourceId=&mapLevel=4&hoverBar=0&gpsX=120.123&gpsY=0#/emapPosition/-1"));
}

TEST_F(EventViews, ARowIsCompletedEvenForTypesThatTheSiteDoesNotKnow)
{
    AlarmDetailInfo_t stuRow;
    stuRow.iAlarmType = 12000001;
    CompleteAlarmRow(stuRow);
    EXPECT_EQ(stuRow.strCategoryName, "Alarm Input Channel");

    stuRow.Clear();
    stuRow.iAlarmType = 19024;
    // Entries marked with <> are split at the colon. A known code becomes its text (2), an unknown
    // number stays (9), and a value that is no number is dropped (x). An entry with two colons
    // loses only its mark, and one without the mark is left as it is.
    stuRow.vecDescription = {"<>Disk 1:2", "<>Disk 2:9", "Disk 5:1", "<>Disk 3:x", "<>a:1:2"};
    CompleteAlarmRow(stuRow);
    EXPECT_EQ(stuRow.strDescription, "Disk 1:Disk link exception.\nDisk 2:9\nDisk 5:1\nDisk 3:\na:1:2");
}

TEST_F(EventViews, TheCardCoversTheWholeWindowWhateverItsOwnSizeLimits)
{
    CEventInfoDetailWnd window;
    window.resize(500, 300);
    window.show();
    EXPECT_TRUE(window.findChildren<CBaseAlarmInfo*>().isEmpty());
    ASSERT_EQ(window.CreateAlarmCard(AlarmCard_e::Detail), 0);
    auto* pCard = window.findChild<CBaseAlarmInfo*>();
    ASSERT_TRUE(pCard);
    // A child added to a window that is already shown stays invisible until it is shown itself, so
    // CreateAlarmCard() has to do that.
    EXPECT_TRUE(pCard->isVisible());
    EXPECT_EQ(pCard->geometry(), QRect(0, 0, 500, 300));
    // One size far below and one far above the first, so that a minimum or maximum size of the
    // card would show as a difference.
    for (const QSize& size : {QSize(120, 40), QSize(900, 700)}) {
        window.resize(size);
        EXPECT_EQ(pCard->geometry(), QRect(QPoint(0, 0), size));
    }
}

// The function is static, so neither a window nor the facade is needed. The values 7 and -1 lie
// just outside the two ends of the table and must give an empty text.
TEST(EventDetail, AnIdentityDocumentTypeOutsideTheTableHasNoName)
{
    const std::pair<int, const char*> cases[] = {
        {0, "ID Card"}, {3, "Driver's License"}, {5, "RFC"}, {6, "Others"}, {7, ""}, {-1, ""},
    };
    for (const auto& [iType, szName] : cases)
        EXPECT_EQ(CEventInfoDetailWnd::GetCardTypeText(iType), szName) << iType;
}
