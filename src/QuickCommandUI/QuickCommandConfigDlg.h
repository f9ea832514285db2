#pragma once

#include "facade/gatekit/QuickCommandRequests.h"
#include "widgets/WyDialog.h"

#include <QTimer>

class QGridLayout;
class QStackedWidget;

namespace Vicore {
class CInterfaceSetManager;
struct PluginMsg_Param;
} // namespace Vicore

namespace WYGUI {
class WySearchEdit;
}

namespace QuickCommandUI {

class CCommandCardWidget;

/// Lists the server's quick commands as cards, and runs one on a click or on its shortcut.
class CQuickCommandConfigDlg : public WYGUI::WyDialog
{
    Q_OBJECT

public:
    /// The dialog stays centred over `pParent`.
    explicit CQuickCommandConfigDlg(QWidget* pParent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    void UnInit();

    /// Lists every command again.
    void RefreshQuickCommands();
    /// Takes a key press of the bus. Only the commands that were listed last are matched.
    void HandleShortcutKey(const Vicore::PluginMsg_Param& keyPress);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void SignalBtnConfigClicked();

private:
    QWidget* CreateOperationRow();
    QWidget* CreateCardPage();
    QWidget* CreateEmptyPage();
    void OnSearchLineEdit(const QString& strInfo);
    void OnCommandCardClicked();
    void LoadQuickCommands(const QString& strFilter);
    void ClearCommandCards();
    CCommandCardWidget* AddCard(bool bPlaceholder);
    void ExecuteQuickCommand(const Gatekit::QuickCommand& command);

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    WYGUI::WySearchEdit* m_pSearchEdit = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QList<CCommandCardWidget*> m_cards;
    std::vector<Gatekit::QuickCommand> m_vecCommands;

    /// The shortcut that started a command last; it does not fire again until the timer clears it.
    QString m_strLastShortcut;
    QTimer m_shortcutLock;
};

} // namespace QuickCommandUI
