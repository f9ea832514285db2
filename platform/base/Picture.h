#pragma once

#include <QImage>

class QByteArray;
class QSize;
class QString;

namespace Common {

/// No camera takes a larger picture. A header that claims more is refused before any memory is taken for it, as a
/// damaged or hostile one could otherwise ask for gigabytes.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;
#else
// A fuzzer decodes a picture for each input, and one just under the real bound, whose data ends early, takes seconds
// to fill in and draw on. A smaller bound keeps every input quick and still reaches the refusal.
inline constexpr qint64 MaxPicturePixels = 1024LL * 1024;
#endif

/// Whether a picture of this size can come from a camera.
bool IsCameraSize(const QSize& size);
/// A picture from outside: from a device, the server, or a file that anybody may have put there. Null when the file
/// cannot be decoded or its header claims more than MaxPicturePixels. Without a format, the file tells it.
QImage ReadPicture(const QString& strPath, const char* szFormat = nullptr);
/// The same for a picture that came as data.
QImage ReadPictureData(const QByteArray& data, const char* szFormat = nullptr);

} // namespace Common
