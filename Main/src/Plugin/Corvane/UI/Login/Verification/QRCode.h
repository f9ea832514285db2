#pragma once

#include <QPixmap>

namespace Corvane {

/// The address that an authenticator app reads to enrol an account.
QString MakeEnrolmentAddress(const QString& userName, const QString& secretKey);

/// A square picture of the text's QR code; null when the text cannot be encoded.
QPixmap CreateQRCodePixmap(const QString& text, int size);

} // namespace Corvane
