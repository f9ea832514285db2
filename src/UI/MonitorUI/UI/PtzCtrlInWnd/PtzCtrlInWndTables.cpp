#include "MonitorUI/UI/PtzCtrlInWnd/CruiseTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PrePointTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"
#include "MonitorUI/UI/PtzCtrlInWnd/TrackTableDlg.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalPtzInfo.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QCursor>

namespace MonitorUI {

using DeviceFuncLogical::PresetOperation_e;
using DeviceFuncLogical::Ptz_Func_Def_e;
using Vicore::CGlobalPtzInfo;
using Vicore::NoPtzId;

namespace {

/// A refusal of the tables' own, which the notification centre does not keep.
void ShowRefusal(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, false, {});
}

bool IsCursorIn(const QWidget* pTable)
{
    const QPoint point = pTable->mapFromGlobal(QCursor::pos());
    return point.x() >= 1 && point.x() < pTable->width() && point.y() >= 1 && point.y() <= pTable->height();
}

} // namespace

CPrePointTableDlg* CPtzCtrlInWndControl::GetPrePointTable() const
{
    return m_pPrePointTable;
}

CCruiseTableDlg* CPtzCtrlInWndControl::GetCruiseTable() const
{
    return m_pCruiseTable;
}

CTrackTableDlg* CPtzCtrlInWndControl::GetTrackTable() const
{
    return m_pTrackTable;
}

// Opening and placing

template <class Table>
Table* CreateTable(QPointer<Table>& pTable, QWidget* pParent, Vicore::CInterfaceSetManager* pFacade, bool& bCreated)
{
    bCreated = !pTable;
    if (bCreated) {
        pTable = new Table(pParent);
        pTable->SetInterfaceSetManager(pFacade);
        pTable->setFixedWidth(CPtzCtrlInWndControl::TableWidth);
        pTable->InitTable();
    }
    return pTable;
}

void CPtzCtrlInWndControl::OpenPrePointTable(const PtzFuncExecInfo_t& request)
{
    bool bCreated = false;
    CPrePointTableDlg* pTable = CreateTable(m_pPrePointTable, m_pPopupParent, m_pFacade, bCreated);
    if (bCreated) {
        connect(pTable, &CPrePointTableDlg::sgnPrePointClicked, this, &CPtzCtrlInWndControl::OnPrePointClicked);
        connect(pTable, &CPrePointTableDlg::sgnSyncFromDeviceClicked, this,
                &CPtzCtrlInWndControl::SyncPrePointFromDevice);
        connect(pTable, &CPrePointTableDlg::sgnWndHide, this, &CPtzCtrlInWndControl::OnWndHide);
    }
    PlaceAndShow(pTable, request);
}

void CPtzCtrlInWndControl::OpenCruiseTable(const PtzFuncExecInfo_t& request)
{
    bool bCreated = false;
    CCruiseTableDlg* pTable = CreateTable(m_pCruiseTable, m_pPopupParent, m_pFacade, bCreated);
    if (bCreated) {
        connect(pTable, &CCruiseTableDlg::sgnCruiseClicked, this, &CPtzCtrlInWndControl::OnCruiseClicked);
        connect(pTable, &CCruiseTableDlg::sgnSyncFromDeviceClicked, this, &CPtzCtrlInWndControl::SyncCruiseFromDevice);
        connect(pTable, &CCruiseTableDlg::sgnWndHide, this, &CPtzCtrlInWndControl::OnWndHide);
    }
    PlaceAndShow(pTable, request);
}

void CPtzCtrlInWndControl::OpenTrackTable(const PtzFuncExecInfo_t& request)
{
    bool bCreated = false;
    CTrackTableDlg* pTable = CreateTable(m_pTrackTable, m_pPopupParent, m_pFacade, bCreated);
    if (bCreated) {
        connect(pTable, &CTrackTableDlg::sgnTrackClicked, this, &CPtzCtrlInWndControl::OnTraceClicked);
        connect(pTable, &CTrackTableDlg::sgnSyncFromDeviceClicked, this, &CPtzCtrlInWndControl::SyncTrackFromDevice);
        connect(pTable, &CTrackTableDlg::sgnWndHide, this, &CPtzCtrlInWndControl::OnWndHide);
    }
    PlaceAndShow(pTable, request);
}

void CPtzCtrlInWndControl::PlaceAndShow(QWidget* pTable, const PtzFuncExecInfo_t& request)
{
    m_anchor = request.anchor;
    m_iPlacement = int(request.ePlacement);
    MoveTableDlg(pTable, m_anchor, m_iPlacement);
    static_cast<CPtzTableFrame*>(pTable)->ShowAndFocus();
}

void CPtzCtrlInWndControl::MoveTableDlg(QWidget* pPopUp, const QPoint& anchor, const int& iMode)
{
    if (!pPopUp)
        return;
    const int x = anchor.x();
    const int y = anchor.y();
    switch (PtzPlacement_e(iMode)) {
    case PtzPlacement_e::Beside:
        return pPopUp->move(x, y - pPopUp->height());
    case PtzPlacement_e::NearRightEdge:
        return pPopUp->move(x - pPopUp->width(), y);
    case PtzPlacement_e::NearCorner:
        return pPopUp->move(x - pPopUp->width(), y - pPopUp->height());
    default:
        return;
    }
}

bool CPtzCtrlInWndControl::IsCursorInPtzTable() const
{
    for (const QWidget* pTable :
         std::initializer_list<const QWidget*>{m_pPrePointTable, m_pTrackTable, m_pCruiseTable}) {
        if (pTable && pTable->isVisible())
            return IsCursorIn(pTable);
    }
    return false;
}

void CPtzCtrlInWndControl::OnWndHide(Ptz_Func_Def_e eType)
{
    const QWidget* pTable = eType == Ptz_Func_Def_e::Preset    ? static_cast<QWidget*>(m_pPrePointTable)
                            : eType == Ptz_Func_Def_e::Tour    ? static_cast<QWidget*>(m_pCruiseTable)
                            : eType == Ptz_Func_Def_e::Pattern ? static_cast<QWidget*>(m_pTrackTable)
                                                               : nullptr;
    if (pTable)
        emit sgnNotifyUiChange(eType, pTable->isVisible());
}

// Presets

void CPtzCtrlInWndControl::OnPrePointClicked(PrePointOperatorType eType, DeviceFuncLogical::PrePointInfo_t stuPreset)
{
    KLOG_ERROR("OnPrePointClicked type:%d", int(eType));
    const bool bTourRunning = GetRunningCruiseId() != NoPtzId;
    switch (eType) {
    case PrePoint_Add:
        if (bTourRunning)
            return ShowRefusal(tr("Tour is running. Cannot add preset."));
        OperatePrePoint(PresetOperation_e::Set, m_strCameraId, stuPreset.id, stuPreset.name);
        return;
    case PrePoint_Delete:
        return DeletePrePoint(stuPreset.id, stuPreset.name);
    case PrePoint_Goto:
        if (bTourRunning)
            return ShowRefusal(tr("Tour is running. Cannot go to preset."));
        OperatePrePoint(PresetOperation_e::GoTo, m_strCameraId, stuPreset.id, stuPreset.name);
        return;
    case PrePoint_Modify:
        if (bTourRunning)
            return ShowRefusal(tr("Tour is running. Cannot modify preset."));
        OperatePrePoint(PresetOperation_e::Set, m_strCameraId, stuPreset.id, stuPreset.name);
        return;
    default:
        return;
    }
}

int CPtzCtrlInWndControl::OperatePrePoint(PresetOperation_e eCode, const std::string& strCameraId, int iPresetId,
                                          const std::string& strName)
{
    const auto pPtz = Ptz();
    if (!pPtz)
        return -1;
    const int iSequence = pPtz->OperatePreset(eCode, strCameraId, iPresetId, strName);
    Pending(iSequence);
    return iSequence;
}

void CPtzCtrlInWndControl::DeletePrePoint(int iId, const std::string& strName)
{
    if (!Ptz() || m_strCameraId.empty())
        return;
    if (GetRunningCruiseId() != NoPtzId)
        return ShowRefusal(tr("Tour is running. Cannot modify preset."));

    const QPointer<CPtzCtrlInWndControl> self(this);
    const auto eAnswer = WYGUI::WyMessageBox::ShowInformation(m_pPopupParent, tr("Prompt Message"),
                                                              tr("Are you sure you want to delete the preset?"),
                                                              WYGUI::WyMessageBox::OkCancel);
    if (!self || eAnswer != WYGUI::WyMessageBox::Ok)
        return;
    // The tours lose the preset once the camera has deleted it (the answer's handling).
    OperatePrePoint(PresetOperation_e::Delete, m_strCameraId, iId, strName);
}

void CPtzCtrlInWndControl::SyncPrePointFromDevice()
{
    if (const auto pPtz = Ptz(); pPtz && !m_strCameraId.empty())
        Pending(pPtz->SyncPresets(m_strCameraId));
}

// Tours

void CPtzCtrlInWndControl::OnCruiseClicked(CruiseOperatorType eType, DeviceFuncLogical::CruiseInfo stuTour)
{
    KLOG_ERROR("OnCruiseClicked type:%d", int(eType));
    switch (eType) {
    case Cruise_Set:
        SaveCruise(stuTour);
        return;
    case Cruise_Start:
        return StartCruise(stuTour.id);
    case Cruise_Stop:
        return StopCruise(stuTour.id);
    default:
        return;
    }
}

bool CPtzCtrlInWndControl::SaveCruise(const DeviceFuncLogical::CruiseInfo_t& stuTour)
{
    const auto pPtz = Ptz();
    if (!pPtz || m_strCameraId.empty())
        return false;
    const int iResult = pPtz->SaveTour(m_strCameraId, stuTour);
    if (iResult != 0)
        ShowRefusal(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to save tour"), iResult, true, m_iSessionId));
    return iResult == 0;
}

void CPtzCtrlInWndControl::ClearRotationAndScan(bool bScanToo)
{
    if (GetPtzConfig(Ptz_Func_Def_e::Rotation)) {
        SetPtzConfig(Ptz_Func_Def_e::Rotation, false, 0);
        emit sgnNotifyUiChange(Ptz_Func_Def_e::Rotation, false);
    }
    if (bScanToo && GetPtzConfig(Ptz_Func_Def_e::Scan)) {
        SetPtzConfig(Ptz_Func_Def_e::Scan, false, 0);
        emit sgnNotifyUiChange(Ptz_Func_Def_e::Scan, false);
    }
}

void CPtzCtrlInWndControl::StartCruise(int iId)
{
    const auto pPtz = Ptz();
    if (!pPtz || m_strCameraId.empty() || iId == NoPtzId || !CheckPtzConfig(Ptz_Func_Def_e::Tour))
        return;

    StopCruise(GetRunningCruiseId());
    StopTrackRecord(GetRecordingTrackId());
    RunTrack(GetRunningTrackId(), false);
    ClearRotationAndScan(true);
    const QString strName = m_pCruiseTable ? QString::fromStdString(m_pCruiseTable->GetCruiseName(iId)) : QString();
    CGlobalPtzInfo::Instance().InsertRunningCruiseInfo(m_iSessionId, m_strCameraId, iId, strName);
    SetPtzConfig(Ptz_Func_Def_e::Tour, true, iId);
    Pending(pPtz->RunTour(m_strCameraId, iId, true));
    emit sgnCruiseOrTrackStatus();
}

void CPtzCtrlInWndControl::StopCruise(int iId)
{
    const auto pPtz = Ptz();
    if (!pPtz || iId == NoPtzId)
        return;
    CGlobalPtzInfo::Instance().DeleteRunningCruiseInfo(m_iSessionId, m_strCameraId);
    SetPtzConfig(Ptz_Func_Def_e::Tour, false, NoPtzId);
    Pending(pPtz->RunTour(m_strCameraId, iId, false));
    emit sgnCruiseOrTrackStatus();
}

void CPtzCtrlInWndControl::SyncCruiseFromDevice()
{
    if (const auto pPtz = Ptz(); pPtz && !m_strCameraId.empty())
        Pending(pPtz->SyncTours(m_strCameraId));
}

// Patterns

void CPtzCtrlInWndControl::OnTraceClicked(TrackOperatorType eType, DeviceFuncLogical::PreTrailsInfo_t stuPattern)
{
    KLOG_ERROR("OnTraceClicked type:%d", int(eType));
    switch (eType) {
    case Track_Add:
        // The table grew by a row.
        return MoveTableDlg(m_pTrackTable, m_anchor, m_iPlacement);
    case Track_StartRecord:
        return StartTrackRecord(stuPattern.id);
    case Track_StopRecord:
        return StopTrackRecord(stuPattern.id);
    case Track_Start:
        return RunTrack(stuPattern.id, true);
    case Track_Stop:
        return RunTrack(stuPattern.id, false);
    default:
        return;
    }
}

void CPtzCtrlInWndControl::StartTrackRecord(int iId)
{
    const auto pPtz = Ptz();
    if (!pPtz || iId == NoPtzId)
        return;
    StopCruise(GetRunningCruiseId());
    StopTrackRecord(GetRecordingTrackId());
    RunTrack(GetRunningTrackId(), false);
    ClearRotationAndScan(true);
    CGlobalPtzInfo::Instance().InsertRecordingTrackInfo(m_iSessionId, m_strCameraId, iId);
    Pending(pPtz->RecordPattern(m_strCameraId, true, iId));
    emit sgnCruiseOrTrackStatus();
}

void CPtzCtrlInWndControl::StopTrackRecord(int iId)
{
    const auto pPtz = Ptz();
    if (!pPtz || iId == NoPtzId)
        return;
    CGlobalPtzInfo::Instance().DeleteRecordingTrackInfo(m_iSessionId, m_strCameraId);
    Pending(pPtz->RecordPattern(m_strCameraId, false, iId));
    emit sgnCruiseOrTrackStatus();
}

void CPtzCtrlInWndControl::RunTrack(int iId, bool bStart)
{
    const auto pPtz = Ptz();
    if (!pPtz || iId == NoPtzId)
        return;
    if (bStart) {
        if (!CheckPtzConfig(Ptz_Func_Def_e::Pattern))
            return;
        StopTrackRecord(GetRecordingTrackId());
        RunTrack(GetRunningTrackId(), false);
        ClearRotationAndScan(false);
        CGlobalPtzInfo::Instance().InsertRunninTrackInfo(m_iSessionId, m_strCameraId, iId);
        SetPtzConfig(Ptz_Func_Def_e::Pattern, true, iId);
    } else {
        CGlobalPtzInfo::Instance().DeleteRunninTrackInfo(m_iSessionId, m_strCameraId);
        SetPtzConfig(Ptz_Func_Def_e::Pattern, false, NoPtzId);
    }
    Pending(pPtz->RunPattern(m_strCameraId, bStart, iId));
    emit sgnCruiseOrTrackStatus();
}

void CPtzCtrlInWndControl::SyncTrackFromDevice()
{
    if (const auto pPtz = Ptz(); pPtz && !m_strCameraId.empty())
        Pending(pPtz->SyncPatterns(m_strCameraId));
}

void CPtzCtrlInWndControl::StopRunningAction()
{
    StopCruise(GetRunningCruiseId());
    StopTrackRecord(GetRecordingTrackId());
    RunTrack(GetRunningTrackId(), false);
}

} // namespace MonitorUI
