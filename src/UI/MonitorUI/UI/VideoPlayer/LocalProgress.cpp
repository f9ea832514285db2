/*
 * Shows how far a file has played and turns slider moves into seek signals. A timer asks the host
 * for the position, the host answers through UpdatePos, and that moves the slider and starts the
 * next wait. SetTimeRange defines the scale that both directions use, and m_iWndIndex ties
 * requests and answers to one window.
 */
#include "MonitorUI/UI/VideoPlayer/LocalProgress.h"

#include "MonitorUI/UI/VideoPlayer/LocalSlider.h"
#include "widgets/Skin.h"
#include "widgets/WyTimeMeter.h"

#include <QHBoxLayout>
#include <QLabel>

namespace MonitorUI {

using namespace std::chrono_literals;

namespace {

constexpr auto PollInterval = 1s;
constexpr int RowHeight = 40;
// Serves both as the top of the percentage scale and as the length in seconds below which that
// scale is used.
constexpr int Percent = 100;

void ShowTime(QLabel& label, qint64 iSeconds)
{
    label.setText(WYGUI::WyTimeMeter::FormatTime(iSeconds));
}

} // namespace

CLocalProgress::CLocalProgress(QWidget* pParent)
    : QWidget(pParent), m_pElapsed(new QLabel), m_pSlider(new CLocalSlider), m_pTotal(new QLabel)
{
    setObjectName("CLocalProgress");
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(RowHeight);
    m_pElapsed->setObjectName("lbBeginTime");
    m_pSlider->setObjectName("m_pProgressSlider");
    m_pSlider->setFocusPolicy(Qt::NoFocus); // the arrow keys belong to the player
    m_pTotal->setObjectName("lbEndTime");

    auto* pColumn = new QVBoxLayout(this);
    pColumn->setObjectName("verticalLayout");
    pColumn->setSpacing(6);
    pColumn->setContentsMargins(0, 0, 0, 0);
    auto* pProgress = new QWidget(this);
    pProgress->setObjectName("wgtProgress");
    pProgress->setFixedHeight(RowHeight);
    pProgress->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pColumn->addWidget(pProgress);
    auto* pRow = new QHBoxLayout(pProgress);
    pRow->setObjectName("horizontalLayout_7");
    pRow->setContentsMargins(16, 0, 16, 0);
    pRow->setSpacing(16);
    pRow->addWidget(m_pElapsed);
    pRow->addWidget(m_pSlider, 1);
    pRow->addWidget(m_pTotal);

    m_pollTimer.setInterval(PollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, &CLocalProgress::OnTimeOut);
    connect(m_pSlider, &CLocalSlider::SgnSliderMoved, this, &CLocalProgress::OnValueChanged);
    connect(m_pSlider, &CLocalSlider::SgnSliderMousePress, this, &CLocalProgress::OnSliderMousePress);
    ResetLocalProgress(m_iWndIndex);
    RMX::ApplyStyleSheet(this, "MonitorUI/VideoPlayer");
}

void CLocalProgress::ResetLocalProgress(int iWndIndex)
{
    // An empty range makes SetTimeRange return early, so the flags and the timer are reset below.
    SetTimeRange(iWndIndex, 0, 0);
    ShowTime(*m_pElapsed, 0);
    m_bPercentScale = false;
    m_bActive = false;
    m_pollTimer.stop();
}

void CLocalProgress::SetTimeRange(int iWndIndex, unsigned uStart, unsigned uEnd)
{
    m_iWndIndex = iWndIndex;
    m_uStart = uStart;
    // Keeps the unsigned Duration() from wrapping: a start of 10 with an end of 5 gives 0.
    m_uEnd = std::max(uStart, uEnd);
    ShowTime(*m_pTotal, Duration());
    if (Duration() == 0)
        return m_pSlider->setRange(0, 0);

    // A 30-second file gets the scale 0 to 100, a 3600-second file 0 to 3600, one step a second.
    m_bPercentScale = Duration() < Percent;
    m_pSlider->setRange(0, m_bPercentScale ? Percent : int(Duration()));
    m_bActive = true;
    StartPoll();
}

void CLocalProgress::SelectWnd(int iWndIndex, unsigned uStart, unsigned uEnd, float fPos)
{
    if (iWndIndex == m_iWndIndex)
        return;
    SetTimeRange(iWndIndex, uStart, uEnd);
    UpdatePos(iWndIndex, fPos);
}

void CLocalProgress::UpdatePos(int iWndIndex, float fPos)
{
    if (iWndIndex != m_iWndIndex)
        return;
    fPos = std::clamp(fPos, 0.f, 1.f);
    // For a file from 0 to 300 seconds, 0.25 puts the slider and the elapsed time at 75.
    m_pSlider->SetSliderValue(int(m_pSlider->maximum() * fPos), false);
    ShowTime(*m_pElapsed, Duration() == 0 ? 0 : m_uStart + unsigned(Duration() * fPos));
    // Restarts the interval, so the next question comes a full second after this answer.
    StartPoll();
}

void CLocalProgress::OnValueChanged(int iSliderPos, bool bUpdateVideo)
{
    if (bUpdateVideo) {
        // Polling pauses so that an old position does not pull the slider back; the next UpdatePos
        // for this window resumes it.
        m_pollTimer.stop();
        // An empty range has the maximum 0, which must not be divided by.
        emit SignalSetCurPlayPos(m_iWndIndex, m_pSlider->maximum() ? float(iSliderPos) / m_pSlider->maximum() : 0);
    }
    unsigned uElapsed = iSliderPos;
    // On a 30-second file slider position 40 means 30 * 40 / 100 = 12 seconds.
    if (m_bPercentScale)
        uElapsed = iSliderPos > Percent ? 0 : Duration() * iSliderPos / Percent;
    emit SignalOssSeekPlayByPos(m_iWndIndex, uElapsed);
    // Last, so that the answer to the seek does not overwrite what the slider shows.
    ShowTime(*m_pElapsed, uElapsed);
}

void CLocalProgress::OnTimeOut()
{
    // No question is sent while the user holds the slider, since the answer would move it under
    // the mouse.
    if (m_bActive && !m_pSlider->isSliderDown())
        emit SignalGetCurPlayTime(m_iWndIndex);
}

} // namespace MonitorUI
