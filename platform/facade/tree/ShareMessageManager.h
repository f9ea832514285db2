#pragma once

#include "api/group/Views.h"

#include <QObject>

class QWidget;

namespace Vicore {

class CInterfaceSetManager;

/// Tells the user what other users of the site have shared with them since they were last told. GUI thread only.
class CShareMessageManager : public QObject
{
    Q_OBJECT

public:
    CShareMessageManager(GroupLogical::ShareKind_e eKind, QObject* parent);

    void InitModule(CInterfaceSetManager* pManager, QWidget* pParent);
    void DetachComponent();

protected:
    /// One notice for each unread share; afterwards they count as read.
    void CheckUnreadShares();

private:
    QString NoticeText(const GroupLogical::Share_t& share) const;

    const GroupLogical::ShareKind_e m_eKind;
    CInterfaceSetManager* m_pManager = nullptr;
};

/// Shared views.
class CViewTreeShareMessageManager : public CShareMessageManager
{
    Q_OBJECT

public:
    explicit CViewTreeShareMessageManager(QObject* parent = nullptr)
        : CShareMessageManager(GroupLogical::ShareKind_e::View, parent)
    {}
    void CheckUnReadShareView() { CheckUnreadShares(); }
};

/// Shared favourite folders.
class CFavShareMessageManager : public CShareMessageManager
{
    Q_OBJECT

public:
    explicit CFavShareMessageManager(QObject* parent = nullptr)
        : CShareMessageManager(GroupLogical::ShareKind_e::Favorite, parent)
    {}
    void CheckUnReadShareFavDep() { CheckUnreadShares(); }
};

} // namespace Vicore
