#pragma once

#include <QStringList>

#include <optional>

class QFontMetrics;
class QRect;
class QWidget;

namespace WindowModule {

/// Four texts and a number, which travel in events as a list of five texts.
struct FiveFieldInfo_t
{
    QString strFirst;
    int iNumber = 0;
    QString strSecond;
    QString strThird;
    QString strFourth;
};

QStringList FiveFieldToList(const FiveFieldInfo_t& info);
/// A list of any other length leaves the record as it is.
void FiveFieldFromList(const QStringList& list, FiveFieldInfo_t& info);

// The pointer

/// The pointer stands on another top-level window (a notice card) that came up over the window's place: the
/// window's leave is then the last one it hears, however far the pointer goes. Never while a menu runs, which
/// gives the pointer back itself when it closes.
bool IsPointerOnAnotherWindow(const QWidget& wnd);

// Texts

/// How many characters leave room for "..." within the width, possibly none or fewer; nothing when the text fits.
std::optional<int> ElidedLength(const QString& strText, int iWidth, const QFontMetrics& metrics);
/// Shortens a comma-separated list by whole entries; empty when not even the first fits.
QString ElideAtComma(const QString& strText, const QRect& rect, const QFontMetrics& metrics);
/// Wraps a text that is shown in a 12-pixel font.
QString WrapText12(const QString& strText, int iWidth);
/// -1 when no entry contains the text.
int FindListEntryContaining(const QStringList& list, const QString& strText);

// Addresses

/// 80 for an address without a port.
int GetUrlPort(const QString& strUrl);
/// Both hosts, joined with "|".
QString GetUrlHosts(const QString& strFirstUrl, const QString& strSecondUrl);
/// The last part of the path, without the characters that a file name must not hold.
QString FileNameFromUrl(const QString& strUrl);

// Folders

/// Creates a folder below "Cache" in the local data folder, and returns its path with a trailing slash.
QString EnsureCacheFolder(const QString& strName);
void EnsureEntranceCacheFolders();

} // namespace WindowModule
