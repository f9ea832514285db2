#pragma once

#include <QImage>
#include <QVector>

namespace WYGUI {

/// An animated PNG, decoded into whole frames.
struct Apng_t
{
    struct Frame_t
    {
        QImage image;
        int iDelayMs = 0;
    };

    QVector<Frame_t> frames;
    /// 0 plays for ever.
    int iPlayCount = 1;
};

/// A still PNG gives one frame; a damaged file, the frames before the damage.
Apng_t DecodeApng(const QByteArray& file);

} // namespace WYGUI
