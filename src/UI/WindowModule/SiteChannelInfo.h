#pragma once

#include <QMetaType>
#include <QStringList>

namespace WindowModule {

/// A channel, and the login session of the site that owns it.
struct SiteChannelInfo_t
{
    QString strChannelId;
    int iSessionID = -1; // below 1: the current session
    bool bFlag = false;  // opened by an alarm, so the window takes the activation only if the alarm settings allow it
    QString strExtra = {};
};

/// The form in which a channel travels in events: channel id, session id, extra text.
QStringList ChannelInfoToList(const SiteChannelInfo_t& info);

/// Takes two or three entries; any other list leaves the record as it is.
void ChannelInfoFromList(const QStringList& list, SiteChannelInfo_t& info);

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::SiteChannelInfo_t)
