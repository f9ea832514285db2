/*
 * Starts and stops voice talk and broadcast on speaker rows and keeps the rows' active marks in
 * step with the talk manager. A click on an unmarked button asks for a start, a click on a marked
 * one for a stop. An accepted start marks the row at once, and a later failure notice takes the
 * mark away; after a stop request the mark stays until the stop is confirmed. The marks live in
 * the speaker model, while m_mapTalking, m_iTalkHandle and m_strTalkChannel outlast a single call.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlForm.h"

#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"

#include <QDateTime>
#include <QStandardItemModel>

namespace Corvane {

using namespace AudioTalkLogical;
using WYGUI::ItemRole;

namespace {

constexpr auto TalkLogCode = "254";
constexpr auto BroadcastLogCode = "255";

// Active mark 1 belongs to Talk and 2 to Broadcast, matching the slots of their buttons, so one
// row can tell the two kinds apart.
ItemRole MarkRole(TalkKind_e eKind)
{
    return eKind == TalkKind_e::Broadcast ? ItemRole::ActiveMark2Role : ItemRole::ActiveMark1Role;
}

const LinkButton_t& ButtonOf(TalkKind_e eKind)
{
    return eKind == TalkKind_e::Broadcast ? BroadcastButton : TalkButton;
}

} // namespace

void CAlarmLinkCtrlWidget::OnTalkButton(const QModelIndex& index, TalkKind_e eKind)
{
    const std::string strChannelId = RowChannelId(index);
    // The presence of the mark is the state; its value is not looked at.
    if (index.data(MarkRole(eKind)).isValid())
        return StopTalk(strChannelId);

    // StartTalk returns nothing and reports through m_iTalkHandle: 0 or more means accepted, below
    // 0 refused.
    StartTalk(strChannelId, int(eKind));
    if (m_iTalkHandle >= 0)
        return SetTalkMark(strChannelId, eKind, true);
    // StartTalk may have set this entry before the refusal was known.
    m_mapTalking[strChannelId] = false;
    ExplainRefusedTalk(strChannelId, eKind);
}

// Needs the facade with its user, talk and group managers, and a device found for the channel in
// the site group. If one is missing, the handle stays at -1 and the caller treats the start as
// refused.
void CAlarmLinkCtrlWidget::StartTalk(const std::string& strChannelId, int iTalkKind)
{
    // A start that never reaches the talk manager must not look accepted.
    m_iTalkHandle = -1;
    if (!m_pFacade || !m_pFacade->GetUserManager() || !Talk() || !m_pFacade->GetGroupManager())
        return;
    const auto pGroup = SiteGroup();
    GroupLogical::DeviceInfo_t device;
    if (!pGroup || !pGroup->GetDevInfoByChnID(strChannelId, device))
        return;

    m_iTalkHandle =
        Talk()->StartTalk(strChannelId, TalkTypeOfDevice(device.iType), this, m_iSiteSession, TalkKind_e(iTalkKind));
    m_mapTalking[strChannelId] = true;
    // Remembered apart from the row's mark, so that StopActiveTalk can still find the talk after
    // the rows were rebuilt.
    if (m_iTalkHandle >= 0)
        m_strTalkChannel = strChannelId;
}

// Just asks for the stop. Mark and talking flag are cleared by OnTalkStopResult once it has
// succeeded.
void CAlarmLinkCtrlWidget::StopTalk(const std::string& strChannelId)
{
    if (m_pFacade && m_pFacade->GetUserManager() && Talk())
        Talk()->StopTalk(strChannelId);
}

// Picks the notice from what the talk manager is doing now. Example: voice is clicked on one
// channel while a voice talk runs on another, so bForeign is true and the text says that another
// device is using audio talk. In a state other than Talking or Broadcasting no notice appears.
void CAlarmLinkCtrlWidget::ExplainRefusedTalk(const std::string& strChannelId, TalkKind_e eKind)
{
    IAudioTalkManager* pTalk = Talk();
    if (!pTalk)
        return;

    const QString strBroadcasting = tr("Client is broadcasting");
    const bool bClientBroadcasts = pTalk->GetTalkKind() == TalkKind_e::Broadcast;
    QString strText;
    switch (pTalk->GetTalkState()) {
    case TalkState_e::Talking: {
        // Foreign covers two cases: the talk is on another channel, or on this one but owned by
        // someone else.
        const bool bForeign = pTalk->GetTalkingChannel() != strChannelId || pTalk->IsTalkOwnedByOther();
        if (eKind == TalkKind_e::Broadcast && bForeign)
            strText = tr("Other device is using audio talk.");
        else if (bClientBroadcasts)
            strText = strBroadcasting;
        else
            strText = bForeign ? tr("Other device is using audio talk.") : tr("Device is in an audio talk.");
        break;
    }
    case TalkState_e::Broadcasting:
        strText = strBroadcasting;
        break;
    default:
        break;
    }
    if (!strText.isEmpty())
        ShowNotice(strText);
}

void CAlarmLinkCtrlWidget::SetTalkMark(const std::string& strChannelId, TalkKind_e eKind, bool bActive)
{
    // The row may have gone with a list refresh; then there is no mark to change.
    QStandardItem* pItem = FindSpeakerRow(strChannelId);
    if (!pItem)
        return;
    // Clearing writes an invalid QVariant. Storing false would still count as marked, because
    // readers test isValid().
    if (bActive)
        pItem->setData(true, MarkRole(eKind));
    else
        pItem->setData(QVariant(), MarkRole(eKind));
    SetLinkButton(pItem, ButtonOf(eKind));
}

void CAlarmLinkCtrlWidget::OnNotifyTalkState(IAudioTalkObserver::Param struParam)
{
    switch (struParam.eKind) {
    case TalkNotice_e::StartResult:
        return OnTalkStartResult(struParam);
    case TalkNotice_e::StopResult:
        return OnTalkStopResult(struParam);
    case TalkNotice_e::Broken:
        return OnTalkAbnormal(struParam);
    default:
        return;
    }
}

// A success sets no mark, since OnTalkButton did so when the start was accepted. A failure
// withdraws that mark. Either outcome is logged, except when the manager is absent or already
// broadcasting.
void CAlarmLinkCtrlWidget::OnTalkStartResult(const IAudioTalkObserver::Param& param)
{
    if (!Talk() || Talk()->GetTalkState() == TalkState_e::Broadcasting)
        return;

    const bool bBroadcast = param.eTalkKind == TalkKind_e::Broadcast;
    if (param.iResult != 0) {
        m_mapTalking[param.strId] = false;
        const QString strLead = bBroadcast ? tr("Failed to enable broadcast.") : tr("Failed to enable talk");
        QString strText = Vicore::CErrorCode::GetErroCodeInfor(strLead, param.iResult, true, m_iSiteSession);
        if (bBroadcast)
            strText.remove('.');
        ShowNotice(strText);
        SetTalkMark(param.strId, param.eTalkKind, false);
    } else {
        m_mapTalking[param.strId] = true;
    }
    WriteTalkOperationLog(param.iResult == 0, true, int(param.eTalkKind), param.strId);
}

void CAlarmLinkCtrlWidget::OnTalkStopResult(const IAudioTalkObserver::Param& param)
{
    if (!Talk())
        return;

    // After a failed stop, mark and flag remain, so the next click on the button tries to stop
    // again.
    if (param.iResult == 0) {
        SetTalkMark(param.strId, param.eTalkKind, false);
        m_mapTalking[param.strId] = false;
        if (param.strId == m_strTalkChannel)
            m_strTalkChannel.clear();
        return WriteTalkOperationLog(true, false, int(param.eTalkKind), param.strId);
    }
    ShowNotice(
        Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to stop audio talk"), param.iResult, true, m_iSiteSession));
    WriteTalkOperationLog(false, false, int(param.eTalkKind), param.strId);
}

void CAlarmLinkCtrlWidget::OnTalkAbnormal(const IAudioTalkObserver::Param& param)
{
    IAudioTalkManager* pTalk = Talk();
    if (!pTalk)
        return;

    // Stops the talk only if the row is still listed, the manager is talking on this very channel
    // and the panel counts it as running. The map lookup comes last, as operator[] adds a false
    // entry for an unknown channel.
    if (FindSpeakerRow(param.strId) && pTalk->GetTalkState() == TalkState_e::Talking
        && pTalk->GetTalkingChannel() == param.strId && m_mapTalking[param.strId])
        m_iTalkHandle = pTalk->StopTalk(param.strId);
    // A silent break has had its stop by now; it just skips the flag and the notice.
    if (param.eBreak == TalkBreak_e::Silent)
        return;
    m_mapTalking[param.strId] = false;
    ShowNotice(tr("Abnormal voice talk."));
}

void CAlarmLinkCtrlWidget::StopActiveTalk()
{
    std::string strChannelId;
    // Ends at the first row that carries either mark.
    for (int iRow = 0; m_pSpeakerModel && iRow < m_pSpeakerModel->rowCount() && strChannelId.empty(); ++iRow) {
        const QModelIndex index = m_pSpeakerModel->index(iRow, 0);
        if (index.data(ItemRole::ActiveMark1Role).isValid() || index.data(ItemRole::ActiveMark2Role).isValid())
            strChannelId = RowChannelId(index);
    }
    // A list refresh drops the marks, but the talk it started may still run.
    if (strChannelId.empty())
        strChannelId = m_strTalkChannel;
    IAudioTalkManager* pTalk = Talk();
    if (strChannelId.empty() || !pTalk)
        return;
    // The remembered channel may be out of date, so the manager has to confirm that the talk is
    // really on it.
    if (pTalk->GetTalkState() == TalkState_e::Talking && pTalk->GetTalkingChannel() == strChannelId)
        StopTalk(strChannelId);
}

// Writes the entry to the log of the site session's user; without that user or the site group
// nothing is logged.
void CAlarmLinkCtrlWidget::WriteTalkOperationLog(bool bSuccess, bool bStart, int iTalkKind,
                                                 const std::string& strChannelId)
{
    auto* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    const auto pUser = pUsers ? pUsers->GetUser(m_iSiteSession) : nullptr;
    const auto pGroup = SiteGroup();
    if (!pUser || !pGroup)
        return;

    const bool bVoice = TalkKind_e(iTalkKind) == TalkKind_e::Voice;
    UserLogical::OperationLog_t entry{
        bVoice ? TalkLogCode : BroadcastLogCode, QDateTime::currentSecsSinceEpoch(), {}, true};
    GroupLogical::ChannelInfo_t channel;
    GroupLogical::DeviceInfo_t device;
    QString strName;
    // If the channel or its device is not found, the entry is still written, with an empty name.
    if (pGroup->GetChannelInfoByCode(strChannelId, channel) && pGroup->GetDevInfoByChnID(strChannelId, device))
        strName = QString::fromStdString(channel.strName);

    const QString strText = bVoice ? (bStart ? tr("Started voice talk on %1") : tr("Stopped voice talk on %1"))
                                   : (bStart ? tr("Started broadcasting on %1") : tr("Stopped broadcasting on %1"));
    entry.strText = strText.arg(strName).toStdString();
    entry.bSuccess = bSuccess;
    pUser->AddOperationLog(entry);
}

} // namespace Corvane
