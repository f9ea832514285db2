/*
 * Splits a path into folder, base and extension, and changes only the base. Clip a name before
 * numbering it, since the number makes it longer again.
 */
#include "facade/StorageFilePathUtil.h"

#include <QFileInfo>

#include <utility>

namespace Vicore {
namespace {

/// The file system allows 255; the rest is for a number and for the suffix of a temporary file.
constexpr int MaxNameBytes = 230;
constexpr int MaxExtensionLength = 8;

struct Parts_t
{
    QString strFolder;
    QString strBase;
    QString strExtension;
};

Parts_t Split(const QString& strPath)
{
    const int iName = strPath.lastIndexOf('/') + 1;
    int iDot = strPath.lastIndexOf('.');
    // A leading dot, a dot in a folder's name or an ending longer than 8 characters with its dot
    // starts no extension: ".hidden" is all base.
    if (iDot <= iName || strPath.size() - iDot > MaxExtensionLength)
        iDot = strPath.size();
    return {strPath.left(iName), strPath.mid(iName, iDot - iName), strPath.mid(iDot)};
}

} // namespace

QString StorageFilePathUtil::GetClipFlilePath(const QString& strPath)
{
    Parts_t parts = Split(strPath);
    // The limit is in UTF-8 bytes, but whole characters are cut, so a surrogate pair goes
    // together.
    while (QString(parts.strBase + parts.strExtension).toUtf8().size() > MaxNameBytes)
        parts.strBase.chop(std::as_const(parts.strBase).back().isLowSurrogate() ? 2 : 1);
    return parts.strFolder + parts.strBase + parts.strExtension;
}

QString StorageFilePathUtil::SameFilePathToReName(const QString& strPath, const QSet<QString>& setTaken)
{
    const Parts_t parts = Split(strPath);
    QString strFree = strPath;
    // The path is not reserved, so names chosen but not yet written belong in setTaken.
    for (int i = 1; QFileInfo::exists(strFree) || setTaken.contains(strFree); ++i)
        strFree = parts.strFolder + parts.strBase + '(' + QString::number(i) + ')' + parts.strExtension;
    return strFree;
}

} // namespace Vicore
