#include "MonitorUI/UI/WebBrowser/WebBrowserWnd.h"

#include "MonitorUI/UI/WebBrowser/BrowserWindowFactory.h"
#include "MonitorUI/UI/WebBrowser/BrowserWnd.h"
#include "MonitorUI/UI/WebBrowser/WebTabWidget.h"

#include <QHBoxLayout>

namespace WindowModule {

int CWebBrowserControl::CloseWebPage()
{
    EmitControlEvent(GetWndIndex(), CtrlEvent_SourceClosed,
                     QStringList{m_strPageId, QString::number(m_iSessionId), QString()}, 1);
    SetWndIndex(NoWndIndex);
    m_strPageId.clear();
    m_strUrl.clear();
    m_bFlag = false;
    m_iSessionId = -1;
    return WndResult_Ok;
}

CWebBrowserWnd::CWebBrowserWnd(QWidget* pParent) : CBaseWnd(pParent), m_pBrowser(new BrowserWnd(this))
{
    setObjectName("CWebBrowserWnd");
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins({});
    pLayout->addWidget(m_pBrowser);
    connect(m_pBrowser, &BrowserWnd::sgnFavoriteClicked, this, &CWebBrowserWnd::OnFavoriteSave);
    connect(m_pBrowser, &BrowserWnd::sgnCloseClicked, this, &CWebBrowserWnd::OnCloseClicked);
}

CBaseWindowFactory* CWebBrowserWnd::GetWindowFactory() const
{
    return &CBrowserWindowFactory::Instance();
}

int CWebBrowserWnd::SetWebBrowserControl(CWebBrowserControl* pControl)
{
    m_pControl = pControl;
    return WndResult_Ok;
}

void CWebBrowserWnd::InitRClickAction()
{
    // Every window starts with the empty cell's action.
    if (!qobject_cast<CWebBrowserRClickAction*>(GetRClickAction()))
        SetRClickAction(new CWebBrowserRClickAction(this));
}

void CWebBrowserWnd::GetPageList(QStringList& urls, QStringList& titles) const
{
    m_pBrowser->GetPageList(urls, titles);
}

RMX::WndChannel_Info_t CWebBrowserWnd::GetViewItem() const
{
    QStringList urls;
    QStringList titles;
    GetPageList(urls, titles);
    const auto listed = [](const QStringList& texts) {
        QString strList;
        for (const QString& strText : texts)
            strList += strText + ',';
        return strList.toStdString();
    };
    RMX::WndChannel_Info_t item;
    item.strId = listed(urls);
    item.strAuxText = listed(titles);
    item.iCode = RMX::ViewItem_WebPages;
    return item;
}

void CWebBrowserWnd::OnFavoriteSave(const QString& strTitle, const QString& strUrl)
{
    EmitWndGeneralEvent(WndEvent_SaveFavoritePage, strTitle, strUrl);
}

void CWebBrowserWnd::OnCloseClicked()
{
    RequestClose();
}

void CWebBrowserWnd::ClearWnd()
{
    if (m_pControl)
        m_pControl->CloseWebPage();
    hide();
}

void CWebBrowserWnd::ReleaseWnd()
{
    ClearWnd();
    m_pControl = nullptr;
}

int CWebBrowserRClickAction::DoAction(int, int, int)
{
    const auto* pWnd = qobject_cast<const CWebBrowserWnd*>(GetWnd());
    if (!pWnd || !pWnd->GetControl())
        return WndResult_Failed;

    auto* pMenu = new CWebBrowserMenu(GetWnd());
    return ExecMenu(pMenu, [pMenu, context = GetMenuContext()] { pMenu->BuildMenu(context); });
}

void CWebBrowserMenu::BuildMenu(const MenuContext_t& context)
{
    if (context.bAlarmWndItem)
        AddMenuItem(MenuId_AlarmWnd, context.bAlarmWnd);
}

} // namespace WindowModule
