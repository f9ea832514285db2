#include "base/Picture.h"

#include <QImageReader>

namespace Common {

bool IsCameraSize(const QSize& size)
{
    return size.isValid() && qint64(size.width()) * size.height() <= MaxPicturePixels;
}

QImage ReadPicture(const QString& strPath, const char* szFormat)
{
    if (strPath.isEmpty())
        return {};
    QImageReader reader(strPath, szFormat);
    // A reader that cannot tell the size before decoding is let decode: the formats that camera pictures come in all
    // can, and for the others Qt's own limits hold.
    const QSize size = reader.size();
    return !size.isValid() || IsCameraSize(size) ? reader.read() : QImage();
}

} // namespace Common
