/*
 * Checks how the start parameter string and the settings files in the local data folder turn into
 * start-up decisions, and how suspend and resume are reported. The fixture's tests write the files
 * they need, and its destructor removes them so that no setting reaches the next test. Parsed
 * start parameters are not reset there, so a test that relies on them parses its own string first.
 */
#include "Corvane/Startup/MainFormWidget.h"
#include "Corvane/Startup/PowerEventFilter.h"
#include "Corvane/Startup/StartParam.h"
#include "base/File.h"
#include "base/SdkSettings.h"
#include "facade/QCommon.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Corvane;

class StartupSettings : public testing::Test
{
protected:
    ~StartupSettings() override
    {
        Common::RemoveFile(Path("Localcfg.ini"));
        Common::RemoveFile(Path("Config.xml"));
    }
    static std::string Path(const std::string& strName)
    {
        return RMX::QCommon::GetLocalDataDirPath().toStdString() + '/' + strName;
    }
    static void Write(const std::string& strText) { Common::WriteFileAtomically(Path("Localcfg.ini"), strText); }
};

TEST_F(StartupSettings, OnlySevenFieldsCount)
{
    ParseStartParam("a,,3,d,1.2.3.4,Product,abc");
    // Six and eight fields must both leave the first string's values in place; had either been
    // taken, the version would read 5.
    ParseStartParam("1,2,3,4,5,6");
    ParseStartParam("1,2,3,4,5,6,7,8");
    EXPECT_EQ(GetStartParamVersionTag(), "");
    EXPECT_EQ(GetStartParamVersion(), "1.2.3.4");
    EXPECT_EQ(GetStartParamProduct(), "Product");
    EXPECT_EQ(GetStartParamClientType(), 0);
}

TEST_F(StartupSettings, FixPackIsPendingWhenNewerOrSkipped)
{
    ParseStartParam(",,3,,,,");
    // The client's patch is 3, so 4 is newer and 3 is not. 4294967300 is 2^32 + 4: cut to 32 bits
    // it would be 4 and wrongly count as newer.
    const std::pair<const char*, bool> cases[] = {{"4", false}, {"3", true}, {"4294967300", true}, {"", true}};
    for (const auto& [serverVersion, bCurrent] : cases) {
        SetServerPatchVersion(serverVersion);
        EXPECT_EQ(IsClientPatchCurrent(), bCurrent) << serverVersion;
    }
    // The empty server version from the last case still applies and gave true, so the flag alone
    // turns the answer.
    Write("[IgnorePatch]\nenable=1\n");
    EXPECT_FALSE(IsClientPatchCurrent());
}

TEST_F(StartupSettings, DecodeProcessCounts)
{
    // Settings, then the expected processes and channels. When disabled, both are 0 whatever
    // processnum says. Otherwise 0 processes become 1 and 30 become 20, while channel 0 gives 500
    // and both a missing channel and 300 give 100.
    const std::tuple<std::string, int, int> cases[] = {
        {"enable=0\nprocessnum=3", 0, 0},
        {"enable=1\nchannel=0\nprocessnum=0", 1, 500},
        {"enable=1\nprocessnum=2", 2, 100},
        {"enable=1\nchannel=300\nprocessnum=30", 20, 100},
    };
    for (const auto& [strSettings, iProcesses, iChannels] : cases) {
        Write("[ProcessDecode]\n" + strSettings);
        std::pair<int, int> counts;
        CMainFormWidget::GetDecodeProcessConfig(counts.first, counts.second);
        EXPECT_EQ(counts, std::pair(iProcesses, iChannels)) << strSettings;
    }
}

TEST_F(StartupSettings, SslAndEncryption)
{
    // With neither file present, SSL is on and encryption off; below, each file flips one of the
    // two.
    EXPECT_TRUE(CMainFormWidget::GetSSLInfo().bEnableSSL);
    EXPECT_FALSE(CMainFormWidget::GetSSLInfo().bEncryption);

    Write("[MQ]\nenableSSL=0\n");
    Common::WriteFileAtomically(Path("Config.xml"), "<Security><EnableEncryption>1</EnableEncryption></Security>");
    const Common::SslInfo_t info = CMainFormWidget::GetSSLInfo();
    EXPECT_TRUE(info.bEncryption && !info.bEnableSSL);
    EXPECT_EQ(info.iPortWithoutSSL, 61617);
}

TEST(PowerEventFilter, ReportsOneResumeForEachSuspend)
{
    CPowerEventFilter filter;
    const QSignalSpy resumed(&filter, &CPowerEventFilter::SgnSystemResumed);
    // The first false has no suspend before it and the last one follows a resume already reported,
    // so only the middle one counts.
    for (const bool bSuspending : {false, true, false, false})
        filter.OnPrepareForSleep(bSuspending);
    EXPECT_EQ(resumed.count(), 1);
}
