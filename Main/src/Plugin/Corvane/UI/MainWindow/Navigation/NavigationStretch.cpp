/*
 * A checkable button is put together from an icon button and a text label laid inside it, and both
 * parts let the mouse through so that the outer button gets the clicks. The outer checked state
 * drives the parts through OnToggled, whether a click or a setChecked call changed it. Hover and
 * press reach the style sheet as the Status property.
 */
#include "Corvane/MainWindow/Navigation/NavigationStretch.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QEvent>
#include <QLabel>

namespace Corvane {

using namespace FormParts;

CNavigationStretch::CNavigationStretch(QWidget* parent)
    : QPushButton(parent),
      m_pIcon(Create<QPushButton>(this, "btnIcon", {56, 52})),
      m_pText(Create<QLabel>(this, "lbText"))
{
    Row(this, 0, {m_pIcon, m_pText, Stretch});
    setFixedHeight(m_pIcon->height());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    setToolTip(tr("Menu"));

    m_pIcon->setCheckable(true);
    m_pIcon->setFocusPolicy(Qt::NoFocus);
    m_pIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pText->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Starts hidden to match the unchecked state, as toggled is raised only on a change.
    m_pText->hide();
    connect(this, &QPushButton::toggled, this, &CNavigationStretch::OnToggled);
    WYGUI::SetStyleProperty(m_pText, "Status", "Normal");

    setObjectName("CNavigationStretch");
    RMX::ApplyStyleSheet(this, NavigationSkinFolder);
}

void CNavigationStretch::OnToggled(bool bChecked)
{
    m_pIcon->setChecked(bChecked);
    m_pText->setVisible(bChecked);
}

void CNavigationStretch::SetIconEnabled(bool bEnabled)
{
    m_pIcon->setEnabled(bEnabled);
}

void CNavigationStretch::SetStatus(const char* pszStatus)
{
    for (QWidget* pPart : std::initializer_list<QWidget*>{m_pIcon, m_pText})
        WYGUI::SetStyleProperty(pPart, "Status", pszStatus);
}

bool CNavigationStretch::event(QEvent* event)
{
    // The button handles the event first, so its own state is up to date when the parts are
    // restyled. Press and release restyle the icon alone; the text changes on enter and leave.
    const bool bHandled = QPushButton::event(event);
    if (event->type() == QEvent::Enter)
        SetStatus("Hover");
    else if (event->type() == QEvent::MouseButtonRelease)
        WYGUI::SetStyleProperty(m_pIcon, "Status", "Hover");
    else if (event->type() == QEvent::MouseButtonPress)
        WYGUI::SetStyleProperty(m_pIcon, "Status", "Pressed");
    else if (event->type() == QEvent::Leave)
        SetStatus("Normal");
    return bHandled;
}

} // namespace Corvane
