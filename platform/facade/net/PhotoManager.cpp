/*
 * Turns a picture's address into a cache file and tells listeners when that file is ready. A
 * request is keyed by its local path in m_taskIdByPath: it joins a running task, reports a usable
 * copy, or starts a download, and Finish closes it in the last two cases. The global holder
 * creates the manager with the first facade and deletes it when the facade is taken away.
 */
#include "facade/net/PhotoManager.h"

#include "api/ResultCode.h"
#include "base/Picture.h"
#include "facade/QCommon.h"
#include "widgets/WySingleton.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTimer>

namespace Vicore {

CPhotoManager::CPhotoManager(QObject* pParent) : QObject(pParent)
{
    // The download manager's own task id is ignored; Finish finds this class's id by the path.
    connect(&m_downloads, &CDownLoadManager::SignalDownLoadFinish, this,
            [this](int, int iResult, const QString& strLocalPath) { Finish(iResult, strLocalPath); });
}

QString CPhotoManager::GetLocalPathByUrl(const QString& strUrl, DownloadType_e eType)
{
    if (strUrl.isEmpty())
        return {};
    // Hashing gives a file name of fixed length, 40 hex digits, without the slashes and question
    // marks of an address.
    const QByteArray name = QCryptographicHash::hash(strUrl.toUtf8(), QCryptographicHash::Sha1).toHex();
    const char* szFolder = eType == DownloadType_e::Face    ? "/Cache/Face/"
                           : eType == DownloadType_e::Layer ? "/Cache/Layer/"
                                                            : "/Cache/Capture/";
    return RMX::QCommon::GetLocalDataDirPath() + szFolder + name + ".jpg";
}

int CPhotoManager::DownloadPictureByUrl(const QString& strUrl, DownloadType_e eType, int iSessionId)
{
    const QString strPath = GetLocalPathByUrl(strUrl, eType);
    // While a task runs, its file may be half written, so this test comes before the look at the
    // disk.
    if (m_taskIdByPath.contains(strPath))
        return m_taskIdByPath[strPath];

    // A copy is used only when it decodes; a damaged one is fetched again and replaced.
    if (QFile::exists(strPath) && !Common::ReadPicture(strPath).isNull())
        QTimer::singleShot(0, this, [this, strPath] { Finish(ResultCode::Success, strPath); });
    else if (m_downloads.AddDownLoadTask(strUrl, strPath, iSessionId) < 0)
        return ResultCode::Failed;
    return m_taskIdByPath[strPath] = ++m_iLastTaskId;
}

void CPhotoManager::Finish(int iResult, const QString& strLocalPath)
{
    // The entry is taken out before the signal goes out, so a slot that asks for the same picture
    // again gets a new task.
    emit SignalDownLoadFinish(m_taskIdByPath.take(strLocalPath), iResult, strLocalPath);
}

CGlobalPhotoManager& CGlobalPhotoManager::Instance()
{
    return WYGUI::WySingleton<CGlobalPhotoManager>::Instance();
}

void CGlobalPhotoManager::SetInterfaceSetManager(CInterfaceSetManager* pFacade)
{
    if (!pFacade) {
        // The QPointer turns null by itself here, so a later facade gets a new manager. Tasks
        // still open end without a signal.
        delete m_pManager;
        return;
    }
    if (!m_pManager)
        m_pManager = new CPhotoManager(QCoreApplication::instance());
    m_pManager->m_downloads.Init(pFacade);
}

void CGlobalPhotoManager::Uninit()
{
    // A surplus Uninit is ignored, so the count stays at 0 or above.
    if (m_iUsers > 0 && --m_iUsers == 0 && m_pManager)
        m_pManager->m_downloads.ClearConnectionCache();
}

} // namespace Vicore
