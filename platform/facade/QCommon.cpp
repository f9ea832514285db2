/*
 * Holds stateless helpers for addresses, names, file names and the fitting of texts. Most are thin
 * steps over Qt or over other parts of the client. The fitting functions all end in
 * GetSuitableTextEx, so a text is measured and shortened in one way.
 */
#include "facade/QCommon.h"

#include "api/group/ChannelId.h"
#include "base/GlobalDataCenter.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QRegularExpression>
#include <QUrl>

namespace RMX {
namespace {

constexpr int MenuTextWidth = 203;

} // namespace

QString QCommon::GetLocalDataDirPath()
{
    return QString::fromStdString(Common::CGlobalDataCenter::DefaultLocalDataDirPath());
}

QString QCommon::GetUrlHeader()
{
    return Vicore::CGlobalInfo::Instance().GetHttpsMode() ? "https://" : "http://";
}

QString QCommon::PercentEncoding(const QString& strText)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(strText));
}

QString QCommon::HostToWebSkinName(const QString& strSkinVersion)
{
    // The word may stand anywhere and in any case; all other names, even an empty one, give
    // "dark".
    return strSkinVersion.contains("light", Qt::CaseInsensitive) ? "light" : "dark";
}

std::string QCommon::GetDevIdByChnlId(const std::string& strChannelId)
{
    return GroupLogical::DeviceIdOfChannel(strChannelId);
}

QString QCommon::GetNameByFirstAndLastName(const QString& strFirstName, const QString& strLastName)
{
    if (Vicore::CGlobalInfo::Instance().GetClientStrLanguage() == "zh")
        return strLastName + strFirstName;
    // Trimming removes the space that is left over when one of the two names is empty.
    return QString(strFirstName + ' ' + strLastName).trimmed();
}

QString QCommon::TranslateCurrentSite(const QString& strName)
{
    return strName == "Current Site" ? QCoreApplication::translate("RMX::QCommon", "Current Site") : strName;
}

QString QCommon::CovertErrorNameByType(int iCode, int iSessionId)
{
    return Vicore::CErrorCode::GetErroCodeInfor({}, iCode, true, iSessionId);
}

void QCommon::ReplaceSpecialChar(QString& strText, const QString& strReplacement)
{
    static const QRegularExpression special(R"([\\/:*?"<>|\x00-\x1f])");
    // This must come before the check for dots, because removing characters can create such a
    // name: with an empty replacement, ".:." becomes "..". The text may end up empty.
    strText.replace(special, strReplacement);
    // As a folder's name, these would lead somewhere else.
    if (strText == "." || strText == "..")
        strText.replace('.', strReplacement);
}

bool QCommon::IsRegexMatch(const QString& strPattern, const QString& strText)
{
    // Anchoring at both ends makes "ab" fail on "abc". An invalid pattern matches nothing.
    return QRegularExpression(QRegularExpression::anchoredPattern(strPattern)).match(strText).hasMatch();
}

bool QCommon::GetSuitableText(const QFontMetrics& metrics, int iWidth, const QString& strText, QString& strFitted)
{
    // Measured before the assignment, so that a caller may pass the same string as input and as
    // output.
    const bool bTooWide = metrics.horizontalAdvance(strText) > iWidth;
    strFitted = GetSuitableTextEx(metrics, iWidth, strText);
    return bTooWide;
}

QString QCommon::GetSuitableTextEx(const QFontMetrics& metrics, int iWidth, const QString& strText)
{
    // A text that is exactly as wide as the space stays whole.
    return metrics.horizontalAdvance(strText) > iWidth ? metrics.elidedText(strText, Qt::ElideRight, iWidth) : strText;
}

QString QCommon::CheckStringWidth(const QFontMetrics& metrics, const QString& strText, int iWidth)
{
    return GetSuitableTextEx(metrics, iWidth, strText);
}

QString QCommon::CheckStringWidth(const QString& strText, int iWidth)
{
    return GetSuitableTextEx(QFontMetrics(QApplication::font()), iWidth, strText);
}

bool QCommon::IsAddToolTipByControlWidth(const QWidget* pControl, const QString& strText)
{
    // A menu has no width of its own until it is shown.
    const int iWidth = qobject_cast<const QMenu*>(pControl) ? MenuTextWidth : pControl->width();
    // Measured in the widget's own font, which may differ from the application's. The widget must
    // not be null.
    return pControl->fontMetrics().horizontalAdvance(strText) > iWidth;
}

} // namespace RMX
