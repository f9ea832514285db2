/*
 * Packs a channel into a string list and reads it back; bFlag does not travel.
 */
#include "WindowModule/SiteChannelInfo.h"

namespace WindowModule {

QStringList ChannelInfoToList(const SiteChannelInfo_t& info)
{
    return {info.strChannelId, QString::number(info.iSessionID), info.strExtra};
}

void ChannelInfoFromList(const QStringList& list, SiteChannelInfo_t& info)
{
    if (list.size() != 2 && list.size() != 3)
        return;
    info.strChannelId = list[0];
    info.iSessionID = list[1].toInt();
    // After a list of two, the record keeps its earlier extra text.
    if (list.size() == 3)
        info.strExtra = list[2];
}

} // namespace WindowModule
