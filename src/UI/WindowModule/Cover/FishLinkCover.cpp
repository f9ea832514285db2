#include "WindowModule/Cover/FishLinkCover.h"

#include "widgets/Skin.h"

#include <QLabel>

namespace WindowModule {

CFishLinkCover::CFishLinkCover(QWidget* pParent) : QWidget(pParent), m_labelFishCamIcon(new QLabel(this))
{
    constexpr int Size = 30;
    setFixedSize(Size, Size);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelFishCamIcon->setObjectName("m_labelFishCamIcon");
    m_labelFishCamIcon->setGeometry(rect());
    setObjectName("CFishLinkCover");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CFishLinkCover::ShowCenteredAt(const QPoint& point)
{
    move(point - rect().center());
    raise();
    show();
}

void CFishLinkCover::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_labelFishCamIcon->setGeometry(0, 0, width(), height());
}

} // namespace WindowModule
