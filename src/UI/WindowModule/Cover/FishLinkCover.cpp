#include "WindowModule/Cover/FishLinkCover.h"

#include "widgets/Skin.h"

namespace WindowModule {

CFishLinkCover::CFishLinkCover(QWidget* pParent) : QLabel(pParent)
{
    constexpr int Size = 30;
    setFixedSize(Size, Size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("CFishLinkCover");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CFishLinkCover::ShowCenteredAt(const QPoint& point)
{
    move(point - rect().center());
    raise();
    show();
}

} // namespace WindowModule
