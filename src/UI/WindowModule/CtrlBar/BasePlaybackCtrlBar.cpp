#include "WindowModule/CtrlBar/BasePlaybackCtrlBar.h"

#include "WindowModule/Cover/WndBar.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr QSize InitialSize(374, 32);
constexpr int BtnSize = 32;
constexpr int Gap = 4;
constexpr int SpeedPictureSize = 20;
constexpr int RepeatingStyleGap = 20;
constexpr int Step8x = 10;
constexpr auto SpeedRepeatInterval = 300ms;

constexpr auto Toggle = BarButtonRow_t::Toggle;
// In the order of the row; the speed picture stands between the two speed buttons.
constexpr BarButtonRow_t Rows[] = {
    {CtrlBtn_Sync, "syncButton", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Sync"),
     "20_video_syncplay_off.svg", Toggle, "20_video_syncplay_on.svg"},
    {CtrlBtn_PreviousSection, "preSectionButton",
     QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Previous One"), "20_video_presection.svg"},
    {CtrlBtn_PreviousFrame, "oneBackButton",
     QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Single Frame Backward"), "20_video_previousframe.svg"},
    {CtrlBtn_Rewind, "backButton", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Rewind"),
     "20_video_rewind.svg", Toggle, "20_video_pause.svg"},
    {CtrlBtn_Stop, "stopButton", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Stop"), "20_video_stop.svg"},
    {CtrlBtn_Play, "playButton", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Play"), "20_video_play.svg",
     Toggle, "20_video_pause.svg"},
    {CtrlBtn_NextFrame, "oneAheadButton", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Single Frame"),
     "20_video_nextframe.svg"},
    {CtrlBtn_NextSection, "nextSectionButton", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Next One"),
     "20_video_nextsection.svg"},
    {CtrlBtn_SlowDown, "btnSpeedDec", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Slow Down"),
     "20_video_slowdown_new.svg"},
    {CtrlBtn_SpeedUp, "btnSpeedInc", QT_TRANSLATE_NOOP("WindowModule::CBasePlaybackCtrlBar", "Speed Up"),
     "20_video_speedup_new.svg"},
};

/// Playing, paused or stepping; 4, a file that has run out, counts as stopped.
bool IsActive(PlayState_e eState)
{
    return eState != PlayState_Stopped && eState != PlayState_Ended;
}

bool HasNoPlayback(int iMode)
{
    constexpr int NoPlaybackModes[] = {CtrlBarState_t::Mode_NoPlayback, 3, 5};
    return std::find(std::begin(NoPlaybackModes), std::end(NoPlaybackModes), iMode) != std::end(NoPlaybackModes);
}

/// "1/64x" for step 1, "1x" for step 7, "64x" for step 13; empty for a step outside them.
QString SpeedTextOfStep(int iStep)
{
    if (iStep < SlowestSpeedStep || iStep > FastestSpeedStep)
        return {};
    if (iStep == NormalSpeedStep)
        return QStringLiteral("1x");
    return iStep < NormalSpeedStep ? QString("1/%1x").arg(1 << (NormalSpeedStep - iStep))
                                   : QString("%1x").arg(1 << (iStep - NormalSpeedStep));
}

/// The step of a speed in the units of NormalSpeed. A speed that is no power of two lands on the nearest step, and
/// one beyond the table on a step without a picture.
int SpeedStepOf(int iSpeed)
{
    if (iSpeed <= 0 || iSpeed == NormalSpeed)
        return NormalSpeedStep;
    return int(std::log2(double(iSpeed) / NormalSpeed) + NormalSpeedStep + 0.5);
}

QString SpeedTextOf(int iSpeed)
{
    if (iSpeed <= 0 || iSpeed == NormalSpeed)
        return QStringLiteral("1x");
    return iSpeed > NormalSpeed ? QString("%1x").arg(iSpeed / NormalSpeed) : QString("1/%1x").arg(NormalSpeed / iSpeed);
}

} // namespace

CBasePlaybackCtrlBar::CBasePlaybackCtrlBar(QWidget* pParent) : QWidget(pParent)
{
    CreateForm();
    m_pSpeedLabel->setFixedSize(SpeedPictureSize, SpeedPictureSize);
    RenderSpeedPictures("");
    m_pSpeedLabel->setPixmap(SpeedPicture(QStringLiteral("1x")));
    m_speedTimer.setInterval(SpeedRepeatInterval);
    connect(&m_speedTimer, &QTimer::timeout, this, &CBasePlaybackCtrlBar::OnSpeedTimerTimeout);

    for (const auto& [iId, pButton] : m_buttons) {
        connect(pButton, &QAbstractButton::clicked, this, &CBasePlaybackCtrlBar::OnBnClicked);
        if (iId == CtrlBtn_SlowDown || iId == CtrlBtn_SpeedUp) {
            connect(pButton, &QAbstractButton::pressed, this, &CBasePlaybackCtrlBar::OnBnPressed);
            connect(pButton, &QAbstractButton::released, this, &CBasePlaybackCtrlBar::OnBnReleaseed);
        }
    }
    StyleButtons();
    SetBtnVisible(CtrlBtn_PreviousSection, false);
    SetBtnVisible(CtrlBtn_NextSection, false);
    m_pSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);

    setObjectName("CBasePlaybackCtrlBar");
    RMX::ApplyStyleSheet(this, "WindowModule/BaseCtrlBar");
}

void CBasePlaybackCtrlBar::CreateForm()
{
    resize(InitialSize);
    setFixedHeight(BtnSize);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName("verticalLayout");
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pCtrlWidget = new QWidget(this);
    pCtrlWidget->setObjectName("ctrlWidget");
    pOuter->addWidget(pCtrlWidget);

    auto* pRow = new QHBoxLayout(pCtrlWidget);
    pRow->setObjectName("horizontalLayout_4");
    pRow->setSpacing(Gap);
    pRow->setContentsMargins(Gap, 0, Gap, 0);
    m_pSpacer = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pSpeedLabel = new QLabel(pCtrlWidget);
    m_pSpeedLabel->setObjectName("speedLabel");
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    for (const BarButtonRow_t& row : Rows) {
        // The tool tip is set in the bar's own context.
        WYGUI::WyGhostButton* pButton = CreateBarButton(row, BtnSize, this);
        pButton->setParent(pCtrlWidget);
        m_buttons[row.iId] = pButton;
        if (row.iId == CtrlBtn_SlowDown)
            pRow->addItem(m_pSpacer);
        if (row.iId == CtrlBtn_SpeedUp)
            pRow->addWidget(m_pSpeedLabel);
        pRow->addWidget(pButton);
    }
}

void CBasePlaybackCtrlBar::StyleButtons()
{
    for (const BarButtonRow_t& row : Rows) {
        auto* pButton = static_cast<WYGUI::WyGhostButton*>(m_buttons[row.iId]);
        pButton->SetSquareSize(false);
        pButton->SetSubStyle();
        if (row.eKind == Toggle)
            pButton->SetNoCheckedStyle();
        pButton->setCursor(Qt::PointingHandCursor);
        pButton->setFocusPolicy(Qt::TabFocus);
    }
}

void CBasePlaybackCtrlBar::keyPressEvent(QKeyEvent* pEvent)
{
    // The owner decides what a key does; the bar passes none on.
    if (pEvent)
        emit sgnKeyPressed(pEvent);
}

// The state

void CBasePlaybackCtrlBar::UpdatePlayButtons(const CtrlBarState_t& state)
{
    if (HasNoPlayback(state.iMode))
        return ResetPlayState();

    const PlayState_e eState = state.ePlayState;
    if (IsActive(eState)) {
        EnableBtns(
            {CtrlBtn_Sync, CtrlBtn_Stop, CtrlBtn_Play, CtrlBtn_Rewind, CtrlBtn_PreviousSection, CtrlBtn_NextSection},
            true);
        if (eState == PlayState_Playing) {
            ShowPlay(!state.bBackward);
            EnableBtns({CtrlBtn_SlowDown, CtrlBtn_SpeedUp}, true);
        } else {
            ShowPlay(false);
            // A pause leaves the speed buttons as they were.
            if (eState == PlayState_FrameStep)
                EnableBtns({CtrlBtn_SlowDown, CtrlBtn_SpeedUp}, true);
        }
        SetBtnEnabled(CtrlBtn_NextFrame, !state.bBackward);
        SetBtnEnabled(CtrlBtn_PreviousFrame, state.bBackward);
    } else {
        ShowPlay(false);
        EnableBtns({CtrlBtn_Stop, CtrlBtn_NextFrame, CtrlBtn_PreviousFrame, CtrlBtn_SlowDown, CtrlBtn_SpeedUp}, false);
        EnableBtns({CtrlBtn_PreviousSection, CtrlBtn_NextSection}, true);
        if (state.iCanPlay >= 0)
            EnableBtns({CtrlBtn_Play, CtrlBtn_Rewind, CtrlBtn_Sync}, state.iCanPlay > 0);
    }

    ShowSync(state.bSync);
    if (state.bSync)
        EnableBtns({CtrlBtn_PreviousSection, CtrlBtn_NextSection}, false);
    else if (state.iMode == CtrlBarState_t::Mode_NoSync)
        EnableBtns({CtrlBtn_Sync, CtrlBtn_PreviousSection, CtrlBtn_NextSection}, false);

    if (eState == PlayState_FrameStep && state.bBackward)
        SetBtnEnabled(CtrlBtn_PreviousFrame, state.bCanStepBack);
    if (!state.bCanRewind)
        EnableBtns({CtrlBtn_Rewind, CtrlBtn_PreviousFrame}, false);
    ShowRewind(state.bBackward && eState == PlayState_Playing);
    ShowSpeedOf(state.iSpeed, state.bBackward ? CtrlBtn_PreviousFrame : CtrlBtn_NextFrame, false);

    if (state.bDisableAll)
        DisableCtrlBtns();
    if (m_bLimited)
        EnableBtns({CtrlBtn_Sync, CtrlBtn_NextFrame, CtrlBtn_PreviousFrame, CtrlBtn_SlowDown, CtrlBtn_SpeedUp,
                    CtrlBtn_Rewind, CtrlBtn_PreviousSection, CtrlBtn_NextSection},
                   false);
    if (!m_bSections)
        EnableBtns({CtrlBtn_PreviousSection, CtrlBtn_NextSection}, false);
    NotifyBtnStatus();
}

void CBasePlaybackCtrlBar::UpdatePlayState(PlayState_e ePlayState, int iSpeed, bool bBackward)
{
    if (IsActive(ePlayState)) {
        EnableBtns({CtrlBtn_Stop, CtrlBtn_Play, CtrlBtn_Rewind, CtrlBtn_NextFrame, CtrlBtn_PreviousFrame,
                    CtrlBtn_SlowDown, CtrlBtn_SpeedUp},
                   true);
        if (ePlayState == PlayState_Playing) {
            ShowPlay(!bBackward);
            ShowRewind(bBackward);
        } else if (ePlayState == PlayState_FrameStep) {
            ShowPlay(false);
            ShowRewind(false);
        } else if (ePlayState == PlayState_Paused) {
            // Only the direction that was playing goes back to its play look.
            if (bBackward)
                ShowRewind(false);
            else
                ShowPlay(false);
        }
    } else {
        ShowPlay(false);
        SetBtnEnabled(CtrlBtn_Play, true);
        ShowRewind(false);
        // A file that has played to its end can still be played backwards.
        SetBtnEnabled(CtrlBtn_Rewind, ePlayState == PlayState_Ended);
        EnableBtns({CtrlBtn_Stop, CtrlBtn_NextFrame, CtrlBtn_PreviousFrame, CtrlBtn_SlowDown, CtrlBtn_SpeedUp}, false);
    }
    // The owner of this short form keeps the speed text itself.
    ShowSpeedOf(iSpeed, 0, true);
}

void CBasePlaybackCtrlBar::ResetPlayState()
{
    ShowPlay(false);
    ShowRewind(false);
    SetAllBtnEnabled(false);
    UpdateSpeedLabel(NormalSpeedStep);
    NotifyBtnStatus();
    m_strSpeedText = QStringLiteral("1x");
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

void CBasePlaybackCtrlBar::ShowPlay(bool bPause)
{
    SetBtnChecked(CtrlBtn_Play, bPause);
    m_buttons[CtrlBtn_Play]->setToolTip(bPause ? tr("Pause") : tr("Play"));
}

void CBasePlaybackCtrlBar::ShowRewind(bool bPauseBackward)
{
    SetBtnChecked(CtrlBtn_Rewind, bPauseBackward);
    m_buttons[CtrlBtn_Rewind]->setToolTip(bPauseBackward ? tr("Pause Backward Play") : tr("Rewind"));
}

void CBasePlaybackCtrlBar::ShowSync(bool bSync)
{
    SetBtnChecked(CtrlBtn_Sync, bSync);
    m_buttons[CtrlBtn_Sync]->setToolTip(bSync ? tr("Pause Sync") : tr("Sync"));
}

/// iFastStepBtn, when not 0, is the single-frame button that a speed above normal disables.
void CBasePlaybackCtrlBar::ShowSpeedOf(int iSpeed, int iFastStepBtn, bool bKeepText)
{
    m_iSpeedStep = SpeedStepOf(iSpeed);
    const QString strText = SpeedTextOf(iSpeed);
    if (iSpeed > NormalSpeed && iFastStepBtn)
        SetBtnEnabled(iFastStepBtn, false);
    if (!bKeepText)
        m_strSpeedText = strText;
    m_pSpeedLabel->setPixmap(SpeedPicture(strText));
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

void CBasePlaybackCtrlBar::RenderSpeedPictures(const char* szSuffix)
{
    const QSize size = m_pSpeedLabel->size();
    for (int iStep = SlowestSpeedStep; iStep <= FastestSpeedStep; ++iStep) {
        const QString strText = SpeedTextOfStep(iStep);
        const QString strFile = QString("20_other_%1%2.svg").arg(QString(strText).replace('/', '_'), szSuffix);
        m_speedPictures[strText] = WYGUI::SkinPixmap(RMX::GetSkinPath("Icon", strFile), size);
    }
}

QPixmap CBasePlaybackCtrlBar::SpeedPicture(const QString& strText)
{
    // A text outside the table keeps an empty picture.
    return m_speedPictures[strText];
}

void CBasePlaybackCtrlBar::UpdateSpeedLabel(int iStep)
{
    const QString strText = SpeedTextOfStep(iStep);
    if (strText.isEmpty())
        return;
    m_iSpeedStep = iStep;
    m_strSpeedText = strText;
    m_pSpeedLabel->setPixmap(SpeedPicture(strText));
}

void CBasePlaybackCtrlBar::StepSpeed(int iBtnId)
{
    const int iStep = m_iSpeedStep + (iBtnId == CtrlBtn_SpeedUp ? 1 : -1);
    if (iStep < SlowestSpeedStep || iStep > FastestSpeedStep)
        return;
    UpdateSpeedLabel(iStep);
    emit sgnCtrlBtnClicked(iBtnId, iStep);
}

void CBasePlaybackCtrlBar::SpeedUp(bool bLimit8x)
{
    // A step already beyond 8x still rises.
    if (!bLimit8x || m_iSpeedStep != Step8x)
        StepSpeed(CtrlBtn_SpeedUp);
}

void CBasePlaybackCtrlBar::SpeedDown()
{
    StepSpeed(CtrlBtn_SlowDown);
}

void CBasePlaybackCtrlBar::ResetSpeed()
{
    UpdateSpeedLabel(NormalSpeedStep);
    SetBtnEnabled(CtrlBtn_SpeedUp, true);
}

void CBasePlaybackCtrlBar::HideSpeedCtrls()
{
    SetBtnVisible(CtrlBtn_SlowDown, false);
    SetBtnVisible(CtrlBtn_SpeedUp, false);
    m_pSpeedLabel->hide();
}

void CBasePlaybackCtrlBar::SetSpeedStyle(int iStyle)
{
    m_iSpeedStyle = iStyle;
    if (iStyle == SpeedStyle_Normal) {
        m_pSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    } else if (iStyle == SpeedStyle_Repeating) {
        m_pSpacer->changeSize(RepeatingStyleGap, RepeatingStyleGap, QSizePolicy::Fixed, QSizePolicy::Minimum);
        RenderSpeedPictures("_new");
        m_pSpeedLabel->setPixmap(SpeedPicture(QStringLiteral("1x")));
        static_cast<WYGUI::WyGhostButton*>(m_buttons[CtrlBtn_SlowDown])
            ->SetBackgroundImage(RMX::IconPath("20_video_slowdown_new.svg"));
        static_cast<WYGUI::WyGhostButton*>(m_buttons[CtrlBtn_SpeedUp])
            ->SetBackgroundImage(RMX::IconPath("20_video_speedup_new.svg"));
    } else {
        return;
    }
    m_pSpeedLabel->parentWidget()->layout()->invalidate();
}

int CBasePlaybackCtrlBar::IdOfSender() const
{
    for (const auto& [iId, pButton] : m_buttons) {
        if (pButton == sender())
            return iId;
    }
    return 0;
}

void CBasePlaybackCtrlBar::OnBnClicked()
{
    // The speed buttons report through their press, so that holding one may repeat it.
    const int iId = IdOfSender();
    if (iId && iId != CtrlBtn_SlowDown && iId != CtrlBtn_SpeedUp)
        emit sgnCtrlBtnClicked(iId, 0);
}

void CBasePlaybackCtrlBar::OnBnPressed()
{
    // The 8x limit of SpeedUp does not hold for the button.
    const int iId = IdOfSender();
    if (iId != CtrlBtn_SlowDown && iId != CtrlBtn_SpeedUp)
        return;
    m_bSpeedUpHeld = iId == CtrlBtn_SpeedUp;
    m_bSlowDownHeld = iId == CtrlBtn_SlowDown;
    StepSpeed(iId);
    if (!m_speedTimer.isActive() && m_iSpeedStyle == SpeedStyle_Repeating)
        m_speedTimer.start(SpeedRepeatInterval);
}

void CBasePlaybackCtrlBar::OnBnReleaseed()
{
    const int iId = IdOfSender();
    if (iId == CtrlBtn_SpeedUp)
        m_bSpeedUpHeld = false;
    else if (iId == CtrlBtn_SlowDown)
        m_bSlowDownHeld = false;
    m_speedTimer.stop();
}

void CBasePlaybackCtrlBar::OnSpeedTimerTimeout()
{
    // The timer runs on at the limits, until the button is let go.
    if (m_bSpeedUpHeld && m_iSpeedStep < FastestSpeedStep)
        StepSpeed(CtrlBtn_SpeedUp);
    else if (m_bSlowDownHeld && m_iSpeedStep > SlowestSpeedStep)
        StepSpeed(CtrlBtn_SlowDown);
}

void CBasePlaybackCtrlBar::ReleaseSpeedBtns()
{
    // A release that the button itself takes, so that it lets go and reports it like one from the mouse.
    const auto release = [](QAbstractButton* pButton) {
        const QPointF centre = QRectF(pButton->rect()).center();
        QMouseEvent event(QEvent::MouseButtonRelease, centre, pButton->mapToGlobal(centre.toPoint()), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pButton, &event);
    };
    if (m_bSpeedUpHeld)
        release(m_buttons[CtrlBtn_SpeedUp]);
    if (m_bSlowDownHeld)
        release(m_buttons[CtrlBtn_SlowDown]);
}

void CBasePlaybackCtrlBar::StopSpeedTimer()
{
    if (m_speedTimer.isActive())
        m_speedTimer.stop();
    m_bSpeedUpHeld = false;
    m_bSlowDownHeld = false;
}

} // namespace WindowModule
