/*
 * Places the speaker panel in a window and translates between the two: opening and closing become
 * binding and releasing a channel plus a window event, and the panel's online state becomes a tip.
 * The toolbar with the close button is created by the first SetInterfaceSetManager call, so
 * methods that may run earlier test for it. It shows while the pointer is over the window, and its
 * title is refreshed on each entry.
 */
#include "WindowModule/IPSpeaker/IPSpeakerWnd.h"

#include "WindowModule/Door/CardWndParts.h"
#include "WindowModule/IPSpeaker/IPSpeakerWgt.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "base/Log.h"

#include <QEvent>
#include <QHBoxLayout>

namespace WindowModule {

CIPSpeakerWnd::CIPSpeakerWnd(QWidget* pParent) : CBaseWnd(pParent)
{
    m_pPanel = new CIPSpeakerWgt(this);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pPanel);
    connect(m_pPanel, &CIPSpeakerWgt::SignalChnStateChanged, this, &CIPSpeakerWnd::OnChnStateChanged);
}

CIPSpeakerWnd::~CIPSpeakerWnd()
{
    KLOG_INFO("CIPSpeakerWnd Destroy");
}

void CIPSpeakerWnd::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    m_pPanel->SetInterfaceSetManager(pFacade);
    // A later call hands the new facade to the panel but keeps the existing toolbar, which also
    // avoids connecting its signal twice.
    if (!m_pToolBar) {
        m_pToolBar = CreateCloseToolBar(this, pFacade, GetWndIndex());
        connect(m_pToolBar, &CPreviewWndToolBar::SignalBtnClicked, this, &CIPSpeakerWnd::OnWndToolBarBtnClicked);
    }
}

int CIPSpeakerWnd::OpenIPSpeaker(const SiteChannelInfo_t& speaker, bool /*bFlag*/)
{
    if (!m_pPanel)
        return WndResult_Failed;
    // The previous channel has to be released first, because the panel ignores SetChannelInfo
    // while one is bound.
    CloseWnd();
    m_pPanel->SetChannelInfo(speaker);
    // Binding does not emit SignalChnStateChanged, so the offline tip is brought up to date by
    // hand.
    OnChnStateChanged(m_pPanel->IsOnline());
    EmitWndGeneralEvent(WndEvent_ChannelOpened, 3, ChannelInfoToList(speaker));
    return WndResult_Ok;
}

void CIPSpeakerWnd::CloseWnd()
{
    m_pPanel->ResetChannel();
    const SiteChannelInfo_t closed{m_pPanel->GetChannelId(), m_pPanel->GetChannelInfo().iSessionID};
    EmitWndGeneralEvent(WndEvent_ChannelClosed, 4, ChannelInfoToList(closed));
}

void CIPSpeakerWnd::SetDeviceState(const QString& strDeviceId, bool bOnline)
{
    m_pPanel->SetDeviceOnline(strDeviceId, bOnline);
}

QString CIPSpeakerWnd::GetChannelId() const
{
    return m_pPanel->GetChannelId();
}

int CIPSpeakerWnd::GetSessionId() const
{
    return m_pPanel->GetChannelInfo().iSessionID;
}

RMX::WndChannel_Info_t CIPSpeakerWnd::GetViewItem() const
{
    RMX::WndChannel_Info_t item;
    item.strId = GetChannelId().toStdString();
    item.iCode = RMX::ViewItem_IPSpeaker;
    item.iSessionId = GetSessionId();
    return item;
}

void CIPSpeakerWnd::SetWndIndex(int iWndIndex)
{
    CBaseWnd::SetWndIndex(iWndIndex);
    // A toolbar created later takes its index from GetWndIndex, so only an existing one has to be
    // told.
    if (m_pToolBar)
        m_pToolBar->SetWndIndex(iWndIndex);
}

void CIPSpeakerWnd::OnWndToolBarBtnClicked(int /*nWndIndex*/, int nBtnIndex)
{
    if (nBtnIndex == LiveBtn_Close)
        OnCloseRequested();
}

void CIPSpeakerWnd::OnChnStateChanged(bool bOnline)
{
    if (bOnline)
        ClearWndTip();
    else
        SetWndTip(tr("Channel %1 is offline").arg(m_pPanel->GetChannelName()));
}

void CIPSpeakerWnd::ShowToolBar()
{
    if (!m_pToolBar)
        return;
    m_pToolBar->show();
    // Raising puts the bar above its siblings, so the panel that fills the window does not cover
    // it.
    m_pToolBar->raise();
}

void CIPSpeakerWnd::RefreshTitle()
{
    if (!m_pToolBar)
        return;
    const QString strName = m_pPanel->GetChannelName();
    // The name is shortened to the width of the bar's text area, and the full name is passed along
    // as well.
    m_pToolBar->SetText(ElideTitle(strName, m_pToolBar->GetTextRect().width(), m_pToolBar->GetTextFontMetrics()),
                        strName);
}

void CIPSpeakerWnd::enterEvent(QEvent* pEvent)
{
    // The bar is shown before the title is set, since the title is fitted to the bar's text area.
    ShowToolBar();
    RefreshTitle();
    CBaseWnd::enterEvent(pEvent);
}

void CIPSpeakerWnd::leaveEvent(QEvent* pEvent)
{
    // A leave event alone is not enough. The bar stays while IsPointerGone reports that the
    // pointer is still there.
    if (m_pToolBar && IsPointerGone(this))
        m_pToolBar->hide();
    CBaseWnd::leaveEvent(pEvent);
}

void CIPSpeakerWnd::hideEvent(QHideEvent* pEvent)
{
    if (m_pToolBar && m_pToolBar->isVisible())
        m_pToolBar->hide();
    CBaseWnd::hideEvent(pEvent);
}

void CIPSpeakerWnd::moveEvent(QMoveEvent* pEvent)
{
    LayoutCloseToolBar(m_pToolBar, this);
    CBaseWnd::moveEvent(pEvent);
}

void CIPSpeakerWnd::resizeEvent(QResizeEvent* pEvent)
{
    LayoutCloseToolBar(m_pToolBar, this);
    CBaseWnd::resizeEvent(pEvent);
}

bool CIPSpeakerWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The pointer can also leave by way of the bar itself, so the bar's own leave event is checked
    // in the same manner as the window's.
    if (pWatched == m_pToolBar && pEvent->type() == QEvent::Leave && m_pToolBar->isVisible() && IsPointerGone(this))
        m_pToolBar->hide();
    // The event is passed on in either case, so the bar still handles its own leave.
    return CBaseWnd::eventFilter(pWatched, pEvent);
}

} // namespace WindowModule
