/*
 * Exercises saving alarm pictures to disk: the name and folder proposed, the format written, and
 * what a failed download, an unsuitable address or a cancelled dialog leaves behind. The fixture
 * swaps the save dialog for a function that records the proposal and answers with a preset path. A
 * test therefore sets s_strChosen before it calls DownloadPicToLocal, and can read s_strProposal
 * as soon as the call returns. The download itself ends later, so its result is awaited in the
 * event loop and read from two signal spies.
 */
#include "Corvane/LinkBusiness/AlarmLink/DownloadPicManager.h"
#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"
#include "api/localconfig/LocalConfig.h"
#include "support/FacadeTest.h"
#include "widgets/WyMessageNotify.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane;

namespace {

// Upper limit for the waits on a condition. They return as soon as the condition holds, so only a
// failing test takes this long.
constexpr int TimeoutMs = 15000;
constexpr auto Channel = "1000001$1$0$0";

class DownloadPicManager : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        Vicore::CAlarmCenterForUI::Instance().Init();
        // Both strings are static and outlive a test, so they are emptied here. An empty
        // s_strChosen makes the dialog answer as if cancelled.
        s_strChosen.clear();
        s_strProposal.clear();
        CDownloadPicManager::SetSaveDialog([](const QString&, const QString& strProposal, const QString&) {
            s_strProposal = strProposal;
            return s_strChosen;
        });
        m_manager.SetInterfaceSetManager(Facade());
    }

    void TearDown() override
    {
        // The dialog function is set for the class, not for m_manager, so it would otherwise stay
        // in place after this test.
        CDownloadPicManager::SetSaveDialog(nullptr);
        m_manager.UnInit();
        Vicore::CAlarmCenterForUI::Instance().UnInit();
        CFacadeTest::TearDown();
    }

    // Reads the whole storage configuration and changes two fields, so the other settings keep
    // their values.
    void SetNaming(LocalConfigLogical::FileNaming_e eRule, LocalConfigLogical::PictureFormat_e eFormat)
    {
        LocalConfigLogical::IFileStorageConfig* pStorage = Facade()->GetLocalConfig()->GetFileStorageConfig();
        auto stuConfig = pStorage->Get();
        stuConfig.ePictureNaming = eRule;
        stuConfig.ePictureFormat = eFormat;
        ASSERT_TRUE(pStorage->Set(stuConfig));
    }

    /// The first picture address of a sample alarm.
    QString SamplePicture()
    {
        QString strUrl;
        QObject receiver;
        // The receiver limits the connection to this call: it is destroyed before strUrl, so the
        // lambda can't write to a string that is gone.
        QObject::connect(&Vicore::CAlarmCenterForUI::Instance(), &Vicore::CAlarmCenterForUI::sgnAlarmEvent, &receiver,
                         [&](const Vicore::CAlarmEvent* pEvent) {
                             const auto stuRow = MonitorUI::MakeAlarmRow(pEvent->GetEventInfo());
                             if (!stuRow.listPicUrl.isEmpty())
                                 strUrl = stuRow.listPicUrl.first();
                         });
        // Sent only once the connection stands, or the alarm could be missed. On a timeout the
        // check fails and an empty address is returned.
        Admin({"alarm", "intrusion"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !strUrl.isEmpty(); }, TimeoutMs));
        return strUrl;
    }

    // Texts of the notices added since the fixture was built, oldest first.
    QStringList Notices() const
    {
        QStringList list;
        for (const QList<QVariant>& arguments : m_notices)
            list << arguments.at(0).value<WYGUI::Notice_t>().strText;
        return list;
    }

    static inline QString s_strChosen;
    static inline QString s_strProposal;
    QTemporaryDir m_folder;
    CDownloadPicManager m_manager;
    // Must stay declared after m_manager, whose address it takes when it is constructed.
    QSignalSpy m_finished{&m_manager, &CDownloadPicManager::SignalDownloadFinishNotify};
    QSignalSpy m_notices{&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded};
};

} // namespace

TEST_F(DownloadPicManager, SavesThePictureUnderTheNameOfTheRule)
{
    SetNaming(LocalConfigLogical::FileNaming_e::OrganisationDeviceChannelTime,
              LocalConfigLogical::PictureFormat_e::Jpeg);
    const QString strUrl = SamplePicture();
    s_strChosen = m_folder.filePath("chosen.jpg");
    m_manager.DownloadPicToLocal(strUrl, Channel, "ignored", 0, false, 303, WyPluginAPI::CurrentSession);

    // Organisation, device, channel, number and time, as the site names them.
    const QString strName = QFileInfo(s_strProposal).fileName();
    // Picture index 0 appears as number 1, as in "Org_Dev_Chan_1_2024-01-31-08-05-09.jpg".
    EXPECT_TRUE(QRegularExpression("^[^_]+_[^_]+_[^_]+_1_\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.jpg$")
                    .match(strName)
                    .hasMatch())
        << qPrintable(strName);
    // The pattern alone would accept a dash as the organisation, since a dash is not an
    // underscore.
    EXPECT_FALSE(strName.startsWith("-_")) << qPrintable(strName);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_finished.count() == 1; }, TimeoutMs));
    EXPECT_EQ(m_finished.at(0).at(0).toString(), s_strChosen);
    EXPECT_FALSE(QImage(s_strChosen).isNull());
    EXPECT_EQ(m_manager.GetPicPath(), m_folder.path());
}

TEST_F(DownloadPicManager, AnUnknownChannelIsNamedWithDashesAndBmpIsWrittenAsBmp)
{
    SetNaming(LocalConfigLogical::FileNaming_e::TimeOrganisationDeviceChannel,
              LocalConfigLogical::PictureFormat_e::Bmp);
    const QString strUrl = SamplePicture();
    s_strChosen = m_folder.filePath("chosen.bmp");
    m_manager.DownloadPicToLocal(strUrl, "nowhere", "Gate", 1, false, 303, WyPluginAPI::CurrentSession);
    // The time comes first, then a dash each for organisation, device and channel; index 1 gives
    // the 2. The name "Gate" isn't used in their place.
    EXPECT_TRUE(QFileInfo(s_strProposal).fileName().endsWith("_-_-_-_2.bmp")) << qPrintable(s_strProposal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_finished.count() == 1; }, TimeoutMs));
    QFile file(s_strChosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A BMP file begins with these two bytes, so this checks the content and not just the
    // extension.
    EXPECT_EQ(file.read(2), "BM");
}

TEST_F(DownloadPicManager, AFailedDownloadIsTriedOnceMoreAndKeepsTheOldFile)
{
    s_strChosen = m_folder.filePath("kept.jpg");
    {
        // The inner block closes the file, so "old" is on disk before the download starts.
        QFile file(s_strChosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QElapsedTimer sinceFirstTry;
    sinceFirstTry.start();
    m_manager.DownloadPicToLocal("http://127.0.0.1:1/dead.jpg", Channel, {}, 0, false, 303,
                                 WyPluginAPI::CurrentSession);
    // Half the delay is too early for the second try, so the first failure must not have been
    // reported yet.
    QTest::qWait(CDownloadPicManager::RetryDelayMs / 2);
    EXPECT_FALSE(Notices().contains("Download failed."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notices().contains("Download failed."); }, TimeoutMs));
    // The second try waits the whole delay after the first has failed.
    EXPECT_GE(sinceFirstTry.elapsed(), CDownloadPicManager::RetryDelayMs);
    // Two failed tries give a single notice.
    EXPECT_EQ(Notices().count("Download failed."), 1);
    QFile file(s_strChosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    EXPECT_EQ(m_finished.count(), 0);
}

TEST_F(DownloadPicManager, AnAddressThatIsNoWebAddressDownloadsNothing)
{
    s_strChosen = m_folder.filePath("kept.jpg");
    QFile(s_strChosen).open(QIODevice::WriteOnly);
    m_manager.DownloadPicToLocal("ftp://127.0.0.1/p.jpg", Channel, {}, 0, false, 303, WyPluginAPI::CurrentSession);
    // That nothing happens can't be awaited as a condition, hence a fixed time for events to
    // arrive.
    QTest::qWait(200);
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_EQ(m_finished.count(), 0);
    EXPECT_TRUE(QFile::exists(s_strChosen));
}

TEST_F(DownloadPicManager, TheSetFolderIsProposedElseTheFolderOfTheLastSave)
{
    LocalConfigLogical::IFileStorageConfig* pStorage = Facade()->GetLocalConfig()->GetFileStorageConfig();
    // Stores the folder setting, runs one save and returns the folder proposed. Clearing the
    // proposal first keeps an earlier answer from passing for a new one.
    const auto proposedFolder = [&](const QString& strSetting) {
        auto stuConfig = pStorage->Get();
        stuConfig.strPicturePath = strSetting.toStdString();
        EXPECT_TRUE(pStorage->Set(stuConfig));
        s_strProposal.clear();
        // Not a web address: the chosen file only moves the remembered folder.
        m_manager.DownloadPicToLocal("ftp://x/p.jpg", Channel, {}, 0, false, 303, WyPluginAPI::CurrentSession);
        return QFileInfo(s_strProposal).absolutePath();
    };

    EXPECT_EQ(proposedFolder("/data/pics"), "/data/pics");
    EXPECT_EQ(proposedFolder("/data/pics/"), "/data/pics");
    // With no folder set, the remembered one is proposed. The three calls so far were cancelled,
    // so it hasn't moved.
    EXPECT_EQ(proposedFolder(""), QDir::cleanPath(m_manager.GetPicPath()));

    s_strChosen = m_folder.filePath("chosen.jpg");
    // The setting still decides this proposal, but the chosen file moves the remembered folder to
    // m_folder, which the next call proposes once the setting is empty.
    proposedFolder("/data/pics");
    EXPECT_EQ(proposedFolder(""), m_folder.path());
}

TEST_F(DownloadPicManager, ACancelledDialogKeepsTheFolder)
{
    const QString strBefore = m_manager.GetPicPath();
    m_manager.DownloadPicToLocal("http://127.0.0.1:1/p.jpg", Channel, {}, 0, false, 303, WyPluginAPI::CurrentSession);
    // Shows that the dialog was reached, so the unchanged folder is due to the cancelling:
    // s_strChosen is still empty from SetUp.
    EXPECT_FALSE(s_strProposal.isEmpty());
    EXPECT_EQ(m_manager.GetPicPath(), strBefore);
    QTest::qWait(200);
    EXPECT_TRUE(Notices().isEmpty());
}
