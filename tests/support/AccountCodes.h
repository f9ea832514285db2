#pragma once

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <string>

// What a user would read from a mail or a phone.

/// The code of the latest mail in what the command "outbox" prints.
inline std::string LastMailedCode(const std::string& strOutbox)
{
    QRegularExpressionMatch match;
    QString::fromStdString(strOutbox).lastIndexOf(QRegularExpression(R"(code is (\d{6}))"), -1, &match);
    return match.captured(1).toStdString();
}

inline QString OutputOf(const QString& strProgram, const QStringList& arguments)
{
    QProcess process;
    process.start(strProgram, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput().trimmed();
}

/// Made by a tool that is not ours.
inline std::string AuthenticatorCode(const std::string& strSecretKey)
{
    return OutputOf("oathtool", {"--totp", "--base32", QString::fromStdString(strSecretKey)}).toStdString();
}

/// The files of the local data folder in which the text stands in the clear.
inline QStringList DataFilesHolding(const std::string& strSecret)
{
    QStringList files;
    QDirIterator entries(qEnvironmentVariable("CORVANE_DATA_DIR"), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        // Not through this process: closing a file would drop the locks that SQLite holds on it.
        const QString strPath = entries.next();
        if (QProcess::execute("grep", {"-qF", "--", QString::fromStdString(strSecret), strPath}) == 0)
            files << strPath;
    }
    return files;
}
