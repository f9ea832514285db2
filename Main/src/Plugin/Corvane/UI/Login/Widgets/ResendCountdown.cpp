#include "Corvane/Login/Widgets/ResendCountdown.h"

#include "Corvane/Login/Widgets/FormParts.h"

#include <QAbstractButton>

using namespace std::chrono_literals;

namespace Corvane {

namespace {

constexpr int ResendSeconds = 60;

} // namespace

CResendCountdown::CResendCountdown(QAbstractButton* button) : QObject(button), m_pButton(button)
{
    m_timer.setInterval(1s);
    connect(&m_timer, &QTimer::timeout, this, &CResendCountdown::OnTimeCount);
    ShowSendText();
}

void CResendCountdown::Start()
{
    m_iSecondsLeft = ResendSeconds;
    if (!m_timer.isActive())
        m_timer.start();
}

void CResendCountdown::Stop()
{
    m_timer.stop();
    m_pButton->setEnabled(true);
    ShowSendText();
}

void CResendCountdown::ShowSendText()
{
    FormParts::SetTextAndTip(m_pButton, tr("Send Verification Code"));
}

void CResendCountdown::OnTimeCount()
{
    if (--m_iSecondsLeft == 0)
        return Stop();
    m_pButton->setEnabled(false);
    FormParts::SetTextAndTip(m_pButton, tr("Resend(%1s)").arg(m_iSecondsLeft));
}

} // namespace Corvane
