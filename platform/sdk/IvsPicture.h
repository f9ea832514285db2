#pragma once

#include <QByteArray>
#include <QString>

/// Replaces the file with its picture as a plain JPEG, with the block's rules and targets drawn in. On any failure
/// the file stays as it was. Any thread may call.
bool VantaSDK_DrawIvsPicture(const QString& strFile, const QByteArray& ruleBlock);
