#include "WindowModule/CtrlBar/BasePlaybackCtrlBar.h"

#include "WindowModule/Cover/WndBar.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr int BtnSize = 32;
constexpr int Gap = 4;
constexpr int SpeedPictureSize = 20;
constexpr int RepeatingStyleGap = 20;
constexpr int Step8x = 10;
constexpr auto SpeedRepeatInterval = 300ms;

bool IsRunning(PlayState_e eState)
{
    return eState == PlayState_Playing || eState == PlayState_Paused || eState == PlayState_FrameStep;
}

} // namespace

CBasePlaybackCtrlBar::CBasePlaybackCtrlBar(QWidget* pParent)
    : QWidget(pParent),
      m_pSpeedLabel(new QLabel(this)),
      m_pSpacer(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum))
{
    setObjectName("CBasePlaybackCtrlBar");
    setFixedHeight(BtnSize);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_pSpeedLabel->setObjectName("speedLabel");
    m_pSpeedLabel->setFixedSize(SpeedPictureSize, SpeedPictureSize);

    CreateButtons();
    SetSectionBtnVisible(false);
    UpdateSpeedLabel(NormalSpeed);
    connect(&m_speedTimer, &QTimer::timeout, this, &CBasePlaybackCtrlBar::OnSpeedTimerTimeout);
    RMX::ApplyStyleSheet(this, "WindowModule/BaseCtrlBar");
}

void CBasePlaybackCtrlBar::CreateButtons()
{
    constexpr auto Toggle = BarButtonRow_t::Toggle;
    static constexpr BarButtonRow_t Rows[] = {
        {CtrlBtn_Sync, "syncButton", QT_TR_NOOP("Sync"), "20_video_syncplay_off.svg", Toggle,
         "20_video_syncplay_on.svg"},
        {CtrlBtn_PreviousSection, "preSectionButton", QT_TR_NOOP("Previous One"), "20_video_presection.svg"},
        {CtrlBtn_PreviousFrame, "oneBackButton", QT_TR_NOOP("Single Frame Backward"), "20_video_previousframe.svg"},
        {CtrlBtn_Rewind, "backButton", QT_TR_NOOP("Rewind"), "20_video_rewind.svg", Toggle, "20_video_pause.svg"},
        {CtrlBtn_Stop, "stopButton", QT_TR_NOOP("Stop"), "20_video_stop.svg"},
        {CtrlBtn_Play, "playButton", QT_TR_NOOP("Play"), "20_video_play.svg", Toggle, "20_video_pause.svg"},
        {CtrlBtn_NextFrame, "oneAheadButton", QT_TR_NOOP("Single Frame"), "20_video_nextframe.svg"},
        {CtrlBtn_NextSection, "nextSectionButton", QT_TR_NOOP("Next One"), "20_video_nextsection.svg"},
        {CtrlBtn_SlowDown, "btnSpeedDec", QT_TR_NOOP("Slow Down"), "20_video_slowdown_new.svg"},
        {CtrlBtn_SpeedUp, "btnSpeedInc", QT_TR_NOOP("Speed Up"), "20_video_speedup_new.svg"},
    };

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(Gap, 0, Gap, 0);
    pLayout->setSpacing(Gap);
    for (const BarButtonRow_t& row : Rows) {
        const int iId = row.iId;
        WYGUI::WyGhostButton* pButton = CreateBarButton(row, BtnSize, this);
        pButton->SetNoCheckedStyle();
        m_buttons[iId] = pButton;

        if (iId == CtrlBtn_SlowDown)
            pLayout->addItem(m_pSpacer);
        if (iId == CtrlBtn_SpeedUp)
            pLayout->addWidget(m_pSpeedLabel);
        pLayout->addWidget(pButton);

        if (iId == CtrlBtn_SlowDown || iId == CtrlBtn_SpeedUp) {
            connect(pButton, &QAbstractButton::pressed, this, [this, iId] { OnBnPressed(iId); });
            connect(pButton, &QAbstractButton::released, this, &CBasePlaybackCtrlBar::OnBnReleaseed);
        } else {
            connect(pButton, &QAbstractButton::clicked, this, [this, iId] { OnBnClicked(iId); });
        }
    }
}

void CBasePlaybackCtrlBar::keyPressEvent(QKeyEvent* pEvent)
{
    emit sgnKeyPressed(pEvent);
}

// The state

void CBasePlaybackCtrlBar::UpdatePlayButtons(const CtrlBarState_t& state)
{
    if (state.eMode == CtrlBarState_t::Mode_NoPlayback)
        return ResetPlayState();

    const bool bRunning = IsRunning(state.ePlayState);
    const bool bPlaying = state.ePlayState == PlayState_Playing;
    const bool bUsable = (bRunning || state.bCanPlay) && !state.bDisableAll;
    const bool bMaySync = !m_bLimited && (state.bSync || state.eMode != CtrlBarState_t::Mode_NoSync);

    SetBtnEnabled(CtrlBtn_Play, bUsable);
    SetBtnEnabled(CtrlBtn_Stop, bUsable && bRunning);
    SetBtnEnabled(CtrlBtn_Rewind, bUsable && state.bCanRewind && !m_bLimited);
    SetBtnEnabled(CtrlBtn_Sync, bUsable && bMaySync);
    EnableBtns({CtrlBtn_PreviousSection, CtrlBtn_NextSection}, m_bSections && bMaySync && !state.bSync);
    UpdateRunningButtons(state);

    ShowDirection(bPlaying && !state.bBackward, bPlaying && state.bBackward);
    ShowSync(state.bSync);
    UpdateSpeedLabel(state.iSpeed);
    NotifyBtnStatus();
}

/// The frame and speed buttons, which only a running playback has.
void CBasePlaybackCtrlBar::UpdateRunningButtons(const CtrlBarState_t& state)
{
    const bool bRunning = IsRunning(state.ePlayState) && !m_bLimited;
    const bool bSteps = bRunning && state.iSpeed <= NormalSpeed;
    const bool bStepsBack = state.bCanRewind && (state.ePlayState != PlayState_FrameStep || state.bCanStepBack);
    SetBtnEnabled(CtrlBtn_NextFrame, bSteps && !state.bBackward);
    SetBtnEnabled(CtrlBtn_PreviousFrame, bSteps && state.bBackward && bStepsBack);

    // A pause leaves the speed buttons as they were.
    const bool bSpeed = bRunning && !state.bDisableAll;
    if (!bSpeed || state.ePlayState != PlayState_Paused)
        EnableBtns({CtrlBtn_SlowDown, CtrlBtn_SpeedUp}, bSpeed);
}

void CBasePlaybackCtrlBar::UpdatePlayState(PlayState_e ePlayState, int iSpeed, bool bBackward)
{
    const bool bRunning = IsRunning(ePlayState);
    const bool bPlaying = ePlayState == PlayState_Playing;
    SetBtnEnabled(CtrlBtn_Play, true);
    // A file that has played to its end can still be played backwards.
    SetBtnEnabled(CtrlBtn_Rewind, ePlayState != PlayState_Stopped);
    EnableBtns({CtrlBtn_Stop, CtrlBtn_NextFrame, CtrlBtn_PreviousFrame, CtrlBtn_SlowDown, CtrlBtn_SpeedUp}, bRunning);
    ShowDirection(bPlaying && !bBackward, bPlaying && bBackward);
    // The owner of this short form keeps the speed text itself.
    UpdateSpeedLabel(iSpeed, true);
}

void CBasePlaybackCtrlBar::ResetPlayState()
{
    ShowDirection(false, false);
    SetAllBtnEnabled(false);
    UpdateSpeedLabel(NormalSpeed);
    NotifyBtnStatus();
}

void CBasePlaybackCtrlBar::DisableCtrlBtns()
{
    EnableBtns({CtrlBtn_Play, CtrlBtn_Stop, CtrlBtn_SlowDown, CtrlBtn_SpeedUp, CtrlBtn_Sync, CtrlBtn_Rewind}, false);
}

void CBasePlaybackCtrlBar::SetSyncState(bool bSync)
{
    // Sync is shown as on only by the state of a playback that has joined the group.
    if (!bSync)
        ShowSync(false);
}

void CBasePlaybackCtrlBar::ShowDirection(bool bPlayingForward, bool bPlayingBackward)
{
    SetBtnChecked(CtrlBtn_Play, bPlayingForward);
    m_buttons[CtrlBtn_Play]->setToolTip(bPlayingForward ? tr("Pause") : tr("Play"));
    SetBtnChecked(CtrlBtn_Rewind, bPlayingBackward);
    m_buttons[CtrlBtn_Rewind]->setToolTip(bPlayingBackward ? tr("Pause Backward Play") : tr("Rewind"));
}

void CBasePlaybackCtrlBar::ShowSync(bool bSync)
{
    SetBtnChecked(CtrlBtn_Sync, bSync);
    m_buttons[CtrlBtn_Sync]->setToolTip(bSync ? tr("Pause Sync") : tr("Sync"));
}

void CBasePlaybackCtrlBar::NotifyBtnStatus()
{
    if (m_bReportStatus)
        emit DriverMonitorPlaybackBtnStatus(
            IsBtnEnabled(CtrlBtn_Stop),
            m_buttons[CtrlBtn_Play]->isChecked() || m_buttons[CtrlBtn_Play]->toolTip() == tr("Pause"),
            IsBtnEnabled(CtrlBtn_NextFrame), IsBtnEnabled(CtrlBtn_NextSection), IsBtnEnabled(CtrlBtn_Play));
}

// Single buttons

bool CBasePlaybackCtrlBar::IsBtnEnabled(int iId) const
{
    return m_buttons.count(iId) && m_buttons.at(iId)->isEnabled();
}

void CBasePlaybackCtrlBar::EnableBtns(std::initializer_list<int> ids, bool bEnabled)
{
    for (const int iId : ids) {
        if (m_buttons.count(iId))
            m_buttons[iId]->setEnabled(bEnabled);
    }
}

void CBasePlaybackCtrlBar::SetBtnChecked(int iId, bool bChecked)
{
    if (m_buttons.count(iId))
        m_buttons[iId]->setChecked(bChecked);
}

void CBasePlaybackCtrlBar::SetBtnVisible(int iId, bool bVisible)
{
    if (m_buttons.count(iId))
        m_buttons[iId]->setVisible(bVisible);
}

void CBasePlaybackCtrlBar::SetAllBtnEnabled(bool bEnabled)
{
    for (const auto& entry : m_buttons)
        entry.second->setEnabled(bEnabled);
}

void CBasePlaybackCtrlBar::SetAllBtnVisible(bool bVisible)
{
    for (const auto& entry : m_buttons)
        entry.second->setVisible(bVisible);
}

void CBasePlaybackCtrlBar::SetSectionBtnVisible(bool bVisible)
{
    m_bSections = bVisible;
    SetBtnVisible(CtrlBtn_PreviousSection, bVisible);
    SetBtnVisible(CtrlBtn_NextSection, bVisible);
}

// The speed

static int SpeedStepOf(int iSpeed)
{
    if (iSpeed <= 0 || iSpeed == NormalSpeed)
        return NormalSpeedStep;
    // A speed that is no power of two lands on the nearest step, and one beyond the table on a step without a picture.
    return int(std::log2(double(iSpeed) / NormalSpeed) + NormalSpeedStep + 0.5);
}

static QString SpeedTextOf(int iSpeed)
{
    if (iSpeed <= 0 || iSpeed == NormalSpeed)
        return QStringLiteral("1x");
    return iSpeed > NormalSpeed ? QString("%1x").arg(iSpeed / NormalSpeed) : QString("1/%1x").arg(NormalSpeed / iSpeed);
}

void CBasePlaybackCtrlBar::UpdateSpeedLabel(int iSpeed, bool bKeepText)
{
    m_iSpeedStep = SpeedStepOf(iSpeed);
    const QString strText = SpeedTextOf(iSpeed);
    if (!bKeepText)
        m_strSpeedText = strText;

    // Only the speeds of the steps have a picture.
    const QString strFile =
        QString("20_other_%1%2.svg")
            .arg(QString(strText).replace('/', '_'), m_eSpeedStyle == SpeedStyle_Repeating ? "_new" : "");
    const QString strPath = RMX::GetSkinPath("Icon") + strFile;
    m_pSpeedLabel->setPixmap(QFile::exists(strPath) ? WYGUI::SkinPixmap(strPath) : QPixmap());
    m_pSpeedLabel->setToolTip(strText);
}

void CBasePlaybackCtrlBar::StepSpeed(int iBtnId)
{
    const int iStep = m_iSpeedStep + (iBtnId == CtrlBtn_SpeedUp ? 1 : -1);
    if (iStep < SlowestSpeedStep || iStep > FastestSpeedStep)
        return;
    UpdateSpeedLabel(SpeedOfStep(iStep));
    emit sgnCtrlBtnClicked(iBtnId, iStep);
}

void CBasePlaybackCtrlBar::SpeedUp(bool bLimit8x)
{
    if (!bLimit8x || m_iSpeedStep != Step8x)
        StepSpeed(CtrlBtn_SpeedUp);
}

void CBasePlaybackCtrlBar::SpeedDown()
{
    StepSpeed(CtrlBtn_SlowDown);
}

void CBasePlaybackCtrlBar::ResetSpeed()
{
    UpdateSpeedLabel(NormalSpeed);
    SetBtnEnabled(CtrlBtn_SpeedUp, true);
}

void CBasePlaybackCtrlBar::HideSpeedCtrls()
{
    SetBtnVisible(CtrlBtn_SlowDown, false);
    SetBtnVisible(CtrlBtn_SpeedUp, false);
    m_pSpeedLabel->hide();
}

void CBasePlaybackCtrlBar::SetSpeedStyle(SpeedStyle_e eStyle)
{
    m_eSpeedStyle = eStyle;
    m_pSpacer->changeSize(eStyle == SpeedStyle_Repeating ? RepeatingStyleGap : 0, 0, QSizePolicy::Fixed);
    layout()->invalidate();
    UpdateSpeedLabel(SpeedOfStep(m_iSpeedStep), true);
}

void CBasePlaybackCtrlBar::OnBnPressed(int iId)
{
    m_iHeldBtn = iId;
    if (m_eSpeedStyle == SpeedStyle_Repeating)
        m_speedTimer.start(SpeedRepeatInterval);
    StepSpeed(iId);
}

void CBasePlaybackCtrlBar::OnBnClicked(int iId)
{
    // The speed buttons report through their press, so that holding one repeats it.
    emit sgnCtrlBtnClicked(iId, 0);
}

void CBasePlaybackCtrlBar::OnBnReleaseed()
{
    m_iHeldBtn = 0;
    StopSpeedTimer();
}

void CBasePlaybackCtrlBar::OnSpeedTimerTimeout()
{
    if (m_iHeldBtn)
        StepSpeed(m_iHeldBtn);
}

void CBasePlaybackCtrlBar::ReleaseSpeedBtns()
{
    m_buttons[CtrlBtn_SpeedUp]->setDown(false);
    m_buttons[CtrlBtn_SlowDown]->setDown(false);
    StopSpeedTimer();
}

void CBasePlaybackCtrlBar::StopSpeedTimer()
{
    m_speedTimer.stop();
}

} // namespace WindowModule
