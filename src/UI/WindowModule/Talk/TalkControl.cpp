/*
 * Links an area's windows to the audio-talk manager for device talks. Requests go straight to the
 * manager, which is looked up anew on each call, so the methods cope with it being absent. Answers
 * take the other way: the manager calls OnNotify, which keeps notices owned by this object and
 * emits a signal, and the queued slot OnNotifyTalkState turns them into control events for the
 * current window index. Init has to run before notices arrive, and UnInit ends them again.
 */
#include "WindowModule/Talk/TalkControl.h"

#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

#include <QJsonArray>

namespace WindowModule {

using namespace AudioTalkLogical;

namespace {

/// A talk started in this mode breaks off without the device talk being told.
constexpr int UnreportedTalkMode = 2;

} // namespace

CTalkControl::CTalkControl(QObject* pParent) : CWndControl(pParent) {}

CTalkControl::~CTalkControl()
{
    // The manager was given a raw pointer to this object, so it is detached before the object goes
    // away.
    m_registration.DetachObservers();
}

AudioTalkLogical::IAudioTalkManager* CTalkControl::TalkManager() const
{
    return GetInterfaceSetManager() ? GetInterfaceSetManager()->GetTalkStream() : nullptr;
}

// Gives -1 when the facade or the user manager is missing, so callers can pass the result on
// without a check of their own.
int CTalkControl::CurrentSessionId() const
{
    const auto* pFacade = GetInterfaceSetManager();
    return pFacade && pFacade->GetUserManager() ? pFacade->GetUserManager()->GetSessionId() : -1;
}

int CTalkControl::Init()
{
    CWndControl::Init();
    IAudioTalkManager* pTalk = TalkManager();
    if (!pTalk)
        return WndResult_Failed;
    // A queued connection stores a copy of the argument in the event queue, and Qt can do that
    // only for a registered type.
    qRegisterMetaType<IAudioTalkObserver::Param>();
    // Detaching first lets Init run again without leaving this object attached twice.
    m_registration.DetachObservers();
    m_registration.AttachObserver(pTalk, static_cast<IAudioTalkObserver*>(this));
    // The kept connection guards against a second connect on a repeated Init, which would deliver
    // each notice twice. Being queued, the slot runs from the event loop and not inside the
    // manager's callback.
    if (!m_notices)
        m_notices = connect(this, &CTalkControl::signalNotifyTalkState, this, &CTalkControl::OnNotifyTalkState,
                            Qt::QueuedConnection);
    return WndResult_Ok;
}

void CTalkControl::UnInit()
{
    disconnect(m_notices);
    // The emptied handle makes the test in Init true again, so a later Init reconnects.
    m_notices = {};
    m_registration.DetachObservers();
    CWndControl::UnInit();
}

void CTalkControl::OnNotify(const IAudioTalkObserver::Param& param)
{
    // Only this control's own talks count.
    if (param.pOwner == this)
        emit signalNotifyTalkState(param);
}

// Needs the facade, its group, user and talk managers and a group for the current session. The id
// is judged before the talk state: "12@3" gives TalkBusy_Cascaded even when nothing runs. A busy
// code is both returned and sent as an event, while a free line returns without an event.
int CTalkControl::CheckTalkBusy(const QString& strId)
{
    const auto* pFacade = GetInterfaceSetManager();
    IAudioTalkManager* pTalk = TalkManager();
    if (!pFacade || !pFacade->GetGroupManager() || !pFacade->GetUserManager()
        || !Vicore::GetGroup(pFacade, CurrentSessionId()) || !pTalk)
        return WndResult_InvalidWnd;

    int iCode = 0;
    if (strId.contains("@")) {
        iCode = TalkBusy_Cascaded;
    } else if (pTalk->GetTalkState() == TalkState_e::Talking) {
        // With a talk on "7" running, asking for "7" gives TalkBusy_SameTalk and asking for "8"
        // gives TalkBusy_OtherTalk.
        iCode = pTalk->GetTalkingChannel() == strId.toStdString() ? TalkBusy_SameTalk : TalkBusy_OtherTalk;
    } else if (pTalk->GetTalkState() == TalkState_e::Broadcasting) {
        iCode = TalkBusy_Broadcasting;
    } else {
        return WndResult_Ok;
    }
    EmitControlEvent(GetWndIndex(), CtrlEvent_TalkBusy, iCode);
    return iCode;
}

int CTalkControl::StartTalk(const QString& strId)
{
    IAudioTalkManager* pTalk = TalkManager();
    if (!pTalk || !GetInterfaceSetManager()->GetUserManager())
        return WndResult_InvalidWnd;
    if (strId.isEmpty())
        return WndResult_EmptyCell;
    // Passing this object as the owner is what lets OnNotify recognise the later notices, and the
    // DeviceDialog type is what OnNotifyTalkState tests for. The busy state is not checked here;
    // that is the task of CheckTalkBusy.
    const int iResult =
        pTalk->StartTalk(strId.toStdString(), TalkType_e::DeviceDialog, this, CurrentSessionId(), TalkKind_e::Voice);
    // Zero and positive results both count as accepted and become WndResult_Ok.
    if (iResult >= 0)
        return WndResult_Ok;
    EmitControlEvent(GetWndIndex(), CtrlEvent_TalkResult, int(TalkType_e::DeviceDialog), iResult);
    return iResult;
}

int CTalkControl::StopTalk(const std::string& strId)
{
    IAudioTalkManager* pTalk = TalkManager();
    if (!pTalk)
        return WndResult_InvalidWnd;
    pTalk->StopTalk(strId);
    return WndResult_Ok;
}

std::string CTalkControl::GetTalkingChannel() const
{
    IAudioTalkManager* pTalk = TalkManager();
    // Tests for not idle, so a broadcast also yields the manager's channel and not only a talk.
    return pTalk && pTalk->GetTalkState() != TalkState_e::Idle ? pTalk->GetTalkingChannel() : std::string();
}

// The three value pointers are read as well as written and must not be null; pSkipDialog may be
// null.
int CTalkControl::GetTalkMediaInfo(bool* pSkipDialog, int* pEncoding, int* pBits, int* pSampleRate) const
{
    IAudioTalkManager* pTalk = TalkManager();
    if (!pTalk)
        return WndResult_InvalidWnd;
    // The struct starts with the caller's values, so a field that the manager leaves alone goes
    // back unchanged.
    TalkMediaInfo_t media;
    media.eEncoding = AudioEncoding_e(*pEncoding);
    media.iSampleBits = *pBits;
    media.iSampleRate = *pSampleRate;
    pTalk->GetTalkMediaInfo(media);
    *pEncoding = int(media.eEncoding);
    *pBits = media.iSampleBits;
    *pSampleRate = media.iSampleRate;
    if (pSkipDialog)
        *pSkipDialog = pTalk->IsTalkMediaDialogSkipped();
    return WndResult_Ok;
}

int CTalkControl::SetTalkMediaInfo(int iEncoding, int iBits, int iSampleRate)
{
    IAudioTalkManager* pTalk = TalkManager();
    if (!pTalk)
        return WndResult_InvalidWnd;
    pTalk->SetTalkMediaInfo({AudioEncoding_e(iEncoding), iBits, iSampleRate});
    return WndResult_Ok;
}

void CTalkControl::OnNotifyTalkState(IAudioTalkObserver::Param struParam)
{
    IAudioTalkManager* pTalk = TalkManager();
    if (!pTalk)
        return;
    const bool bOwnTalk = struParam.pOwner == this && struParam.eTalkType == TalkType_e::DeviceDialog;
    switch (struParam.eKind) {
    case TalkNotice_e::StartResult:
        // While a broadcast runs, start results are dropped, as are those of other talk types.
        if (pTalk->GetTalkState() == TalkState_e::Broadcasting || !bOwnTalk)
            return;
        if (struParam.iResult == ResultCode::TalkMediaRefused) {
            const TalkMediaInfo_t& media = struParam.stuRecommended;
            // The receiver reads this array by position: talk type, result, sample rate, sample
            // bits, encoding. The rate comes before the bits here, unlike in SetTalkMediaInfo.
            const QJsonArray values{int(struParam.eTalkType), struParam.iResult, media.iSampleRate, media.iSampleBits,
                                    int(media.eEncoding)};
            EmitControlEvent(GetWndIndex(), CtrlEvent_TalkMediaRefused, values);
        } else {
            EmitControlEvent(GetWndIndex(), CtrlEvent_TalkResult, int(struParam.eTalkType), struParam.iResult);
        }
        break;
    case TalkNotice_e::StopResult:
        // A stop that succeeds sends no event; a nonzero result does.
        if (bOwnTalk && struParam.iResult != 0)
            EmitControlEvent(GetWndIndex(), CtrlEvent_TalkStopFailed, struParam.iResult);
        break;
    case TalkNotice_e::Broken:
        // The notice carries the mode that the talk was started with.
        if (bOwnTalk && int(struParam.eTalkKind) != UnreportedTalkMode)
            EmitControlEvent(GetWndIndex(), CtrlEvent_TalkResult, int(struParam.eTalkType), struParam.iResult);
        break;
    default:
        break;
    }
}

} // namespace WindowModule
