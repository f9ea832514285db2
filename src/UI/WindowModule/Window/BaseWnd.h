#pragma once

#include "WindowModule/Menu/BaseMenuCmd.h"
#include "WindowModule/WndEvents.h"
#include "WindowModule/WndTypes.h"
#include "api/group/Views.h"
#include "facade/KeyboardWidget.h"

#include <QPixmap>
#include <QPointer>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace WindowModule {

class CBaseShadeWnd;
class CBaseWindowFactory;
class CPreviewWnd;
class CWindowConfig;
class CWndRClickAction;

enum CenterPixmapMode_e : int {
    CenterPixmap_Fill = 0,
    CenterPixmap_Natural = 1,
    CenterPixmap_Scaled = 2, // grows with the window's share of the screen
    CenterPixmap_FillWithoutTip = 3,
};

/// What every window in a cell has: an index, two event signals, drag and drop, and a picture and a tip while empty.
class CBaseWnd : public RMX::CKeyboardWidget, public CBaseMenuCmd
{
    Q_OBJECT

public:
    explicit CBaseWnd(QWidget* pParent = nullptr);
    ~CBaseWnd() override;

    // What a window kind tells about itself
    virtual WndType_e GetWndType() const { return WndType_None; }
    /// True for the kinds that play a stream, live or recorded. They get the container's background picture.
    virtual bool IsLiveWnd() const { return false; }
    /// Also for a local-file window, which plays the same way.
    virtual bool IsPlaybackWnd() const { return false; }
    virtual CBaseWindowFactory* GetWindowFactory() const { return nullptr; }
    virtual int GetSessionId() const { return -1; }
    /// True while the window's live stream waits to be opened again; the window then still counts as busy.
    virtual bool IsStreamStoppedByHide() const { return false; }
    /// What a door, speaker, intercom, map, scan or browser window shows: its id and its code.
    virtual RMX::WndChannel_Info_t GetViewItem() const { return {}; }
    /// The live window that another kind keeps inside itself.
    virtual CPreviewWnd* GetInnerPreviewWnd() const { return nullptr; }
    /// True while a quick target search covers the window.
    virtual bool IsFyndraSearchEnabled() const { return false; }

    // What the container and the manager tell a window
    /// The window is about to leave its cell; its controls are deleted right afterwards.
    virtual void ReleaseWnd() {}
    /// Closes what the window shows. Every close by the manager ends here, whatever the window's kind.
    virtual void OnCloseWnd() {}
    /// Stops what the user may no longer see, and says whether there was any.
    virtual bool CheckChannelRight() { return false; }
    /// Whether event pictures show over the window; iMode is a Common::OverlayEnableType_e.
    virtual void ApplyImageOverlayMode(int /*iMode*/) {}
    /// For the kinds that show a page.
    virtual void ExecuteJavaScript(const QString& /*strScript*/) {}
    virtual void UpdateToolBarStatus() {}
    /// Runs once a second for the window under the pointer. A live window's bars follow the pointer by
    /// themselves, so by default nothing is refreshed: a bar shown here would outlive the pointer.
    virtual void OnHoverRefresh() {}
    virtual void UpdateBottomBarStatus() {}
    /// Runs after a window kind has refreshed its video state; bStopped when the stream went away.
    virtual void OnWndStateChanged(bool /*bStopped*/) {}
    virtual void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    /// The window left the split, or came back.
    virtual void SetWndHidden(bool /*bHidden*/) {}
    virtual void SetVideoHidden(bool /*bHidden*/) {}
    virtual void MoveWnd(const QPoint& position) { move(position); }
    void MoveWnd(int x, int y) { MoveWnd(QPoint(x, y)); }
    /// The area entered or left full screen.
    virtual void ShowFloatWidgets(bool /*bFullScreen*/) {}
    /// The window changed places with another.
    virtual void MoveFloatWidgets() {}
    /// The alarm-window flag, which the manager keeps equal to the area's alarm-window mark of the window's index
    /// (the window's selection flag).
    virtual void SetAlarmWnd(bool bAlarmWnd) { m_bAlarmWnd = bAlarmWnd; }
    /// Whether the window is embedded in its cell: only then may it start a window drag and take a window dropped
    /// on it (true after construction). The manager clears it where the area forbids dragging windows.
    virtual void SetDragEnabled(bool bEnabled) { m_bDragEnabled = bEnabled; }
    virtual void SetWindowConfig(CWindowConfig* pConfig);

    // State
    int GetWndIndex() const { return m_iWndIndex; }
    void SetWndIndexValue(int iWndIndex) { m_iWndIndex = iWndIndex; }
    bool IsAlarmWnd() const { return m_bAlarmWnd; }
    bool IsDragEnabled() const { return m_bDragEnabled; }
    CWindowConfig* GetWindowConfig() const { return m_pWindowConfig.get(); }
    /// Set on a window that the manager is about to replace.
    void SetWndReleasing(bool bReleasing) { m_bReleasing = bReleasing; }
    bool IsWndReleasing() const { return m_bReleasing; }

    // Events
    void EmitWndGeneralEvent(Wnd_GeneralEvent_e eEvent, const QVariant& param1 = {}, const QVariant& param2 = {});
    void EmitSingleWndEvent(Wnd_ActiveEvent_e eEvent, const QVariant& param1 = {}, const QVariant& param2 = {});
    /// Selects the window as a click would.
    void ClickWnd(int nWndNum, int x, int y);
    /// True when the same button was accepted less than 100 ms ago.
    bool IsClickToolBtnSoQuick(int iBtnIndex);

    // Dragging between cells
    quint64 GetDragToken() const { return reinterpret_cast<quintptr>(this); }
    /// The live window with that token, or null.
    static CBaseWnd* FromDragToken(quint64 uToken);

    // The right-click menu
    /// Takes the action over in place of the present one, and runs it on sgnBaseWndRClick and sgnRClick.
    void SetRClickAction(CWndRClickAction* pAction);
    CWndRClickAction* GetRClickAction() const { return m_pRClickAction; }
    /// For good: actions set later stay silent too.
    void DisconnectRClickAction() { m_bRClickDisconnected = true; }
    void SetRClickTargetTypeEnabled(bool bEnabled);
    /// Set as or Remove as Alarm Window: the manager decides.
    void OnAlarmWindowCommand();
    void OnMenuAlarmWnd() override { OnAlarmWindowCommand(); }

    // Shades that show and hide with the window
    void AddChildCover(CBaseShadeWnd* pShade);
    void RemoveChildCover(CBaseShadeWnd* pShade);

    // What the window paints while nothing covers it
    void SetWndTip(const QString& strTip);
    void ClearWndTip() { SetWndTip({}); }
    QString GetWndTip() const { return m_strTip; }
    void SetTipElided(bool bElided) { m_bTipElided = bElided; }
    /// A null picture stands for the default one.
    void SetCenterPixmap(const QPixmap& pixmap = {}, CenterPixmapMode_e eMode = CenterPixmap_Scaled);
    void ClearCenterPixmap();
    void SetDefaultPixmap(const QPixmap& pixmap);
    void SetCenterPixmapShown(bool bShown, bool bRepaint = true);
    void SetBackgroundColor(const QColor& color, bool bRepaint = true);
    QColor GetBackgroundColor() const { return m_backgroundColor; }

signals:
    void SignalWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                               const QVariant& param2);
    void SignalSingleWndEvent(int iWndIndex, WindowModule::Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                              const QVariant& param2);
    void sgnRClick(int nWndNum, int nPointX, int nPointY);
    void sgnBaseWndRClick(int nWndNum, int nPointX, int nPointY);
    void sgnClick(int nWndNum, int nPointX, int nPointY);
    void sgnKeyPressed(QKeyEvent* event);
    void sgnKeyReleased(QKeyEvent* event);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void OnRightClick(int nWndNum, int nPointX, int nPointY);
    void SetShadesAllowed(bool bAllowed);
    void PaintTip(QPainter& painter) const;

    int m_iWndIndex = 0;
    bool m_bAlarmWnd = false;
    bool m_bReleasing = false;
    std::shared_ptr<CWindowConfig> m_pWindowConfig;
    std::vector<QPointer<CBaseShadeWnd>> m_shades;
    CWndRClickAction* m_pRClickAction = nullptr;
    bool m_bRClickDisconnected = false;
    std::map<int, qint64> m_lastClickTimes;

    QRect m_dragRect; // from the press point to the pointer
    bool m_bDragEnabled = true;
    bool m_bDoubleClicked = false; // until the button is released

    QColor m_backgroundColor;
    QPixmap m_defaultPixmap;
    QPixmap m_centerPixmap;
    CenterPixmapMode_e m_eCenterMode = CenterPixmap_Scaled;
    bool m_bCenterPixmapShown = true;
    QString m_strTip;
    bool m_bTipElided = false;
};

/// Where a picture is painted in a window of the given size on a screen of the given size.
QRect CenterPixmapRect(CenterPixmapMode_e eMode, const QSize& picture, const QSize& window, const QSize& screen);

/// The largest point size at which a tip suits a window of this size; 0 leaves the font as it is.
int TipPointSize(const QString& strTip, const QSize& window);

} // namespace WindowModule
