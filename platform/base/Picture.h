#pragma once

#include <QImage>

class QSize;
class QString;

namespace Common {

/// No camera takes a larger picture. A header that claims more is refused before any memory is taken for it, as a
/// damaged or hostile one could otherwise ask for gigabytes.
inline constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;

/// Whether a picture of this size can come from a camera.
bool IsCameraSize(const QSize& size);
/// A picture from outside: from a device, the server, or a file that anybody may have put there. Null when the file
/// cannot be decoded or its header claims more than MaxPicturePixels. Without a format, the file tells it.
QImage ReadPicture(const QString& strPath, const char* szFormat = nullptr);

} // namespace Common
