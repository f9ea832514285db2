/*
 * Reads and edits INI files as lists of lines, so that whatever is not touched stays as it was.
 * Each call builds the path, reads all lines and lets Locate find the entry; a change then alters
 * one place in the list and saves the whole file. Writers hold one mutex from reading to saving.
 * Readers take no lock, because QSaveFile puts the finished file in place of the old one only on
 * commit.
 */
#include "facade/LocalIniFile.h"

#include "base/Log.h"
#include "facade/QCommon.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <mutex>
#include <optional>

namespace Vicore {
namespace {

// Held over the whole read, change and save; otherwise two threads writing different keys could
// each save a list that lacks the other's entry.
std::mutex g_writeMutex;

QString PathOf(const QString& strFile, const QString& strFolder)
{
    return QDir::cleanPath((strFolder.isEmpty() ? RMX::QCommon::GetLocalDataDirPath() : strFolder) + '/' + strFile);
}

/// Names hold channel ids and user names, which must not be able to start another entry.
QString EncodeName(const QString& strName)
{
    // The percent sign is itself reserved, so a literal "%3D" in a name cannot be confused with an
    // encoded "=". The name "a=b" becomes "a%3Db". Names are never decoded: Locate compares
    // encoded forms.
    static const QString strReserved = QStringLiteral("%[]=;#\r\n");
    QString strEncoded;
    for (const QChar ch : strName)
        strEncoded += strReserved.contains(ch) ? QString::asprintf("%%%02X", ch.unicode()) : QString(ch);
    return strEncoded.trimmed();
}

/// A value that would not survive as a bare line is written as a JSON string.
QString EncodeValue(const QString& strValue)
{
    // Outer spaces would be lost to the trimming on reading, a line break would split the entry,
    // and a leading quote would be taken for the JSON form.
    if (strValue == strValue.trimmed() && !strValue.startsWith('"') && !strValue.contains('\n')
        && !strValue.contains('\r'))
        return strValue;
    // QJsonDocument holds only arrays and objects at its top, so the text is wrapped in an array,
    // written as ["..."], and the two brackets are cut off.
    const QByteArray array = QJsonDocument(QJsonArray{strValue}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString DecodeValue(const QString& strText)
{
    // The size test matters for a single quote character, which both starts and ends with a quote.
    if (strText.size() < 2 || !strText.startsWith('"') || !strText.endsWith('"'))
        return strText;
    const QJsonArray array = QJsonDocument::fromJson('[' + strText.toUtf8() + ']').array();
    // Quoted text that is not one JSON string just loses its outer quotes: "a"b" gives a"b.
    return array.size() == 1 ? array.first().toString() : strText.mid(1, strText.size() - 2);
}

/// A missing file is empty; one that cannot be read gives nothing, so that it is never overwritten.
std::optional<QStringList> ReadLines(const QString& strPath)
{
    QFile file(strPath);
    if (!file.exists())
        return QStringList();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // A final line break leaves an empty last item, which would grow into an extra blank line with
    // each save. An empty file splits into one empty item, so last() is valid here.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool WriteLines(const QString& strPath, const QStringList& lines)
{
    QSaveFile file(strPath);
    if (file.open(QIODevice::WriteOnly) && file.write((lines.join('\n') + '\n').toUtf8()) >= 0 && file.commit())
        return true;
    KLOG_ERROR("Cannot write %s: %s", qUtf8Printable(strPath), qUtf8Printable(file.errorString()));
    return false;
}

struct Place_t
{
    int iEntry = -1;      ///< the key's line
    int iSectionEnd = -1; ///< the section's last line that is not blank
};

// Searches from the top and stops at the first match, ignoring case. For the lines "[A]", "x=1",
// "", "[B]", section A and key y give iEntry -1 and iSectionEnd 1, so a new entry goes in at index
// 2, before the blank line. The header counts as part of its section, so an empty section has an
// end too.
Place_t Locate(const QStringList& lines, const QString& strSection, const QString& strKey)
{
    const QString strHeader = '[' + EncodeName(strSection) + ']';
    const QString strName = EncodeName(strKey);
    Place_t place;
    bool bInSection = false;
    for (int i = 0; i < lines.size() && place.iEntry < 0; ++i) {
        const QString strLine = lines[i].trimmed();
        if (strLine.startsWith('['))
            bInSection = strLine.compare(strHeader, Qt::CaseInsensitive) == 0;
        if (!bInSection || strLine.isEmpty())
            continue;
        place.iSectionEnd = i;
        const int iEquals = strLine.indexOf('=');
        // A comment such as ";x=1" gives the name ";x", which matches no key because EncodeName
        // writes the semicolon as %3B.
        if (iEquals > 0 && strLine.leftRef(iEquals).trimmed().compare(strName, Qt::CaseInsensitive) == 0)
            place.iEntry = i;
    }
    return place;
}

} // namespace

QVariant CLocalIniFile::ReadValue(const QString& strSection, const QString& strKey, const QString& strFile,
                                  const QString& strFolder)
{
    // For reading, a file that cannot be opened counts as empty, so the entry is reported as
    // missing.
    const QStringList lines = ReadLines(PathOf(strFile, strFolder)).value_or(QStringList());
    const int iEntry = Locate(lines, strSection, strKey).iEntry;
    // Takes everything after the first equals sign, so "k=a=b" reads as "a=b".
    return iEntry < 0 ? QVariant() : DecodeValue(lines[iEntry].section('=', 1).trimmed());
}

bool CLocalIniFile::WriteValue(const QString& strSection, const QString& strKey, const QVariant& vtValue,
                               const QString& strFile, const QString& strFolder)
{
    const std::lock_guard lock(g_writeMutex);
    const QString strPath = PathOf(strFile, strFolder);
    // Stopping here when the file exists but cannot be read keeps its entries from being replaced
    // by this one alone.
    std::optional<QStringList> lines = ReadLines(strPath);
    if (!lines)
        return false;

    const QString strEntry = EncodeName(strKey) + '=' + EncodeValue(vtValue.toString());
    const Place_t place = Locate(*lines, strSection, strKey);
    if (place.iEntry >= 0) {
        lines->replace(place.iEntry, strEntry);
    } else if (place.iSectionEnd >= 0) {
        lines->insert(place.iSectionEnd + 1, strEntry);
    } else {
        // A blank line sets the new section apart, except at the top of an empty file.
        if (!lines->isEmpty())
            lines->append(QString());
        lines->append({'[' + EncodeName(strSection) + ']', strEntry});
    }
    return WriteLines(strPath, *lines);
}

bool CLocalIniFile::RemoveValue(const QString& strSection, const QString& strKey, const QString& strFile,
                                const QString& strFolder)
{
    const std::lock_guard lock(g_writeMutex);
    const QString strPath = PathOf(strFile, strFolder);
    std::optional<QStringList> lines = ReadLines(strPath);
    if (!lines)
        return false;
    const int iEntry = Locate(*lines, strSection, strKey).iEntry;
    // An entry that is already absent counts as removed, and the file is not rewritten.
    if (iEntry < 0)
        return true;
    lines->removeAt(iEntry);
    return WriteLines(strPath, *lines);
}

} // namespace Vicore
