#include "facade/net/DownLoadManager.h"

#include "api/ResultCode.h"
#include "api/video/VideoRecords.h"
#include "base/Log.h"
#include "base/UrlNetCheck.h"
#include "facade/net/ServerLink.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace Vicore {
namespace {

/// The file is opened with the first bytes, so that tasks that wait their turn hold no descriptor.
void WriteArrived(QNetworkReply& reply, QSaveFile& file)
{
    if (file.isOpen() || file.open(QIODevice::WriteOnly))
        file.write(reply.readAll());
}

int Complete(QNetworkReply& reply, QSaveFile& file)
{
    if (const int iResult = CServerLink::ResultOf(reply); iResult != ResultCode::Success) {
        // Without user and query, which may hold secrets.
        KLOG_WARNING("Download of %s failed with %d",
                     qUtf8Printable(reply.url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)), iResult);
        file.cancelWriting();
        if (file.isOpen())
            file.commit();
        return iResult;
    }
    WriteArrived(reply, file);
    return file.isOpen() && file.commit() ? ResultCode::Success : ResultCode::FileWriteFailed;
}

} // namespace

void CDownLoadManager::UnInit()
{
    m_pFacade = nullptr;
    if (!m_pNetwork)
        return;
    for (QNetworkReply* pReply : m_pNetwork->findChildren<QNetworkReply*>()) {
        pReply->disconnect(this);
        pReply->abort();
        pReply->deleteLater();
    }
}

void CDownLoadManager::ClearConnectionCache()
{
    // Qt would cut the connections of running tasks too.
    if (m_pNetwork && !m_pNetwork->findChild<QNetworkReply*>())
        m_pNetwork->clearConnectionCache();
}

int CDownLoadManager::AddDownLoadTask(const QString& strUrl, const QString& strLocalPath, int iSessionId)
{
    const CServerLink link(m_pFacade, iSessionId);
    // Of an address that lists alternatives, the one that answers is fetched.
    const QUrl url = link.Resolve(
        QString::fromStdString(Common::CUrlNetCheckGlobal::GetInstance()->GetValidPicUrl(strUrl.toStdString())));
    if (strUrl.isEmpty() || (url.scheme() != "http" && url.scheme() != "https") || strLocalPath.isEmpty()
        || !QDir().mkpath(QFileInfo(strLocalPath).absolutePath()))
        return ResultCode::Failed;

    if (!m_pNetwork)
        m_pNetwork = new QNetworkAccessManager(this);
    QNetworkReply* pReply = m_pNetwork->get(link.MakeRequest(url));
    auto* pFile = new QSaveFile(strLocalPath, pReply);
    const int iTaskId = ++m_iLastTaskId;

    connect(pReply, &QNetworkReply::readyRead, this, [=] { WriteArrived(*pReply, *pFile); });
    connect(pReply, &QNetworkReply::finished, this, [=] {
        // The receiver may delete this manager, and with it the reply that is still sending.
        const int iResult = Complete(*pReply, *pFile);
        pReply->deleteLater();
        pReply->setParent(nullptr);
        emit SignalDownLoadFinish(iTaskId, iResult, strLocalPath);
    });
    return iTaskId;
}

} // namespace Vicore
