/*
 * Takes the client's local settings through a started site and checks what is stored, announced
 * and read back. The tests change values through the config interfaces and read them again, at
 * once or after Restart(), which shows what was really kept. Two tests put something of their own
 * in the place of LocalConfig.json, to bring about a failed write and a failed read. The last one
 * looks past the interfaces at the text stored for each login.
 */
#include "api/localconfig/LocalConfig.h"
#include "api/localdb/LocalDBManager.h"
#include "base/GlobalDataCenter.h"
#include "support/SiteTest.h"

#include <QDir>

#include <fstream>

using namespace LocalConfigLogical;

namespace {

// SetUp() calls StartSite() and not CSiteTest::SetUp(), so a test that needs a certain user logs
// in itself.
class LocalConfigTest : public CSiteTest
{
protected:
    void SetUp() override { StartSite(); }

    // Looks the manager up on each call, so that no pointer is carried across a Restart().
    ILocalConfig* Config() const { return Manager<ILocalConfig>(); }

    const std::string m_strDataFolder = Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8();
    // Built from m_strDataFolder, which has to stay declared above it, as members are initialised
    // in the order of declaration.
    const std::string m_strFile = m_strDataFolder + "/LocalConfig.json";
};

TEST_F(LocalConfigTest, NotifiesEachChangedKindOnceAndSurvivesARestart)
{
    CNoticeRecorder notices(Config()->GetGeneralConfig());
    GeneralConfig_t general = Config()->GetGeneralConfig()->Get();
    general.eIdleAction = IdleAction_e::LogOut;
    general.iIdleTime = 2;
    general.strDateFormat = "dd.MM.yyyy";
    ASSERT_TRUE(Config()->GetGeneralConfig()->Set(general));
    // Setting equal values again succeeds but must add no notice.
    ASSERT_TRUE(Config()->GetGeneralConfig()->Set(general));
    const std::map<int, bool> alarmTypes{{2, true}, {10000, false}};
    ASSERT_TRUE(Config()->GetAlarmConfig()->Set(&AlarmConfig_t::mapAlarmTypes, alarmTypes));
    Settle();
    // Three fields changed, yet two notices are due: idle action and idle time share one. The
    // alarm change does not count here, because the recorder listens to the general settings.
    ASSERT_EQ(notices.Notices().size(), 2u);
    EXPECT_EQ(notices.Notices()[0].eKind, GeneralChange_e::TimeDisplay);
    EXPECT_EQ(notices.Notices()[1].eKind, GeneralChange_e::IdleAction);

    Restart();
    general = Config()->GetGeneralConfig()->Get();
    EXPECT_EQ(general.eIdleAction, IdleAction_e::LogOut);
    EXPECT_EQ(general.iIdleTime, 2);
    EXPECT_EQ(general.strDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(Config()->GetAlarmConfig()->Get().mapAlarmTypes, alarmTypes);
}

TEST_F(LocalConfigTest, FoldersAreReadyToUse)
{
    IFileStorageConfig* pStorage = Config()->GetFileStorageConfig();
    pStorage->Set(&FileStorageConfig_t::strRecordPath, "/mnt/video");
    EXPECT_EQ(pStorage->Get().strRecordPath, "/mnt/video/");
    EXPECT_EQ(pStorage->Get().strPicturePath, m_strDataFolder + "/Picture/");
}

TEST_F(LocalConfigTest, WhatCannotBeStoredDoesNotChange)
{
    // A folder under the file's name makes writing the file fail.
    QDir().mkdir(QString::fromStdString(m_strFile));
    EXPECT_FALSE(Config()->GetVideoConfig()->Set(&VideoConfig_t::bSmallBar, true));
    EXPECT_FALSE(Config()->GetVideoConfig()->Get().bSmallBar);
    QDir().rmdir(QString::fromStdString(m_strFile));
}

TEST_F(LocalConfigTest, ADamagedFileIsSetAside)
{
    // The temporary stream is closed at the end of this statement, so the cut-off text is on disk
    // before Restart() reads it.
    std::ofstream(m_strFile) << R"({"video": {"displayScale": )";
    Restart();
    EXPECT_EQ(Config()->GetVideoConfig()->Get().iDisplayScale, VideoConfig_t().iDisplayScale);
    EXPECT_TRUE(std::ifstream(m_strFile + ".damaged").good());
}

TEST_F(LocalConfigTest, ServerDefaultsAreTakenOncePerRevisionUnlessEnforced)
{
    // The list given for displayScale does not fit a number, so that one value keeps its default
    // while its neighbour is taken.
    const std::string strDefaults = R"({"video": {"subStreamWindows": 4, "displayScale": []}})";
    IVideoConfig* pVideo = Config()->GetVideoConfig();
    EXPECT_EQ(Config()->ImportDefaultSettings(strDefaults, 7, false), ResultCode::Success);
    EXPECT_EQ(pVideo->Get().iSubStreamWndCount, 4);
    EXPECT_EQ(pVideo->Get().iDisplayScale, VideoConfig_t().iDisplayScale);

    pVideo->Set(&VideoConfig_t::iSubStreamWndCount, 16);
    Config()->ImportDefaultSettings(strDefaults, 7, false);
    // Revision 7 was taken before, so the user's 16 stays. Enforced, the same revision brings back
    // the 4.
    EXPECT_EQ(pVideo->Get().iSubStreamWndCount, 16);
    Config()->ImportDefaultSettings(strDefaults, 7, true);
    EXPECT_EQ(pVideo->Get().iSubStreamWndCount, 4);
    EXPECT_EQ(Config()->ImportDefaultSettings("nonsense", 8, false), ResultCode::InvalidParameter);
}

TEST_F(LocalConfigTest, EachLoginKeepsItsOwnAutoLogin)
{
    const auto save = [this](const std::string& user, bool autoLogin) {
        LogIn(user);
        Config()->GetGeneralConfig()->Set(&GeneralConfig_t::bAutoLogin, autoLogin);
        Config()->Save();
    };
    const auto settings = [this](const std::string& user, const std::string& address) {
        return Manager<LocalDBLogical::ILocalDBManager>()->GetLoginStore()->GetSettingText({user, address});
    };
    const std::string address = LoginInfo().strServerAddress;
    EXPECT_EQ(settings(Administrator, address), "");

    Admin({"add-user", "Zoë"});
    save(Administrator, true);
    save("Zoë", false);
    Restart();
    EXPECT_EQ(settings(Administrator, address), R"({"ShowSetting":{"AutoLoginBtn":1}})");
    EXPECT_EQ(settings("Zoë", address), R"({"ShowSetting":{"AutoLoginBtn":0}})");
    EXPECT_EQ(settings(Administrator, "127.0.0.9"), "");

    // A login that was known before each login kept its own has the flag that all shared then.
    Manager<LocalDBLogical::ILocalDBManager>()->GetLoginStore()->SetPairedAddress({"Zoë", "127.0.0.9"}, "");
    // Only the entry with the blank text takes the new flag. The one that already holds 0 keeps
    // it.
    Config()->GetGeneralConfig()->Set(&GeneralConfig_t::bAutoLogin, true);
    EXPECT_EQ(settings("Zoë", "127.0.0.9"), R"({"ShowSetting":{"AutoLoginBtn":1}})");
    EXPECT_EQ(settings("Zoë", address), R"({"ShowSetting":{"AutoLoginBtn":0}})");
}

} // namespace
