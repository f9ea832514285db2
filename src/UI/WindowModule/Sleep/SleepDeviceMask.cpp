#include "WindowModule/Sleep/SleepDeviceMask.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>

namespace WindowModule {

namespace {

constexpr int ButtonSize = 64;
constexpr int WakingSize = 90;
constexpr int SideMargin = 32;
constexpr int IconGap = 8;
constexpr int WholeTextWidth = 230; // narrower: one shortened line in a small font
constexpr int LeastTextWidth = 100; // narrower: no text
constexpr int NormalFontSize = 14;
constexpr int SmallFontSize = 10;

} // namespace

CSleepDeviceMask::CSleepDeviceMask(QWidget* pParent)
    : CSleepMaskBase(pParent),
      m_pWakeUpBtn(new WYGUI::WyGhostButton(this)),
      m_pWakingLabel(new QLabel(this)),
      m_pWakingMovie(new QMovie(RMX::GetSkinPath("WindowModule", "videoload.gif"), {}, this))
{
    m_pWakeUpBtn->setObjectName("m_pWakeUpBtn");
    m_pWakeUpBtn->setToolTip(tr("Wake Up"));
    m_pWakeUpBtn->SetBackgroundImage(RMX::IconPath("48_general_sleep.svg"));
    m_pWakeUpBtn->setFixedSize(ButtonSize, ButtonSize);
    m_pWakeUpBtn->hide();
    connect(m_pWakeUpBtn, &QPushButton::clicked, this, &CSleepDeviceMask::SignalWakeUpClicked);

    m_pWakingLabel->setFixedSize(WakingSize, WakingSize);
    m_pWakingLabel->setAlignment(Qt::AlignCenter);
    m_pWakingLabel->setMovie(m_pWakingMovie);
    m_pWakingLabel->hide();

    setObjectName("CSleepDeviceMask");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CSleepDeviceMask::EnableAction(bool bEnable)
{
    m_pWakeUpBtn->setEnabled(bEnable);
}

QString CSleepDeviceMask::GetStateText() const
{
    switch (GetSleepState()) {
    case SleepState_e::LowPower:
        return tr("The device is running out of power and will be forced to put itself to sleep.");
    case SleepState_e::Asleep:
        return tr("The device is asleep. Click the icon to wake it up.");
    case SleepState_e::Waking:
        return tr("Waking up...");
    default:
        return {};
    }
}

void CSleepDeviceMask::OnSleepStateChanged()
{
    const bool bWaking = GetSleepState() == SleepState_e::Waking;
    m_pWakeUpBtn->setVisible(GetSleepState() == SleepState_e::Asleep);
    m_pWakingLabel->setVisible(bWaking);
    bWaking ? m_pWakingMovie->start() : m_pWakingMovie->stop();
    setAccessibleName(GetStateText());
    update();
}

void CSleepDeviceMask::resizeEvent(QResizeEvent*)
{
    m_pWakeUpBtn->move(rect().center() - m_pWakeUpBtn->rect().center());
    m_pWakingLabel->move(rect().center() - m_pWakingLabel->rect().center());
}

// Painting

void CSleepDeviceMask::paintEvent(QPaintEvent*)
{
    // The warning stands over moving video; the other states have only the empty cell behind them.
    const bool bLowPower = GetSleepState() == SleepState_e::LowPower;
    QPainter painter(this);
    painter.fillRect(rect(), WYGUI::SkinColor(bLowPower ? "veil-heavy" : "veil-light"));
    painter.setPen(WYGUI::SkinColor("neutral-fg-1-normal"));
    bLowPower ? PaintLowPowerWarning(painter) : PaintStateText(painter);
}

QString CSleepDeviceMask::FitText(QPainter& painter, int iWidth)
{
    QFont textFont = font();
    textFont.setPixelSize(iWidth >= WholeTextWidth ? NormalFontSize : SmallFontSize);
    painter.setFont(textFont);

    const QString strWhole = GetStateText();
    QString strText = strWhole;
    if (iWidth < LeastTextWidth)
        strText.clear();
    else if (iWidth < WholeTextWidth)
        strText = painter.fontMetrics().elidedText(strWhole, Qt::ElideRight, iWidth);

    if (const QString strTip = strText == strWhole ? QString() : strWhole; strTip != toolTip())
        setToolTip(strTip);
    return strText;
}

void CSleepDeviceMask::PaintStateText(QPainter& painter)
{
    const int iWidth = width() - 2 * SideMargin;
    // Under the button or the animation, with a gap that grows with the mask.
    const int iTop = (height() - WakingSize) / 2 + WakingSize + height() / 15;
    const QString strText = FitText(painter, iWidth);
    painter.drawText(QRect(SideMargin, iTop, iWidth, height() - iTop), Qt::AlignHCenter | Qt::TextWordWrap, strText);
}

void CSleepDeviceMask::PaintLowPowerWarning(QPainter& painter)
{
    const QPixmap icon = WYGUI::SkinPixmap(RMX::IconPath("36_bigprompt_warning.svg"));
    const QSize iconSize = icon.size() / icon.devicePixelRatio();
    const int iWidth = width() - 2 * SideMargin - IconGap - iconSize.width();
    const QString strText = FitText(painter, iWidth);
    const QSize textSize = painter.boundingRect(QRect(0, 0, iWidth, height()), Qt::TextWordWrap, strText).size();

    const int iLeft = (width() - iconSize.width() - IconGap - textSize.width()) / 2;
    painter.drawPixmap(iLeft, (height() - iconSize.height()) / 2, icon);
    painter.drawText(QRect(iLeft + iconSize.width() + IconGap, 0, iWidth, height()),
                     Qt::AlignVCenter | Qt::TextWordWrap, strText);
}

} // namespace WindowModule
