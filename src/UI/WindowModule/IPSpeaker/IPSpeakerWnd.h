/*
 * Ties a speaker panel and a toolbar to the base window's interface, so that surrounding code can
 * open, index and close the cell through CBaseWnd. Both base hooks, OnCloseWnd and ReleaseWnd, end
 * in CloseWnd. Pointer, move, resize and hide events are handled here, and an event filter can
 * watch other objects as well, while slots take the toolbar's buttons and changes of the channel's
 * online state.
 */
#pragma once

#include "WindowModule/SiteChannelInfo.h"
#include "WindowModule/Window/BaseWnd.h"

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CIPSpeakerWgt;
class CPreviewWndToolBar;

/// A cell that shows one IP speaker through its panel, with a close button while the pointer is over it.
class CIPSpeakerWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CIPSpeakerWnd(QWidget* pParent = nullptr);
    ~CIPSpeakerWnd() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    /// -1 without a panel.
    int OpenIPSpeaker(const SiteChannelInfo_t& speaker, bool bFlag);
    void CloseWnd();
    void SetDeviceState(const QString& strDeviceId, bool bOnline);
    QString GetChannelId() const;
    CIPSpeakerWgt* GetPanel() const { return m_pPanel; }
    CPreviewWndToolBar* GetToolBar() const { return m_pToolBar; }

    // Only emits the close event through the base class and does not call CloseWnd itself. A
    // derived cell can override it to react differently.
    virtual void OnCloseRequested() { EmitWndGeneralEvent(WndEvent_CloseWnd, {}, {}); }
    virtual void DoNothing() {}
    virtual void ShowToolBar();

    // CBaseWnd
    WndType_e GetWndType() const override { return WndType_IPSpeaker; }
    int GetSessionId() const override;
    RMX::WndChannel_Info_t GetViewItem() const override;
    void OnCloseWnd() override { CloseWnd(); }
    void ReleaseWnd() override { CloseWnd(); }
    void SetWndIndex(int iWndIndex) override;

protected slots:
    void OnWndToolBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnChnStateChanged(bool bOnline);

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void RefreshTitle();

    // Can be null, a state in which OpenIPSpeaker returns -1, so callers of GetPanel must check
    // the result.
    CIPSpeakerWgt* m_pPanel = nullptr;
    CPreviewWndToolBar* m_pToolBar = nullptr;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
};

} // namespace WindowModule
