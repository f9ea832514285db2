#include "WindowModule/Sleep/WillSleepMask.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyComboBox.h"

#include <QLabel>
#include <QTimer>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr int CountdownSeconds = 10;
constexpr auto CountdownTick = 1000ms;
constexpr int RemindMinutes[] = {10, 20, 30, 60};
constexpr int IconSize = 48;
// The moon sits on a dark disc of the icon's size, so that it stays visible over a bright picture.
constexpr QSize MoonSize(32, 32);
constexpr int TextHeight = 20;
constexpr int ButtonHeight = 32;
constexpr int ContentHeight = 124; // icon, text and button
constexpr int TextTop = 60;
constexpr int ButtonTop = 92;

enum DeviceStatus_e : int { Status_Offline = 0, Status_Online = 1, Status_Asleep = 2 };
enum SleepControl_e : int { Control_StayAwake = 1, Control_Sleep = 2 };

} // namespace

CWillSleepMask::CWillSleepMask(QWidget* pParent)
    : CSleepMask(pParent),
      m_pRemindCheck(new WYGUI::WyCheckBox(tr("Remind Me Later"), this)),
      m_pMinuteList(new WYGUI::WyComboBox(this)),
      m_pContinueBtn(new WYGUI::WySubPushButton(tr("Continue Playing"), this)),
      m_pNoBtn(new WYGUI::WySubPushButton(tr("No"), this)),
      m_pCountdownTimer(new QTimer(this)),
      m_pText(new QLabel(this)),
      m_pIcon(new QLabel(this))
{
    SetListener(this);

    // Reminding later is all that is offered: "Continue Playing" asks for the first entry of the list.
    m_pRemindCheck->setFixedSize(224, 20);
    m_pRemindCheck->hide();
    m_pMinuteList->setFixedSize(224, 26);
    for (const int iMinutes : RemindMinutes)
        m_pMinuteList->addItem(QString("%1%2").arg(iMinutes).arg(tr("min")), iMinutes);
    m_pMinuteList->hide();

    m_pContinueBtn->setObjectName("m_pContinueBtn");
    m_pContinueBtn->setToolTip(m_pContinueBtn->text());
    m_pContinueBtn->resize(130, ButtonHeight);
    m_pContinueBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_pContinueBtn, &QPushButton::clicked, this, &CWillSleepMask::OnClickSureBtn);
    m_pNoBtn->setObjectName("m_pNoBtn");
    m_pNoBtn->setToolTip(m_pNoBtn->text());
    m_pNoBtn->resize(80, ButtonHeight);
    m_pNoBtn->hide();
    connect(m_pNoBtn, &QPushButton::clicked, this, &CWillSleepMask::OnClickCancelBtn);

    m_pText->setObjectName("m_pCountdownText");
    m_pText->setStyleSheet("font-size: 14px;");
    m_pIcon->setObjectName("m_pSleepIcon");
    m_pIcon->setAlignment(Qt::AlignCenter);
    m_pIcon->setPixmap(WYGUI::SkinPixmap(RMX::IconPath("48_general_sleep.svg"), MoonSize));
    m_pIcon->setFixedSize(IconSize, IconSize);

    connect(m_pCountdownTimer, &QTimer::timeout, this, &CWillSleepMask::OnHandleTimer);

    setObjectName("CWillSleepMask");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CWillSleepMask::EnableAction(bool bEnable)
{
    m_pContinueBtn->setEnabled(bEnable);
}

// The state

void CWillSleepMask::OnSleepStateChanged(int iState)
{
    m_iState = iState;
    if (iState != SleepState_Countdown) {
        m_pCountdownTimer->stop();
        return SetMaskShow(false, false);
    }
    SetMaskShow(true, true);
    m_pMinuteList->setCurrentIndex(0);
    m_pRemindCheck->setChecked(true);
    m_iSecondsLeft = CountdownSeconds;
    m_pCountdownTimer->start(CountdownTick);
}

void CWillSleepMask::OnHandleTimer()
{
    if (m_iSecondsLeft > 0) {
        --m_iSecondsLeft;
        m_pText->setText(tr("It will enter sleep mode in %1 seconds.").arg(m_iSecondsLeft));
    }
    if (m_iSecondsLeft > 0)
        return;

    const QPointer<CWillSleepMask> self(this);
    if (m_iState == SleepState_Countdown) {
        SetSleepState(SleepState_Awake);
        NotifyState(SleepState_Awake);
        // The window closes its stream.
        if (self)
            NotifyMessage(SleepMessage_GoesToSleep);
    }
    if (self)
        m_pCountdownTimer->stop();
}

// The mask stays until the answer to the request comes.
void CWillSleepMask::OnClickSureBtn()
{
    const int iMinutes = m_pRemindCheck->isChecked() ? m_pMinuteList->currentData().toInt() : 0;
    SendSleepControl(Control_StayAwake, iMinutes);
}

void CWillSleepMask::OnClickCancelBtn()
{
    SendSleepControl(Control_Sleep, 0);
}

void CWillSleepMask::OnDeviceStatus(int iStatus)
{
    if (m_iState != SleepState_Countdown)
        return;
    if (iStatus == Status_Offline || iStatus == Status_Online)
        return NotifyMessage(SleepMessage_Usable);
    if (iStatus != Status_Asleep)
        return;
    // Asleep before the countdown ran out: both masks say so, or the device-asleep mask, which has heard the same
    // notice first, would be sent back to counting down and hide its Wake Up button.
    const QPointer<CWillSleepMask> self(this);
    NotifyMessage(SleepMessage_GoesToSleep);
    if (self)
        NotifyState(SleepState_Asleep);
}

// Layout

void CWillSleepMask::showEvent(QShowEvent* pEvent)
{
    CSleepMask::showEvent(pEvent);
    PlaceControls();
}

void CWillSleepMask::resizeEvent(QResizeEvent* pEvent)
{
    CSleepMask::resizeEvent(pEvent);
    PlaceControls();
}

void CWillSleepMask::PlaceControls()
{
    const int y0 = (height() - ContentHeight) / 2;
    m_pIcon->move((width() - IconSize) / 2, y0);

    // The label shows the seconds that are left at every layout, so a resize keeps the current number.
    m_pText->setText(tr("It will enter sleep mode in %1 seconds.").arg(m_iSecondsLeft));
    // The skin may pad the label, so that the text stays legible over a bright picture.
    m_pText->ensurePolished();
    const QMargins margins = m_pText->contentsMargins();
    const int iTextWidth =
        m_pText->fontMetrics().horizontalAdvance(m_pText->text()) + margins.left() + margins.right() + 2 * m_pText->margin();
    m_pText->setGeometry((width() - iTextWidth) / 2, y0 + TextTop, iTextWidth, TextHeight);

    const int iButtonWidth = m_pContinueBtn->sizeHint().width();
    m_pContinueBtn->setGeometry((width() - iButtonWidth) / 2, y0 + ButtonTop, iButtonWidth, ButtonHeight);

    m_pIcon->show();
    m_pText->show();
    m_pContinueBtn->show();
}

} // namespace WindowModule
