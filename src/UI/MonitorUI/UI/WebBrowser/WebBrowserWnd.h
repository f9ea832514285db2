#pragma once

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/Menu/BaseWndMenu.h"
#include "WindowModule/Menu/WndRClickAction.h"
#include "WindowModule/Window/BaseWnd.h"

#include <QPointer>

namespace WindowModule {

class BrowserWnd;

/// What a browser window reports to its area. It keeps nothing of the pages itself.
class CWebBrowserControl : public CWndControl
{
    Q_OBJECT

public:
    using CWndControl::CWndControl;

    bool IsInUse() const override { return true; }
    /// Announces the window's pages closed (CtrlEvent_SourceClosed) and forgets the window index.
    int CloseWebPage();

private:
    QString m_strPageId;
    QString m_strUrl;
    bool m_bFlag = false;
    int m_iSessionId = -1;
};

/// A cell with a small tabbed web browser.
class CWebBrowserWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CWebBrowserWnd(QWidget* pParent = nullptr);

    WndType_e GetWndType() const override { return WndType_WebBrowser; }
    CBaseWindowFactory* GetWindowFactory() const override;
    int GetSessionId() const override { return m_iSessionId; }
    /// The addresses, and then the titles, each followed by ",".
    RMX::WndChannel_Info_t GetViewItem() const override;
    void OnCloseWnd() override { ClearWnd(); }
    void ReleaseWnd() override;
    void RequestClose() { EmitWndGeneralEvent(WndEvent_CloseWnd); }

    int SetWebBrowserControl(CWebBrowserControl* pControl);
    CWebBrowserControl* GetControl() const { return m_pControl; }
    void InitRClickAction();
    BrowserWnd* GetBrowser() const { return m_pBrowser; }
    /// Page by page: the address in its edit, and its title.
    void GetPageList(QStringList& urls, QStringList& titles) const;

public slots:
    void OnFavoriteSave(const QString& strTitle, const QString& strUrl);
    void OnCloseClicked();

private:
    void ClearWnd();

    QPointer<CWebBrowserControl> m_pControl;
    BrowserWnd* const m_pBrowser;
    const int m_iSessionId = -1;
};

/// The menu of a browser window: the alarm-window item alone, when the area offers it.
class CWebBrowserMenu : public CBaseWndMenu
{
    Q_OBJECT

public:
    using CBaseWndMenu::CBaseWndMenu;

    void BuildMenu(const MenuContext_t& context);
};

/// Shows the browser window's menu; nothing without a control.
class CWebBrowserRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    using CWndRClickAction::CWndRClickAction;

    int DoAction(int nWndNum, int nPointX, int nPointY) override;
};

} // namespace WindowModule
