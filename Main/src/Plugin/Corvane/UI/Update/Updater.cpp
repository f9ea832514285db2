#include "Corvane/Update/Updater.h"

#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "widgets/WyGlobal.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QProcess>

#include <sys/utsname.h>

namespace Corvane {

namespace {

QStringList LanguageAndSkin()
{
    const QVariant skin = Vicore::CLocalIniFile::ReadValue("Skin", "version");
    return {Vicore::CGlobalInfo::Instance().GetClientStrLanguage(), skin.isValid() ? skin.toString() : "VazavEzud"};
}

/// The security library looks at the updater before it starts; its verdict does not stop the update.
void CheckSecurity(const QString& program)
{
    QLibrary watchLogic(WYGUI::WyDir::GetCurrentPath() + "/watchlogic.so");
    if (const auto check = reinterpret_cast<bool (*)(const char*)>(watchLogic.resolve("CheckFileSecurity"));
        check && !check(qUtf8Printable(program)))
        KLOG_WARNING("The updater [%s] did not pass the security check.", qUtf8Printable(program));
    watchLogic.unload();
}

bool StartUpdater(const QStringList& arguments)
{
    const QString program = WYGUI::WyDir::GetCurrentPath() + "/Update.exe";
    CheckSecurity(program);
    if (!QProcess::startDetached(program, arguments)) {
        KLOG_ERROR("The updater [%s] failed to start.", qUtf8Printable(program));
        return false;
    }
    return true;
}

} // namespace

bool IsWow64()
{
    if constexpr (sizeof(void*) != 4) {
        return false;
    } else {
        utsname system{};
        return uname(&system) == 0 && QByteArray(system.machine).contains("64");
    }
}

QString SelectPatchPath(const std::string& pathPair, bool bWow64)
{
    const QString text = QString::fromStdString(pathPair);
    if (!text.contains(';'))
        return bWow64 ? text : QString();
    return bWow64 ? text.section(';', 0, 0) : text.section(';', 1);
}

QString DownloadScheme()
{
    return Vicore::CGlobalInfo::Instance().GetHttpsMode() ? "Https://" : "Http://";
}

QString MakeDownloadAddress(const QString& address, const QString& port, const QString& path)
{
    if (!path.isEmpty() && !path.startsWith('/'))
        return {};
    return DownloadScheme() + address + ':' + port + path;
}

bool LaunchPatchUpdater(const QString& scheme, const QString& address, const QString& port,
                        const QString& downloadAddress, const QString& buildNumber, const QString& versionTag)
{
    if (scheme.trimmed().isEmpty() || address.trimmed().isEmpty() || downloadAddress.trimmed().isEmpty()) {
        KLOG_ERROR("The fix pack's path does not lie on the server.");
        return false;
    }
    return StartUpdater(QStringList{"-Patch", scheme, address, port, downloadAddress, buildNumber, versionTag}
                        << LanguageAndSkin() << QCoreApplication::applicationName());
}

bool LaunchClientUpdater(const QString& downloadAddress, const QString& clientVersion, const QString& versionTag,
                         const QString& productString)
{
    return StartUpdater(QStringList{downloadAddress, clientVersion, versionTag, productString} << LanguageAndSkin());
}

} // namespace Corvane
