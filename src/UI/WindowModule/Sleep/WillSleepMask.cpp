#include "WindowModule/Sleep/WillSleepMask.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"

#include <QVBoxLayout>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {
constexpr int CountdownSeconds = 10;
constexpr int Gap = 12;
constexpr int HeightForIcon = 180;
} // namespace

CWillSleepMask::CWillSleepMask(QWidget* pParent)
    : CSleepMaskBase(pParent),
      m_pPlate(new QFrame(this)),
      m_pIcon(new QLabel),
      m_pText(new WYGUI::WyElidedLabel),
      m_pContinueBtn(new WYGUI::WySubPushButton(tr("Continue Playing")))
{
    m_pPlate->setObjectName("m_pPlate");
    m_pPlate->setMouseTracking(true);
    m_pIcon->setPixmap(WYGUI::SkinPixmap(RMX::IconPath("48_general_sleep.svg")));
    m_pText->setObjectName("m_pCountdownText");
    m_pText->setAlignment(Qt::AlignCenter);
    m_pContinueBtn->setObjectName("m_pContinueBtn");
    m_pContinueBtn->setToolTip(m_pContinueBtn->text());

    auto* pLayout = new QVBoxLayout(m_pPlate);
    pLayout->setContentsMargins(Gap, Gap, Gap, Gap);
    pLayout->setSpacing(Gap);
    pLayout->addWidget(m_pIcon, 0, Qt::AlignHCenter);
    pLayout->addWidget(m_pText);
    pLayout->addWidget(m_pContinueBtn, 0, Qt::AlignHCenter);

    connect(m_pContinueBtn, &QPushButton::clicked, this, &CWillSleepMask::SignalContinueClicked);
    connect(&m_timer, &QTimer::timeout, this, &CWillSleepMask::OnHandleTimer);

    setObjectName("CWillSleepMask");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CWillSleepMask::EnableAction(bool bEnable)
{
    m_pContinueBtn->setEnabled(bEnable);
}

void CWillSleepMask::OnSleepStateChanged()
{
    if (!IsMaskActive())
        return m_timer.stop();

    m_iSecondsLeft = CountdownSeconds;
    m_timer.start(1s);
    ShowSecondsLeft();
    PlacePlate();
}

void CWillSleepMask::OnHandleTimer()
{
    --m_iSecondsLeft;
    ShowSecondsLeft();
    if (m_iSecondsLeft > 0)
        return;
    m_timer.stop();
    emit SignalCountdownEnded();
}

void CWillSleepMask::ShowSecondsLeft()
{
    m_pText->setText(tr("It will enter sleep mode in %1 seconds.").arg(m_iSecondsLeft));
}

void CWillSleepMask::resizeEvent(QResizeEvent*)
{
    PlacePlate();
}

void CWillSleepMask::PlacePlate()
{
    m_pIcon->setVisible(height() >= HeightForIcon);
    m_pPlate->ensurePolished();
    m_pPlate->resize(m_pPlate->sizeHint().boundedTo(size()));
    m_pPlate->move(rect().center() - m_pPlate->rect().center());
}

} // namespace WindowModule
