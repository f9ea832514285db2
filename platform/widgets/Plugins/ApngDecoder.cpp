/*
 * Turns an animated PNG into full-canvas images with delays. ReadChunks walks the file once and
 * gathers the header, the shared chunks and the compressed data of each frame. DecodeApng then
 * checks the sizes and composes the frames in file order, because what one frame leaves on the
 * canvas is the ground for the next. Damage ends the walk or the composing early, and the frames
 * finished by then are kept.
 */
#include "ApngDecoder.h"

#include <QDataStream>
#include <QPainter>
#include <QtEndian>

// Each frame is wrapped up as a PNG file of its own for Qt to decode, and then laid onto the canvas.

namespace WYGUI {
namespace {

const QByteArray Signature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
constexpr int FieldSize = 4;
/// Length, type and checksum.
constexpr int ChunkOverhead = 3 * FieldSize;
// Limit on canvas area times frame count; at four bytes a pixel the composed frames take at most
// 256 MiB.
constexpr qint64 MaxDecodedPixels = 64 * 1024 * 1024;

enum Dispose_e : quint8 { DisposeNone = 0, DisposeBackground = 1, DisposePrevious = 2 };
enum Blend_e : quint8 { BlendSource = 0, BlendOver = 1 };

struct EncodedFrame_t
{
    quint32 width = 0, height = 0, left = 0, top = 0;
    quint16 delayNumerator = 0, delayDenominator = 0;
    quint8 dispose = DisposeNone, blend = BlendSource;
    QByteArray data;
};

struct EncodedFile_t
{
    QByteArray header;
    /// Palette and transparency, which every frame needs.
    QByteArray sharedChunks;
    QVector<EncodedFrame_t> frames;
    quint32 playCount = 1;
};

QByteArray Field(quint32 value)
{
    QByteArray bytes(FieldSize, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Gives 0 when fewer than four bytes are left, so a missing or short header reads as a zero size
// and DecodeApng returns no frames.
quint32 FieldAt(const QByteArray& bytes, int offset)
{
    return offset + FieldSize <= bytes.size() ? qFromBigEndian<quint32>(bytes.constData() + offset) : 0;
}

quint32 Crc32(const QByteArray& bytes)
{
    constexpr quint32 Polynomial = 0xedb88320;
    quint32 crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? Polynomial : 0);
    }
    return ~crc;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& body)
{
    // The checksum covers type and body but not the length. An empty body gives 12 bytes.
    return Field(body.size()) + type + body + Field(Crc32(type + body));
}

EncodedFrame_t ReadFrameControl(const QByteArray& body)
{
    EncodedFrame_t frame;
    QDataStream stream(body);
    // Steps over the sequence number. The reads below must keep the order of the chunk's fields;
    // QDataStream is big-endian by default, as PNG is.
    stream.skipRawData(FieldSize);
    stream >> frame.width >> frame.height >> frame.left >> frame.top >> frame.delayNumerator >> frame.delayDenominator
        >> frame.dispose >> frame.blend;
    return frame;
}

EncodedFile_t ReadChunks(const QByteArray& file)
{
    EncodedFile_t result;
    for (int at = Signature.size(); at + ChunkOverhead <= file.size();) {
        const quint32 length = FieldAt(file, at);
        // The loop condition keeps the right side from going negative before the cast. A length
        // that runs past the end of the file stops the walk, so no shortened body is stored.
        if (length > static_cast<quint32>(file.size() - at - ChunkOverhead))
            break;
        const QByteArray type = file.mid(at + FieldSize, FieldSize);
        const QByteArray body = file.mid(at + 2 * FieldSize, length);
        at += ChunkOverhead + length;

        // Image data belongs to the latest fcTL, so a default picture ahead of the first one stays
        // out of the animation. Data spread over several chunks is joined, and fdAT loses its
        // leading sequence number.
        if (type == "IHDR")
            result.header = body;
        else if (type == "PLTE" || type == "tRNS")
            result.sharedChunks += Chunk(type, body);
        else if (type == "acTL")
            result.playCount = FieldAt(body, FieldSize);
        else if (type == "fcTL")
            result.frames.append(ReadFrameControl(body));
        else if ((type == "IDAT" || type == "fdAT") && !result.frames.isEmpty())
            result.frames.last().data += type == "IDAT" ? body : body.mid(FieldSize);
    }
    return result;
}

QImage DecodeFrame(const EncodedFile_t& file, const EncodedFrame_t& frame)
{
    // Only width and height are replaced; bit depth, colour type and the rest stay those of the
    // file.
    const QByteArray header = Field(frame.width) + Field(frame.height) + file.header.mid(2 * FieldSize);
    return QImage::fromData(
        Signature + Chunk("IHDR", header) + file.sharedChunks + Chunk("IDAT", frame.data) + Chunk("IEND", {}), "png");
}

int DelayMs(const EncodedFrame_t& frame)
{
    constexpr int DefaultDenominator = 100;
    // A zero denominator means hundredths of a second: 5/0 gives 1000 * 5 / 100 = 50 ms.
    return 1000 * frame.delayNumerator / (frame.delayDenominator ? frame.delayDenominator : DefaultDenominator);
}

} // namespace

Apng_t DecodeApng(const QByteArray& file)
{
    Apng_t result;
    if (!file.startsWith(Signature))
        return result;

    const EncodedFile_t encoded = ReadChunks(file);
    const quint32 width = FieldAt(encoded.header, 0);
    const quint32 height = FieldAt(encoded.header, FieldSize);
    // Computed as double because the product of three large counts could overflow an integer. A
    // 1920 x 1080 canvas passes with 32 frames (66,355,200 pixels) and is refused with 33.
    if (double(width) * height * std::max(encoded.frames.size(), 1) > MaxDecodedPixels || width == 0 || height == 0)
        return result;
    if (encoded.frames.isEmpty()) {
        if (const QImage still = QImage::fromData(file, "png"); !still.isNull())
            result.frames.append({still, 0});
        return result;
    }

    result.iPlayCount = static_cast<int>(std::min<quint32>(encoded.playCount, INT_MAX));
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    for (const EncodedFrame_t& frame : encoded.frames) {
        // Added in 64 bits, since a huge offset plus a width could wrap round in 32 bits and seem
        // to fit.
        const bool fits = qint64(frame.left) + frame.width <= width && qint64(frame.top) + frame.height <= height;
        const QImage patch = fits ? DecodeFrame(encoded, frame) : QImage();
        if (patch.isNull())
            break;

        const QRect area(frame.left, frame.top, frame.width, frame.height);
        // Painting detaches this copy, so canvas still holds the earlier picture for
        // DisposePrevious.
        QImage composed = canvas;
        QPainter painter(&composed);
        painter.setCompositionMode(frame.blend == BlendOver ? QPainter::CompositionMode_SourceOver
                                                            : QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), patch);
        painter.end();
        result.frames.append({composed, DelayMs(frame)});

        if (frame.dispose != DisposePrevious)
            canvas = composed;
        // Clears only this frame's area; the frame already stored keeps its pixels, because
        // painting detaches canvas.
        if (frame.dispose == DisposeBackground) {
            QPainter eraser(&canvas);
            eraser.setCompositionMode(QPainter::CompositionMode_Clear);
            eraser.fillRect(area, Qt::black);
        }
    }
    return result;
}

} // namespace WYGUI
