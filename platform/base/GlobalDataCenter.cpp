#include "base/GlobalDataCenter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace Common {

CGlobalDataCenter* CGlobalDataCenter::GetInstance()
{
    static CGlobalDataCenter instance;
    return &instance;
}

std::string CGlobalDataCenter::InstanceKey(const std::string& strDataDir)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(strDataDir), QCryptographicHash::Sha256);
    return "Corvane-" + digest.toHex().left(8).toStdString();
}

std::string CGlobalDataCenter::DefaultLocalDataDirPath()
{
    // The client changes the current folder, so a relative path is tied to the one the process started in.
    static const QDir startFolder = QDir::current();
    QString path = qEnvironmentVariable("CORVANE_DATA_DIR");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/corvane";
    path = QDir::cleanPath(startFolder.absoluteFilePath(path));

    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path.toStdString();
}

void CGlobalDataCenter::SetCurrentDirPath(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    m_strCurrentDir = path;
}

std::string CGlobalDataCenter::GetCurrentDirPath_UTF8() const
{
    const std::lock_guard lock(m_mutex);
    return m_strCurrentDir.empty() ? QCoreApplication::applicationDirPath().toStdString() : m_strCurrentDir;
}

void CGlobalDataCenter::SetLocalDataDirPath(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    m_strLocalDataDir = path;
}

std::string CGlobalDataCenter::GetLocalDataDirPath_UTF8() const
{
    const std::lock_guard lock(m_mutex);
    return m_strLocalDataDir.empty() ? DefaultLocalDataDirPath() : m_strLocalDataDir;
}

void CGlobalDataCenter::SetCurrentSiteTranslate(const std::string& text)
{
    const std::lock_guard lock(m_mutex);
    m_strCurrentSite = text;
}

std::string CGlobalDataCenter::GetCurrentSiteTranslate() const
{
    const std::lock_guard lock(m_mutex);
    return m_strCurrentSite;
}

} // namespace Common
