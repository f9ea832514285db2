#include "../Bars/BarTestSupport.h"

#include "WindowModule/Utils/PlaybackTVWall/MediaDevice.h"
#include "WindowModule/Utils/PlaybackTVWall/PlaybackTvWallWnd.h"
#include "api/playback/Playback.h"
#include "facade/gatekit/ChannelRequests.h"
#include "facade/tree/GroupManagerModel.h"

#include <QPushButton>

#include <tuple>

using namespace WindowModule;

/// The account of the sample wall devices.
constexpr auto WallPassword = "wall-admin";

class PlaybackTvWallTest : public CBarTest
{
protected:
    void TearDown() override
    {
        m_pDialog.reset();
        Vicore::CBasicGroupModel::Instance().UnInitModel();
        CBarTest::TearDown();
    }

    void Open()
    {
        Vicore::CBasicGroupModel::Instance().SetInterfaceSetManager(Facade());
        m_pDialog = std::make_unique<CPlaybackTvWallWnd>();
        m_pDialog->Init(Facade(), -1);
        m_pDialog->SetWndIndex(7);
        m_pDialog->show();
        const auto record = [this](const char* szKind, const std::string& strChannel, int iWindowId, int iWndIndex) {
            m_strChoice = QString::asprintf("%s %s %d %d", szKind, strChannel.c_str(), iWindowId, iWndIndex);
        };
        QObject::connect(m_pDialog.get(), &CPlaybackTvWallWnd::sgnOnMatrixChnlSelected,
                         [=](const std::string&, const std::string& s, int a, int b) { record("matrix", s, a, b); });
        QObject::connect(m_pDialog.get(), &CPlaybackTvWallWnd::sgnOnDeccoChnlSelected,
                         [=](const std::string&, const std::string& s, int a, int b) { record("decoder", s, a, b); });
        QObject::connect(m_pDialog.get(), &CPlaybackTvWallWnd::sgnOnRudoChnlSelected,
                         [=](const std::string& s, int b) { record("channel", s, 0, b); });
    }

    QAbstractItemView& Devices() { return Child<QAbstractItemView>(*m_pDialog, "m_pTreeWnd"); }
    QAbstractItemView& Channels() { return Child<QAbstractItemView>(*m_pDialog, "tableViewChannel"); }
    QAbstractItemView& Windows() { return Child<QAbstractItemView>(*m_pDialog, "tableViewWnd"); }

    /// What OK reports.
    std::string Choose(const char* szDevice, const char* szChannel, const char* szWindow)
    {
        m_strChoice.clear();
        m_pDialog->show();
        ClickRow(Devices(), szDevice);
        ClickRow(Channels(), szChannel);
        ClickRow(Windows(), szWindow);
        Click(*m_pDialog, "btnDialogOk");
        return m_strChoice.toStdString();
    }

    std::unique_ptr<CPlaybackTvWallWnd> m_pDialog;
    QString m_strChoice;
};

TEST_F(PlaybackTvWallTest, EachKindOfDeviceReportsItsOwnChoice)
{
    Open();
    ASSERT_TRUE(m_pDialog->HasDevices());
    EXPECT_EQ(Choose("Wall Matrix", "Control Room Wall", "3"), "matrix 4 4002 7");
    EXPECT_EQ(Rows(Channels()), "Matrix Output 1|Matrix Output 2|Control Room Wall");
    EXPECT_EQ(Choose("Wall Decoder", "Desk Monitor", "4"), "decoder 1000080&16 16003 7");
    // A screen that no virtual channel addresses is listed, but offers no window.
    EXPECT_EQ(Rows(Channels()), "Unplugged Monitor|Desk Monitor|Supervisor Monitor");
    ClickRow(Channels(), "Unplugged Monitor");
    EXPECT_EQ(Rows(Windows()), "");
    EXPECT_EQ(Choose("Wall Controller", "Right Screen", "1"), "channel 1000082$2$0$1 0 7");

    Click(*m_pDialog, "btnDialogCancel");
    EXPECT_EQ(m_strChoice, "matrix  -1 -1");
}

TEST_F(PlaybackTvWallTest, ADecoderScreenIsChosenEvenWhenItsWindowDoesNotOpen)
{
    Open();
    // Whoever receives the choice knows that window -1 stands for none.
    EXPECT_EQ(Choose("Wall Decoder", "Supervisor Monitor", "2"), "decoder 1000080&17 -1 7");
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_EQ(LastNotice().strText, "");
}

TEST_F(PlaybackTvWallTest, AFailureLeavesTheDialogOpenAndNothingToChoose)
{
    Open();
    ClickRow(Devices(), "Old Matrix");
    EXPECT_EQ(LastNotice().strText, "Failed to log in to the device.");
    EXPECT_EQ(Rows(Channels()) + Rows(Windows()), "");
    Click(*m_pDialog, "btnDialogOk");
    EXPECT_EQ(LastNotice().strText, "Please select a window first.");

    // Without the device's account there is nothing to log in with.
    Admin({"fail", "get-device-login", "4711"});
    ClickRow(Devices(), "Wall Matrix");
    EXPECT_EQ(LastNotice().strText, "Failed to log in to the device.");
    EXPECT_EQ(Rows(Channels()), "");
    Admin({"fail", "get-device-login", "0"});

    Admin({"camera-login", Sample::RefusingMatrix, "service"}, "wrong");
    ClickRow(Devices(), "Old Matrix");
    EXPECT_EQ(LastNotice().strText, "Failed to log in to the device.");
}

TEST_F(PlaybackTvWallTest, OnlyAWallOperatorGetsALoginAndOnlyForAWallDevice)
{
    using namespace Gatekit;
    const auto ask = [](const char* szDeviceId) {
        return CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketGetDeviceLogin(szDeviceId, -1));
    };
    EXPECT_NE(ask("1000001"), 0);
    SwitchUser("visitor");
    EXPECT_NE(ask(Sample::WallMatrix), 0);

    Open();
    ClickRow(Devices(), "Wall Matrix");
    EXPECT_TRUE(LastNotice().strText.startsWith("Unable to connect the client"));
}

TEST_F(PlaybackTvWallTest, ARefusedDeviceLeavesTheListsOfTheDeviceBefore)
{
    Open();
    ClickRow(Devices(), "Wall Matrix");
    ClickRow(Channels(), "Control Room Wall");
    const std::string strListed = Rows(Channels()) + ';' + Rows(Windows());
    ASSERT_EQ(strListed, "Matrix Output 1|Matrix Output 2|Control Room Wall;1|2|3|4|5|6|7|8|9");

    Admin({"fail", "check-function", "4711"});
    ClickRow(Devices(), "Wall Decoder");
    EXPECT_TRUE(LastNotice().strText.startsWith("Unable to connect the client"));
    EXPECT_EQ(Rows(Channels()) + ';' + Rows(Windows()), strListed);
    Admin({"fail", "check-function", "0"});
}

TEST_F(PlaybackTvWallTest, ConnectionsShareTheSdkAndSurviveALateAnswer)
{
    const DeviceSdk::LoginRequest_t matrix{"192.0.2.91", 37000, "admin", WallPassword, 0};
    CVisitDevice kept;
    ASSERT_EQ(kept.Login(matrix, GroupLogical::DeviceType::Matrix, false), 0);
    ASSERT_EQ(kept.WaitForLogin(), 0);
    EXPECT_EQ(kept.Login(matrix, GroupLogical::DeviceType::Matrix, false), -1);
    for (int i = 0; i < 20; ++i)
        CVisitDevice().Login(matrix, GroupLogical::DeviceType::Matrix, false);

    // Without any of the three texts nothing is sent: the status stays as it was, never pending.
    for (const auto& [strAddress, strUser, strPassword] :
         {std::tuple("", "admin", WallPassword), {"192.0.2.91", "", WallPassword}, {"192.0.2.91", "admin", ""}}) {
        CVisitDevice incomplete;
        EXPECT_EQ(incomplete.Login({strAddress, 37000, strUser, strPassword, 0}, GroupLogical::DeviceType::Matrix,
                                   false),
                  -1)
            << strAddress << '/' << strUser << '/' << strPassword;
        EXPECT_EQ(incomplete.GetLoginStatus(), 0);
    }
    EXPECT_EQ(kept.GetSplitWindowCount(0), 4);

    CMediaDevice device(GroupLogical::DeviceType::Matrix, true);
    EXPECT_FALSE(device.SetSpeed(2));
    device.Open({GroupLogical::DeviceType::Matrix, "192.0.2.91", 37000, 0, "admin", WallPassword, 4002, 4});
    EXPECT_EQ(device.GetWindowNumber(), 4002);
    EXPECT_EQ(device.GetSecondControl(), 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.SetSpeed(2); }));
    EXPECT_TRUE(device.Close());
    EXPECT_FALSE(device.SetSpeed(2));
}

TEST_F(PlaybackTvWallTest, AConnectionReadsTheDevicesOwnConfiguration)
{
    using namespace GroupLogical::DeviceType;
    CVisitDevice matrix;
    EXPECT_FALSE(matrix.GetMonitorWall()) << "before the login";
    ASSERT_EQ(matrix.Login({"192.0.2.91", 37000, "admin", WallPassword, 0}, Matrix, false), 0);
    ASSERT_EQ(matrix.WaitForLogin(), 0);

    TvOutputs outputs;
    ASSERT_TRUE(matrix.ListTvOutputs(outputs));
    std::string strListed;
    for (const auto& [iOutput, output] : outputs)
        strListed += std::to_string(iOutput) + ' ' + output.strName + ' ' + std::to_string(output.iWindowCount) + ',';
    EXPECT_EQ(strListed, "0 TV0 4,1 TV1 1,2 TV2 0,3 TV3 0,");
    // Every output that the device describes knows its own number; only titled ones know their group entry.
    ASSERT_TRUE(matrix.QueryOutputs(outputs));
    ASSERT_FALSE(outputs.empty());
    for (const auto& [iOutput, output] : outputs) {
        EXPECT_EQ(output.iOutput, iOutput) << output.strName;
        EXPECT_EQ(output.iEntry < 0, output.bSplice) << output.strName;
    }
    const auto walls = matrix.GetMonitorWall();
    ASSERT_TRUE(walls && walls->size() == 2);
    EXPECT_TRUE(walls->front().bDisabled);
    EXPECT_EQ(walls->back().strName, "Control Room");
    const auto composites = matrix.GetVideoOutputComposite();
    ASSERT_TRUE(composites && composites->size() == 1);
    EXPECT_EQ(composites->front().strWallName, "Control Room");

    CVisitDevice decoder;
    ASSERT_EQ(decoder.Login({"192.0.2.90", 37000, "admin", WallPassword, 0}, Decoder, false), 0);
    ASSERT_EQ(decoder.WaitForLogin(), 0);
    EXPECT_EQ(decoder.GetSplitWindowCount(16), 4);
    EXPECT_EQ(decoder.GetSplitWindowCount(17), 2) << "a free layout counts its windows";
    EXPECT_EQ(decoder.GetSplitWindowCount(5), 0) << "no such output";
    EXPECT_EQ(CPlaybackTvWallWnd::OpenWindowJob(decoder, 0, 16), 0);
    CVisitDevice absent;
    EXPECT_EQ(CPlaybackTvWallWnd::OpenWindowJob(absent, 0, 16), -1) << "no login, no window";

    for (const auto& [iMode, iCount] : {std::pair(1001, 2), {1003, 4}, {9, 9}, {200, 200}})
        EXPECT_EQ(WindowCountOfSplitMode(iMode), iCount) << iMode;
}

TEST_F(PlaybackTvWallTest, ASpliceDecoderIsToldItsWindowOnceItsLoginIsAnswered)
{
    const auto push = [](int iWindow) {
        return MediaDeviceInfo_t{GroupLogical::DeviceType::Decoder, "192.0.2.90", 37000, 0, "admin", WallPassword, iWindow};
    };
    CMediaDevice decoder(GroupLogical::DeviceType::Decoder, false);
    QFuture<bool> answer = decoder.Open(push(16001));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.isFinished(); }, 15000));
    EXPECT_TRUE(answer.result());
    EXPECT_FALSE(decoder.SetSpeed(2)) << "the decoder's connection lasts only for its window command";

    answer = decoder.Open(push(99));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.isFinished(); }, 15000));
    EXPECT_FALSE(answer.result()) << "a window that the decoder lacks";
}
