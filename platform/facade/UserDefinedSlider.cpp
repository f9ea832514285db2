#include "facade/UserDefinedSlider.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WySliders.h"

#include <QHBoxLayout>

namespace Vicore {

namespace {
constexpr int MaxVolume = 100;
constexpr int ButtonSize = 28;
constexpr int Gap = 4;
} // namespace

UserDefinedSlider::UserDefinedSlider(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(Gap, 0, 2 * Gap, 0);
    pLayout->setSpacing(Gap);

    for (const bool bOn : {true, false}) {
        auto* pButton = new WYGUI::WyGhostButton;
        pButton->setObjectName(bOn ? "btnTurnOn" : "btnTurnOff");
        pButton->setToolTip(bOn ? tr("Turn On") : tr("Turn Off"));
        pButton->SetBackgroundImage(RMX::IconPath(bOn ? "20_general_enable.svg" : "20_general_forbidden.svg"));
        pButton->setFixedSize(ButtonSize, ButtonSize);
        connect(pButton, &QPushButton::clicked, this, [this, bOn] { emit SignalDealClicked(m_strChannelId, bOn); });
        pLayout->addWidget(pButton);
    }

    auto* pVolume = new WYGUI::WySlider;
    pVolume->setToolTip(tr("Volume"));
    pVolume->setRange(0, MaxVolume);
    const auto report = [this] { emit SignalVolumeChanged(m_strChannelId, m_pVolume->value()); };
    connect(pVolume, &QSlider::sliderReleased, this, report);
    connect(pVolume, &WYGUI::WySlider::sliderClicked, this, report);
    pLayout->addWidget(pVolume, 1);
    pLayout->addStretch();
    m_pVolume = pVolume;
}

void UserDefinedSlider::HideVolume()
{
    m_pVolume->hide();
}

void UserDefinedSlider::SetSliderValue(int iVolume)
{
    if (iVolume < 0 || iVolume > MaxVolume)
        return;
    m_iRealVolume = iVolume;
    if (!m_pVolume->isSliderDown())
        m_pVolume->setValue(iVolume);
}

void UserDefinedSlider::SetRealValue(int iResult)
{
    if (iResult == 0)
        m_iRealVolume = m_pVolume->value();
    else
        SetSliderValue(m_iRealVolume);
}

void UserDefinedSlider::SetDisabledState()
{
    m_pVolume->setEnabled(false);
}

} // namespace Vicore
