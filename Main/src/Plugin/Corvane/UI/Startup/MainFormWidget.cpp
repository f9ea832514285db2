/*
 * Takes the client from its start text to its exit code. Run sets up folders, config files, log,
 * SDK, look and language in a fixed order, builds the center container and enters RunSession,
 * which holds the event loop. ShutDown follows even when RunSession returns early, and undoes the
 * set-up before it frees the single-instance segment. Most of the set-up looks for its files in
 * the folders that SetFolders stores, so that step comes early.
 */
#include "Corvane/Startup/MainFormWidget.h"

#include "Corvane/Shell/CenterContainer.h"
#include "Corvane/Startup/PowerEventFilter.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "Corvane/Startup/StartParam.h"
#include "Corvane/Startup/TerminationSignals.h"
#include "api/plugin/Widget.h"
#include "base/Faultlens.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/QCommon.h"
#include "facade/web/WebView.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QApplication>
#include <QDir>
#include <QPixmapCache>
#include <QScreen>
#include <QSharedMemory>
#include <QTimer>
#include <QTranslator>

using namespace std::chrono_literals;
using WYGUI::WyMessageBox;

namespace Corvane {
namespace {

constexpr int PixmapCacheKilobytes = 51200;
// Nothing here reads or writes these bytes: the existence of the segment is the lock.
constexpr int SingleInstanceBytes = 32;
constexpr QSize MinimumScreen(1280, 800);
/// Lets the network come back first.
constexpr auto ResumeDelay = 1000ms;

// One failing measure is enough: 1366 x 768 fails by its height, 1920 x 1080 with a pixel ratio of
// 1.25 by the ratio. A null screen counts as suitable.
bool IsUnsuitable(const QScreen* pScreen)
{
    return pScreen
           && (pScreen->size().width() < MinimumScreen.width() || pScreen->size().height() < MinimumScreen.height()
               || pScreen->devicePixelRatio() > 1.0);
}

} // namespace

CMainFormWidget::CMainFormWidget(QObject* pParent) : QObject(pParent)
{
    // The new thread emits started, so a direct connection runs the slot there. A queued one would
    // run it in the thread of this object and hold up the interface.
    connect(&m_decodeThread, &QThread::started, this, &CMainFormWidget::OnStartDecodeProcess, Qt::DirectConnection);
}

CMainFormWidget::~CMainFormWidget()
{
    m_pCenterContainer.reset();
    ReleaseSingleInstanceMemory();
    m_decodeThread.wait();
}

int CMainFormWidget::Run(const std::string& startString)
{
    // Comes first because the product, client type and version used further on are taken from the
    // start text.
    ParseStartParam(QString::fromStdString(startString));
    SetFolders();
    CreateSingleInstanceMemory();

    WatchLogConfig();
    BuildConfigFiles();
    InitLogAndSDK();
    SetGuiLogCallback();

    Vicore::CGlobalInfo::Instance().Load();
    Vicore::CGlobalInfo::Instance().SetClientType(GetStartParamClientType());

    InitSkinVersion();
    InitStyleSheet();
    InitWebEngineDebugging();
    SetUseSystemConfiguration();
    QPixmapCache::setCacheLimit(PixmapCacheKilobytes);
    InitOemNames();
    FaultlensInit({});
    ApplyLanguageAndFonts();
    InitDumpMonitor();

    m_pCenterContainer = std::make_unique<CCenterContainer>();
    connect(m_pCenterContainer.get(), &CCenterContainer::SignalLanguageChanged, this,
            &CMainFormWidget::OnLanguageChanged, Qt::DirectConnection);

    m_pTermination = std::make_unique<CTerminationSignals>();
    RunSession();
    const int iResult = ShutDown();
    m_pTermination.reset();
    return iResult;
}

void CMainFormWidget::SetFolders()
{
    Common::CGlobalDataCenter* pDataCenter = Common::CGlobalDataCenter::GetInstance();

    // Asked first, while a relative path still means what the user meant.
    const QString strDataDir = RMX::QCommon::GetLocalDataDirPath();
    pDataCenter->SetLocalDataDirPath(strDataDir.toStdString());
    pDataCenter->SetIsOnPanorama(false);
    WYGUI::WyDir::SetLocalDataDirPath(strDataDir);

    const QString strAppDir = QCoreApplication::applicationDirPath();
    // The fonts are opened by relative paths such as ./font/Lato-Regular.ttf, which resolve
    // against this folder.
    QDir::setCurrent(strAppDir);
    WYGUI::WyDir::SetCurrentPath(strAppDir);
    pDataCenter->SetCurrentDirPath(strAppDir.toStdString());
}

/// Returns when the user has left, or as soon as something refuses the start.
void CMainFormWidget::RunSession()
{
    if (IsAnotherInstanceRunning()) {
        m_pCenterContainer->LeaveCacheAlone();
        WyMessageBox::ShowInformation(nullptr, tr("Prompt Message"), tr("Client is already running."));
        return;
    }

    WYGUI::WyMessageNotify::Instance().StartMessageProcess();
    WYGUI::WyMessageNotify::Instance().SetMessageNotifyTitle(tr("Prompt Message"));
    // The tests run from left to right, so InitInstance is skipped when the user declines the
    // screen warning. A termination signal that came during InitInstance is caught here, as there
    // was no event loop yet for it to end.
    if (!CheckScreenResolution() || !m_pCenterContainer->InitInstance() || m_pTermination->IsTerminating())
        return;

    const CPowerEventFilter powerEvents;
    connect(&powerEvents, &CPowerEventFilter::SgnSystemResumed, this, &CMainFormWidget::OnSystemResumed);
    QApplication::exec();
}

int CMainFormWidget::ShutDown()
{
    const int iResult = m_pCenterContainer->UnInitInstance();
    // StartSDKDecodeProcess may still be running in the thread and must be over before UninitSDK.
    m_decodeThread.wait();
    FaultlensUninit();
    UninitSDK();
    KLOG_INFO("Client is exited...");
    korm::KBaseLib::Uninit();

    const bool bRestart = m_pCenterContainer->IsRestartRequested();
    Vicore::CWebView::Shutdown();
    m_pCenterContainer.reset();
    // Last, so that the next client does not start while this one still empties the cache.
    ReleaseSingleInstanceMemory();
    return bRestart ? WyPluginAPI::IWidget::RestartRequested : iResult;
}

void CMainFormWidget::CreateSingleInstanceMemory()
{
    // Only sets the key; IsAnotherInstanceRunning creates the segment. Without a product name
    // there is no lock, and several clients can run side by side.
    if (!GetStartParamProduct().isEmpty())
        m_pSingleInstance = std::make_unique<QSharedMemory>(GetStartParamProduct());
}

bool CMainFormWidget::IsAnotherInstanceRunning()
{
    if (!m_pSingleInstance)
        return false;

    // A segment outlives a client that crashed. Detaching removes it unless somebody else is attached.
    if (m_pSingleInstance->attach())
        m_pSingleInstance->detach();
    // Creation fails while another client holds the segment. Any other failure of create also
    // counts as a running client.
    return !m_pSingleInstance->create(SingleInstanceBytes, QSharedMemory::ReadWrite);
}

void CMainFormWidget::ReleaseSingleInstanceMemory()
{
    m_pSingleInstance.reset();
}

bool CMainFormWidget::CheckScreenResolution()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::none_of(screens.begin(), screens.end(), IsUnsuitable))
        return true;

    QString strText = tr("Please go to Windows Settings > System > Display to set the resolution above 1280 x 800 and "
                         "the zoom ratio below 150%, otherwise the interface for the client cannot be displayed properly.");
    // Only translations use placeholders.
    if (strText.contains("%1"))
        strText = strText.arg(MinimumScreen.width()).arg(MinimumScreen.height());
    // Ok starts the client anyway; any other answer makes RunSession return.
    return WyMessageBox::ShowInformation(nullptr, QObject::tr("Warning"), strText, WyMessageBox::OkCancel)
           == WyMessageBox::Ok;
}

void CMainFormWidget::OnSystemResumed()
{
    // The timer is dropped if this object dies first. The container can go earlier, in ShutDown,
    // hence the test.
    QTimer::singleShot(ResumeDelay, this, [this] {
        if (m_pCenterContainer)
            m_pCenterContainer->ResumeSystem();
    });
}

} // namespace Corvane
