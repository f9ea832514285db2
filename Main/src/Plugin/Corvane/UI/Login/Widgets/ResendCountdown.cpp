#include "Corvane/Login/Widgets/ResendCountdown.h"

#include "Corvane/Login/Widgets/FormParts.h"

#include <QAbstractButton>

using namespace std::chrono_literals;

namespace Corvane {

namespace {

constexpr int ResendSeconds = 60;

} // namespace

CResendCountdown::CResendCountdown(QAbstractButton* button)
    : QObject(button), m_pButton(button), m_pResendTimer(new QTimer(this))
{
    m_pResendTimer->setInterval(1s);
    ShowSendText();
}

// A timer that a countdown has started keeps running when it ends, only without its tick, so the next countdown
// starts at once.
void CResendCountdown::Start()
{
    connect(m_pResendTimer, &QTimer::timeout, this, &CResendCountdown::OnResendTimeout, Qt::UniqueConnection);
    m_iResendCount = ResendSeconds;
    if (!m_pResendTimer->isActive())
        m_pResendTimer->start();
}

void CResendCountdown::Stop()
{
    disconnect(m_pResendTimer, &QTimer::timeout, this, &CResendCountdown::OnResendTimeout);
    m_iResendCount = ResendSeconds;
    m_pButton->setEnabled(true);
    ShowSendText();
}

void CResendCountdown::Halt()
{
    Stop();
    m_pResendTimer->stop();
}

void CResendCountdown::ShowSendText()
{
    FormParts::SetTextAndTip(m_pButton, tr("Send Verification Code"));
}

void CResendCountdown::OnResendTimeout()
{
    if (m_iResendCount > 0)
        --m_iResendCount;
    if (m_iResendCount == 0)
        return Stop();
    m_pButton->setEnabled(false);
    FormParts::SetTextAndTip(m_pButton, tr("Resend(%1s)").arg(m_iResendCount));
}

} // namespace Corvane
