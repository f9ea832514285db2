#include "base/File.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace Common {

bool FileExists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

bool MakeDir(const std::string& path)
{
    return !path.empty() && QDir().mkpath(QString::fromStdString(path));
}

bool RemoveFile(const std::string& path)
{
    return !path.empty() && QFile::remove(QString::fromStdString(path));
}

std::vector<std::string> GetFileNameList(const std::string& folder, const std::string& pattern)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(QString::fromStdString(pattern)));
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name).filter(whole))
        names.push_back(name.toStdString());
    return names;
}

std::optional<std::time_t> GetLastWriteTime(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.exists())
        return std::nullopt;
    return file.lastModified().toSecsSinceEpoch();
}

std::optional<std::string> ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool WriteFileAtomically(const std::string& path, const std::string& contents)
{
    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(contents.size());
    return QDir().mkpath(QFileInfo(file.fileName()).absolutePath()) && file.open(QIODevice::WriteOnly)
           && file.write(contents.data(), size) == size && file.commit();
}

} // namespace Common
