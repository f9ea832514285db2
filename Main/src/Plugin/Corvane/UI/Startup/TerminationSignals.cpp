#include "Corvane/Startup/TerminationSignals.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Corvane {

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
int g_iWriteFd = -1;

void WriteSignal(int iSignal)
{
    const int iSavedErrno = errno;
    const auto cSignal = static_cast<char>(iSignal);
    [[maybe_unused]] const ssize_t iWritten = write(g_iWriteFd, &cSignal, 1);
    errno = iSavedErrno;
}

} // namespace

CTerminationSignals::CTerminationSignals(QObject* pParent) : QObject(pParent)
{
    if (pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        KLOG_ERROR("Cannot watch for termination signals: %s", strerror(errno));
        return;
    }
    g_iWriteFd = m_fds[1];
    m_pNotifier = std::make_unique<QSocketNotifier>(m_fds[0], QSocketNotifier::Read);
    connect(m_pNotifier.get(), &QSocketNotifier::activated, this, &CTerminationSignals::OnSignal);

    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int iSignal : Signals)
        sigaction(iSignal, &action, nullptr);
}

CTerminationSignals::~CTerminationSignals()
{
    if (m_fds[0] < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int iSignal : Signals)
        sigaction(iSignal, &action, nullptr);
    g_iWriteFd = -1;
    m_pNotifier.reset();
    close(m_fds[0]);
    close(m_fds[1]);
}

void CTerminationSignals::OnSignal()
{
    char cSignal = 0;
    while (read(m_fds[0], &cSignal, 1) == 1)
        m_iSignal = cSignal;
    KLOG_INFO("Signal %d received, the client exits", m_iSignal);
    // Ends the nested loops of open dialogs too.
    QCoreApplication::exit(0);
}

} // namespace Corvane
