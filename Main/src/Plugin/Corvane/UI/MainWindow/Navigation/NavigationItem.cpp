#include "Corvane/MainWindow/Navigation/NavigationItem.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"

namespace Corvane {

using namespace FormParts;

CNavigationItem::CNavigationItem(QWidget* parent)
    : QWidget(parent), m_pButton(new CNavigationItemButton(this)), m_pChildArea(Column(Create(this, "wgtChild"), 0, {}))
{
    constexpr int MaxWidth = 260;
    resize(MaxWidth, 121);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setMaximumWidth(MaxWidth);
    QWidget* pHolder = Create(this, "wgtNavigation");
    pHolder->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    pHolder->setMaximumWidth(MaxWidth);
    m_pButton->setParent(pHolder);
    m_pChildArea->setParent(pHolder);
    Column(pHolder, 0, {m_pButton, m_pChildArea});
    Column(this, 0, {pHolder});
    setObjectName("CNavigationItem");
    m_pChildArea->hide();

    using Button = CNavigationItemButton;
    connect(m_pButton, &Button::SgnItemClicked, this, &CNavigationItem::sgnItemClicked, Qt::QueuedConnection);
    connect(m_pButton, &Button::SgnItemEnter, this, &CNavigationItem::sgnItemEnter, Qt::QueuedConnection);
    connect(m_pButton, &Button::SgnItemLeave, this, &CNavigationItem::sgnItemLeave, Qt::QueuedConnection);
}

void CNavigationItem::SetItemInfo(int iIndex, int iLevel, const QStringList& listIcon, const QString& strName,
                                  bool bHasChild)
{
    m_pButton->SetItemInfo(iIndex, iLevel, listIcon, strName, bHasChild);
}

int CNavigationItem::GetIndex() const
{
    return m_pButton->property("index").toInt();
}

void CNavigationItem::SetExpand(bool bOpen)
{
    m_pChildArea->setVisible(bOpen);
    m_pButton->SetExpand(bOpen);
}

void CNavigationItem::SetNavigationState(bool bExpanded)
{
    m_pButton->SetNavigationState(bExpanded);
}

} // namespace Corvane
