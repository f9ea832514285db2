#pragma once

#include <QMap>
#include <QWidget>

#include <string>

class QHBoxLayout;
class QPushButton;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WYGUI {
class WyGhostButton;
class WyIconPushButton;
} // namespace WYGUI

namespace MonitorUI {

/// The buttons of quick target search beside a player's other buttons: start it, leave it, and draw a rectangle for
/// a search by picture, outside or inside a running search. It only says what the user chose.
class CFyndraBar : public QWidget
{
    Q_OBJECT

public:
    enum Btn_e : int { Btn_Fyndra = 23, Btn_ExitFyndra = 25, Btn_Manual = 26, Btn_FyndraManual = 27 };
    enum State_e : int { State_Idle = 0, State_Drawing = 1, State_Searching = 2, State_SearchDrawing = 3 };

    explicit CFyndraBar(QWidget* pParent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    void ResetInterfaceSetManager() { m_pFacade = nullptr; }
    void SetSessionID(int iSessionId);
    void SetDeviceID(std::string strDeviceId) { m_strDeviceId = std::move(strDeviceId); }
    /// The play state of the focused window; 0 leaves the buttons unusable.
    void UpdateBtnState(int iRights);
    void SetFyndraDefaultState();
    void SwitchFyndraState(bool bSearching);
    void SetManualMode(bool bManual);
    void SetFyndraManualState(bool bOn);
    void SetFyndraEnabled(bool bEnabled);
    void SetFyndraBtnEnabled(bool bEnabled);
    void SetDrawRectBtnEnabled(bool bEnabled);
    void SetManualBtnEnabled(bool bEnabled);
    int GetFyndraState() const { return m_iState; }
    void SetFyndraState(int iState) { m_iState = iState; }
    void SetPlayMode(int iPlayMode) { m_iPlayMode = iPlayMode; }
    int GetPlayMode() const { return m_iPlayMode; }
    void SetShowFyndraButton(bool bShow) { m_bShowFyndraBtn = bShow; }
    bool HasDeviceAnalysis() const { return m_bDeviceAnalysis; }

    QAbstractButton* Button(int iId) const;

signals:
    void sgnManualBtnClicked(int iPlayMode);
    void sgnStartFyndra(int iPlayMode, QString strDeviceID);
    void sgnFyndraManualBtnClicked(int iPlayMode);
    void sgnExitFyndra(int iPlayMode);

protected slots:
    void OnBtnClicked();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void UpdateFyndraBtn();
    bool MayStart();

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    WYGUI::WyGhostButton* m_pBtnManual = nullptr;
    WYGUI::WyIconPushButton* m_pBtnFyndra = nullptr;
    QPushButton* m_pBtnExitFyndra = nullptr;
    QPushButton* m_pBtnFyndraManual = nullptr;
    QMap<QString, int> m_btnIds;
    int m_iState = State_Idle;
    int m_iPlayMode = 1;
    bool m_bShowFyndraBtn = true;
    int m_iSessionId = -1;
    std::string m_strDeviceId;
    bool m_bDeviceAnalysis = false;
    int m_iRights = 0;
};

} // namespace MonitorUI
