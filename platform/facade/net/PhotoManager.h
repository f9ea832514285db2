#pragma once

#include "facade/net/DownLoadManager.h"

#include <QHash>
#include <QPointer>

namespace Vicore {

/// Picks the cache folder: faces, captured pictures, and the plans of parking layers.
enum class DownloadType_e { Face = 0, Capture = 1, Layer = 3 };

/// A cache of pictures by their address. GUI thread only.
class CPhotoManager : public QObject
{
    Q_OBJECT

public:
    explicit CPhotoManager(QObject* pParent = nullptr);

    /// Where the picture is, or will be: always a file of the cache folder. Empty for an empty address.
    static QString GetLocalPathByUrl(const QString& strUrl, DownloadType_e eType);
    /// Returns the task's id, which is above 0, or -1. Those who ask for one picture at once share a task.
    int DownloadPictureByUrl(const QString& strUrl, DownloadType_e eType, int iSessionId = -1);

signals:
    /// Comes after the task's id was returned, also for a picture that was cached. A result of 0 is a success.
    void SignalDownLoadFinish(int iTaskId, int iResult, QString strLocalPath);

private:
    friend class CGlobalPhotoManager;

    void Finish(int iResult, const QString& strLocalPath);

    CDownLoadManager m_downloads;
    QHash<QString, int> m_taskIdByPath;
    int m_iLastTaskId = 0;
};

/// Holds the process's photo manager.
class CGlobalPhotoManager
{
public:
    static CGlobalPhotoManager& Instance();

    /// Null before the facade is deleted.
    void SetInterfaceSetManager(CInterfaceSetManager* pFacade);
    /// Counted; the last Uninit closes idle connections.
    void Init() { ++m_iUsers; }
    void Uninit();
    /// Null without a facade.
    CPhotoManager* GetPhotoManager() const { return m_pManager; }

private:
    QPointer<CPhotoManager> m_pManager;
    int m_iUsers = 0;
};

} // namespace Vicore
