#pragma once

#include <QCoreApplication>
#include <QProcess>

#include <stdexcept>

/// The tests' RTSP server on loopback, serving a clip as a camera does: in real time, from where it is when a viewer
/// comes. Unshared, each viewer gets the clip from its beginning; shared, all watch one stream that runs on.
class CRtspServer
{
public:
    explicit CRtspServer(const QString& clip, bool bShared = false)
    {
        const QString pipeline = "( filesrc location=" + clip
                                 + " ! matroskademux ! h264parse ! rtph264pay name=pay0 pt=96 config-interval=-1 )";
        QStringList arguments{"0", pipeline};
        if (bShared)
            arguments.prepend("--shared");
        m_process.start(QCoreApplication::applicationDirPath() + "/test_rtsp_server", arguments);
        if (!m_process.waitForReadyRead(10000))
            throw std::runtime_error("The RTSP server did not start");
        m_port = m_process.readLine().trimmed();
    }
    ~CRtspServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    CRtspServer(const CRtspServer&) = delete;
    CRtspServer& operator=(const CRtspServer&) = delete;

    QString Url() const { return "rtsp://127.0.0.1:" + m_port + "/camera"; }

private:
    QProcess m_process;
    QString m_port;
};
