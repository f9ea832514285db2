#pragma once

#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/SiteChannelInfo.h"
#include "WindowModule/Window/BaseWnd.h"

#include <QPointer>

namespace WindowModule {

class CDoorCapturePicWgt;
class CDoorCardWgt;
class CDoorControl;
class CPreviewWndToolBar;

/// A cell that shows one door as a card, with the pictures of its events over it.
class CDoorWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CDoorWnd(QWidget* pParent = nullptr);
    ~CDoorWnd() override;

    void SetDoorControl(CDoorControl* pControl) { m_pDoorControl = pControl; }
    CDoorControl* GetDoorControl() const { return m_pDoorControl; }
    /// The right-click action, the card's facade and the tool bar.
    void InitWnd();
    /// -1 without a card.
    int OpenDoor(const SiteChannelInfo_t& door, int iOpenState, bool bExplicit);
    void CloseWnd();
    /// The door that the card shows; empty while it shows none.
    QString GetDoorChannelId() const;
    CDoorCardWgt* GetCard() const { return m_pCard; }
    CDoorCapturePicWgt* GetCaptureCover() const;
    CPreviewWndToolBar* GetToolBar() const { return m_pToolBar; }
    bool IsImageOverlay() const { return m_bImageOverlay; }
    /// Shows an event's picture for 5 s; the description is the five-text list of the event.
    void ShowCapturePicture(const QPixmap& picture, const QVariant& description);
    void UpdateDoorOpenState(const SiteChannelInfo_t& door, bool bOpen);
    void ReloadImageOverlayFlag();
    void SetImageOverlayShown(bool bShown);

    virtual CWndRClickAction* GetDoorRClickAction() const { return GetRClickAction(); }
    virtual void RequestClose() { EmitWndGeneralEvent(WndEvent_CloseWnd); }

    // CBaseWnd
    WndType_e GetWndType() const override { return WndType_Door; }
    int GetSessionId() const override;
    RMX::WndChannel_Info_t GetViewItem() const override;
    void ReleaseWnd() override;
    void OnCloseWnd() override { CloseWnd(); }
    void ApplyImageOverlayMode(int iMode) override;
    void SetWndIndex(int iWndIndex) override;

    // Menu commands
    void OnMenuShowCapture() override;
    void OnMenuAlarmOutControl() override;
    void OnMenuDoor(bool bOpen) override;
    void OnChannelOperation(const QString& strChannel, bool bFlag) override;

protected slots:
    void OnWndToolBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnChnStateChanged(bool bOnline);

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void LayoutCover();
    void ShowOfflineTip();

    QPointer<CDoorControl> m_pDoorControl; // the area's, which may close first
    bool m_bRClickAction = false;
    CDoorCardWgt* m_pCard = nullptr;
    QPointer<CDoorCapturePicWgt> m_pCover;
    bool m_bImageOverlay = false;
    CPreviewWndToolBar* m_pToolBar = nullptr;
};

} // namespace WindowModule
