#include "WindowModule/Cover/FishLinkCover.h"

#include "facade/ToolWnd.h"
#include "widgets/Skin.h"

#include <QLabel>

namespace WindowModule {

CFishLinkCover::CFishLinkCover(QWidget* pParent) : QWidget(pParent), m_labelFishCamIcon(new QLabel(this))
{
    constexpr int Size = 30;
    // A badge this small stays readable over the picture also where no compositor blends it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The operator keeps the keyboard in the window that shows the picture.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Size, Size);
    m_labelFishCamIcon->setObjectName("m_labelFishCamIcon");
    m_labelFishCamIcon->setGeometry(rect());
    setObjectName("CFishLinkCover");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

CFishLinkCover::~CFishLinkCover()
{
    Vicore::CToolWnd::Instance().DelToolWnd(this);
}

void CFishLinkCover::ShowCenteredAt(QWidget* pAnchor, const QPoint& point)
{
    if (!pAnchor)
        return;
    const QPoint ptOffset = point - rect().center();
    Vicore::CToolWnd::Instance().AddToolWnd(this, pAnchor, ptOffset);
    move(pAnchor->mapToGlobal(ptOffset));
    raise();
    show();
}

void CFishLinkCover::HideCover()
{
    Vicore::CToolWnd::Instance().DelToolWnd(this);
    hide();
}

void CFishLinkCover::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_labelFishCamIcon->setGeometry(0, 0, width(), height());
}

} // namespace WindowModule
