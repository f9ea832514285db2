#pragma once

#include "facade/events/EventCenter.h"

#include <QVariant>

#include <functional>

namespace Vicore {

/// One picture download. All but the request id comes back as the caller gave it.
struct PicDownLoadInfo_t
{
    QString strName;
    QString strUrl;
    QString strLocalPath;
    int iSequence = 0; ///< filled by the download call
    int iPictureKind = 0;
    QVariant varChannelId;
    QVariant varKind;
    int iSessionId = -1;
};

/// What DownloadPicByUrl returns, and the result that the finished signals carry.
namespace PicDownload {
inline constexpr int Refused = -1;
inline constexpr int Started = 0;
inline constexpr int Downloaded = 0;
inline constexpr int AlreadyLocal = 1;
inline constexpr int Failed = 2;
} // namespace PicDownload

/// Base of the centres whose events have pictures. These are kept in the photo manager's cache.
class CPictureEventCenter : public CEventCenter
{
    Q_OBJECT

public:
    static QString GetLocalPicPathByUrl(const QString& strUrl);
    /// After Started the centre's finished signal follows. Sets the record's local path.
    int DownloadPicByUrl(PicDownLoadInfo_t& stuInfo);

protected:
    CPictureEventCenter();

    using Finished = std::function<void(const PicDownLoadInfo_t&, int iRet)>;
    static int Download(PicDownLoadInfo_t& stuInfo, Finished finished);

signals:
    void SignalPicDownloadFinish(const Vicore::PicDownLoadInfo_t& stuInfo, int iRet);
};

} // namespace Vicore

Q_DECLARE_METATYPE(Vicore::PicDownLoadInfo_t)
