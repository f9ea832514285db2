/*
 * Keeps one observer registration per session for POS notices, and carries the receipt style
 * between the store, the dialog and the players. A links notice enters through OnNotify, crosses a
 * queued signal and leaves as CtrlEvent_PosLinkChanged. A style, whether stored or being edited in
 * the dialog, goes out through SignalPosStyleChanged and OnPosStyleChanged to ApplyPosStyle. Edits
 * reach the store only when the dialog reports sgnSave(true).
 */
#include "WindowModule/POS/POSControl.h"

#include "WindowModule/POS/POSVideoOverlapConfigCtrl.h"
#include "WindowModule/POS/PosStyle.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

namespace WindowModule {

CPOSControl::CPOSControl(QObject* pParent) : CWndControl(pParent)
{
    qRegisterMetaType<DeviceFuncLogical::IPosObserver::Param>("DeviceFuncLogical::IPosObserver::Param");
    // Queued, so OnNotify only posts: the slot runs later from the event loop of this object's
    // thread, whichever thread the notice came on.
    connect(this, &CPOSControl::SignalNotifyLinkResChange, this, &CPOSControl::OnNotifyLinkResourceChange,
            Qt::QueuedConnection);
    connect(this, &CPOSControl::SignalPosStyleChanged, this, &CPOSControl::OnPosStyleChanged);
}

CPOSControl::~CPOSControl()
{
    m_sites.clear();
    // The QPointer is null when the dialog's parent has already deleted it, and deleting null does
    // nothing.
    delete m_pDialog;
}

// Looked up afresh on each call; a missing facade or device manager gives null, so callers test
// the result.
std::shared_ptr<DeviceFuncLogical::IPosFunction> CPOSControl::PosAccess(int iSessionId) const
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetDeviceFunctionManager())
        return nullptr;
    return pFacade->GetDeviceFunctionManager()->GetPosAccess(iSessionId);
}

int CPOSControl::Init()
{
    CWndControl::Init();
    // Comes before the manager check, so the stored style goes out even when Init then fails.
    ApplyStoredStyle();
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetDeviceFunctionManager() || !pFacade->GetUserManager())
        return WndResult_Failed;
    AttachSite(pFacade->GetUserManager()->GetSessionId());
    return WndResult_Ok;
}

void CPOSControl::UnInit()
{
    // Emptying the map also lets a later Init attach the same session again, since AttachSite
    // skips sessions that it holds.
    m_sites.clear();
    CWndControl::UnInit();
}

void CPOSControl::AttachSite(int iSessionId)
{
    if (m_sites.count(iSessionId))
        return;
    // The entry is made only once access is there, so a session without POS access leaves none and
    // a later call tries again.
    if (const auto pPos = PosAccess(iSessionId))
        m_sites[iSessionId].AttachObserver(pPos, static_cast<DeviceFuncLogical::IPosObserver*>(this));
}

void CPOSControl::DetachSite(int iSessionId)
{
    // The current session stays: it was attached at set-up, before the area followed further sites.
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    // With session 1 current, DetachSite(1) returns here and DetachSite(2) goes on to erase.
    // Without a facade or user manager no session counts as current.
    if (pFacade && pFacade->GetUserManager() && pFacade->GetUserManager()->GetSessionId() == iSessionId)
        return;
    m_sites.erase(iSessionId);
}

std::vector<std::string> CPOSControl::GetPosLinkChannels(const std::string& strPosChannelId, int iSessionId) const
{
    const auto pPos = PosAccess(iSessionId);
    return pPos ? pPos->GetLinkChannels(strPosChannelId) : std::vector<std::string>();
}

// The notices of the tills

void CPOSControl::OnNotify(const Param& param)
{
    if (param.eKind == DeviceFuncLogical::PosNotice_e::LinksChanged)
        emit SignalNotifyLinkResChange(QString::fromStdString(param.strChannelId), param.iSessionId);
}

void CPOSControl::OnNotifyLinkResourceChange(const QString& strCode, int iSessionID)
{
    // The notice waited in the event queue, so the session's POS access is checked again before
    // the event goes out.
    if (PosAccess(iSessionID))
        EmitControlEvent(NoWndIndex, CtrlEvent_PosLinkChanged, strCode, iSessionID);
}

// The style

void CPOSControl::ApplyStoredStyle()
{
    const PosStyle_t style = ReadPosStyle();
    emit SignalPosStyleChanged(style.iOverlapPattern, style.iFontSize, style.textColor, style.position, style.iMargin,
                               style.iTransparency);
}

int CPOSControl::ShowStyleDialog(QWidget* pParent)
{
    // The dialog and its connections are made together, so reopening it doesn't connect the slots
    // twice. If its parent deletes it, the QPointer turns null and the next call makes a new one.
    if (!m_pDialog) {
        m_pDialog = new CPOSVideoOverlapConfigCtrl(pParent);
        using Dialog = CPOSVideoOverlapConfigCtrl;
        connect(m_pDialog, &Dialog::sgnOverlapPatternChange, this, &CPOSControl::OnOverlapPatternChange);
        connect(m_pDialog, &Dialog::sgnDurationTextChange, this, &CPOSControl::OnDurationChange);
        connect(m_pDialog, &Dialog::sgnDelayTextChange, this, &CPOSControl::OnDelayChange);
        connect(m_pDialog, &Dialog::sgnFontSizeChange, this, &CPOSControl::OnFontSizeChange);
        connect(m_pDialog, &Dialog::sgnBGTransparencyChange, this, &CPOSControl::OnBGTransparencyChange);
        connect(m_pDialog, &Dialog::sgnPOSPositionChange, this, &CPOSControl::OnPOSPositionChange);
        connect(m_pDialog, &Dialog::sgnTextClrChange, this, &CPOSControl::OnTextClrChange);
        connect(m_pDialog, &CPOSVideoOverlapConfigCtrl::sgnSave, this, &CPOSControl::OnPOSStyleConfigSave);
        connect(m_pDialog, &CPOSVideoOverlapConfigCtrl::SignalPosStyleChanged, this,
                &CPOSControl::SignalPosStyleChanged);
    }
    LoadDialog();
    // Changing the window flags hides a widget, so show() must come after this.
    m_pDialog->setWindowFlags(m_pDialog->windowFlags() | Qt::Dialog);
    m_pDialog->show();
    m_pDialog->activateWindow();
    return WndResult_Ok;
}

void CPOSControl::LoadDialog()
{
    const PosStyle_t style = ReadPosStyle();
    m_pDialog->SetOverlapPattern(style.iOverlapPattern);
    m_pDialog->SetOverlapTime(style.iDuration, style.iDelay);
    m_pDialog->SetFontSize(style.iFontSize);
    m_pDialog->SetBackground(style.iMargin, style.iTransparency);
    m_pDialog->SetPosition(style.position.left(), style.position.top(), style.position.right(),
                           style.position.bottom());
    m_pDialog->SetTextColor(style.textColor.red(), style.textColor.green(), style.textColor.blue());
    // The setters announce what they change with the values loaded so far; the whole style goes out last.
    ApplyStoredStyle();
}

void CPOSControl::OnPosStyleChanged(int iOverlapPattern, int iFontSize, const QColor& clText, const QRect& rcPos,
                                    int iBGMargin, int iBGTransparency)
{
    ApplyPosStyle(iOverlapPattern, iFontSize, clText, rcPos, iBGMargin, iBGTransparency);
}

void CPOSControl::OnPOSStyleConfigSave(bool bSave)
{
    if (!m_pDialog)
        return;
    // Nothing was written, so the stored style replaces the edits already sent to the players.
    if (!bSave)
        return ApplyStoredStyle();
    // Nothing is emitted on this path, because the dialog announces its final style before
    // sgnSave(true).
    PosStyle_t style;
    style.iOverlapPattern = m_pDialog->GetOverlapPattern();
    style.iDuration = m_pDialog->GetDuration();
    style.iDelay = m_pDialog->GetDelay();
    style.iFontSize = m_pDialog->GetFontSize();
    style.textColor = m_pDialog->GetTextColor();
    style.position = m_pDialog->GetPosition();
    style.iMargin = m_pDialog->GetMargin();
    style.iTransparency = m_pDialog->GetTransparency();
    WritePosStyle(style);
}

} // namespace WindowModule
