#pragma once

#include <QSize>
#include <QString>

namespace WindowModule {

/// Tiles the text diagonally over a picture file. A failure leaves the file as it was.
bool SaveSnapshotWithWatermark(const QString& strPath, const QString& strText);
int WatermarkPointSize(const QSize& picture, const QString& strText);

} // namespace WindowModule
