#include "Version.h"
#include "api/plugin/Widget.h"
#include "base/Allocator.h"
#include "base/GlobalDataCenter.h"
#include "base/GraphicsDrivers.h"

#include <QApplication>
#include <QDir>
#include <QPluginLoader>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr auto ClientPlugin = "Corvane.so";
constexpr auto Product = "Corvane";
constexpr auto VersionSuffix = "R";
constexpr auto BuildNumber = "1";
constexpr auto ClientType = "1";

/// Distinct from the client's own results, 0 and "restart".
constexpr int HostFailure = 2;

std::string StartString()
{
    // The product field keys the single-instance guard, which holds for one data folder.
    const QString strProduct = QString::fromStdString(
        Common::CGlobalDataCenter::InstanceKey(Common::CGlobalDataCenter::DefaultLocalDataDirPath()));
    const QStringList fields{Product, VersionSuffix, BuildNumber, Product, ClientVersion, strProduct, ClientType};
    return fields.join(',').toStdString();
}

int RunClient(int argc, char** argv)
{
    // The embedded browser needs both settled before the application object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    const QApplication application(argc, argv);
    Common::KeepGraphicsDriversLoaded();
    QPluginLoader loader(QDir(QApplication::applicationDirPath()).filePath(ClientPlugin));
    // The plugins that the client loads must share its singletons, which are defined in headers.
    loader.setLoadHints(loader.loadHints() | QLibrary::ExportExternalSymbolsHint);
    const std::unique_ptr<QObject> pPlugin(loader.instance());
    auto* pClient = qobject_cast<WyPluginAPI::IWidget*>(pPlugin.get());
    if (!pClient) {
        std::fprintf(stderr, "Cannot load %s: %s\n", ClientPlugin, qPrintable(loader.errorString()));
        return HostFailure;
    }
    return pClient->Run(StartString());
}

/// Replaces this process image with a fresh one, so that whoever started the client still controls it. The arguments
/// are left out: they would log the same user in again.
int Restart(const QByteArray& program, const QString& strStartDir)
{
    QDir::setCurrent(strStartDir);
    closefrom(STDERR_FILENO + 1);
    execl(program.constData(), program.constData(), nullptr);
    std::perror("Cannot restart the client");
    return HostFailure;
}

} // namespace

int main(int argc, char** argv)
{
    Common::SetUpAllocator();
    const QByteArray program = QFile::encodeName(QFile::symLinkTarget("/proc/self/exe"));
    const QString strStartDir = QDir::currentPath();
    const int iResult = RunClient(argc, argv);
    return iResult == WyPluginAPI::IWidget::RestartRequested ? Restart(program, strStartDir) : iResult;
}
