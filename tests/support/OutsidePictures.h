#pragma once

#include <QBuffer>
#include <QFile>
#include <QImage>

/// Pictures as they may come from outside.
namespace OutsidePictures {

/// A real JPEG of 16 x 16 pixels whose frame header claims `claimed` instead. Its data then ends early, which a
/// decoder would fill with grey at the claimed size.
inline QByteArray JpegClaiming(const QSize& claimed)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkGray);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // The start-of-frame segment: marker, length, precision, then height and width, big-endian.
    const int iFrame = jpeg.indexOf("\xFF\xC0");
    if (iFrame < 0)
        return {};
    const auto put = [&](int iOffset, int iValue) {
        jpeg[iFrame + iOffset] = char(iValue >> 8);
        jpeg[iFrame + iOffset + 1] = char(iValue & 0xFF);
    };
    put(5, claimed.height());
    put(7, claimed.width());
    return jpeg;
}

/// Just above the most pixels that a camera takes.
inline QByteArray HugeJpeg()
{
    return JpegClaiming({8193, 8193});
}

inline bool Write(const QString& strPath, const QByteArray& contents)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace OutsidePictures
