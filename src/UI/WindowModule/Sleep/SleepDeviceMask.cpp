/*
 * Covers a video window with a veil, a text and a wake-up button or animation while its device
 * sleeps, wakes or runs low on power. OnSleepStateChanged stores the state and adjusts the
 * controls, the window's picture and the timers to it; painting then reads that state. Reports
 * about the device arrive in OnDeviceStatus, which does not set the state itself but sends
 * messages, and the new state comes back from their receiver. Two single-shot timers end the
 * states that must not last: waking falls back to asleep, and the low-power warning to awake.
 */
#include "WindowModule/Sleep/SleepDeviceMask.h"

#include "WindowModule/Window/BaseVideoWnd.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTimer>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr int ButtonSize = 64;
constexpr int WakingSize = 90;
constexpr int SideMargin = 32;
constexpr int IconGap = 8;
constexpr int WholeTextWidth = 230; // narrower: one shortened line in a small font
constexpr int LeastTextWidth = 100; // narrower: no text
constexpr int NormalFontSize = 14;
constexpr int SmallFontSize = 10;
constexpr int MovieSpeedPercent = 25;
constexpr auto WakingTimeout = 30000ms;
constexpr auto ForceSleepTimeout = 60000ms;
constexpr auto TextFont = "Microsoft YaHei"; // falls back to the skin's font where it is missing

// The values in which OnDeviceStatus receives the device's condition; it ignores others.
enum DeviceStatus_e : int { Status_Offline = 0, Status_Online = 1, Status_Asleep = 2 };

} // namespace

// The state text has the mask's width less 64. A mask 300 wide leaves 236 and gets the whole text
// at 14 px, one of 290 leaves 226 and gets a shortened line at 10 px, and one of 160 leaves 96 and
// gets none.
SleepTextLayout_t FitSleepText(int iTextWidth)
{
    if (iTextWidth >= WholeTextWidth)
        return {SleepTextLayout_t::Whole, NormalFontSize};
    if (iTextWidth >= LeastTextWidth)
        return {SleepTextLayout_t::Elided, SmallFontSize};
    return {};
}

CSleepDeviceMask::CSleepDeviceMask(QWidget* pParent)
    : CSleepMask(pParent),
      m_pWakeUpBtn(new WYGUI::WyGhostButton(this)),
      m_pWakingLabel(new QLabel(this)),
      m_pWakingMovie(new QMovie(RMX::GetSkinPath("WindowModule", "videoload.gif"), {}, this))
{
    // The mask is its own listener, so a state set through GetListener() reaches this object.
    SetListener(this);

    m_pWakeUpBtn->setObjectName("m_pWakeUpBtn");
    m_pWakeUpBtn->setToolTip(tr("Wake Up"));
    m_pWakeUpBtn->SetBackgroundImage(RMX::IconPath("48_general_sleep.svg"));
    m_pWakeUpBtn->setFixedSize(ButtonSize, ButtonSize);
    m_pWakeUpBtn->hide();
    connect(m_pWakeUpBtn, &QPushButton::clicked, this, &CSleepDeviceMask::OnClickWakeUpBtn);

    m_pWakingLabel->setFixedSize(WakingSize, WakingSize);
    m_pWakingLabel->setAlignment(Qt::AlignCenter);
    m_pWakingMovie->setSpeed(MovieSpeedPercent);
    m_pWakingLabel->setMovie(m_pWakingMovie);
    m_pWakingLabel->hide();

    setObjectName("CSleepDeviceMask");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

// Awake and Countdown are the states that leave this mask hidden.
bool CSleepDeviceMask::IsMaskActive() const
{
    return m_iState == SleepState_LowPower || IsDeviceAsleep();
}

bool CSleepDeviceMask::IsDeviceAsleep() const
{
    return m_iState == SleepState_Asleep || m_iState == SleepState_Waking;
}

void CSleepDeviceMask::EnableAction(bool bEnable)
{
    m_pWakeUpBtn->setEnabled(bEnable);
}

bool CSleepDeviceMask::IsWakingTimerActive() const
{
    // The timers are made on first use, so a null pointer simply means not running.
    return m_pWakingTimer && m_pWakingTimer->isActive();
}

bool CSleepDeviceMask::IsForceSleepTimerActive() const
{
    return m_pForceSleepTimer && m_pForceSleepTimer->isActive();
}

QString CSleepDeviceMask::GetStateText() const
{
    // Used for both the painted text and the accessible name; states that hide the mask have none.
    switch (m_iState) {
    case SleepState_LowPower:
        return tr("The device is running out of power and will be forced to put itself to sleep.");
    case SleepState_Asleep:
        return tr("The device is asleep. Click the icon to wake it up.");
    case SleepState_Waking:
        return tr("Waking up...");
    default:
        return {};
    }
}

// The state

void CSleepDeviceMask::OnSleepStateChanged(int iState)
{
    // Stored first, because IsMaskActive() and GetStateText() below read it.
    m_iState = iState;
    CBaseVideoWnd* pWnd = GetVideoWnd();
    if (!IsMaskActive()) {
        SetMaskShow(false, false);
        // The window's own picture comes back.
        if (pWnd)
            pWnd->SetCenterPixmapShown(true);
    } else {
        // The mask's button and text stand where the window paints its own picture and tip.
        if (iState == SleepState_Asleep) {
            // Only Asleep hides the window's picture. Waking leaves it as it is, so it stays
            // hidden through a wake-up until an inactive state brings it back.
            ClearWndTip();
            if (pWnd)
                pWnd->SetCenterPixmapShown(false);
        }
        SetMaskShow(true, true);
        const bool bWaking = iState == SleepState_Waking;
        m_pWakingLabel->setVisible(bWaking);
        bWaking ? m_pWakingMovie->start() : m_pWakingMovie->stop();
        m_pWakeUpBtn->setVisible(iState == SleepState_Asleep);
        setAccessibleName(GetStateText());
        update();
    }

    // Leaving Waking by any way ends its time limit, or a late timeout would act on a later
    // wake-up.
    if (iState != SleepState_Waking && m_pWakingTimer)
        m_pWakingTimer->stop();
    if (iState != SleepState_LowPower) {
        if (m_pForceSleepTimer)
            m_pForceSleepTimer->stop();
        return;
    }
    if (!m_pForceSleepTimer) {
        m_pForceSleepTimer = new QTimer(this);
        m_pForceSleepTimer->setSingleShot(true);
        connect(m_pForceSleepTimer, &QTimer::timeout, this, &CSleepDeviceMask::OnForceSleepTimer);
    }
    // Starting a running timer begins its 60 seconds anew, so a repeated low-power state prolongs
    // the warning.
    m_pForceSleepTimer->start(ForceSleepTimeout);
}

// The timer starts last. The state that NotifyState reports can come straight back to this mask,
// which is harmless, as Waking does not stop the waking timer. A second call while waking grants
// another full 30 seconds.
void CSleepDeviceMask::StartWakeUp()
{
    SetSleepState(SleepState_Waking);
    NotifyState(SleepState_Waking);
    if (!m_pWakingTimer) {
        m_pWakingTimer = new QTimer(this);
        m_pWakingTimer->setSingleShot(true);
        connect(m_pWakingTimer, &QTimer::timeout, this, &CSleepDeviceMask::OnWakeUpingTimer);
    }
    m_pWakingTimer->start(WakingTimeout);
}

void CSleepDeviceMask::OnClickWakeUpBtn()
{
    // Only the request goes out here; this method does not call StartWakeUp, which shows the
    // animation.
    SendWakeUp();
}

// The device did not wake: asleep again.
void CSleepDeviceMask::OnWakeUpingTimer()
{
    if (m_iState != SleepState_Waking)
        return;
    SetSleepState(SleepState_Asleep);
    NotifyState(SleepState_Asleep);
}

// Ends the warning after 60 seconds. It puts nothing to sleep: the mask goes back to Awake, and a
// sleeping device is shown only once its status reports it.
void CSleepDeviceMask::OnForceSleepTimer()
{
    if (m_iState != SleepState_LowPower)
        return;
    SetSleepState(SleepState_Awake);
    NotifyState(SleepState_Awake);
}

void CSleepDeviceMask::OnDeviceStatus(int iStatus)
{
    // The choices below go by the state at the time of the report, since the first message may
    // already have changed m_iState.
    const int iState = m_iState;
    // Each message may close or reopen the window's video, which resets the masks.
    const QPointer<CSleepDeviceMask> self(this);
    switch (iStatus) {
    case Status_Asleep:
        if (iState == SleepState_Countdown)
            return;
        // The window hears of the sleep before the masks change to Asleep. During a countdown the
        // report is ignored.
        NotifyMessage(SleepMessage_GoesToSleep);
        if (self)
            NotifyState(SleepState_Asleep);
        return;
    case Status_Online:
        // From Waking, the window is told WokeUp and then Usable; from LowPower, only Usable, as
        // the device had not slept; from Countdown, nothing.
        if (iState == SleepState_Awake || iState == SleepState_Asleep || iState == SleepState_Waking)
            NotifyMessage(SleepMessage_WokeUp);
        // Tests only locals, so nothing of the mask is touched if the first message destroyed it.
        if (self && iState != SleepState_Countdown)
            NotifyMessage(SleepMessage_Usable);
        return;
    case Status_Offline:
        if (iState == SleepState_Countdown)
            return;
        if (iState == SleepState_Asleep)
            NotifyMessage(SleepMessage_WentOffline);
        if (self)
            NotifyMessage(SleepMessage_Usable);
        return;
    default:
        return;
    }
}

// Drawing

void CSleepDeviceMask::showEvent(QShowEvent* pEvent)
{
    CSleepMask::showEvent(pEvent);
    PlaceControls();
}

void CSleepDeviceMask::resizeEvent(QResizeEvent* pEvent)
{
    CSleepMask::resizeEvent(pEvent);
    PlaceControls();
}

void CSleepDeviceMask::PlaceControls()
{
    // The button and the animation share one centre: in a mask of 400 by 300 they stand at (168,
    // 118) and (155, 105).
    m_pWakeUpBtn->move((width() - ButtonSize) / 2, (height() - ButtonSize) / 2);
    m_pWakingLabel->move((width() - WakingSize) / 2, (height() - WakingSize) / 2);
}

void CSleepDeviceMask::paintEvent(QPaintEvent* pEvent)
{
    // The warning stands over moving video; the other states have only the empty cell behind them.
    const bool bAsleep = IsDeviceAsleep();
    const QColor shade = WYGUI::SkinColor(bAsleep ? "veil-light" : "veil-heavy");
    {
        // The inner block ends this painter before the base class paints, because a widget can
        // have only one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(shade);
        painter.setBrush(shade);
        painter.drawRect(rect());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(WYGUI::SkinColor("veil-fg"));
        if (m_iState == SleepState_LowPower)
            PaintLowPowerWarning(painter);
        else if (bAsleep)
            PaintStateText(painter);
    }
    CSleepMask::paintEvent(pEvent);
}

void CSleepDeviceMask::SetTip(const QString& strTip)
{
    // This runs during painting, so an unchanged tip must not be set again at every repaint.
    if (strTip == m_strToolTip)
        return;
    m_strToolTip = strTip;
    setToolTip(strTip);
}

// Also sets the painter's font, so it must run before the text is measured or drawn. The tool tip
// carries the whole text only when the line was really shortened; hidden text gets no tip.
QString CSleepDeviceMask::FitText(QPainter& painter, const QString& strWhole, int iWidth)
{
    const SleepTextLayout_t layout = FitSleepText(iWidth);
    if (layout.eFit == SleepTextLayout_t::Hidden) {
        SetTip({});
        return {};
    }
    QFont textFont(TextFont);
    textFont.setPixelSize(layout.iFontPx);
    painter.setFont(textFont);
    if (layout.eFit == SleepTextLayout_t::Whole) {
        SetTip({});
        return strWhole;
    }
    const QString strText = painter.fontMetrics().elidedText(strWhole, Qt::ElideRight, iWidth);
    SetTip(strText == strWhole ? QString() : strWhole);
    return strText;
}

void CSleepDeviceMask::PaintStateText(QPainter& painter)
{
    // In a mask of 400 by 300 the text is 336 wide and starts at 105 + 90 + 20 = 215, which leaves
    // 85 for its lines.
    const int iWidth = width() - 2 * SideMargin;
    // Under the button or the animation, with a gap that grows with the mask.
    const int iTop = (height() - WakingSize) / 2 + WakingSize + height() / 15;
    const QString strText = FitText(painter, GetStateText(), iWidth);
    if (strText.isEmpty())
        return;
    // A shortened text is meant for one line, so only the whole text may wrap.
    const int iFlags = FitSleepText(iWidth).eFit == SleepTextLayout_t::Whole ? Qt::TextWordWrap : 0;
    painter.drawText(QRect(SideMargin, iTop, iWidth, height() - iTop), Qt::AlignHCenter | Qt::AlignTop | iFlags,
                     strText);
}

void CSleepDeviceMask::PaintLowPowerWarning(QPainter& painter)
{
    if (m_warningPixmap.isNull())
        m_warningPixmap = WYGUI::SkinPixmap(RMX::IconPath("36_bigprompt_warning.svg"));
    // The pixmap's size is in device pixels; dividing by the ratio gives the size it takes up in
    // the layout.
    const QSize iconSize = m_warningPixmap.size() / m_warningPixmap.devicePixelRatio();
    const int iWidth = width() - 72 - iconSize.width();
    const QString strText = FitText(painter, GetStateText(), iWidth);
    // Without room for the text the icon is left out too, and only the veil shows.
    if (strText.isEmpty())
        return;

    const bool bWhole = FitSleepText(iWidth).eFit == SleepTextLayout_t::Whole;
    const int iFlags = Qt::AlignLeft | Qt::AlignTop | (bWhole ? Qt::TextWordWrap : 0);
    // Measured with the flags used for drawing, so that the lines break in the same places.
    const QSize textSize = painter.boundingRect(QRect(0, 0, iWidth, height()), iFlags, strText).size();
    // Centres icon, gap and text as one group. With a mask 400 wide, an icon of 36 and a text of
    // 280, the icon starts at 38 and the text at 82 and ends at 362, which leaves 38 on each side.
    const int iTextX = (width() - IconGap - textSize.width() - iconSize.width()) / 2 + iconSize.width() + IconGap;
    const int iTextY = (height() - textSize.height()) / 2;
    painter.drawPixmap(iTextX - iconSize.width() - IconGap, iTextY - 4, m_warningPixmap);
    painter.drawText(QRect(QPoint(iTextX, iTextY), textSize), iFlags, strText);
}

} // namespace WindowModule
