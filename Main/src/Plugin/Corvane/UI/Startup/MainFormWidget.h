#pragma once

#include <QFileSystemWatcher>
#include <QThread>

#include <memory>
#include <string>
#include <vector>

class QSharedMemory;
class QTranslator;

namespace Common {
struct SslInfo_t;
}

namespace Corvane {

class CCenterContainer;
class CTerminationSignals;

/// The start-up object. Its Run is the client's main function.
class CMainFormWidget : public QObject
{
    Q_OBJECT

public:
    explicit CMainFormWidget(QObject* pParent = nullptr);
    ~CMainFormWidget() override;

    /// Returns after the event loop has ended: 1 asks the host for a restart.
    int Run(const std::string& startString);

    // Settings of the SDK
    static void GetDecodeProcessConfig(int& iProcessNum, int& iChannelNum);
    static Common::SslInfo_t GetSSLInfo();
    static bool IsEncryptionEnabled();
    static int GetCompressType();
    static int GetHttpsMode();

private:
    // The run (MainFormWidget.cpp)
    static void SetFolders();
    void RunSession();
    int ShutDown();
    void CreateSingleInstanceMemory();
    bool IsAnotherInstanceRunning();
    void ReleaseSingleInstanceMemory();
    static bool CheckScreenResolution();
    void OnSystemResumed();

    // Files, log and SDK (MainFormWidgetSetup.cpp)
    void WatchLogConfig();
    void OnFileChanged(const QString& strPath);
    static void BuildConfigFiles();
    static void MigratePreviewSplitConfig();
    void InitLogAndSDK();
    static bool EnsureFileFolder(const std::string& strFilePath);
    void OnStartDecodeProcess();
    static void SetGuiLogCallback();
    static void PrintGUILog(int iLevel, const std::string& strText);
    static void InitDumpMonitor();

    // Look and language (MainFormWidgetLook.cpp)
    static void InitSkinVersion();
    static void InitStyleSheet();
    static bool LoadStylePlugins();
    static void InitWebEngineDebugging();
    static void SetUseSystemConfiguration();
    static void InitOemNames();
    void ApplyLanguageAndFonts();
    void InitLanguage(QString& strNotifierFiles, QString& strCode);
    void LoadTranslations(const QString& strFolder);
    void InstallTranslator(const QString& strPath);
    static void InitFonts();
    void OnLanguageChanged();

    std::unique_ptr<QSharedMemory> m_pSingleInstance;
    std::unique_ptr<CCenterContainer> m_pCenterContainer;
    /// From the start until the shut-down has ended, so that a second signal cannot cut it short.
    std::unique_ptr<CTerminationSignals> m_pTermination;
    QFileSystemWatcher m_logConfigWatcher;
    std::vector<std::unique_ptr<QTranslator>> m_translators;

    /// Runs OnStartDecodeProcess once, and nothing else.
    QThread m_decodeThread;
    int m_iDecProcessNum = 0;
    int m_iDecChannelNum = 0;
};

} // namespace Corvane
