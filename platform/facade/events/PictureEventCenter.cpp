#include "facade/events/PictureEventCenter.h"

#include "api/ResultCode.h"
#include "facade/net/PhotoManager.h"

#include <QFile>

namespace Vicore {

CPictureEventCenter::CPictureEventCenter()
{
    qRegisterMetaType<PicDownLoadInfo_t>();
}

QString CPictureEventCenter::GetLocalPicPathByUrl(const QString& strUrl)
{
    return CPhotoManager::GetLocalPathByUrl(strUrl, DownloadType_e::Capture);
}

int CPictureEventCenter::DownloadPicByUrl(PicDownLoadInfo_t& stuInfo)
{
    return Download(stuInfo,
                    [this](const auto& picture, int result) { emit SignalPicDownloadFinish(picture, result); });
}

int CPictureEventCenter::Download(PicDownLoadInfo_t& stuInfo, Finished finished)
{
    CPhotoManager* pPhotos = CGlobalPhotoManager::Instance().GetPhotoManager();
    if (!pPhotos || stuInfo.strUrl.isEmpty())
        return PicDownload::Refused;
    stuInfo.strLocalPath = GetLocalPicPathByUrl(stuInfo.strUrl);
    if (QFile::exists(stuInfo.strLocalPath))
        return PicDownload::AlreadyLocal;

    stuInfo.iSequence = pPhotos->DownloadPictureByUrl(stuInfo.strUrl, DownloadType_e::Capture, stuInfo.iSessionId);
    if (stuInfo.iSequence < 1)
        return PicDownload::Refused;

    auto* pWaiter = new QObject(pPhotos);
    connect(pPhotos, &CPhotoManager::SignalDownLoadFinish, pWaiter, [=](int taskId, int result) {
        if (taskId != stuInfo.iSequence)
            return;
        pWaiter->deleteLater();
        finished(stuInfo, result == ResultCode::Success ? PicDownload::Downloaded : PicDownload::Failed);
    });
    return PicDownload::Started;
}

} // namespace Vicore
