#include "Corvane/Shell/CacheManager.h"

#include "Corvane/Shell/FolderCleanup.h"
#include "base/GlobalDataCenter.h"
#include "base/MessageLoop.h"

#include <QDir>

#include <chrono>

namespace Corvane {
namespace {

constexpr std::chrono::minutes TrimInterval{10};
constexpr int FilesKept = 500;
constexpr const char* TrimmedFolders[] = {
    "PersonPhoto",
    "AccessCapture",
    "Entrance/CarPlateDetect/Car",
    "CapturePhoto",
    "Entrance/CarPlateDetect/Person",
    "Face/BigPic",
    "Face/SmallPic",
    "Face/SimilarPic",
    "TargetDetection",
    "VideoCapture",
    "ThumnailCache",
    "VideoThumbCache",
    "Fyndra",
    "PIRCAM",
};

void EmptyFolder(const QString& strFolder)
{
    constexpr auto Everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(strFolder).entryInfoList(Everything)) {
        // A link is removed itself; what it points to is not ours.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

CCacheManager::CCacheManager()
    : m_strCacheDir(QString::fromStdString(Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8())
                    + "/Cache/")
{
    connect(&m_timer, &QTimer::timeout, this, &CCacheManager::OnClearTimerOut);
    m_timer.start(TrimInterval);
}

CCacheManager::~CCacheManager()
{
    if (m_bOwned)
        EmptyFolder(m_strCacheDir);
}

void CCacheManager::Disown()
{
    m_bOwned = false;
    m_timer.stop();
}

void CCacheManager::OnClearTimerOut()
{
    for (const char* folder : TrimmedFolders) {
        Common::CMessageLoopForUI::GetInstance()->PostTask([pWeakSelf = weak_from_this(), folder] {
            const auto pSelf = pWeakSelf.lock();
            if (!pSelf)
                return;
            for (const QFileInfo& file : SurplusFiles(pSelf->m_strCacheDir + folder, FilesKept))
                QFile::remove(file.filePath());
        });
    }
}

} // namespace Corvane
