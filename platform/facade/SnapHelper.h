#pragma once

#include <QObject>
#include <QThreadPool>

namespace Vicore {

class CInterfaceSetManager;

/// Makes thumbnails of local video files in the background.
class CSnapHelper : public QObject
{
    Q_OBJECT

public:
    explicit CSnapHelper(QObject* pParent = nullptr);
    ~CSnapHelper() override;

    void InitComponent(CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    /// Drops the requests that wait, and waits for the one under way.
    void DetachComponent();

    /// `iFileTime` is in seconds from the file's start. A file that cannot be read gives no answer.
    void GetThumbnailImageLocal(const QString& strFilePath, int iFileTime = 0);

signals:
    void SignalGetThumbnailImageLocal(const QString& strFilePath, const QString& strPicPath, int iFileTime);

private:
    CInterfaceSetManager* m_pFacade = nullptr;
    QThreadPool m_worker;
};

} // namespace Vicore
