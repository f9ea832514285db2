#include "widgets/WyDesktop.h"

#include "base/Log.h"
#include "widgets/WyMessageNotify.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace WYGUI {
namespace {

/// The desktop's opener of files and folders.
constexpr auto FolderOpener = "xdg-open";

void ReportFolderNotOpened(const QString& strFolder)
{
    KLOG_ERROR("No program opened the folder [%s]", qUtf8Printable(strFolder));
    WyMessageNotify::Instance().AddTextNotification(
        WyDesktop::tr("Failed to open the folder %1.").arg(QDir::toNativeSeparators(QDir::cleanPath(strFolder))));
}

} // namespace

void WyDesktop::ShowFolder(const QString& strFolder)
{
    Open(QUrl::fromLocalFile(strFolder), [strFolder] { ReportFolderNotOpened(strFolder); });
}

void WyDesktop::Open(const QUrl& url, std::function<void()> onFailure)
{
    // The opener reports that nothing could open an address only by its exit code, later; QDesktopServices::openUrl
    // returns as soon as it has started. A program that the opener runs may keep it running for as long as it is
    // open, which is a success.
    auto* pOpener = new QProcess(qApp);
    pOpener->setProgram(FolderOpener);
    pOpener->setArguments({url.toString()});
    pOpener->setStandardOutputFile(QProcess::nullDevice());
    pOpener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(pOpener, &QProcess::errorOccurred, pOpener, [pOpener, onFailure](QProcess::ProcessError eError) {
        if (eError != QProcess::FailedToStart)
            return;
        onFailure();
        pOpener->deleteLater();
    });
    QObject::connect(pOpener, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), pOpener,
                     [pOpener, onFailure](int iExitCode, QProcess::ExitStatus eStatus) {
                         if (eStatus != QProcess::NormalExit || iExitCode != 0)
                             onFailure();
                         pOpener->deleteLater();
                     });
    pOpener->start();
}

} // namespace WYGUI
