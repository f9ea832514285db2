#include "MonitorUI/UI/PtzCtrlInWnd/CruiseTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PrePointTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"
#include "MonitorUI/UI/PtzCtrlInWnd/TrackTableDlg.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/GlobalPtzInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/OperSequence.h"
#include "widgets/WyMessageNotify.h"

namespace MonitorUI {

using DeviceFuncLogical::Ptz_Func_Def_e;
using DeviceFuncLogical::PtzLockOperation_e;
using DeviceFuncLogical::PtzNotice_e;
using Vicore::CGlobalPtzInfo;

namespace {

constexpr int LastNoticeKind = 43;
constexpr int ClientTypeWithLevels = 2;

template <class Record>
bool Lists(const std::vector<Record>& vecRecords, int iId)
{
    return std::any_of(vecRecords.begin(), vecRecords.end(), [iId](const Record& record) { return record.id == iId; });
}

QString FromUtf8(const std::string& strText)
{
    return QString::fromStdString(strText);
}

} // namespace

QString CPtzCtrlInWndControl::ErrorText(const QString& strFallback, int iResult) const
{
    return Vicore::CErrorCode::GetErroCodeInfor(strFallback, iResult, true, m_iSessionId);
}

QString CPtzCtrlInWndControl::LockText(const Param& param)
{
    if (!param.strLockDomain.empty())
        return tr("PTZ is locked by user %1 in lower domain %2.")
            .arg(FromUtf8(param.strLockUser), FromUtf8(param.strLockDomain));
    return tr("PTZ is locked by user %1.").arg(FromUtf8(param.strLockUser));
}

/// Only the answers to this control's own requests for its own camera count.
bool CPtzCtrlInWndControl::Accept(const Param& param, bool bClear)
{
    if (!m_pPending || !m_pPending->HasSeqIn(param.iSequence) || param.strChannelId != m_strCameraId)
        return false;
    if (bClear)
        m_pPending->ClearSeq(param.iSequence);
    return true;
}

void CPtzCtrlInWndControl::OnNotifyPtzState(Param struParam)
{
    const Param& param = struParam;
    KLOG_ERROR("OnNotifyPtzState type:%d", int(param.eKind));
    if (int(param.eKind) > LastNoticeKind)
        return;

    switch (param.eKind) {
    case PtzNotice_e::PresetList:
        if (!Accept(param, true) || !Ptz() || m_strCameraId.empty())
            return;
        if (m_pPrePointTable) {
            m_pPrePointTable->SetPrePointList(Ptz()->GetPresets(m_strCameraId));
            MoveTableDlg(m_pPrePointTable, m_anchor, m_iPlacement);
        }
        return;
    case PtzNotice_e::PresetSet:
        if (!Accept(param, true))
            return;
        if (param.iResult == ResultCode::PtzLocked)
            return ShowNotify(LockText(param));
        if (param.iResult != 0)
            return ShowNotify(ErrorText(tr("Failed to add preset"), param.iResult));
        if (m_pPrePointTable) {
            DeviceFuncLogical::PrePointInfo_t preset;
            preset.id = param.id;
            preset.name = param.strPresetName;
            m_pPrePointTable->InsertPrePoint(param.id, preset);
            MoveTableDlg(m_pPrePointTable, m_anchor, m_iPlacement);
        }
        return;
    case PtzNotice_e::PresetDeleted:
        if (Accept(param, true))
            HandlePresetDeleted(param);
        return;
    case PtzNotice_e::PresetReached:
        if (!Accept(param, true))
            return;
        if (param.iResult == ResultCode::PtzLocked)
            return ShowNotify(LockText(param));
        if (param.iResult != 0)
            ShowNotify(ErrorText(tr("Failed to locate preset"), param.iResult));
        return;
    case PtzNotice_e::TourList:
        // Without its table the answer stays awaited, for the table that is yet to open.
        if (m_pCruiseTable && Accept(param, true))
            RefreshTours();
        return;
    case PtzNotice_e::Locked: {
        if (!Accept(param, true))
            return;
        ShowNotify(LockText(param));
        const std::map<PtzNotice_e, Ptz_Func_Def_e> functions = {{PtzNotice_e::Light, Ptz_Func_Def_e::Light},
                                                                 {PtzNotice_e::Wiper, Ptz_Func_Def_e::Wiper},
                                                                 {PtzNotice_e::Rotation, Ptz_Func_Def_e::Rotation},
                                                                 {PtzNotice_e::Scan, Ptz_Func_Def_e::Scan}};
        if (const auto function = functions.find(param.eRefused); function != functions.end())
            emit sgnNotifyUiChange(function->second, !param.bOn);
        return;
    }
    case PtzNotice_e::TourSaved:
        if (param.strChannelId != m_strCameraId)
            return;
        if (param.iResult == 0) {
            if (Ptz() && !m_strCameraId.empty())
                Pending(Ptz()->QueryTours(m_strCameraId));
        } else if (m_pPending->HasSeqIn(param.iSequence)) {
            ShowNotify(ErrorText(tr("Failed to save tour"), param.iResult));
        }
        return;
    case PtzNotice_e::LockResult:
        if (Accept(param, true))
            HandleLockResult(param);
        return;
    case PtzNotice_e::LockEnded:
        if (param.iSequence < 0 || param.strChannelId != m_strCameraId)
            return;
        m_pPending->ClearSeq(param.iSequence);
        // The state must not bring the button back at the next move over the window.
        SetPtzConfig(Ptz_Func_Def_e::Lock, false, 0);
        emit sgnNotifyUiChange(Ptz_Func_Def_e::Lock, false);
        return;
    case PtzNotice_e::Zoom: {
        if (param.bOn || param.iResult == 0 || !Accept(param, false))
            return;
        QString strFallback;
        if (param.eZoom == DeviceFuncLogical::PtzZoom_e::In)
            strFallback = tr("Failed to control PTZ Zoom+");
        else if (param.eZoom == DeviceFuncLogical::PtzZoom_e::Out)
            strFallback = tr("Failed to control PTZ Zoom-");
        ShowNotify(ErrorText(strFallback, param.iResult));
        return;
    }
    case PtzNotice_e::Light:
        return HandleSwitchResult(param, Ptz_Func_Def_e::Light);
    case PtzNotice_e::Wiper:
        return HandleSwitchResult(param, Ptz_Func_Def_e::Wiper);
    case PtzNotice_e::Rotation:
        return HandleSwitchResult(param, Ptz_Func_Def_e::Rotation);
    case PtzNotice_e::TourRun:
        if (Accept(param, true))
            HandleTourRunResult(param);
        return;
    case PtzNotice_e::PatternRecord:
        if (Accept(param, true))
            HandlePatternRecordResult(param);
        return;
    case PtzNotice_e::PatternRun:
        if (Accept(param, true))
            HandlePatternRunResult(param);
        return;
    case PtzNotice_e::TourDeleted:
        if (!Accept(param, false))
            return;
        if (param.iResult != 0)
            return ShowNotify(ErrorText(tr("Failed to delete tour"), param.iResult));
        if (m_pCruiseTable && Accept(param, true))
            RefreshTours();
        return;
    case PtzNotice_e::LockExpired:
        // The expiry rides on the number of the request that found the lock gone, and that request's own answer
        // is still to come: the number stays awaited, or a refused switch would keep its button checked.
        if (Accept(param, false))
            HandleLockExpiry(param);
        return;
    case PtzNotice_e::TourQuery:
        if (!Accept(param, true))
            return;
        if (param.iResult == ResultCode::TourListFailed)
            return ShowNotify(tr("Failed to get the tour information."));
        if (param.iResult == ResultCode::NoPermission)
            return ShowNotify(ErrorText({}, param.iResult));
        return RefreshTours();
    case PtzNotice_e::PatternQuery:
        if (Accept(param, true))
            HandlePatternQuery(param);
        return;
    case PtzNotice_e::PatternList:
        if (Accept(param, true))
            RefreshPatterns();
        return;
    default:
        return;
    }
}

// Switches and the lock

void CPtzCtrlInWndControl::HandleSwitchResult(const Param& param, Ptz_Func_Def_e eFunction)
{
    if (!Accept(param, true))
        return;
    if (param.iResult == 0)
        return SetPtzConfig(eFunction, param.bOn, 0);

    static const std::map<Ptz_Func_Def_e, std::pair<const char*, const char*>> Failures = {
        {Ptz_Func_Def_e::Light,
         {QT_TR_NOOP("Failed to turn on the light"), QT_TR_NOOP("Failed to turn off the light")}},
        {Ptz_Func_Def_e::Wiper, {QT_TR_NOOP("Failed to start wiper"), QT_TR_NOOP("Failed to stop wiper")}},
        {Ptz_Func_Def_e::Rotation,
         {QT_TR_NOOP("Failed to start auto rotation"), QT_TR_NOOP("Failed to stop auto rotation")}},
    };
    // The button goes back to what it showed.
    emit sgnNotifyUiChange(eFunction, !param.bOn);
    const auto& [pOn, pOff] = Failures.at(eFunction);
    ShowNotify(ErrorText(tr(param.bOn ? pOn : pOff), param.iResult));
}

void CPtzCtrlInWndControl::HandleLockResult(const Param& param)
{
    if (!m_pFacade || !m_pFacade->GetDeviceFunctionManager())
        return;
    bool bHeld = false;
    if (const auto pPtz = Ptz()) {
        bHeld = pPtz->HoldsLock(m_strCameraId);
        SetPtzConfig(Ptz_Func_Def_e::LockPending, false, 0);
    }

    const QString strUser = FromUtf8(param.strLockUser);
    const QString strDomain = FromUtf8(param.strLockDomain);
    QString strText;
    switch (param.eLockOperation) {
    case PtzLockOperation_e::Lock:
        if (param.iResult == 0)
            SetPtzConfig(Ptz_Func_Def_e::Lock, true, 0);
        else if (param.iResult == ResultCode::PtzLockRefused)
            strText =
                strDomain.isEmpty()
                    ? tr("Failed to lock PTZ: PTZ is locked by user %1.").arg(strUser)
                    : tr("Failed to lock PTZ: PTZ is locked by user %1 in lower domain %2.").arg(strUser, strDomain);
        else
            strText = ErrorText(tr("Failed to lock PTZ"), param.iResult);
        break;
    case PtzLockOperation_e::Unlock:
        if (param.iResult == 0)
            SetPtzConfig(Ptz_Func_Def_e::Lock, false, 0);
        else if (param.iResult == ResultCode::PtzLockRefused)
            strText =
                strDomain.isEmpty()
                    ? tr("Failed to unlock PTZ: PTZ is locked by user %1.").arg(strUser)
                    : tr("Failed to unlock PTZ: PTZ is locked by user %1 in lower domain %2.").arg(strUser, strDomain);
        else
            strText = ErrorText(tr("Failed to unlock PTZ"), param.iResult);
        break;
    case PtzLockOperation_e::Query:
        if (param.iResult != 0)
            strText = ErrorText(tr("Failed to search for lock status"), param.iResult);
        break;
    default:
        return;
    }
    emit sgnNotifyUiChange(Ptz_Func_Def_e::Lock, bHeld);
    ShowNotify(strText);
}

void CPtzCtrlInWndControl::HandleLockExpiry(const Param& param)
{
    const auto pPtz = Ptz();
    if (!pPtz)
        return;
    const bool bHeld = pPtz->HoldsLock(m_strCameraId);
    if (bHeld)
        pPtz->DropLock(m_strCameraId);
    if (!GetPtzConfig(Ptz_Func_Def_e::Lock))
        return;

    // The lock is gone: the state must not bring the button back at the next move over the window.
    SetPtzConfig(Ptz_Func_Def_e::Lock, false, 0);
    emit sgnNotifyUiChange(Ptz_Func_Def_e::Lock, false);
    if (!bHeld)
        return;

    const QString strUser = FromUtf8(param.strLockUser);
    const QString strLevel = QString::number(param.iLockLevel);
    if (!param.strLockDomain.empty())
        ShowNotify(tr("PTZ is locked by user %1 with level %2 in lower domain %3. Your PTZ lock has expired.")
                       .arg(strUser, strLevel, FromUtf8(param.strLockDomain)));
    else if (Vicore::CGlobalInfo::Instance().GetClientType() == ClientTypeWithLevels)
        ShowNotify(tr("PTZ is locked by user %1 with level %2. Your PTZ lock has expired.").arg(strUser, strLevel));
    else
        ShowNotify(tr("PTZ is locked by user %1. Your PTZ lock has expired.").arg(strUser));
}

// Presets

void CPtzCtrlInWndControl::HandlePresetDeleted(const Param& param)
{
    if (param.iResult == ResultCode::PtzLocked)
        return ShowNotify(LockText(param));
    if (param.iResult != 0)
        return ShowNotify(ErrorText(tr("Failed to delete preset"), param.iResult));

    if (m_pPrePointTable) {
        m_pPrePointTable->RemovePrePoint(param.id);
        MoveTableDlg(m_pPrePointTable, m_anchor, m_iPlacement);
    }
    // Only now that the camera has let the preset go do the tours lose it, so that a refused delete keeps them whole.
    const auto pPtz = Ptz();
    if (!pPtz || m_strCameraId.empty())
        return;
    for (DeviceFuncLogical::CruiseInfo_t tour : pPtz->GetTours(m_strCameraId)) {
        auto& points = tour.vecPoints;
        const auto kept = std::remove_if(points.begin(), points.end(),
                                         [&](const auto& point) { return point.iPresetId == param.id; });
        if (kept == points.end())
            continue;
        points.erase(kept, points.end());
        SaveCruise(tour);
    }
}

// Tours and patterns. A start that failed leaves no trace, so that nothing shows it as running.

void CPtzCtrlInWndControl::HandleTourRunResult(const Param& param)
{
    if (param.iResult == 0) {
        if (m_pCruiseTable)
            m_pCruiseTable->SetCruiseRunning(param.id, param.bOn);
        return;
    }
    ShowNotify(ErrorText(param.bOn ? tr("Failed to start tour") : tr("Failed to stop tour"), param.iResult));
    if (param.bOn && GetRunningCruiseId() == param.id) {
        CGlobalPtzInfo::Instance().DeleteRunningCruiseInfo(m_iSessionId, m_strCameraId);
        SetPtzConfig(Ptz_Func_Def_e::Tour, false, 0);
        emit sgnCruiseOrTrackStatus();
    }
}

void CPtzCtrlInWndControl::HandlePatternRecordResult(const Param& param)
{
    if (param.iResult == 0) {
        if (m_pTrackTable)
            m_pTrackTable->SetTrackRecording(param.id, param.bOn);
        return;
    }
    ShowNotify(ErrorText(param.bOn ? tr("Failed to start pattern recording") : tr("Failed to stop pattern recording"),
                         param.iResult));
    if (param.bOn && GetRecordingTrackId() == param.id) {
        CGlobalPtzInfo::Instance().DeleteRecordingTrackInfo(m_iSessionId, m_strCameraId);
        emit sgnCruiseOrTrackStatus();
    }
}

void CPtzCtrlInWndControl::HandlePatternRunResult(const Param& param)
{
    if (param.iResult == 0) {
        if (m_pTrackTable)
            m_pTrackTable->SetTrackRunning(param.id, param.bOn);
        return;
    }
    ShowNotify(ErrorText(param.bOn ? tr("Failed to start pattern") : tr("Failed to stop pattern"), param.iResult));
    if (param.bOn && GetRunningTrackId() == param.id) {
        CGlobalPtzInfo::Instance().DeleteRunninTrackInfo(m_iSessionId, m_strCameraId);
        SetPtzConfig(Ptz_Func_Def_e::Pattern, false, 0);
        emit sgnCruiseOrTrackStatus();
    }
}

void CPtzCtrlInWndControl::HandlePatternQuery(const Param& param)
{
    if (!m_pFacade || !Ptz() || m_strCameraId.empty())
        return;
    auto& notices = WYGUI::WyMessageNotify::Instance();
    if (param.iResult == ResultCode::PatternListFailed)
        return notices.AddTextNotification(ErrorText(tr("Failed to acquire"), param.iResult), false, {});
    if (param.iResult != 0)
        return notices.AddTextNotification(tr("Failed to acquire") + tr("."), false, {});
    RefreshPatterns();
}

void CPtzCtrlInWndControl::RefreshTours()
{
    const auto pPtz = Ptz();
    if (!pPtz || m_strCameraId.empty())
        return;
    const auto tours = pPtz->GetTours(m_strCameraId);
    const auto presets = pPtz->GetPresets(m_strCameraId);
    if (!m_pCruiseTable)
        return;

    m_pCruiseTable->SetCruiseList(tours, presets);
    MoveTableDlg(m_pCruiseTable, m_anchor, m_iPlacement);
    const int iRunning = GetRunningCruiseId();
    m_pCruiseTable->SetCruiseRunning(iRunning, iRunning != Vicore::NoPtzId);
    if (!Lists(tours, iRunning))
        CGlobalPtzInfo::Instance().DeleteRunningCruiseInfo(m_iSessionId, m_strCameraId);
}

void CPtzCtrlInWndControl::RefreshPatterns()
{
    const auto pPtz = Ptz();
    if (!pPtz || m_strCameraId.empty())
        return;
    const auto patterns = pPtz->GetPatterns(m_strCameraId);
    const auto presets = pPtz->GetPresets(m_strCameraId);
    if (!m_pTrackTable)
        return;

    m_pTrackTable->SetTrackList(patterns, presets);
    MoveTableDlg(m_pTrackTable, m_anchor, m_iPlacement);
    const int iRunning = GetRunningTrackId();
    const int iRecording = GetRecordingTrackId();
    m_pTrackTable->SetTrackRunning(iRunning, iRunning != Vicore::NoPtzId);
    m_pTrackTable->SetTrackRecording(iRecording, iRecording != Vicore::NoPtzId);
    if (!Lists(patterns, iRunning))
        CGlobalPtzInfo::Instance().DeleteRunninTrackInfo(m_iSessionId, m_strCameraId);
    // A pattern being recorded is not listed yet, but shows as a row that records.
    if (!Lists(patterns, iRecording) && iRecording > 0) {
        DeviceFuncLogical::PreTrailsInfo_t pattern;
        pattern.id = iRecording;
        m_pTrackTable->InsertTrack(iRecording, pattern);
        m_pTrackTable->SetTrackRecording(iRecording, true);
    }
}

} // namespace MonitorUI
