#include "WindowModule/BottomBar/CustomBtnPtzStatus.h"

#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"

#include <QHBoxLayout>

namespace WindowModule {

namespace {
constexpr int MinWidth = 95;
constexpr int DotSize = 6;
constexpr int Gap = 6;
constexpr int StopHeight = 20;
} // namespace

CCustomBtnPtzStatus::CCustomBtnPtzStatus(QWidget* pParent)
    : QWidget(pParent), m_pTitle(new WYGUI::WyElidedLabel(this)), m_pStop(new WYGUI::WyTextPushButton(this))
{
    setObjectName("CCustomBtnPtzStatus");
    auto* pDot = new QLabel(this);
    pDot->setObjectName("labelTip");
    pDot->setFixedSize(DotSize, DotSize);
    m_pTitle->setObjectName("labelTitle");
    m_pStop->setObjectName("btnStop");
    m_pStop->setFixedHeight(StopHeight);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(Gap, 0, Gap, 0);
    pLayout->setSpacing(Gap);
    pLayout->addWidget(pDot);
    pLayout->addWidget(m_pTitle, 1);
    pLayout->addWidget(m_pStop);

    connect(m_pStop, &QPushButton::clicked, this, &CCustomBtnPtzStatus::sgnClicked);
}

void CCustomBtnPtzStatus::UpdateStatus(const QString& strText, PtzStatusKind_e eKind)
{
    m_pTitle->setText(strText);
    if (eKind == PtzStatus_RecordingPattern)
        m_pStop->setText(tr("Stop Recording"));
    else
        m_pStop->setText(eKind == PtzStatus_Tour || eKind == PtzStatus_Pattern ? tr("Stop") : QString());
}

void CCustomBtnPtzStatus::FitWidth(int iMaxWidth)
{
    ensurePolished();
    layout()->invalidate();
    const int iLeast = std::max(MinWidth, minimumSizeHint().width());
    resize(std::min(sizeHint().width(), std::max(iMaxWidth, iLeast)), height());
}

} // namespace WindowModule
