#include "base/Picture.h"

#include <QBuffer>
#include <QImageReader>

namespace Common {

namespace {

QImage Read(QImageReader& reader)
{
    // A reader that cannot tell the size before decoding is let decode: the formats that camera pictures come in all
    // can, and for the others Qt's own limits hold.
    const QSize size = reader.size();
    return !size.isValid() || IsCameraSize(size) ? reader.read() : QImage();
}

} // namespace

bool IsCameraSize(const QSize& size)
{
    return size.isValid() && qint64(size.width()) * size.height() <= MaxPicturePixels;
}

QImage ReadPicture(const QString& strPath, const char* szFormat)
{
    if (strPath.isEmpty())
        return {};
    QImageReader reader(strPath, szFormat);
    return Read(reader);
}

QImage ReadPictureData(const QByteArray& data, const char* szFormat)
{
    QBuffer buffer;
    buffer.setData(data);
    if (data.isEmpty() || !buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, szFormat);
    return Read(reader);
}

} // namespace Common
