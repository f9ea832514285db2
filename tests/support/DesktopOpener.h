#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

/// Stands in for the desktop's opener of files and folders for as long as it lives: the only program on PATH is a
/// script of that name that notes what it was asked to open and ends with the given code. With a negative code
/// there is no opener at all.
class CDesktopOpener
{
public:
    explicit CDesktopOpener(int iExitCode) : m_path(qgetenv("PATH"))
    {
        qputenv("PATH", m_bin.path().toUtf8());
        if (iExitCode < 0)
            return;
        QFile opener(m_bin.filePath("xdg-open"));
        opener.open(QIODevice::WriteOnly);
        opener.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > \"%1/opened\"\nexit %2\n")
                         .arg(m_bin.path())
                         .arg(iExitCode)
                         .toUtf8());
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~CDesktopOpener() { qputenv("PATH", m_path); }
    CDesktopOpener(const CDesktopOpener&) = delete;
    CDesktopOpener& operator=(const CDesktopOpener&) = delete;

    bool HasRun() const { return QFile::exists(m_bin.filePath("opened")); }
    /// So that the next run can be told apart.
    void Forget() const { QFile::remove(m_bin.filePath("opened")); }
    /// The local path that it was given.
    QString Opened() const
    {
        QFile opened(m_bin.filePath("opened"));
        return opened.open(QIODevice::ReadOnly) ? QUrl(opened.readAll()).toLocalFile() : QString();
    }

private:
    QTemporaryDir m_bin;
    const QByteArray m_path;
};
