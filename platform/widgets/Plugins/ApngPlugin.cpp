/*
 * Connects the decoder to Qt's image reading. The plugin makes a handler for a device, and the
 * handler reads and decodes the whole device at the first query that needs a frame, then answers
 * from that result. Reading and jumping only move m_iNext, the number of the frame that read()
 * hands out next.
 */
#include "ApngDecoder.h"

#include <QImageIOPlugin>
#include <QVariant>

#include <optional>

namespace WYGUI {

/// Serves the frames of one animated PNG in any order.
class WyApngHandler : public QImageIOHandler
{
public:
    bool canRead() const override { return m_iNext < imageCount(); }
    int imageCount() const override { return Decoded().frames.size(); }
    int currentImageNumber() const override { return m_iNext - 1; }
    // Qt counts repeats after the first run: a play count of 1 gives 0, and 0 (endless) gives -1,
    // which Qt takes as endless.
    int loopCount() const override { return Decoded().iPlayCount - 1; }
    // The delay belongs to the frame read last, hence one before m_iNext; value() yields a default
    // frame with delay 0 when there are none.
    int nextImageDelay() const override { return Decoded().frames.value(std::max(m_iNext - 1, 0)).iDelayMs; }
    bool jumpToNextImage() override { return jumpToImage(m_iNext + 1); }
    bool supportsOption(ImageOption option) const override { return option == Animation || option == Size; }

    QVariant option(ImageOption option) const override
    {
        return option == Size ? QVariant(Decoded().frames.value(0).image.size()) : QVariant(supportsOption(option));
    }

    bool jumpToImage(int number) override
    {
        if (number < 0 || number >= imageCount())
            return false;
        m_iNext = number;
        return true;
    }

    bool read(QImage* image) override
    {
        if (!canRead())
            return false;
        *image = Decoded().frames[m_iNext++].image;
        return true;
    }

private:
    const Apng_t& Decoded() const
    {
        // An empty result is kept too, so a device that fails to decode is not read again.
        if (!m_animation)
            m_animation = DecodeApng(device() ? device()->readAll() : QByteArray());
        return *m_animation;
    }

    mutable std::optional<Apng_t> m_animation;
    int m_iNext = 0;
};

/// The image format "apng". It is used only when asked for by name, so other PNG files stay with Qt's own reader.
class WyApngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "ApngPlugin.json")

public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override
    {
        return format == "apng" ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new WyApngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

} // namespace WYGUI

#include "ApngPlugin.moc"
