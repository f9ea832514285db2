#pragma once

#include "WindowModule/Split/SplitColors.h"
#include "WindowModule/Split/WndSplitConfig.h"
#include "WindowModule/Window/BaseWnd.h"

#include <QMap>
#include <QTimer>

#include <bitset>

namespace MonitorUI {
class CFullScreenTip;
}

namespace WindowModule {

class CScreenTopFloatDlg;

enum FocusDirection_e : int { Focus_Up = 0, Focus_Down = 1, Focus_Left = 2, Focus_Right = 3 };

/// The widget of a player area: lays its windows out in a split, keeps the focus, and reports drops and double clicks.
/// Windows beyond the split stay in their cells, hidden.
class CWindowContain : public RMX::CKeyboardWidget
{
    Q_OBJECT
    // Not a MEMBER property: its generated comparison of two pixmaps goes through QCursor, which warns of a null one.
    Q_PROPERTY(QPixmap videoBgPixmap READ GetVideoBgPixmap WRITE SetVideoBgPixmap)
    Q_PROPERTY(QColor frameBgClr MEMBER m_frameBgColor)
    Q_PROPERTY(QColor frameLineClr READ GetFrameLineColor WRITE SetFrameLineColor)
    Q_PROPERTY(QColor videoBgClr MEMBER m_videoBgColor)
    Q_PROPERTY(QString frameMargin READ GetFrameMargin WRITE SetFrameMargin)
    Q_PROPERTY(int videoMargin MEMBER m_iVideoMargin)

public:
    struct CellEntry_t
    {
        WndType_e eType = WndType_None;
        QPointer<CBaseWnd> pWnd;
    };

    explicit CWindowContain(QWidget* pParent = nullptr);
    ~CWindowContain() override;

    void SetWindowConfig(CWindowConfig* pConfig);
    /// Without one, the settings' window kind chooses the factory of empty windows.
    void SetWndFactory(CBaseWindowFactory* pFactory) { m_pFactory = pFactory; }

    // Splits
    int SetSplit(int rows, int cols, bool bRelayout = true);
    /// A count without a built-in layout gives four windows.
    int SetSplitByCount(int iCount, bool bRelayout = true);
    int SetNormalSplitById(int id, bool bRelayout = true);
    int SetCustomSplit(const WndSplitLayout_t* pLayout, bool bRelayout = true);
    /// Two windows side by side.
    int SetPairSplit();
    void GetSplitLayout(WndSplitLayout_t& layout) const { layout = m_layout; }
    void GetSplitThumbnail(QPixmap& thumbnail);
    int GetWndCount() const { return m_iWndCount; }

    // Windows in cells. The container never deletes a window.
    int CreateWndAt(int iWndIndex);
    /// Fails for a cell that holds a window. If it is this very one, the container stops relaying its general events.
    int PlaceWnd(int iWndIndex, CBaseWnd* pWnd);
    int RemoveWnd(int iWndIndex);
    void ConnectWndSignals(CBaseWnd* pWnd);
    CBaseWnd* GetWndByIndex(int iWndIndex) const { return m_cells.value(iWndIndex).pWnd; }
    WndType_e GetWndTypeAt(int iWndIndex) const;
    int GetCellEntry(int iWndIndex, CellEntry_t& entry) const;
    int SetCellEntry(int iWndIndex, const CellEntry_t& entry);
    int GetWndGeometry(int iWndIndex, QRect& rect, QPoint& pos) const;
    void ClearAllWndTips();
    // Both succeed without effect while exchanging is switched off.
    int ExchangeWnd(int iFirst, int iSecond);
    int ExchangeWndWith(int iWndIndex, int iOtherIndex, CWindowContain* pOther);
    bool IsFyndraSearchEnabledAt(int iWndIndex) const;

    // Focus and show mode. While one window is enlarged, the focus stays on it.
    int GetCurWndIndex() const { return m_iFocusIndex; }
    int GetHoverWndIndex() const { return m_iHoverIndex; }
    int SetCurWndIndex(int iWndIndex);
    /// Like SetCurWndIndex, and emits sgnScreenFoucsChanged.
    void SetFocusWnd(int iWndIndex);
    int MoveFocus(FocusDirection_e eDirection);
    /// Writes and returns the mode; fails, writing nothing, while no window is focused.
    int GetShowMode(int& iMode) const;
    ShowMode_e GetShowModeValue() const { return m_eShowMode; }
    int SetShowMode(ShowMode_e eMode);
    int SetShowModeAt(int iWndIndex, ShowMode_e eMode, bool bUpdate);
    void RestoreShowAll();

    // Frames
    void SetAlarmWnd(int iWndIndex, bool bMarked) { SetMark(m_alarmMarks, iWndIndex, bMarked); }
    bool IsAlarmWnd(int iWndIndex) const { return IsInSplit(iWndIndex) && m_alarmMarks[iWndIndex]; }
    void SetVisualTrackWnd(int iWndIndex, bool bMarked) { SetMark(m_trackMarks, iWndIndex, bMarked); }
    bool IsVisualTrackWnd(int iWndIndex) const { return IsInSplit(iWndIndex) && m_trackMarks[iWndIndex]; }
    void ShowAllCellFrames();
    void HideAllCellFrames();
    void SetFocusFrameVisible(bool bVisible);
    QColor GetFrameLineColor() const { return m_focusColor; }
    QPixmap GetVideoBgPixmap() const { return m_videoBgPixmap; }
    void SetVideoBgPixmap(const QPixmap& pixmap) { m_videoBgPixmap = pixmap; }
    void SetFrameLineColor(const QColor& color);

    // Switches
    void SetExchangeEnabled(bool bOn) { m_bExchangeEnabled = bOn; }
    bool IsExchangeEnabled() const { return m_bExchangeEnabled; }
    /// Reports clicks, moves and keys as WndEvent_UserInput.
    void SetEventForwardEnabled(bool bOn) { m_bForwardEvents = bOn; }
    void SetRClickEnabled(bool bOn) { m_bRClickEnabled = bOn; }
    void SetHiddenStreamNotice(bool bOn) { m_bHiddenStreamNotice = bOn; }
    void SetDblClickEnlargeEnabled(bool bOn) { m_bDblClickEnlarge = bOn; }

    // Geometry
    /// "top,right,bottom,left"
    QString GetFrameMargin() const;
    void SetFrameMargin(const QString& strMargins);
    void SetTopSpace(int iSpace);
    void SetBottomSpace(int iSpace);
    QRect GetGridRect() const;
    QRect GetCellRect(int iWndIndex) const;
    QRect InsetByVideoMargin(const QRect& rect) const;
    /// The ring that holds a window's frames; the whole widget for an index outside the split.
    QRegion GetCellFrameRegion(int iWndIndex) const;
    bool GetWndFrameRegion(int iWndIndex, QRegion& region) const;

    // Full screen, and the bar that the host lends for its top edge (WindowContainScreen.cpp)
    virtual void ShowFullScreen();
    virtual void ExitFullScreen();
    void SetTopFloatWidget(QWidget* pWidget, QWidget* pHome);
    void ResetTopFloatWidget(bool bSlide);
    void SetTopFloatEnabled(bool bEnabled);
    void SetTopFloatHold(bool bHold);
    void ShowTopFloatBar();

public slots:
    void OnSingleWndEvent(int iWndIndex, WindowModule::Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                          const QVariant& param2);
    void OnWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1 = {},
                           const QVariant& param2 = {});
    void OnWndKeyPressEvent(QKeyEvent* event);
    void OnWndKeyReleaseEvent(QKeyEvent* event);
    void OnKeyboardEvent(RMX::CKeyboardEvent* pEvent);

signals:
    void SignalWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                               const QVariant& param2);
    void sgnScreenFoucsChanged(int nOldWnd, int nNewWnd);
    /// Every change between all windows of the split and the focused one alone, whoever asked for it.
    void sgnShowModeChanged(WindowModule::ShowMode_e eMode);
    void sgnWndReSize();
    void sgnKeyPressed(QKeyEvent* event);
    void sgnKeyReleased(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;

private slots:
    void OnShowFullScreenTimer();
    void OnHideScreenTopFloatDlg();

private:
    using Marks = std::bitset<MaxWndCount>;

    bool IsInSplit(int iWndIndex) const { return iWndIndex >= 0 && iWndIndex < m_iWndCount; }
    bool IsShownInCell(int iWndIndex) const;
    void ApplyWndCount(int iWndCount, bool bRelayout);
    void LayoutWnds();
    void ShowInCell(int iWndIndex, CBaseWnd* pWnd);
    void Park(CBaseWnd* pWnd) const;
    CBaseWindowFactory& EmptyWndFactory() const;
    void SetUpEmptyWnd(CBaseWnd* pWnd) const;
    void Adopt(int iWndIndex, const CellEntry_t& entry);
    void SetMark(Marks& marks, int iWndIndex, bool bMarked);
    void PaintFrames(QPainter& painter, const Marks& marks, const QColor& color) const;
    void NotifyFullScreen(bool bFullScreen);

    // WindowContainEvents.cpp
    void OnDoubleClick(int iWndIndex, const QVariant& param1, const QVariant& param2);
    void OnDrop(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void OnEventItemDropped(int iWndIndex, const QByteArray& item);
    void OnWndDropped(int iWndIndex, const QByteArray& payload);
    void ForwardInput(int iWndIndex, const QVariant& param1, const QVariant& param2);

    QMap<int, CellEntry_t> m_cells;
    std::shared_ptr<CWindowConfig> m_pConfig;
    CBaseWindowFactory* m_pFactory = nullptr;

    CWndSplitConfig m_splitConfig;
    SplitBtnColors m_splitColors;
    WndSplitLayout_t m_layout;
    QSize m_regularSplit; // columns by rows; invalid while m_layout holds
    int m_iWndCount = 0;
    ShowMode_e m_eShowMode = ShowMode_All;
    int m_iFocusIndex = NoWndIndex;
    int m_iHoverIndex = NoWndIndex;
    Marks m_cellFrames;
    Marks m_alarmMarks;
    Marks m_trackMarks;

    bool m_bFocusFrameVisible = true;
    bool m_bExchangeEnabled = true;
    bool m_bForwardEvents = false;
    bool m_bRClickEnabled = true;
    bool m_bHiddenStreamNotice = false;
    bool m_bDblClickEnlarge = true;

    QPixmap m_videoBgPixmap;
    QColor m_frameBgColor;
    QColor m_focusColor;
    QColor m_videoBgColor;
    QMargins m_frameMargins{2, 2, 1, 1};
    int m_iVideoMargin = 1;
    int m_iTopSpace = 0;
    int m_iBottomSpace = 0;

    MonitorUI::CFullScreenTip* m_pFullScreenTip = nullptr;
    QTimer m_activateTimer;
    CScreenTopFloatDlg* m_pTopFloatBar = nullptr;
    QPointer<QWidget> m_pTopFloatWidget;
    QPointer<QWidget> m_pTopFloatHome;
    bool m_bTopFloatEnabled = true;
};

} // namespace WindowModule
