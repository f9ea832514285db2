#pragma once

#include "api/playback/RecordRecords.h"

#include <QObject>
#include <QPixmap>
#include <QThreadPool>

namespace Vicore {

class CInterfaceSetManager;

/// Makes still pictures of recorded video for one window, off the GUI thread. Of several requests that wait, only
/// the newest is served.
class CVideoThumbListManager : public QObject
{
    Q_OBJECT

public:
    explicit CVideoThumbListManager(QObject* pParent = nullptr);
    ~CVideoThumbListManager() override;

    void InitModule(CInterfaceSetManager* pFacade, int iSessionId);

    /// Names the picture of a set's first record at the set's begin. Safe to use in a file name.
    static QString CacheKey(const PlaybackLogical::QueryRecFileSet& set);
    static QString CachePath(const QString& strKey);

    /// Returns the picture's key. Unless the picture is cached, one of the two signals follows.
    QString CreateVideoThumbEx(const PlaybackLogical::QueryRecFileSet& set);
    /// Null while it has not been made.
    QPixmap GetVideoThumb(const QString& strKey) const;

signals:
    void sgnVideoThumbCreate(const QString& strKey);
    void sgnVideoThumbCreateFailed(int iCode);

private:
    CInterfaceSetManager* m_pFacade = nullptr;
    int m_iSessionId = -1;
    QThreadPool m_worker;
};

} // namespace Vicore
