#include "WindowModule/WndUtils.h"

#include "facade/QCommon.h"
#include "widgets/WyGlobal.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QWidget>

namespace WindowModule {

namespace {

constexpr int EllipsisRoom = 4; // characters
constexpr int DefaultHttpPort = 80;

QString HostOf(const QString& strUrl)
{
    return strUrl.section("//", 1).section(':', 0, 0);
}

} // namespace

bool IsPointerOnAnotherWindow(const QWidget& wnd)
{
    if (QApplication::activePopupWidget())
        return false;
    const QWidget* pAt = QApplication::widgetAt(QCursor::pos());
    return pAt && pAt->window() != wnd.window();
}

QStringList FiveFieldToList(const FiveFieldInfo_t& info)
{
    return {info.strFirst, info.strSecond, info.strThird, QString::number(info.iNumber), info.strFourth};
}

void FiveFieldFromList(const QStringList& list, FiveFieldInfo_t& info)
{
    if (list.size() == 5)
        info = {list[0], list[3].toInt(), list[1], list[2], list[4]};
}

std::optional<int> ElidedLength(const QString& strText, int iWidth, const QFontMetrics& metrics)
{
    for (int iLength = 1; iLength <= strText.size(); ++iLength) {
        if (metrics.boundingRect(strText.left(iLength)).width() > iWidth)
            return iLength - EllipsisRoom;
    }
    return std::nullopt;
}

QString ElideAtComma(const QString& strText, const QRect& rect, const QFontMetrics& metrics)
{
    const std::optional<int> iKept = ElidedLength(strText, rect.width(), metrics);
    if (!iKept)
        return strText;
    const int iComma = *iKept > 0 ? strText.lastIndexOf(',', *iKept) : -1;
    return iComma < 0 ? QString() : strText.left(iComma) + "...";
}

QString WrapText12(const QString& strText, int iWidth)
{
    QFont font;
    font.setPixelSize(12);
    return WYGUI::ConvertWarpText(QFontMetrics(font), strText, iWidth);
}

int FindListEntryContaining(const QStringList& list, const QString& strText)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].contains(strText))
            return i;
    }
    return -1;
}

int GetUrlPort(const QString& strUrl)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(:(\d+)/)").match(strUrl);
    return match.hasMatch() ? match.captured(1).toInt() : DefaultHttpPort;
}

QString GetUrlHosts(const QString& strFirstUrl, const QString& strSecondUrl)
{
    return HostOf(strFirstUrl) + '|' + HostOf(strSecondUrl);
}

QString FileNameFromUrl(const QString& strUrl)
{
    const int iSlash = strUrl.lastIndexOf('/');
    if (iSlash < 0)
        return {};
    const QString strLastPart = strUrl.mid(iSlash);
    return strLastPart.left(strLastPart.lastIndexOf('?')).remove(QRegularExpression(R"([/:*<>?|" ])"));
}

QString EnsureCacheFolder(const QString& strName)
{
    const QString strFolder = RMX::QCommon::GetLocalDataDirPath() + "/Cache/" + strName + '/';
    QDir().mkpath(strFolder);
    return strFolder;
}

void EnsureEntranceCacheFolders()
{
    EnsureCacheFolder("Entrance/CarPlateDetect/Car");
    EnsureCacheFolder("Entrance/CarPlateDetect/Person");
}

} // namespace WindowModule
