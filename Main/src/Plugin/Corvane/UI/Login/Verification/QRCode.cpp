#include "Corvane/Login/Verification/QRCode.h"

#include <QPainter>
#include <QUrl>
#include <qrencode.h>

#include <memory>

namespace Corvane {

namespace {

constexpr int QuietZone = 24;
constexpr int SmallestVersion = 0;
constexpr unsigned char DarkModule = 0x01;

} // namespace

QString MakeEnrolmentAddress(const QString& userName, const QString& secretKey)
{
    return QStringLiteral("otpauth://totp/Microsoft:%1?secret=%2&issuer=Microsoft")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(userName)), secretKey);
}

QPixmap CreateQRCodePixmap(const QString& text, int size)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(qUtf8Printable(text), SmallestVersion, QR_ECLEVEL_L, QR_MODE_8, true), &QRcode_free);
    if (!code)
        return {};

    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);

    const qreal module = qreal(size - 2 * QuietZone) / code->width;
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            if (code->data[row * code->width + column] & DarkModule)
                painter.drawRect(QRectF(QuietZone + column * module, QuietZone + row * module, module, module));
        }
    }
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace Corvane
