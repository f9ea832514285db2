#pragma once

#include <QString>

// Where the pictures of alarms are kept. Names and addresses come from outside, so every function gives an empty
// path for one that would lead out of the cache folder.
namespace MonitorUI::AlarmPictureCache {

/// The cache folder, with its trailing "/".
QString Folder();
QString PathOfName(const QString& strName);
/// Keeps the folders of the address, unless it has a query.
QString PathOfUrl(const QString& strUrl);
/// Replaces the target only with a whole copy. A failure is logged.
bool CopyPicture(const QString& strFile, const QString& strTarget);

/// The one of a picture's "|"-separated addresses that can be reached.
QString ValidUrl(const QString& strAddresses);
/// An address as the log may show it.
QByteArray ForLog(const QString& strUrl);

} // namespace MonitorUI::AlarmPictureCache
