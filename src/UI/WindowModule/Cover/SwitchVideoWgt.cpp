#include "WindowModule/Cover/SwitchVideoWgt.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

namespace WindowModule {

CSwitchVideoWgt::CSwitchVideoWgt(QWidget* pParent) : CBaseShadeWnd(pParent)
{
    constexpr int Size = 40;
    setObjectName("CSwitchVideoWgt");
    setFixedSize(Size, Size);

    auto* pButton = new WYGUI::WyFloatButton(this);
    pButton->setObjectName("m_pSwitchBtn");
    pButton->setToolTip(tr("Switch Video"));
    pButton->setCheckable(true);
    pButton->setFixedSize(size());
    pButton->SetBackgroundImage(RMX::IconPath("20_general_switchvideo.svg"));
    connect(pButton, &QPushButton::clicked, this, &CSwitchVideoWgt::sgnPlaySwitchVideo);
    m_pSwitchBtn = pButton;
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CSwitchVideoWgt::SetSwitchChecked(bool bChecked)
{
    m_pSwitchBtn->setChecked(bChecked);
}

} // namespace WindowModule
