#include "Corvane/Shell/AutoStart.h"

#include "base/File.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Corvane {
namespace {

/// The application's name comes from a settings file, and must neither leave the folder nor add lines to the entry.
QString EntryName()
{
    return QCoreApplication::applicationName().replace(QRegularExpression("[/\\\\\r\n]"), "_");
}

std::string EntryPath()
{
    const QString strConfigDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QStringLiteral("%1/autostart/%2.desktop").arg(strConfigDir, EntryName()).toStdString();
}

/// A desktop entry escapes twice: inside the quoted argument, and then in the value as a whole.
std::string ExecLine()
{
    QString strProgram = QCoreApplication::applicationFilePath();
    strProgram.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('\\', R"(\\)").replace('%', "%%");
    return "\nExec=\"" + strProgram.toStdString() + "\"\n";
}

} // namespace

bool IsAutoStartEnabled()
{
    return Common::ReadFile(EntryPath()).value_or("").find(ExecLine()) != std::string::npos;
}

bool SetAutoStart(bool bEnable)
{
    if (!bEnable)
        return !Common::FileExists(EntryPath()) || Common::RemoveFile(EntryPath());
    return Common::WriteFileAtomically(
        EntryPath(), "[Desktop Entry]\nType=Application\nName=" + EntryName().toStdString() + ExecLine());
}

} // namespace Corvane
