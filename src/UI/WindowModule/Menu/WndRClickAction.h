#pragma once

#include <QObject>

class QAction;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CBaseMenuCmd;

/// Shows a window's right-click menu, and turns the chosen item into one of the window's menu commands.
class CWndRClickAction : public QObject
{
    Q_OBJECT

public:
    explicit CWndRClickAction(QObject* pParent = nullptr) : QObject(pParent) {}

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) { m_pInterfaceSetManager = pManager; }
    Vicore::CInterfaceSetManager* GetInterfaceSetManager() const { return m_pInterfaceSetManager; }
    void SetMenuCmd(CBaseMenuCmd* pMenuCmd) { m_pMenuCmd = pMenuCmd; }

    /// Whether the menu offers "Set as Alarm Window".
    void SetAlarmWndEnabled(bool bEnabled) { m_bAlarmWndEnabled = bEnabled; }
    bool IsAlarmWndEnabled() const { return m_bAlarmWndEnabled; }
    void SetFavoriteHidden(bool bHidden) { m_bFavoriteHidden = bHidden; }
    bool IsFavoriteHidden() const { return m_bFavoriteHidden; }

    /// Null stands for a dismissed menu.
    virtual void OnMenuTriggered(const QAction* pAction);

public slots:
    /// Builds and runs the menu. Fails when the window has nothing to build it from.
    virtual int DoAction(int nWndNum, int nPointX, int nPointY) = 0;

protected:
    CBaseMenuCmd* GetMenuCmd() const { return m_pMenuCmd; }

private:
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    CBaseMenuCmd* m_pMenuCmd = nullptr;
    bool m_bAlarmWndEnabled = false;
    bool m_bFavoriteHidden = false;
};

} // namespace WindowModule
