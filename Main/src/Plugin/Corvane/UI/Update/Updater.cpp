#include "Corvane/Update/Updater.h"

#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "widgets/WyGlobal.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QProcess>

namespace Corvane {

namespace {

QString Scheme()
{
    return Vicore::CGlobalInfo::Instance().GetHttpsMode() ? "Https://" : "Http://";
}

QStringList LanguageAndSkin()
{
    const QVariant skin = Vicore::CLocalIniFile::ReadValue("Skin", "version");
    return {Vicore::CGlobalInfo::Instance().GetClientStrLanguage(), skin.isValid() ? skin.toString() : "VazavEzud"};
}

bool PassesSecurityCheck(const QString& program)
{
    QLibrary watchLogic(WYGUI::WyDir::GetCurrentPath() + "/watchlogic.so");
    const auto check = reinterpret_cast<bool (*)(const char*)>(watchLogic.resolve("CheckFileSecurity"));
    const bool passed = check && check(qUtf8Printable(program));
    watchLogic.unload();
    return passed;
}

bool StartUpdater(const QStringList& arguments)
{
    const QString program = WYGUI::WyDir::GetCurrentPath() + "/Update.exe";
    if (!PassesSecurityCheck(program)) {
        KLOG_ERROR("The updater [%s] did not pass the security check.", qUtf8Printable(program));
        return false;
    }
    if (!QProcess::startDetached(program, arguments)) {
        KLOG_ERROR("The updater [%s] failed to start.", qUtf8Printable(program));
        return false;
    }
    return true;
}

} // namespace

QString SelectPatchPath(const std::string& pathPair)
{
    return QString::fromStdString(pathPair).section(';', 1);
}

QString MakeDownloadAddress(const QString& address, const QString& port, const QString& path)
{
    if (!path.isEmpty() && !path.startsWith('/'))
        return {};
    return Scheme() + address + ':' + port + path;
}

bool LaunchPatchUpdater(const QString& address, const QString& port, const QString& path, const QString& buildNumber,
                        const QString& versionTag)
{
    if (path.isEmpty()) {
        KLOG_ERROR("Patch Road is empty.");
        return false;
    }
    const QString downloadAddress = MakeDownloadAddress(address, port, path);
    if (address.trimmed().isEmpty() || downloadAddress.isEmpty()) {
        KLOG_ERROR("The fix pack's path does not lie on the server.");
        return false;
    }
    return StartUpdater(QStringList{"-Patch", Scheme(), address, port, downloadAddress, buildNumber, versionTag}
                        << LanguageAndSkin() << QCoreApplication::applicationName());
}

bool LaunchClientUpdater(const QString& downloadAddress, const QString& clientVersion, const QString& versionTag,
                         const QString& productString)
{
    return StartUpdater(QStringList{downloadAddress, clientVersion, versionTag, productString} << LanguageAndSkin());
}

} // namespace Corvane
