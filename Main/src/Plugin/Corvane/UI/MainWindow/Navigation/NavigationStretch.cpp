#include "Corvane/MainWindow/Navigation/NavigationStretch.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QEvent>

namespace Corvane {

using namespace FormParts;

CNavigationStretch::CNavigationStretch(QWidget* parent)
    : QPushButton(parent), m_pIcon(Create<QPushButton>(this, "btnIcon", {55, 52}))
{
    setFixedHeight(m_pIcon->height());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    setToolTip(tr("Menu"));

    m_pIcon->setCheckable(true);
    m_pIcon->setFocusPolicy(Qt::NoFocus);
    m_pIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QPushButton::toggled, m_pIcon, &QPushButton::setChecked);

    setObjectName("CNavigationStretch");
    RMX::ApplyStyleSheet(this, NavigationSkinFolder);
}

bool CNavigationStretch::event(QEvent* event)
{
    const bool bHandled = QPushButton::event(event);
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonRelease)
        WYGUI::SetStyleProperty(m_pIcon, "Status", "Hover");
    else if (event->type() == QEvent::MouseButtonPress)
        WYGUI::SetStyleProperty(m_pIcon, "Status", "Pressed");
    else if (event->type() == QEvent::Leave)
        WYGUI::SetStyleProperty(m_pIcon, "Status", "Normal");
    return bHandled;
}

} // namespace Corvane
