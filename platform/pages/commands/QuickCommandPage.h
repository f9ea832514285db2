#pragma once

#include "facade/gatekit/QuickCommandRequests.h"
#include "pages/frame/Page.h"

class QAbstractItemView;

namespace WYGUI {
class WyStandardItemModel;
}

namespace Pages {

/// Adds, edits and deletes the server's quick commands.
class CQuickCommandPage : public CPage
{
    Q_OBJECT

public:
    CQuickCommandPage(const PageContext_t& context, QWidget* pParent);

    void ShowPage(const QString& strModuleId, const QString& strText, const QVariant& value) override;

private:
    void Reload();
    void Edit(const Gatekit::QuickCommand& command);
    void EditCurrent();
    void DeleteCurrent();

    WYGUI::WyStandardItemModel* m_pRows;
    QAbstractItemView* m_pTable;
    std::vector<Gatekit::QuickCommand> m_vecCommands;
};

} // namespace Pages
