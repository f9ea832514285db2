/*
 * Gives the client its look and its language from ini values, Qt resources and the files beside
 * the program. InitStyleSheet loads the style libraries, joins the style sheets into one text and
 * sets the widget style. ApplyLanguageAndFonts finds the language code, installs the translators
 * and picks the application font; it runs at the start and again from OnLanguageChanged. The
 * translators are kept in m_translators, because the application uses them without owning them.
 * The skin version must be set before ApplyLanguageAndFonts, which passes it on to the message
 * notifier.
 */
#include "Corvane/Startup/MainFormWidget.h"

#include "Corvane/Startup/PluginCatalogue.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "base/Faultlens.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/web/WebView.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QNetworkProxyFactory>
#include <QPluginLoader>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>

using Vicore::CLocalIniFile;

namespace Corvane {
namespace {

// clang-format off
constexpr const char* StyledClasses[] = {
    "Button", "Calendar", "CheckBox", "ComboBox", "DateTimeCalendar", "DateTimeEdit", "Dialog", "DialogTitle",
    "WyDateCalendar", "WyDockTitleBar", "WyDockWidget", "WyWebView", "HeaderView", "LineEdit", "ListView", "ListWidget",
    "Menu", "MessageBox", "MessageNotify", "PixmapBrowser", "ProgressBar", "RadioButton", "RangeSlider", "ScrollBar",
    "SearchEdit", "Slider", "SpinBox", "SwitchButton", "Tab", "TableView", "TabPanel", "TimeAxis", "ToolBox",
    "ToolListView", "TreeView", "WaitDialog", "TimeCalendar", "SectionCalendar", "CalendarEx", "MessageNotifyDlg",
    "ShortcutCalendar", "Splitter", "MultiSelectButton", "SearchComboBox", "CheckComboBox", "EmptyPage",
    "OperBarWidget", "PasswordEdit", "SupportTimeEdit", "FileSelectEdit", "BackNavigation", "BaseNavigationPage",
    "PageNavigation", "StepNavigation", "FloatWidget", "NumberPageCtrl", "PageCtrl", "EditPageCtrl", "FilterPopView",
    "DragListWidget", "AlertTip", "Transfer", "AlterLabel", "IconPushButton", "PasswordStrength", "TabWidget",
    "BadgeTip", "Timeline", "PopOver", "PopConfirm", "Tag", "TitleLabel", "Upload",
};
// clang-format on

QString ReadText(const QString& strSection, const QString& strKey, const QString& strDefault)
{
    // The default replaces only an invalid variant; a valid one that holds an empty text is
    // returned as it is.
    const QVariant vtValue = CLocalIniFile::ReadValue(strSection, strKey);
    return vtValue.isValid() ? vtValue.toString() : strDefault;
}

// The factory returns null for a style it cannot find, and the current style then stays. The
// application takes ownership of the new style and deletes the one it replaces.
void ApplyWidgetStyle()
{
    if (QStyle* pStyle = QStyleFactory::create("WyStyle_Plugin"))
        QApplication::setStyle(pStyle);
}

// Averages the horizontal and vertical DPI and scales by 4/72 in whole numbers. 96 DPI gives 384 /
// 72 = 5, which is raised to 8; 192 DPI gives 10. Without a screen the DPI is 0 and the result is
// 8.
int FontPointSize()
{
    constexpr int MinimumSize = 8;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const int iDpi =
        pScreen ? static_cast<int>((pScreen->logicalDotsPerInchX() + pScreen->logicalDotsPerInchY()) / 2) : 0;
    return std::max(iDpi * 4 / 72, MinimumSize);
}

constexpr auto ChineseFontFamily = "Microsoft YaHei";
constexpr auto ChineseFallbackFamily = "WenQuanYi Micro Hei";
constexpr auto LatinFontFamily = "Lato";

/// Each font file is added once: a second registration of the same file would only add a copy of its faces.
void RegisterDisplayFont()
{
    static const int iDisplayFont = QFontDatabase::addApplicationFont("./font/D-DIN-PRO-Bold.ttf");
    Q_UNUSED(iDisplayFont)
}

/// The family of the two Latin fonts that come with the client; the installed family of that name when either is
/// missing, in which case the regular one is removed again.
QString RegisterLatinFonts()
{
    // The static runs the lambda on the first call only, so later language changes reuse the
    // family and do not add the files again.
    static const QString strFamily = [] {
        const int iRegular = QFontDatabase::addApplicationFont("./font/Lato-Regular.ttf");
        if (iRegular < 0)
            return QString(LatinFontFamily);
        if (QFontDatabase::addApplicationFont("./font/Lato-Bold.ttf") < 0) {
            QFontDatabase::removeApplicationFont(iRegular);
            return QString(LatinFontFamily);
        }
        return QFontDatabase::applicationFontFamilies(iRegular).value(0);
    }();
    return strFamily;
}

} // namespace

void CMainFormWidget::InitSkinVersion()
{
    WYGUI::SetSkinVersion(ReadText("Skin", "version", WYGUI::DefaultSkinVersion));
}

void CMainFormWidget::InitStyleSheet()
{
    LoadStylePlugins();

    // The public sheet comes first, so a class sheet wins over it where two rules are equally
    // specific.
    QString strStyleSheet = WYGUI::WyFile::ReadAll(":/public/style.qss");
    WYGUI::StyleConfigInfo_t styleConfig;
    styleConfig.bSkinPalette = true;
    WYGUI::WyStyleConfigMgr::Instance().Init(styleConfig);
    for (const char* name : StyledClasses)
        strStyleSheet += WYGUI::WyFile::ReadAll(QStringLiteral(":/Style/CSS/%1.css").arg(name));
    // Set once with the whole text: each call replaces the previous sheet and restyles the
    // widgets.
    qApp->setStyleSheet(strStyleSheet);

    // The style factory searches the library paths for plugins, so the folder has to be added
    // before ApplyWidgetStyle asks for the style.
    QCoreApplication::addLibraryPath(QStringLiteral("%1/plugins").arg(QCoreApplication::applicationDirPath()));
    ApplyWidgetStyle();
}

// The result tells whether the catalogue could be opened, not whether the libraries loaded. A
// library that fails to load does not stop the ones after it.
bool CMainFormWidget::LoadStylePlugins()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    const CPluginCatalogue catalogue(appDir.path());
    // A library stays loaded after its loader has gone.
    for (const PluginRecord_t& record : catalogue.StylePlugins())
        QPluginLoader(appDir.filePath(QString::fromStdString(record.strLibraryName))).load();
    return catalogue.IsOpen();
}

void CMainFormWidget::InitWebEngineDebugging()
{
    constexpr auto Section = "WebEngineRemoteDebugging";
    const bool bEnabled = CLocalIniFile::ReadValue(Section, "enable").toBool();
    // Port 0 stands for disabled. A debugPort that is not a number also converts to 0.
    Vicore::CWebView::SetRemoteDebuggingPort(bEnabled ? ReadText(Section, "debugPort", "9000").toUInt() : 0);
}

void CMainFormWidget::SetUseSystemConfiguration()
{
    // A missing key converts to 0, so the system proxy is used only when the setting asks for it
    // with a non-zero number.
    if (CLocalIniFile::ReadValue("UseSystemConfiguration", "enable").toInt() != 0)
        return;
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    KLOG_INFO("Use System Proxy Configuration: %d", QNetworkProxyFactory::usesSystemConfiguration());
}

void CMainFormWidget::InitOemNames()
{
    QCoreApplication::setOrganizationName(ReadText("OEM", "company", "taliro"));
    QCoreApplication::setApplicationName(ReadText("OEM", "app", "Orvix Professional"));
}

void CMainFormWidget::ApplyLanguageAndFonts()
{
    QString strNotifierFiles;
    // Stays in force when InitLanguage finds no code in Language.ini.
    QString strCode = "en";
    InitLanguage(strNotifierFiles, strCode);
    InitFonts();
    WYGUI::WyMessageNotify::Instance().SetParam({strNotifierFiles}, {WYGUI::GetSkinVersion()}, strCode);
}

void CMainFormWidget::InitLanguage(QString& strNotifierFiles, QString& strCode)
{
    const QString strAppDir = QCoreApplication::applicationDirPath();
    const QString strType = ReadText("Language", "type", "1");
    // The type is the name of a section in Language.ini, and its key Small holds the language
    // code. Without a type, section "1" is read.
    const QVariant vtCode = CLocalIniFile::ReadValue(strType, "Small", "/Language/Language.ini", strAppDir);
    if (vtCode.isValid())
        strCode = vtCode.toString();

    WYGUI::SetLanguage(strCode);
    const QString strFolder = QStringLiteral("%1/Language/Language_%2/").arg(strAppDir, strCode);
    LoadTranslations(strFolder);
    // Joins two paths with *+* for the notifier. With the code en they end in
    // Language_en/WyMessageNotify_en.qm and Language_en/WyGui_en.qm. Both arguments go into one
    // arg call, so a percent sign in the folder name is not taken for a placeholder.
    strNotifierFiles = QStringLiteral("%1WyMessageNotify_%2.qm*+*%1WyGui_%2.qm").arg(strFolder, strCode);

    // These libraries keep a language of their own, so each has to be told again at every change.
    FaultlensSetLanguage(strCode.toStdString());
    SetSDKLanguage(strCode.toStdString());
    Vicore::CWebView::SetLanguage(strCode);
}

void CMainFormWidget::LoadTranslations(const QString& strFolder)
{
    // Qt asks the translator installed last first. With subfolders in front, a file directly in a
    // folder therefore overrides the same text from a subfolder. A folder that does not exist
    // gives an empty list.
    const auto entries =
        QDir(strFolder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            LoadTranslations(entry.filePath());
        else if (entry.fileName().endsWith(".qm"))
            InstallTranslator(entry.filePath());
    }
}

void CMainFormWidget::InstallTranslator(const QString& strPath)
{
    auto pTranslator = std::make_unique<QTranslator>();
    // A file that cannot be loaded is skipped, and its translator is freed on return.
    if (strPath.isEmpty() || !pTranslator->load(strPath))
        return;
    QCoreApplication::installTranslator(pTranslator.get());
    // Moving the pointer leaves the translator at the same address, so the one the application
    // holds stays valid.
    m_translators.push_back(std::move(pTranslator));
}

void CMainFormWidget::InitFonts()
{
    const int iPointSize = FontPointSize();
    RegisterDisplayFont();
    // The Chinese face is not installed here, and screens name it in every language: its Latin letters come from the
    // Latin face and its Chinese from a free one, rather than from a wider face the system would choose, which clips
    // texts laid out for it.
    QFont::insertSubstitutions(ChineseFontFamily, {LatinFontFamily, ChineseFallbackFamily});
    // Needs the language that CGlobalInfo has loaded, which is why OnLanguageChanged calls Load
    // before ApplyLanguageAndFonts. Any language text that contains "zh" selects the Chinese
    // family.
    if (Vicore::CGlobalInfo::Instance().GetClientStrLanguage().contains("zh"))
        return QApplication::setFont(QFont(ChineseFontFamily, iPointSize));
    QApplication::setFont(QFont(RegisterLatinFonts(), iPointSize));
}

void CMainFormWidget::OnLanguageChanged()
{
    m_translators.clear(); // A translator removes itself from the application.
    Vicore::CGlobalInfo::Instance().Load();
    ApplyLanguageAndFonts();
    ApplyWidgetStyle();
    // Follows ApplyLanguageAndFonts, which has just given the notifier its new files and language
    // code.
    WYGUI::WyMessageNotify::Instance().ReStartMessageProcess();
    // Translated again here, now that the new translators are installed.
    WYGUI::WyMessageNotify::Instance().SetMessageNotifyTitle(tr("Prompt Message"));
}

} // namespace Corvane
