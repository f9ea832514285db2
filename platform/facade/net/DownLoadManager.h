#pragma once

#include <QObject>

class QNetworkAccessManager;

namespace Vicore {

class CInterfaceSetManager;

/// Downloads files over HTTP(S). A file appears under its name only once it is complete. GUI thread only.
class CDownLoadManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Init(CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    /// Abandons the running tasks, which then report nothing.
    void UnInit();
    void ClearConnectionCache();

    /// Returns the task's id, which is above 0, or -1 when the address is no web address or the file cannot be
    /// written. Makes the file's folder. An address may list alternatives, separated by "|".
    int AddDownLoadTask(const QString& strUrl, const QString& strLocalPath, int iSessionId = -1);

signals:
    /// Comes once for each task, after AddDownLoadTask has returned. A result of 0 is a success.
    void SignalDownLoadFinish(int iTaskId, int iResult, QString strLocalPath);

private:
    CInterfaceSetManager* m_pFacade = nullptr;
    QNetworkAccessManager* m_pNetwork = nullptr;
    int m_iLastTaskId = 0;
};

} // namespace Vicore
