/*
 * Prepares the files, log, SDK and crash dumps that the client runs on. WatchLogConfig and
 * BuildConfigFiles put missing files into the data folder, then InitLogAndSDK gathers the settings
 * in one SdkInitParam_t, opens the log, initialises the SDK and starts m_decodeThread for the
 * decode processes. OnFileChanged later changes the log level while the client runs. Values that
 * are missing or out of range fall back to defaults in small read helpers, so an incomplete ini
 * file does not stop the start.
 */
#include "Corvane/Startup/MainFormWidget.h"

#include "Corvane/Startup/SdkWrappers.h"
#include "Corvane/Startup/StartParam.h"
#include "base/ExceptionHandler.h"
#include "base/File.h"
#include "base/Log.h"
#include "base/Xml.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/QCommon.h"
#include "facade/TimeConvert.h"
#include "widgets/WyGlobal.h"

#include <QDir>
#include <QTime>

using Vicore::CLocalIniFile;

namespace Corvane {
namespace {

constexpr auto LogConfigFile = "LogCfg.ini";
// Equals 200 * 1024 * 1024.
constexpr std::size_t MaxLogFileSize = 0xC800000;

// Each name is the same in the program folder and the data folder. BuildConfigFiles copies only
// those missing from the data folder, so a user's changed file is kept.
constexpr const char* DefaultFiles[] = {
    "AlarmTypeInfo.xml",  "Local",
    "Localcfg.ini",       "Panoramic.ini",
    "WndSplit.xml",       "FacePrivacy.ini",
    "IvsOverlay_rel.ini", "AudioInputSelection.ini",
    "SplitMode.ini",      "MonitorCenterInfo.xml",
    "DialogCfg.ini",      "CarInfoQueryUserdefine.ini",
    "fisheye.dat",        "InputCollection.ini",
    "Layout.ini",         "EventColor.ini",
};

QString DataPath(const QString& strName)
{
    return RMX::QCommon::GetLocalDataDirPath() + '/' + strName;
}

QVariant ReadSetting(const QString& strSection, const QString& strKey, const QVariant& vtDefault)
{
    // Needed where the default is not zero or false: an invalid variant would otherwise convert to
    // 0 or false, and enableSSL would be off when it is not set.
    const QVariant vtValue = CLocalIniFile::ReadValue(strSection, strKey);
    return vtValue.isValid() ? vtValue : vtDefault;
}

/// A value outside 1 to `iMax` becomes 1.
int ReadStep(const QString& strSection, const QString& strKey, int iMax)
{
    // A missing or unreadable number converts to 0 and so becomes 1. A value too large is not cut
    // to the limit: with an iMax of 6, a 7 gives 1.
    const int iValue = CLocalIniFile::ReadValue(strSection, strKey).toInt();
    return iValue >= 1 && iValue <= iMax ? iValue : 1;
}

int ReadLogLevel(const QString& strFile)
{
    const int iLevel = CLocalIniFile::ReadValue("LogLevel", "level", strFile).toInt();
    // Only the debug and error levels are accepted as they are; any other number becomes LogInfo.
    return iLevel == korm::LogDebug || iLevel == korm::LogError ? iLevel : korm::LogInfo;
}

void CopyDefaultFile(const QString& strSource, const QString& strDestination)
{
    // QFile::copy does not create folders, and it fails if the destination exists.
    QDir().mkpath(QFileInfo(strDestination).path());
    if (!QFile::copy(strSource, strDestination)) {
        KLOG_ERROR("File [%s] copy failed!", qUtf8Printable(strSource));
        return;
    }
    KLOG_INFO("File [%s] copy succeed!", qUtf8Printable(strSource));

    // An installation's files may be read-only, and a copy inherits that.
    if (!QFile::setPermissions(strDestination, QFile::permissions(strDestination) | QFile::WriteOwner))
        KLOG_ERROR("File [%s] stays read-only.", qUtf8Printable(strDestination));
}

// Sorts the newest dump to the front and deletes from the back: with five dumps and a maxCount of
// 2, the three oldest go. A maxCount of 0 removes them all. The folder must end with a slash,
// since the names are appended directly.
void RemoveOldDumps(const std::string& strFolder, std::size_t maxCount)
{
    std::vector<std::string> names = Common::GetFileNameList(strFolder, R"(.*\.dmp)");
    std::stable_sort(names.begin(), names.end(), [&](const std::string& left, const std::string& right) {
        return Common::GetLastWriteTime(strFolder + left) > Common::GetLastWriteTime(strFolder + right);
    });
    for (; names.size() > maxCount; names.pop_back())
        Common::RemoveFile(strFolder + names.back());
}

} // namespace

void CMainFormWidget::WatchLogConfig()
{
    const QString strPath = DataPath(LogConfigFile);
    // The watcher cannot add a path that does not exist, so an empty file is created first.
    if (QFile file(strPath); !file.exists())
        file.open(QIODevice::WriteOnly);
    m_logConfigWatcher.addPath(strPath);
    connect(&m_logConfigWatcher, &QFileSystemWatcher::fileChanged, this, &CMainFormWidget::OnFileChanged);

    // Some editors remove the file before they write it anew, which only its folder reports.
    m_logConfigWatcher.addPath(QFileInfo(strPath).path());
    connect(&m_logConfigWatcher, &QFileSystemWatcher::directoryChanged, this, [this, strPath] {
        // The folder reports changes to its other entries too. The log file is the only file
        // watched, so an empty list means that its watch was lost; once OnFileChanged has added it
        // again, folder changes are ignored.
        if (m_logConfigWatcher.files().isEmpty() && QFile::exists(strPath))
            OnFileChanged(strPath);
    });
}

void CMainFormWidget::OnFileChanged(const QString& strPath)
{
    if (strPath != DataPath(LogConfigFile))
        return;

    // A file that was replaced by renaming is no longer watched.
    if (m_logConfigWatcher.files().isEmpty() && QFile::exists(strPath))
        m_logConfigWatcher.addPath(strPath);

    // Applies from the next change of the file on; the level at the start is read from
    // Vicore::LocalConfigFile in InitLogAndSDK.
    const int iLevel = ReadLogLevel(LogConfigFile);
    korm::KPrintLog::instance()->SetLevel(iLevel);
    SetSDKLogLevel(iLevel);
}

void CMainFormWidget::BuildConfigFiles()
{
    const QDir appDir(WYGUI::WyDir::GetCurrentPath());
    // When both folders are the same there is nothing to copy. Canonical paths are compared so
    // that a symbolic link does not hide this.
    if (appDir.canonicalPath() == QDir(RMX::QCommon::GetLocalDataDirPath()).canonicalPath())
        return;

    for (const char* name : DefaultFiles) {
        if (!QFile::exists(DataPath(name)))
            CopyDefaultFile(appDir.filePath(name), DataPath(name));
    }
    MigratePreviewSplitConfig();
}

void CMainFormWidget::MigratePreviewSplitConfig()
{
    constexpr auto OldFile = "Localcfg_PreviewSplit.ini";
    if (!QFile::exists(DataPath(OldFile)))
        return;
    const QVariant vtEnable = CLocalIniFile::ReadValue("PreviewPageBySplit", "enable", OldFile);
    // The old file goes only after the value has been written, so a failed write is tried again at
    // the next start. An old file without the value counts as enabled.
    if (CLocalIniFile::WriteValue("PreviewPageBySplit", "enable", vtEnable.isValid() ? vtEnable : QVariant(1)))
        QFile::remove(DataPath(OldFile));
}

void CMainFormWidget::InitLogAndSDK()
{
    constexpr int MaxPlayerLogLevel = 6;
    constexpr int MaxThreadWaitTime = 100;

    // Both logs of one start share this time in their names, for example log/14-05-09 and
    // log/sdk_14-05-09.
    const QString strTime = QTime::currentTime().toString("HH-mm-ss");
    const std::string strClientLog = DataPath("log/" + strTime).toStdString();

    SdkInitParam_t sdk;
    sdk.strLogPath = DataPath("log/sdk_" + strTime).toStdString();
    sdk.iLogLevel = ReadLogLevel(Vicore::LocalConfigFile);
    sdk.iPlayerLogLevel = ReadStep("TolvplayerLogLevel", "level", MaxPlayerLogLevel);
    sdk.iThreadWaitTime = ReadStep("ThreadWaitTime", "time", MaxThreadWaitTime);
    sdk.iPlaybackTimeout = CLocalIniFile::ReadValue("playback", "timeout").toInt();
    sdk.ssl = GetSSLInfo();
    sdk.iCompressType = GetCompressType();
    sdk.iSecureMode = GetHttpsMode();

    // The folders have to exist before the log and the SDK are given paths in them.
    EnsureFileFolder(strClientLog);
    EnsureFileFolder(sdk.strLogPath);
    korm::KBaseLib::Init(strClientLog);
    korm::KPrintLog* pLog = korm::KPrintLog::instance();
    pLog->SetStderr(true);
    pLog->SetSyslog(true);
    pLog->SetLevel(sdk.iLogLevel);
    pLog->SetFileSize(MaxLogFileSize);

    // The thread reads these two members, so they are filled before it starts.
    GetDecodeProcessConfig(m_iDecProcessNum, m_iDecChannelNum);
    KLOG_DEBUG("iDecProcessNum is [%d], iDecChannelNum is [%d]", m_iDecProcessNum, m_iDecChannelNum);

    SetSDKLocalDirPath(RMX::QCommon::GetLocalDataDirPath().toStdString());
    InitSDK(sdk);
    SetSDKTimeZone(Vicore::CTimeConvert::GetTimeZoneID());
    // Starting the decode processes in a thread keeps the rest of the start from waiting for them.
    m_decodeThread.start();
}

void CMainFormWidget::GetDecodeProcessConfig(int& iProcessNum, int& iChannelNum)
{
    constexpr int DefaultChannels = 500;
    constexpr int MaxProcesses = 20;
    constexpr int MaxChannelsPerProcess = 100;

    const auto read = [](const char* key) { return CLocalIniFile::ReadValue("ProcessDecode", key).toInt(); };
    // Leaves both arguments as the caller set them, which is 0 and 0 for InitLogAndSDK.
    if (read("enable") < 1)
        return;

    iChannelNum = read("channel");
    if (iChannelNum == 0)
        iChannelNum = DefaultChannels;

    // Without a process number, one process gets all the channels, 500 by default. With a number,
    // the channels are limited to 100: processnum 30 and channel 200 give 20 and 100.
    iProcessNum = std::min(read("processnum"), MaxProcesses);
    if (iProcessNum == 0)
        iProcessNum = 1;
    else
        iChannelNum = std::min(iChannelNum, MaxChannelsPerProcess);
}

Common::SslInfo_t CMainFormWidget::GetSSLInfo()
{
    Common::SslInfo_t info;
    info.bEncryption = IsEncryptionEnabled();
    info.bEnableSSL = ReadSetting("MQ", "enableSSL", true).toBool();
    // The port matters only without SSL; if it is not set, the value from SslInfo_t stays.
    if (!info.bEnableSSL)
        info.iPortWithoutSSL = ReadSetting("MQ", "UnSSLPort", info.iPortWithoutSSL).toInt();
    return info;
}

bool CMainFormWidget::IsEncryptionEnabled()
{
    // A file that cannot be loaded, a missing element and a text that is not a number all mean no
    // encryption.
    korm::pugi::xml_document document;
    return korm::LoadXml(document, DataPath("Config.xml").toStdString())
           && std::atoi(document.child("Security").child_value("EnableEncryption")) != 0;
}

int CMainFormWidget::GetCompressType()
{
    return ReadSetting("CompressType", "enable", 1).toInt();
}

int CMainFormWidget::GetHttpsMode()
{
    return Vicore::CGlobalInfo::Instance().GetHttpsMode();
}

bool CMainFormWidget::EnsureFileFolder(const std::string& strFilePath)
{
    // Cuts off the file name, so data/log/14-05-09 creates data/log.
    return Common::MakeDir(strFilePath.substr(0, strFilePath.rfind('/')));
}

void CMainFormWidget::OnStartDecodeProcess()
{
    StartSDKDecodeProcess(m_iDecProcessNum, m_iDecChannelNum);
    // The thread would otherwise stay in its event loop, and the wait in ShutDown would not
    // return.
    m_decodeThread.quit();
}

void CMainFormWidget::SetGuiLogCallback()
{
    WYGUI::SetWYGUILogCallback(&CMainFormWidget::PrintGUILog);
}

void CMainFormWidget::PrintGUILog(int iLevel, const std::string& strText)
{
    // Levels other than error are logged as info. The text is passed as an argument, so percent
    // signs in it are not read as formats.
    KLOG(iLevel == korm::LogError ? korm::LogError : korm::LogInfo, "wygui log:%s", strText.c_str());
}

void CMainFormWidget::InitDumpMonitor()
{
    constexpr unsigned DefaultDumpsKept = 2;
    if (!ReadSetting("DUMP", "enable", true).toBool())
        return;

    const std::string strFolder = DataPath("Dump/").toStdString();
    Common::MakeDir(strFolder);
    // Runs before the monitor starts, so a crash in this run can leave one dump more than maxcount
    // until the next start.
    RemoveOldDumps(strFolder, ReadSetting("DUMP", "maxcount", DefaultDumpsKept).toUInt());

    // Version 3.1 with the tag b7 gives ClientDump3.1.b7.
    const QString strName = QStringLiteral("ClientDump%1.%2").arg(GetStartParamVersion(), GetStartParamVersionTag());
    korm::KExceptionHandler::StartMonitor(strFolder + strName.toStdString());
}

} // namespace Corvane
