/*
 * Drives the device tree as a user would, with the model, its filter proxy and the tree view
 * stacked on each other and fed by the sample site. Site changes travel from the model through the
 * proxy to the view, so the tests wait or settle before they look at rows. Rows are found by
 * display name in the proxy, which means that a filtered-out row counts as missing. Drags and
 * activations are compared as lists of channel ids.
 */
#include "facade/tree/GroupManagerModel.h"
#include "facade/tree/GroupSortFilterProxyModel.h"
#include "facade/tree/TreeWnd.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"

#include <QMimeData>

using namespace Vicore;
using namespace GroupLogical;

namespace {

class DeviceTreeTest : public CFacadeTest
{
protected:
    // The base fixture is set up first because the model takes its interface set from Facade().
    // The model is connected before the tree is created on the filter.
    void SetUp() override
    {
        CFacadeTest::SetUp();
        WYGUI::ApplySkinToApplication();
        m_model.SetInterfaceSetManager(Facade());
        m_tree.CreateTreeWnd(&m_filter);
        m_tree.resize(280, 900);
        m_tree.show();
    }

    // The model lets go before the base fixture is torn down, the reverse of SetUp.
    void TearDown() override
    {
        m_model.UnInitModel();
        CFacadeTest::TearDown();
    }

    // The match is exact and recursive, so "Lobby" does not find "Lobby Camera". It stops at the
    // first hit, and without one value(0) gives an invalid index. Tests call this again after each
    // change, since a QModelIndex is not meant to be kept while the model changes.
    QModelIndex Row(const QString& strName) const
    {
        return m_filter.match(m_filter.index(0, 0), Qt::DisplayRole, strName, 1, Qt::MatchRecursive).value(0);
    }
    // A missing row yields a default-constructed TreeNode_t instead of an error.
    TreeNode_t Node(const QString& strName) const { return Row(strName).data(TreeRole::Node).value<TreeNode_t>(); }

    std::vector<std::string> Dragged(const QModelIndexList& rows) const
    {
        // The caller owns what mimeData returns, and Qt returns null when there is nothing to
        // drag; that case is decoded as empty text and gives no ids.
        const std::unique_ptr<QMimeData> pData(m_filter.mimeData(rows));
        std::vector<std::string> ids;
        for (const TreeChannel_t& channel : DecodeTreeDrag(pData ? pData->data(TreeDragFormat) : ""))
            ids.push_back(channel.strChannelId);
        return ids;
    }

    // The order of these three matters: the filter is built on the model and the view uses the
    // filter, so destruction runs from the view back to the model.
    CGroupManagerModel m_model;
    CGroupSortFilterProxyModel m_filter{m_model, nullptr};
    CTreeWnd m_tree;
};

TEST_F(DeviceTreeTest, FollowsTheSiteAndKeepsWhatIsOpen)
{
    // The rows arrive through the event loop, so the test has to keep it running until the first
    // ones are there.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Row("Lobby").isValid(); }));
    EXPECT_EQ(Node("Rear Exit").eStatus, DeviceStatus_e::Offline);
    EXPECT_FALSE(Row("Gate Siren").isValid()) << "no window can show it";
    m_tree.expand(Row("Lobby Camera"));

    // Five kinds of change are sent before a single Settle, so the tree must cope with them
    // together and still keep the branch expanded above.
    Admin({"device-offline", "Lobby"});
    Admin({"rename", "Corridor", "East Corridor"});
    Admin({"remove-device", "Atrium Fisheye"});
    Admin({"add-camera", "Shed", "rtsp://127.0.0.1/", "--organization", "Main Building"});
    Admin({"deny-channel", Administrator, "Shop Till"});
    Settle();

    EXPECT_EQ(Node("Lobby").eStatus, DeviceStatus_e::Offline);
    EXPECT_EQ(Node("Lobby Camera").eStatus, DeviceStatus_e::Offline);
    EXPECT_TRUE(Row("East Corridor").isValid() && Row("Shed").isValid());
    EXPECT_FALSE(Row("Atrium Fisheye").isValid() || Row("Shop Till Camera").isValid());
    EXPECT_TRUE(m_tree.isExpanded(Row("Lobby Camera")));
}

TEST_F(DeviceTreeTest, ReadsALargeSiteOnlyWhereItIsSearched)
{
    Admin({"add-sample-cameras", "2000"});
    Settle();
    // More to fetch means that the district's children have not been read into the tree yet.
    EXPECT_TRUE(m_filter.canFetchMore(Row("District 7")));

    m_filter.SetFilterText(" cAMERA 1777");
    // The leading blank and the letter case of the search are ignored. Dragging the top row while
    // the filter is set carries the one match, not the whole site.
    EXPECT_EQ(Dragged({m_filter.index(0, 0)}), std::vector{Node("Camera 1777").strId});
    EXPECT_TRUE(m_tree.isExpanded(Row("Camera 1777").parent()));
    EXPECT_FALSE(Row("Grounds").isValid());
    m_filter.SetFilterText("no such camera");
    EXPECT_EQ(m_filter.rowCount(), 0);

    m_filter.SetFilterText({});
    // The search must not have loaded the rest of the site: this district is still unread once the
    // text is cleared.
    EXPECT_TRUE(m_filter.canFetchMore(Row("District 2")));
    // Dragging an unread district still yields its cameras, cut off at MaxDraggedChannels.
    EXPECT_EQ(Dragged({Row("District 2")}).size(), MaxDraggedChannels);
}

// The end of a search gives back the tree as the user had opened it, with the row chosen in the search in sight.
TEST_F(DeviceTreeTest, ClearingTheSearchReopensWhatWasOpenAndShowsTheChosenRow)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return Row("Lobby").isValid(); }));
    m_tree.expand(Row("Lobby Camera"));
    m_tree.collapse(Row("Grounds"));

    m_filter.SetFilterText("yard ptz");
    m_tree.setCurrentIndex(Row("Yard PTZ"));
    m_filter.SetFilterText({});

    EXPECT_TRUE(m_tree.isExpanded(Row("Lobby Camera")));
    EXPECT_TRUE(m_tree.isExpanded(Row("Main Building")));
    EXPECT_EQ(m_tree.currentIndex(), Row("Yard PTZ"));
    EXPECT_TRUE(m_tree.isExpanded(Row("Yard PTZ").parent())) << "the chosen row is folded away";
    // An expanded parent does not prove that the row is on screen, so its rectangle must also
    // touch the viewport; a partly visible row is enough.
    EXPECT_TRUE(m_tree.viewport()->rect().intersects(m_tree.visualRect(Row("Yard PTZ"))));
}

TEST_F(DeviceTreeTest, ARemoteSiteJoinsAndLeaves)
{
    const auto pRemote = AddSite("Depot");
    // The local login is copied and just address and port are replaced, so the remote site is
    // entered with the same user and password.
    UserLogical::LoginInfo_t login = LoginInfo();
    login.strServerAddress = pRemote->Info().strAddress;
    login.iPort = pRemote->Info().iPort;
    const auto pSites = UserManager()->GetSiteManager();
    const int iLoginId = pSites->Login(
        {0, "Depot", login.strServerAddress, login.iPort, login.strUserName, login.strPassword, login.cPwdKey, {}},
        login);

    // A row that does not exist yet counts as not expanded, so this waits for the site to appear
    // and to unfold.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_tree.isExpanded(Row("Depot")); }, NoticeTimeoutMs));
    // Channels of the remote site must carry the session of their own login, or requests for them
    // would go to the wrong one.
    EXPECT_NE(m_filter.ChannelsOf({Row("Depot")}).at(0).iSessionId, UserManager()->GetSessionId());
    pSites->Logout(iLoginId);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_filter.rowCount() == 1; }, NoticeTimeoutMs));
}

TEST_F(DeviceTreeTest, ADeviceStandsForItsCameras)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return Row("Tower Door").isValid(); }));
    // Two rows are dragged together, yet the door station may appear just once.
    EXPECT_EQ(Dragged({Row("Tower Door Station"), Row("Tower Entrance")}),
              std::vector<std::string>{Sample::DoorStation});
    EXPECT_EQ(Dragged({Row("Door Controller")}).size(), 3u);
    // Text that breaks off must give an empty list, not the entries read before the break.
    EXPECT_TRUE(DecodeTreeDrag("[1, {\"channel\": 2}, ").empty());

    // Enter or a double click opens what a drag of the row carries; an organisation opens nothing.
    using Ids = std::vector<std::string>;
    std::vector<Ids> activated;
    // Every emission adds its own list, even an empty one, so a signal sent for an organisation
    // would show up as an extra entry.
    QObject::connect(&m_tree, &CTreeWnd::SignalChannelsActivated, [&](const std::vector<TreeChannel_t>& channels) {
        activated.emplace_back();
        for (const TreeChannel_t& channel : channels)
            activated.back().push_back(channel.strChannelId);
    });
    for (const char* pszName : {"Grounds", "Warehouse Recorder", "Lobby Camera"}) {
        m_tree.setCurrentIndex(Row(pszName));
        QTest::keyClick(&m_tree, Qt::Key_Return);
    }
    const Ids recorder = Dragged({Row("Warehouse Recorder")});
    EXPECT_EQ(recorder.size(), 4u) << "its cameras, not its alarm output";
    EXPECT_EQ(activated, (std::vector<Ids>{recorder, {Sample::Lobby}}));

    activated.clear();
    const auto doubleClick = [this](const char* pszName) {
        // The row is scrolled into view before its rectangle is taken, because the clicks go to
        // viewport coordinates.
        m_tree.scrollTo(Row(pszName));
        const QPoint point = m_tree.visualRect(Row(pszName)).center();
        QTest::mouseClick(m_tree.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(m_tree.viewport(), Qt::LeftButton, {}, point);
    };
    // The state is remembered and compared, so the test does not depend on how the row starts out.
    const bool bSquareOpen = m_tree.isExpanded(Row("Square Camera"));
    doubleClick("Square Camera");
    EXPECT_EQ(m_tree.isExpanded(Row("Square Camera")), bSquareOpen) << "a row that opens neither folds nor unfolds";
    doubleClick("Square Detail");
    const bool bGroundsOpen = m_tree.isExpanded(Row("Grounds"));
    doubleClick("Grounds");
    EXPECT_NE(m_tree.isExpanded(Row("Grounds")), bGroundsOpen);
    const Ids lenses = Dragged({Row("Square Camera")});
    EXPECT_EQ(lenses.size(), 3u);
    // Three double clicks leave two entries: the one on Grounds folds or unfolds it and opens
    // nothing.
    EXPECT_EQ(activated, (std::vector<Ids>{lenses, Dragged({Row("Square Detail")})}));
}

TEST_F(DeviceTreeTest, DisplayDevicesCanBeChosenUnderEitherPattern)
{
    m_model.SetDisplayPattern(LocalConfigLogical::TreePattern_e::ChannelsOnly);
    m_filter.SetFilterText("lobby");
    // With channels only, the parent of the camera's row is the organisation, with no device row
    // between them.
    EXPECT_EQ(Row("Lobby").parent().data(), "Main Building");

    m_filter.SetFilterText({});
    m_filter.SetDeviceTypes({DeviceType::Decoder});
    // The pattern is still ChannelsOnly here, but choosing a device type must bring out the
    // decoder itself.
    EXPECT_EQ(Row("Wall Decoder").data(TreeRole::DeviceId), Sample::WallDecoder);
    EXPECT_FALSE(Row("Wall Matrix").isValid() || Row("Grounds").isValid());
}

} // namespace
