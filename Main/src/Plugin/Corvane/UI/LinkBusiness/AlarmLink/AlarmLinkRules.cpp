#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"

namespace Corvane::AlarmLinkRules {

QStringList SplitPictureUrls(const QString& strText)
{
    if (strText.isEmpty())
        return {};
    QStringList listUrls;
    for (const QString& strUrl : strText.split(';')) {
        if (!listUrls.contains(strUrl))
            listUrls << strUrl;
    }
    return listUrls;
}

QString AddPictureUrl(const QString& strText, const QString& strUrl)
{
    if (strUrl.isEmpty())
        return strText;
    if (strText.isEmpty())
        return strUrl;
    // A substring test would take "a.jpg" for a part of "data.jpg" and lose the picture.
    if (strText.split(';').contains(strUrl))
        return strText;
    return strText + ';' + strUrl;
}

QString CacheFileName(const QString& strUrl, int iPicType)
{
    const QString strAddress = strUrl.section('|', 0, 0);
    if (strAddress.isEmpty())
        return {};
    const QString strLast = strAddress.section('/', -1);
    switch (iPicType) {
    case PicType_DetailA:
    case PicType_DetailB:
        return strLast.section('?', 0, 0);
    case PicType_CaptureFace:
        return QString("%1_%2").arg("Detection", strLast.contains('?') ? strLast.section('?', -1) : strLast);
    case PicType_PersonFace:
        return QString("%1_%2").arg("Repository", strLast.contains('?') ? strLast.section('?', -1) : strLast);
    default:
        return {};
    }
}

QString SavedPictureName(int iNamingRule, const PictureNameParts_t& parts)
{
    const QString& t = parts.strTime;
    const QString& id = parts.strChannelId;
    const QString& ch = parts.strChannel;
    const QString& dev = parts.strDevice;
    const QString& org = parts.strOrganisation;
    const QString no = QString::number(parts.iPicNo);
    switch (iNamingRule) {
    case 0:
        return QString("%1_%2_%3").arg(t, id, no);
    case 1:
        return QString("%1_%2_%3").arg(t, ch, no);
    case 2:
        return QString("%1_%2_%3").arg(id, no, t);
    case 3:
        return QString("%1_%2_%3").arg(ch, no, t);
    case 4:
        return QString("%1_%2_%3_%4_%5").arg(t, org, dev, ch, no);
    case 5:
        return QString("%1_%2_%3_%4_%5").arg(org, dev, ch, no, t);
    case 6:
        return QString("%1_%2_%3_%4").arg(t, dev, ch, no);
    case 7:
        return QString("%1_%2_%3_%4").arg(dev, ch, no, t);
    default:
        return QString("%1_%2_%3").arg(ch, no, t);
    }
}

} // namespace Corvane::AlarmLinkRules
