#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace WYGUI {

enum class NoticeKind_e { Text, Success, Warning, Error, Detail, Picture, Record, TextFile, Alert };

/// One non-blocking message to the user.
struct Notice_t
{
    NoticeKind_e eKind = NoticeKind_e::Text;
    QString strText;
    /// A heading above the text; for Detail, the caption of the detail text.
    QString strTitle;
    /// A notice replaces an earlier one with the same key.
    QString strKey;
    QString strDetail;
    /// The saved file of a Picture, Record or TextFile notice.
    QString strPath;
    /// The link text of an Alert, and what SgnDealWithExtData carries when it is clicked.
    QString strAction;
    QString strExtData;
    QDateTime time;
};

} // namespace WYGUI

Q_DECLARE_METATYPE(WYGUI::Notice_t)
