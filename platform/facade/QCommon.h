#pragma once

#include <QString>

#include <string>

class QFontMetrics;
class QWidget;

namespace RMX {

/// Small helpers that the whole client shares.
class QCommon
{
public:
    // Places
    /// The user's data folder, without a trailing slash. It exists once this has returned.
    static QString GetLocalDataDirPath();
    /// "https://" or "http://", by the HTTPS mode.
    static QString GetUrlHeader();
    static QString PercentEncoding(const QString& strText);
    /// The name by which the server's pages know the client's skin.
    static QString HostToWebSkinName(const QString& strSkinVersion);

    // Names
    static std::string GetDevIdByChnlId(const std::string& strChannelId);
    /// In the order that the client's language uses.
    static QString GetNameByFirstAndLastName(const QString& strFirstName, const QString& strLastName);
    /// "Current Site" in the client's language; any other name as it is.
    static QString TranslateCurrentSite(const QString& strName);
    /// The text of a picture stream's error code.
    static QString CovertErrorNameByType(int iCode, int iSessionId = -1);
    /// Replaces every character that cannot stand in a file name.
    static void ReplaceSpecialChar(QString& strText, const QString& strReplacement = {});
    /// Whether the pattern matches the whole text.
    static bool IsRegexMatch(const QString& strPattern, const QString& strText);

    // Accounts
    /// When the password breaks a rule, `strError` says which.
    static bool CheckPasswordVaild(const QString& strPassword, const QString& strUserName, QString& strError);
    /// 0 for an empty password, then 1 (weak) to 3 (strong).
    static int GetPasswordStrength(const QString& strPassword);
    static bool IsLegalEmailAddress(const QString& strAddress);

    // Fitting texts. A shortened text ends in an ellipsis.
    /// Returns whether the text had to be shortened.
    static bool GetSuitableText(const QFontMetrics& metrics, int iWidth, const QString& strText, QString& strFitted);
    static QString GetSuitableTextEx(const QFontMetrics& metrics, int iWidth, const QString& strText);
    static QString CheckStringWidth(const QFontMetrics& metrics, const QString& strText, int iWidth);
    /// Measures in the application's font.
    static QString CheckStringWidth(const QString& strText, int iWidth);
    /// Whether the text is wider than a menu's column, or than any other widget itself.
    static bool IsAddToolTipByControlWidth(const QWidget* pControl, const QString& strText);
};

} // namespace RMX
