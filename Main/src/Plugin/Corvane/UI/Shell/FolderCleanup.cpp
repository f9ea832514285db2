#include "Corvane/Shell/FolderCleanup.h"

#include "base/GlobalDataCenter.h"
#include "base/MessageLoop.h"

#include <QDir>

namespace Corvane {

QFileInfoList SurplusFiles(const QString& strFolder, int iKeep)
{
    const QFileInfoList files = QDir(strFolder).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    return files.mid(0, std::max(files.size() - iKeep, 0));
}

void ClearOldLogFiles()
{
    constexpr int LogFilesKept = 40;
    const QDir dataDir(QString::fromStdString(Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8()));
    for (const char* folder : {"CefLog", "MSGlog", "Zmxlog", "log"}) {
        for (const QFileInfo& file : SurplusFiles(dataDir.filePath(folder), LogFilesKept)) {
            Common::CMessageLoopPoolForSDK::GetInstance()->PostTask(
                "CCenterContainer", [strPath = file.absoluteFilePath()] { QFile::remove(strPath); });
        }
    }
}

} // namespace Corvane
