#pragma once

#include "facade/gatekit/QuickCommandRequests.h"
#include "widgets/WyCustomDialog.h"

class QComboBox;
class QListWidget;

namespace GroupLogical {
class IGroup;
}

namespace WYGUI {
class WyLineEdit;
}

namespace Pages {

/// Edits one quick command. It is accepted once the server has stored it.
class CQuickCommandEditor : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    CQuickCommandEditor(const Gatekit::QuickCommand& command, const GroupLogical::IGroup* pGroup, QWidget* pParent);

private:
    void OfferShortcuts();
    void OfferActions(const GroupLogical::IGroup* pGroup);
    void OfferAction(const QString& strText, const Gatekit::QuickAction_t& action);
    void Save();

    Gatekit::QuickCommand m_command;
    WYGUI::WyLineEdit* m_pName;
    QComboBox* m_pShortcut;
    QListWidget* m_pActions;
    /// One for each row of the list.
    std::vector<Gatekit::QuickAction_t> m_vecOffered;
};

} // namespace Pages
