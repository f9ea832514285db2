#include "WindowModule/Cover/ExchangeStreamWgt.h"

#include "widgets/Skin.h"
#include "widgets/WyLabels.h"

#include <QHBoxLayout>

namespace WindowModule {

CExchangeStreamWgt::CExchangeStreamWgt(QWidget* pParent)
    : CBaseShadeWnd(pParent), m_pText(new WYGUI::WyElidedLabel(this))
{
    constexpr int Margin = 8;
    m_pText->setObjectName("m_pStreamText");
    m_pText->setMouseTracking(true);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetNoConstraint);
    pLayout->setContentsMargins(Margin, Margin, Margin, Margin);
    pLayout->addWidget(m_pText, 0, Qt::AlignLeft);

    setObjectName("CExchangeStreamWgt");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CExchangeStreamWgt::SetStreamText(VideoLogical::StreamType_e eStreamType)
{
    switch (eStreamType) {
    case VideoLogical::StreamType_e::Main:
        return m_pText->setText(tr("Switching to main stream. Please wait..."));
    case VideoLogical::StreamType_e::Sub:
        return m_pText->setText(tr("Switching to sub stream 1. Please wait..."));
    case VideoLogical::StreamType_e::Third:
        return m_pText->setText(tr("Switching to sub stream 2. Please wait..."));
    default:
        return;
    }
}

} // namespace WindowModule
