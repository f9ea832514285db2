/*
 * Turns the unread shares of one kind into text notifications when a subclass asks for a check.
 * The manager pointer is borrowed between InitModule and DetachComponent; outside that span a
 * check does nothing.
 */
#include "facade/tree/ShareMessageManager.h"

#include "api/group/GroupManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

namespace Vicore {

CShareMessageManager::CShareMessageManager(GroupLogical::ShareKind_e eKind, QObject* parent)
    : QObject(parent), m_eKind(eKind)
{}

void CShareMessageManager::InitModule(CInterfaceSetManager* pManager, QWidget* /*pParent*/)
{
    m_pManager = pManager;
}

void CShareMessageManager::DetachComponent()
{
    m_pManager = nullptr;
}

void CShareMessageManager::CheckUnreadShares()
{
    GroupLogical::IGroupManager* pGroups = m_pManager ? m_pManager->GetGroupManager() : nullptr;
    const auto pViews = pGroups ? pGroups->GetViewSource() : nullptr;
    // Leaving here takes no shares, so a later check can still report them.
    if (!pViews)
        return;
    for (const GroupLogical::Share_t& share : pViews->TakeUnreadShares(m_eKind))
        WYGUI::WyMessageNotify::Instance().AddTextNotification(NoticeText(share));
}

QString CShareMessageManager::NoticeText(const GroupLogical::Share_t& share) const
{
    const QString strSharer = QString::fromStdString(share.strSharer);
    const QString strName = QString::fromStdString(share.strName);
    // Kinds other than View get the folder wording. Passing both names in one arg call keeps a
    // "%2" inside the sharer's name from being replaced.
    return m_eKind == GroupLogical::ShareKind_e::View
               ? tr("%1 shared the view \"%2\" with you.").arg(strSharer, strName)
               : tr("%1 shared the favourite folder \"%2\" with you.").arg(strSharer, strName);
}

} // namespace Vicore
