// The pictures of a selection: cut from a frame, and saved for a search.

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"

#include "base/Log.h"
#include "base/Picture.h"
#include "facade/QCommon.h"

#include <QDateTime>
#include <QDir>
#include <QImage>

namespace MonitorUI {

using WindowModule::SnapSearchInfo_t;

namespace {

constexpr qsizetype MaxCutBytes = 4 * 1024 * 1024;

} // namespace

void MergeSetFields(SnapSearchInfo_t& target, const SnapSearchInfo_t& source)
{
    const auto text = [](QString& to, const QString& from) {
        if (!from.isEmpty())
            to = from;
    };
    if (source.iType != 0)
        target.iType = source.iType;
    text(target.strCutPath, source.strCutPath);
    text(target.strChannelId, source.strChannelId);
    if (!source.rcTarget.isNull())
        target.rcTarget = source.rcTarget;
    if (source.tmCapture != 0)
        target.tmCapture = source.tmCapture;
    if (source.iWidth != 0)
        target.iWidth = source.iWidth;
    if (source.iHeight != 0)
        target.iHeight = source.iHeight;
    text(target.strPicPath, source.strPicPath);
}

QString FyndraCacheFile(const QString& strPrefix)
{
    const QString strFolder = RMX::QCommon::GetLocalDataDirPath() + "/Cache/Fyndra/";
    QDir().mkpath(strFolder);
    return QString("%1%2_%3.jpg")
        .arg(strFolder, strPrefix, QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss"));
}

int CFrameMatting::CutAndSaveImage(const MattingCaptureInfo_t& info)
{
    if (info.strSrcPath.isEmpty() || info.strDstPath.isEmpty() || !info.rect.isValid())
        return CutResult_Failed;
    const QImage picture = Common::ReadPicture(info.strSrcPath);
    if (picture.isNull())
        return CutResult_Failed;
    const QImage cut = picture.copy(info.rect);
    if (cut.isNull())
        return CutResult_Failed;
    if (cut.sizeInBytes() > MaxCutBytes)
        return CutResult_TooLarge;
    if (info.rect.width() > FrameMattingWgt::MaxSourcePixels || info.rect.height() > FrameMattingWgt::MaxSourcePixels)
        return CutResult_TooWide;
    // A cut that could not be written is no saved cut: the caller would hand on a file that is not there.
    if (!cut.save(info.strDstPath)) {
        KLOG_ERROR("save cut picture failed: %s", qPrintable(info.strDstPath));
        return CutResult_Failed;
    }
    return CutResult_Saved;
}

QString CFrameMatting::SaveMattingPicture(const QRect& selectRect, const QRect& displayRect, const QString& strPicPath)
{
    if (strPicPath.isEmpty())
        return {};
    const QImage picture = Common::ReadPicture(strPicPath);
    if (picture.isNull() || displayRect.isEmpty())
        return {};

    const float sx = float(double(displayRect.width()) / picture.width());
    const float sy = float(double(displayRect.height()) / picture.height());
    QRect inPicture;
    inPicture.setLeft(int(selectRect.left() / sx));
    inPicture.setRight(int(selectRect.right() / sx));
    inPicture.setTop(int(selectRect.top() / sy));
    inPicture.setBottom(int(selectRect.bottom() / sy));
    const QImage cut = picture.copy(inPicture);
    if (cut.isNull())
        return {};

    const QString strPath = FyndraCacheFile("FrameMatting");
    if (!cut.save(strPath)) {
        KLOG_ERROR("save matting picture failed: %s", qPrintable(strPath));
        return {};
    }
    return strPath;
}

} // namespace MonitorUI
