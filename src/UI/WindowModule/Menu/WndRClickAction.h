#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CBaseMenuCmd;
class CBaseWnd;
class CBaseWndMenu;
class CWindowConfig;

/// How a window tells its action about itself at each right click. No record means no menu.
template <class Info>
using MenuInfoSource = std::function<std::optional<Info>()>;

/// What the menus of all window kinds depend on.
struct MenuContext_t
{
    const Vicore::CInterfaceSetManager* pFacade = nullptr;
    const CWindowConfig* pConfig = nullptr;
    bool bAlarmWndItem = false;
    bool bAlarmWnd = false;
    bool bFavoriteHidden = false;
};

/// Shows a window's right-click menu, and turns the chosen item into one of the window's menu commands.
class CWndRClickAction : public QObject
{
    Q_OBJECT

public:
    explicit CWndRClickAction(QObject* pParent = nullptr) : QObject(pParent) {}

    /// Without one, the client's is used.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) { m_pInterfaceSetManager = pManager; }
    Vicore::CInterfaceSetManager* GetInterfaceSetManager() const { return m_pInterfaceSetManager; }
    int SetMenuCmd(CBaseMenuCmd* pMenuCmd)
    {
        m_pMenuCmd = pMenuCmd;
        return 0;
    }
    /// The window whose menu this is.
    int SetWndPtr(CBaseWnd* pWnd);

    /// Whether the menu offers "Set as Alarm Window".
    void SetAlarmWndEnabled(bool bEnabled) { m_bAlarmWndEnabled = bEnabled; }
    bool IsAlarmWndEnabled() const { return m_bAlarmWndEnabled; }
    void SetFavoriteHidden(bool bHidden) { m_bFavoriteHidden = bHidden; }
    bool IsFavoriteHidden() const { return m_bFavoriteHidden; }

    /// Null stands for a dismissed menu. The point is where the menu was asked for.
    virtual void OnMenuTriggered(const QAction* pAction, int nPointX = 0, int nPointY = 0);

public slots:
    /// Builds and runs the menu. Fails when the window has nothing to build it from.
    virtual int DoAction(int nWndNum, int nPointX, int nPointY) = 0;

protected:
    /// The window given to SetWndPtr; null before that, and once the window is gone.
    CBaseWnd* GetWnd() const;
    MenuContext_t GetMenuContext() const;
    /// Empties the menu, builds it, shows it at the pointer unless it is empty, deletes it, and runs the chosen
    /// command. The menu must be a child of the window.
    int ExecMenu(CBaseWndMenu* pMenu, const std::function<void()>& build);

private:
    QPointer<CBaseWnd> m_pWnd;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    CBaseMenuCmd* m_pMenuCmd = nullptr;
    bool m_bAlarmWndEnabled = false;
    bool m_bFavoriteHidden = false;
};

} // namespace WindowModule
