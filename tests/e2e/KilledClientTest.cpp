#include "driver/ClientDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <random>
#include <thread>

// The client is killed at random moments while it starts, logs in, records, takes a snapshot and saves its settings.
// After each kill every settings file must be the old one or a whole new one, every database whole, and every
// recording and picture must open; a recording plays up to where the kill cut it. CORVANE_KILLS sets the number of
// kills, CORVANE_KILL_SEED the random sequence.

namespace {

using namespace std::chrono_literals;

constexpr auto LiveCell = "WindowModule::CVideoWindow";
constexpr auto Camera = "Lobby Camera";
constexpr auto SavedSwitch = "swTimeZone";
/// Folders that hold no settings: what they hold is checked otherwise, or may be cut.
const QStringList UncheckedFolders = {"log", "Dump", "Cache", "CefLog", "Record", "Picture"};
const QStringList SettingsSuffixes = {"ini", "json", "xml", "dat", "txt"};
/// What a recording may lose at its end: its last unfinished part, and the time between the file's appearance and
/// its first picture.
constexpr double LostSeconds = 2.0;

/// When the killer is set going, and the longest it then waits.
enum class Moment_e { Start, RecordClicked, SavingBegun };
struct KillMoment_t
{
    Moment_e eMoment;
    const char* szName;
    int iLongestDelayMs;
};
/// A kill in four falls anywhere in the start and the login, one as the recording begins, and the others while the
/// client records and saves.
constexpr KillMoment_t KillMoments[] = {
    {Moment_e::Start, "after the start", 12000},
    {Moment_e::RecordClicked, "as the recording begins", 1000},
    {Moment_e::SavingBegun, "while saving", 5000},
    {Moment_e::SavingBegun, "while saving", 5000},
};

int Kills()
{
    const int iKills = qEnvironmentVariableIntValue("CORVANE_KILLS");
    return iKills > 0 ? iKills : 10;
}

unsigned Seed()
{
    bool bSet = false;
    const unsigned uSeed = qEnvironmentVariable("CORVANE_KILL_SEED").toUInt(&bSet);
    return bSet ? uSeed : std::random_device()();
}

/// Sends SIGKILL to a process once its time has come, from a thread of its own so that it does not wait for the
/// step the test is in.
class CKiller
{
public:
    CKiller(qint64 iProcess, std::chrono::milliseconds delay)
        : m_thread([this, iProcess, delay] {
              std::unique_lock lock(m_mutex);
              if (m_woken.wait_for(lock, delay, [this] { return m_bCancelled; }))
                  return;
              kill(pid_t(iProcess), SIGKILL);
              m_bKilled = true;
          })
    {}

    ~CKiller()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_bCancelled = true;
        }
        m_woken.notify_all();
        m_thread.join();
    }

    bool HasKilled() const
    {
        const std::lock_guard lock(m_mutex);
        return m_bKilled;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_bCancelled = false;
    bool m_bKilled = false;
    std::thread m_thread;
};

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The settings files of the data folder and of its sites, with their contents.
std::map<QString, QByteArray> SettingsFiles(const QString& strDataDir)
{
    std::map<QString, QByteArray> files;
    const QDir root(strDataDir);
    for (QDirIterator entry(strDataDir, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        const QString strRelative = root.relativeFilePath(entry.next());
        const QString strTop = strRelative.section('/', 0, 0);
        if (UncheckedFolders.contains(strTop))
            continue;
        const QString strSuffix = entry.fileInfo().suffix();
        if (SettingsSuffixes.contains(strSuffix) || strSuffix == "db" || strSuffix == "key" || strSuffix == "crt"
            || !strRelative.contains('.'))
            files[strRelative] = ReadAll(entry.filePath());
    }
    return files;
}

/// The sections and keys of an INI file, as "section/key", or nothing when a line is neither.
std::optional<QSet<QString>> IniKeys(const QByteArray& contents)
{
    static const QRegularExpression Section(R"(^\[(.*)\]$)");
    static const QRegularExpression Key(R"(^([^=]+)=)");
    QSet<QString> keys;
    QString strSection;
    for (const QString& strLine : QString::fromUtf8(contents).split('\n')) {
        const QString strTrimmed = strLine.trimmed();
        if (strTrimmed.isEmpty() || strTrimmed.startsWith(';') || strTrimmed.startsWith('#'))
            continue;
        if (const QRegularExpressionMatch section = Section.match(strTrimmed); section.hasMatch())
            keys.insert((strSection = section.captured(1)) + '/');
        else if (const QRegularExpressionMatch key = Key.match(strTrimmed); key.hasMatch())
            keys.insert(strSection + '/' + key.captured(1).trimmed());
        else
            return std::nullopt;
    }
    return keys;
}

QString XmlFault(const QByteArray& contents)
{
    QXmlStreamReader reader(contents);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? "is no whole XML: " + reader.errorString() : QString();
}

QString SqliteFault(const QString& strPath)
{
    QProcess check;
    check.start("sqlite3", {strPath, "PRAGMA integrity_check;"});
    check.waitForFinished(30000);
    const QString strAnswer = check.readAllStandardOutput().trimmed() + check.readAllStandardError().trimmed();
    return check.exitCode() == 0 && strAnswer == "ok" ? QString() : "is a damaged database: " + strAnswer;
}

/// What is wrong with a settings file after a kill: it must be as before, or a whole file of its kind that keeps
/// all that the old one held. Empty when nothing is.
QString SettingsFault(const QString& strPath, const QByteArray& now, const std::optional<QByteArray>& old)
{
    if (old && now == *old)
        return {};
    if (old && !old->isEmpty() && now.isEmpty())
        return "was emptied";
    const QString strSuffix = QFileInfo(strPath).suffix();
    if (strSuffix == "ini") {
        const auto keys = IniKeys(now);
        if (!keys || (!now.isEmpty() && !now.endsWith('\n')))
            return "is cut or mixed";
        const auto oldKeys = old ? IniKeys(*old) : std::nullopt;
        if (oldKeys && !keys->contains(*oldKeys))
            return "lost keys";
    } else if (strSuffix == "json") {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(now, &error);
        if (error.error != QJsonParseError::NoError)
            return "is no whole JSON: " + error.errorString();
        const QStringList oldKeys = old ? QJsonDocument::fromJson(*old).object().keys() : QStringList();
        for (const QString& strKey : oldKeys) {
            if (!document.object().contains(strKey))
                return "lost " + strKey;
        }
    } else if (strSuffix == "xml") {
        return XmlFault(now);
    } else if (strSuffix == "dat" && !now.isEmpty()) {
        // A line of records, then the XML document.
        const int iSeparator = now.indexOf("\n##\n");
        return XmlFault(iSeparator < 0 ? now : now.mid(iSeparator + 4));
    } else if (strSuffix == "db") {
        return SqliteFault(strPath);
    } else if (strSuffix == "crt" || strSuffix == "key") {
        if (old && now.size() != old->size() && !now.trimmed().endsWith("-----"))
            return "is cut";
    }
    return {};
}

/// The seconds of video that decode, or nothing when the file does not open.
std::optional<double> PlayableSeconds(const QString& strPath)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-count_frames", "-show_entries",
                            "stream=nb_read_frames,r_frame_rate", "-of", "default=nw=1", strPath});
    probe.waitForFinished(60000);
    if (probe.exitCode() != 0)
        return std::nullopt;
    int iFrames = 0;
    double dRate = 0;
    for (const QString& strLine : QString(probe.readAllStandardOutput()).split('\n')) {
        if (strLine.startsWith("nb_read_frames="))
            iFrames = strLine.section('=', 1).toInt();
        if (strLine.startsWith("r_frame_rate=")) {
            const QStringList rate = strLine.section('=', 1).split('/');
            dRate = rate.value(0).toDouble() / std::max(1.0, rate.value(1).toDouble());
        }
    }
    if (iFrames == 0 || dRate <= 0)
        return std::nullopt;
    return iFrames / dRate;
}

QStringList FilesIn(const QString& strFolder)
{
    QStringList files;
    for (QDirIterator entry(strFolder, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
        files << entry.next();
    files.sort();
    return files;
}

} // namespace

class KilledClient : public testing::Test
{
protected:
    std::optional<QRect> FirstCell() const
    {
        for (const ShownWidget_t& widget : client.Widgets()) {
            if (widget.strClass == LiveCell)
                return widget.screenRect;
        }
        return std::nullopt;
    }

    /// Logs in, records a camera, takes a snapshot and then saves a setting again and again, until the client ends.
    /// `reached` is told each moment at which a killer may be set going.
    CClientDriver::Result Work(const std::function<void(Moment_e)>& reached)
    {
        constexpr auto LoggedIn = "Success to init group data";
        const int iEarlierLogins = client.Log().count(LoggedIn);
        client.StartLogin();
        reached(Moment_e::Start);

        QRect cell;
        const std::function<CClientDriver::Result()> steps[] = {
            [&] { return client.WaitForLog(LoggedIn, iEarlierLogins + 1); },
            [&] { return client.Click("Monitoring Center"); },
            [&] { return client.WaitFor("liveView"); },
            [&] { return client.Click(Camera, 1, 2); },
            [&] {
                return client.WaitUntil([&] { return (cell = FirstCell().value_or(QRect())).isValid(); }, "a cell");
            },
            [&] {
                const CClientDriver::Result result = client.ClickInCell(cell, "BTN_RECORD");
                reached(Moment_e::RecordClicked);
                return result;
            },
            [&] { return client.WaitUntil([&] { return NoteRecordings(); }, "a recording to begin"); },
            [&] { return client.ClickInCell(cell, "BTN_PIC"); },
            [&] { return client.Click("btnNavHomePage"); },
            [&] { return client.Click("btnConfigure"); },
            [&] { return client.Click("tabLocalConfigWidget"); },
        };
        for (const auto& step : steps) {
            if (const CClientDriver::Result result = step(); !result)
                return result;
        }
        m_bSaving = true;
        reached(Moment_e::SavingBegun);
        while (true) {
            if (const CClientDriver::Result result = client.Click(SavedSwitch); !result)
                return result;
            QTest::qWait(100);
        }
    }

    /// Notes the recordings that have appeared; true when there is one of this run.
    bool NoteRecordings()
    {
        for (const QString& strPath : FilesIn(client.DataPath("Record"))) {
            if (!m_recordings.count(strPath))
                m_recordings[strPath] = {m_iRun, m_clock.elapsed()};
        }
        return std::any_of(m_recordings.begin(), m_recordings.end(),
                           [this](const auto& entry) { return entry.second.iRun == m_iRun; });
    }

    void CheckSettings(const std::map<QString, QByteArray>& before)
    {
        const std::map<QString, QByteArray> after = SettingsFiles(client.DataPath());
        for (const auto& [strFile, old] : before) {
            if (!after.count(strFile))
                ADD_FAILURE() << "kill " << m_iRun << ": " << strFile.toStdString() << " is gone";
        }
        for (const auto& [strFile, now] : after) {
            const auto old = before.count(strFile) ? std::optional(before.at(strFile)) : std::nullopt;
            const QString strFault = SettingsFault(client.DataPath(strFile), now, old);
            ++m_iFilesChecked;
            m_changes[strFile] += !old || *old != now;
            if (!strFault.isEmpty())
                ADD_FAILURE() << "kill " << m_iRun << ": " << strFile.toStdString() << ' ' << strFault.toStdString();
        }
    }

    void CheckRecordings(qint64 iKilledAt)
    {
        NoteRecordings();
        for (const auto& [strPath, seen] : m_recordings) {
            if (seen.iRun != m_iRun)
                continue;
            const std::optional<double> seconds = PlayableSeconds(strPath);
            ++m_iRecordingsChecked;
            if (!seconds) {
                ADD_FAILURE() << "kill " << m_iRun << ": the recording " << strPath.toStdString() << " does not play";
                continue;
            }
            // A file noted only after the kill was begun just before it.
            const double dRecorded = std::max<qint64>(iKilledAt - seen.iAtMs, 0) / 1000.0;
            std::cout << "kill " << m_iRun << ": recorded " << dRecorded << " s, plays " << *seconds << " s\n";
            EXPECT_GE(*seconds, dRecorded - LostSeconds) << "kill " << m_iRun << ": " << strPath.toStdString()
                                                         << " plays only " << *seconds << " s of " << dRecorded;
        }
    }

    void CheckPictures()
    {
        for (const QString& strPath : FilesIn(client.DataPath("Picture"))) {
            m_pictures.insert(strPath);
            EXPECT_FALSE(QImage(strPath).isNull()) << "kill " << m_iRun << ": " << strPath.toStdString();
        }
    }

    /// The screen and the logs of a run that went wrong, in "e2e-failures" beside the application folder.
    void KeepEvidence() const
    {
        const QDir evidence(QCoreApplication::applicationDirPath() + "/../e2e-failures/KilledClient-"
                            + QString::number(m_iRun));
        evidence.mkpath(".");
        if (client.IsRunning())
            client.Screenshot(evidence.filePath("screen.png"));
        for (const QString& strPath : FilesIn(client.DataPath("log")))
            QFile::copy(strPath, evidence.filePath(QFileInfo(strPath).fileName()));
        std::cout << "See " << evidence.path().toStdString() << '\n';
    }

    struct Seen_t
    {
        int iRun = 0;
        qint64 iAtMs = 0; ///< since the start of the run
    };

    CClientDriver client;
    std::map<QString, Seen_t> m_recordings;
    /// How many kills found each settings file new or changed.
    std::map<QString, int> m_changes;
    QElapsedTimer m_clock;
    int m_iRun = 0;
    bool m_bSaving = false;
    int m_iFilesChecked = 0;
    int m_iRecordingsChecked = 0;
    QSet<QString> m_pictures;
};

TEST_F(KilledClient, LeavesWholeSettingsAndPlayableRecordings)
{
    const unsigned uSeed = Seed();
    std::mt19937 random(uSeed);
    std::cout << "Seed " << uSeed << ", " << Kills() << " kills\n";
    int iWhileSaving = 0;

    for (m_iRun = 1; m_iRun <= Kills() && !HasFatalFailure(); ++m_iRun) {
        // The client keeps the newest forty logs, and the driver finds a login by counting its lines in them all.
        QDir(client.DataPath("log")).removeRecursively();
        const std::map<QString, QByteArray> before = SettingsFiles(client.DataPath());
        const KillMoment_t& moment =
            KillMoments[std::uniform_int_distribution<size_t>(0, std::size(KillMoments) - 1)(random)];
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution(0, moment.iLongestDelayMs)(random));
        m_bSaving = false;
        m_clock.start();

        std::optional<CKiller> killer;
        const CClientDriver::Result worked = Work([&](Moment_e eReached) {
            if (eReached == moment.eMoment)
                killer.emplace(client.ProcessId(), delay);
        });
        const bool bKilled = killer && killer->HasKilled();
        if (!bKilled) {
            ADD_FAILURE() << "kill " << m_iRun
                          << ": the client ended before it was killed, or its work failed: " << worked.message();
            KeepEvidence();
            if (client.IsRunning())
                client.SendSignal(SIGKILL);
        }
        const qint64 iKilledAt = m_clock.elapsed();
        std::cout << "kill " << m_iRun << ' ' << moment.szName << ": " << delay.count() << " ms\n";
        client.WaitForExit();
        killer.reset();
        iWhileSaving += m_bSaving;

        CheckSettings(before);
        CheckRecordings(iKilledAt);
        CheckPictures();
    }

    // And the client still starts and works.
    QDir(client.DataPath("log")).removeRecursively();
    ASSERT_TRUE(client.StartLoggedIn());
    ASSERT_TRUE(client.Click("Monitoring Center"));
    EXPECT_TRUE(client.WaitFor("liveView"));
    std::cout << Kills() << " kills, " << iWhileSaving << " while recording and saving; checked " << m_iFilesChecked
              << " settings files, " << m_iRecordingsChecked << " recordings and " << m_pictures.size()
              << " pictures\n";
    for (const auto& [strFile, iTimes] : m_changes)
        std::cout << "  " << strFile.toStdString() << " changed by " << iTimes << " runs\n";
}
