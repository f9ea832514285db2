/*
 * Fills a small shade with one checkable button and passes its clicks on as sgnPlaySwitchVideo.
 * The owner sets the checked state through SetSwitchChecked, which causes no click signal.
 */
#include "WindowModule/Cover/SwitchVideoWgt.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QStyle>

namespace WindowModule {

CSwitchVideoWgt::CSwitchVideoWgt(QWidget* pParent) : CBaseShadeWnd(pParent)
{
    constexpr int Size = 40;
    setObjectName("CSwitchVideoWgt");
    // The base constructor left the widget hidden, so Qt holds the resize event back until the
    // first show. By then m_pSwitchBtn is set, which resizeEvent relies on.
    setFixedSize(Size, Size);

    auto* pButton = new WYGUI::WyFloatButton(this);
    pButton->setObjectName("m_pSwitchBtn");
    pButton->setToolTip(tr("Switch Video"));
    // A click flips the checked state by itself, before the clicked signal goes out.
    pButton->setCheckable(true);
    pButton->setGeometry(rect());
    pButton->SetBackgroundImage(RMX::IconPath("20_general_switchvideo.svg"));
    connect(pButton, &QPushButton::clicked, this, &CSwitchVideoWgt::sgnPlaySwitchVideo);
    m_pSwitchBtn = pButton;
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CSwitchVideoWgt::SetSwitchChecked(bool bChecked)
{
    m_pSwitchBtn->setChecked(bChecked);
    // The skin styles the checked button apart.
    m_pSwitchBtn->style()->unpolish(m_pSwitchBtn);
    m_pSwitchBtn->style()->polish(m_pSwitchBtn);
}

void CSwitchVideoWgt::resizeEvent(QResizeEvent* pEvent)
{
    CBaseShadeWnd::resizeEvent(pEvent);
    m_pSwitchBtn->setGeometry(0, 0, width(), height());
}

} // namespace WindowModule
