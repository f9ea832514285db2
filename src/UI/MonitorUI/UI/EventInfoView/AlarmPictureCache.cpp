#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"

#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "base/SensitiveWordsGuard.h"
#include "base/UrlNetCheck.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

namespace MonitorUI::AlarmPictureCache {

QString Folder()
{
    const QString strDataFolder =
        QString::fromStdString(Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8());
    return QDir::cleanPath(strDataFolder + "/Cache/Alarm") + '/';
}

QString PathOfName(const QString& strName)
{
    const QString strFolder = Folder();
    const QString strPath = QDir::cleanPath(strFolder + QString(strName).replace('\\', '/'));
    return strPath.startsWith(strFolder) && !strPath.contains(QChar::Null) ? strPath : QString();
}

QString PathOfUrl(const QString& strUrl)
{
    const QUrl url(strUrl);
    const QString strPath = url.path(QUrl::FullyEncoded);
    return PathOfName(url.hasQuery() ? strPath.section('/', -1) : strPath);
}

bool CopyPicture(const QString& strFile, const QString& strTarget)
{
    QFile source(strFile);
    QSaveFile target(strTarget);
    if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly)
        && target.write(source.readAll()) == source.size() && target.commit())
        return true;
    KLOG_ERROR("copy file failed filepath = %s", qUtf8Printable(strFile));
    return false;
}

QString ValidUrl(const QString& strAddresses)
{
    return QString::fromStdString(
        Common::CUrlNetCheckGlobal::GetInstance()->GetValidPicUrl(strAddresses.toStdString()));
}

QByteArray ForLog(const QString& strUrl)
{
    return QByteArray::fromStdString(
        Common::CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(strUrl.toStdString()));
}

} // namespace MonitorUI::AlarmPictureCache
