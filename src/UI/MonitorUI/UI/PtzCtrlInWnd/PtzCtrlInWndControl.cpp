/*
 * Carries out the PTZ buttons of a video window and keeps the camera's shared PTZ state in step
 * with them. ExecutePtzFunc sends the command for the current session and camera and notes the
 * returned sequence number in m_pPending. Device notifications enter through OnNotify and are
 * passed on by a queued signal. State such as a running tour or the lock lives in CGlobalPtzInfo,
 * keyed by session and camera, and is read and written here as a whole record. Without a facade
 * there is no PTZ function, and commands are dropped.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"

#include "api/device/DeviceFunctionManager.h"
#include "base/Log.h"
#include "facade/GlobalPtzInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/OperSequence.h"
#include "widgets/WyMessageNotify.h"

#include <QTimer>

#include <chrono>

namespace MonitorUI {

using namespace std::chrono_literals;
using DeviceFuncLogical::IPtzFunction;
using DeviceFuncLogical::Ptz_Func_Def_e;
using DeviceFuncLogical::PtzZoom_e;
using Vicore::CAMERAPTZ_INFO;
using Vicore::CGlobalPtzInfo;

namespace {

/// A held zoom button is sent again this often, so that the camera does not stop by itself.
constexpr auto ZoomRepeat = 5000ms;
// Passed with the press, the repeats and the release of a zoom button alike.
constexpr int ZoomSpeed = 1;
// The two values that sgnPtz3DSiteStatus carries: 1 when positioning is switched on, 3 when it is
// switched off.
constexpr int PositioningOn = 1;
constexpr int PositioningOff = 3;

bool IsCommandFunction(Ptz_Func_Def_e eFunction)
{
    // Depends on the order of the enumeration: every value from ZoomIn to Rotation passes, so a
    // value added between them passes too and then needs its own case in ExecutePtzFunc.
    return int(eFunction) >= int(Ptz_Func_Def_e::ZoomIn) && int(eFunction) <= int(Ptz_Func_Def_e::Rotation);
}

} // namespace

CPtzCtrlInWndControl::CPtzCtrlInWndControl(QObject* pParent)
    : QObject(pParent), m_pPending(std::make_unique<Vicore::COperSequence>())
{
    // A queued connection stores copies of its arguments, for which Qt has to know the type; hence
    // the registration comes before the connect.
    qRegisterMetaType<Param>();
    qRegisterMetaType<Ptz_Func_Def_e>();
    connect(this, &CPtzCtrlInWndControl::sgnNotifyPtzState, this, &CPtzCtrlInWndControl::OnNotifyPtzState,
            Qt::QueuedConnection);
}

CPtzCtrlInWndControl::~CPtzCtrlInWndControl()
{
    // Detaches while all members still exist, so that no notification reaches a half-destroyed
    // object.
    m_registration.DetachObservers();
}

void CPtzCtrlInWndControl::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    if (!pFacade)
        return;
    // The facade is stored first because Ptz() reads it. The old registration is dropped before
    // the new one, so changing the facade does not leave this object observing both. A null facade
    // leaves everything as it was.
    m_pFacade = pFacade;
    m_registration.DetachObservers();
    m_registration.AttachObserver(Ptz(), static_cast<DeviceFuncLogical::IPtzObserver*>(this));
}

void CPtzCtrlInWndControl::OnNotify(const Param& param)
{
    // Only re-emits. The connection is queued, so OnNotifyPtzState runs later from the event loop
    // of this object's thread, whichever thread the notification came on.
    emit sgnNotifyPtzState(param);
}

std::shared_ptr<IPtzFunction> CPtzCtrlInWndControl::Ptz() const
{
    // Fetched anew for each use instead of being kept, so a change of facade or session takes
    // effect with the next command. The result is null without a facade or a manager, and callers
    // test for that.
    DeviceFuncLogical::IDeviceFunctionManager* pManager = m_pFacade ? m_pFacade->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetPtzFunction(m_iSessionId) : nullptr;
}

void CPtzCtrlInWndControl::Pending(int iSequence)
{
    // Only positive numbers stand for a request whose answer is awaited; the initial 0 of
    // ExecutePtzFunc is therefore ignored here.
    if (iSequence > 0)
        m_pPending->InsertSeq(iSequence);
}

void CPtzCtrlInWndControl::ShowNotify(const QString& strText)
{
    if (!strText.isEmpty())
        WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, true, {});
}

// The buttons

void CPtzCtrlInWndControl::ExecutePtzFunc(const PtzFuncExecInfo_t& request)
{
    const auto pPtz = Ptz();
    // Without a PTZ function, a camera or a command value the request is dropped silently, before
    // any state changes.
    if (!pPtz || m_strCameraId.empty() || !IsCommandFunction(request.eFunction))
        return;

    int iSequence = 0;
    switch (request.eFunction) {
    case Ptz_Func_Def_e::ZoomIn:
    case Ptz_Func_Def_e::ZoomOut: {
        // Kept in a member because the timer's repeats need the direction long after this call has
        // returned.
        m_zoomOperation = int(request.eFunction == Ptz_Func_Def_e::ZoomIn ? PtzZoom_e::In : PtzZoom_e::Out);
        // Any action other than Release counts as a press and starts the zoom.
        const bool bStop = request.eAction == PtzAction_e::Release;
        if (!bStop) {
            // The timer is created on the first press and reused. Pressing again restarts the
            // interval, so the next repeat comes 5 seconds after the latest press.
            if (!m_pZoomTimer) {
                m_pZoomTimer = new QTimer(this);
                m_pZoomTimer->setInterval(ZoomRepeat);
                connect(m_pZoomTimer, &QTimer::timeout, this, &CPtzCtrlInWndControl::OnSustainOptTimerOut);
            }
            m_pZoomTimer->start();
        } else if (m_pZoomTimer) {
            m_pZoomTimer->stop();
        }
        // A release sends the same direction with the stop flag set, and does so even if no timer
        // was ever created.
        iSequence = pPtz->PtzZoom(m_strCameraId, PtzZoom_e(m_zoomOperation), bStop, ZoomSpeed);
        break;
    }
    case Ptz_Func_Def_e::Position3D:
        // Positioning sends no command to the device: it changes the shared state and tells the
        // listeners, so there is no sequence number to await.
        SetPtzConfig(Ptz_Func_Def_e::Position3D, request.bChecked, 0);
        emit sgnPtz3DSiteStatus(request.bChecked ? PositioningOn : PositioningOff);
        return;
    case Ptz_Func_Def_e::Lock:
        // The lock is marked as pending before the request goes out. bLocked is not touched here,
        // since the request alone does not show that the camera obeyed.
        SetPtzConfig(Ptz_Func_Def_e::LockPending, true, 0);
        iSequence = pPtz->PtzLock(m_strCameraId, request.bChecked ? DeviceFuncLogical::PtzLockOperation_e::Lock
                                                                  : DeviceFuncLogical::PtzLockOperation_e::Unlock);
        break;
    case Ptz_Func_Def_e::Preset:
        // The query is sent and noted first, then the table opens at once without waiting for the
        // answer. Tours and patterns go the same way, and all three return early because their
        // sequence number is already noted.
        Pending(pPtz->QueryPresets(m_strCameraId));
        return OpenPrePointTable(request);
    case Ptz_Func_Def_e::Tour:
        Pending(pPtz->QueryTours(m_strCameraId));
        return OpenCruiseTable(request);
    case Ptz_Func_Def_e::Pattern:
        Pending(pPtz->QueryPatterns(m_strCameraId));
        return OpenTrackTable(request);
    case Ptz_Func_Def_e::Light:
        iSequence = pPtz->SetLight(m_strCameraId, request.bChecked);
        break;
    case Ptz_Func_Def_e::Wiper:
        iSequence = pPtz->SetWiper(m_strCameraId, request.bChecked);
        break;
    case Ptz_Func_Def_e::Rotation:
        iSequence = pPtz->SetRotation(m_strCameraId, request.bChecked);
        break;
    default:
        return;
    }
    // Reached by zoom, lock, light, wiper and rotation, whose sequence numbers are noted in this
    // one place.
    Pending(iSequence);
}

void CPtzCtrlInWndControl::OnSustainOptTimerOut()
{
    // The repeat's answer is not awaited, so a failure is reported once, for the press.
    if (const auto pPtz = Ptz()) {
        // Uses the camera and direction held at the time of the tick. The stop flag stays false,
        // as only the release ends the zoom.
        pPtz->PtzZoom(m_strCameraId, PtzZoom_e(m_zoomOperation), false, ZoomSpeed);
        KLOG_INFO("PTZ operator m_zoomOperation=%d bStorp=%d", m_zoomOperation, 0);
    }
}

// The camera's shared state

bool CPtzCtrlInWndControl::ReadState(CAMERAPTZ_INFO& stuState) const
{
    // Cleared first, so that nothing the caller had in the record before can pass for the camera's
    // state.
    stuState = {};
    return CGlobalPtzInfo::Instance().GetPtzInfo(m_iSessionId, m_strCameraId, stuState);
}

bool CPtzCtrlInWndControl::CheckPtzConfig(Ptz_Func_Def_e eFunction)
{
    if (m_strCameraId.empty()) {
        KLOG_ERROR("CheckPtzConfig fail! CameraID is empty.");
        return false;
    }
    CAMERAPTZ_INFO state;
    if (!ReadState(state)) {
        KLOG_ERROR("CheckPtzConfig fail! SessionID = %d CameraID = %s", m_iSessionId, m_strCameraId.c_str());
        // A missing state does not block the user: the check logs it and allows the function. Only
        // an empty camera id is refused outright.
        return true;
    }

    QString strRefusal;
    // Just the first running activity counts, in the order tour, scan, pattern, and it lets only
    // its own function through. During a tour, Light is refused with a notice while Tour passes,
    // so the tour can still be stopped.
    if (state.bCruiseRunning) {
        if (eFunction != Ptz_Func_Def_e::Tour)
            strRefusal = tr("PTZ control: Tour is in progress.");
    } else if (state.bScanning) {
        if (eFunction != Ptz_Func_Def_e::Scan)
            strRefusal = tr("PTZ control: Scanning is in progress.");
    } else if (state.bTrackRunning) {
        if (eFunction != Ptz_Func_Def_e::Pattern)
            strRefusal = tr("PTZ control: Pattern is in progress.");
    }
    ShowNotify(strRefusal);
    return strRefusal.isEmpty();
}

bool CPtzCtrlInWndControl::GetPtzConfig(Ptz_Func_Def_e eFunction) const
{
    CAMERAPTZ_INFO state;
    // False can mean switched off, no state for the camera, or a function without a case below;
    // the caller cannot tell these apart.
    if (!ReadState(state))
        return false;
    switch (eFunction) {
    case Ptz_Func_Def_e::Lock:
        return state.bLocked;
    case Ptz_Func_Def_e::Tour:
        return state.bCruiseRunning;
    case Ptz_Func_Def_e::Pattern:
        return state.bTrackRunning;
    case Ptz_Func_Def_e::Light:
        return state.bLight;
    case Ptz_Func_Def_e::Wiper:
        return state.bWiper;
    case Ptz_Func_Def_e::Rotation:
        return state.bAutoRotation;
    case Ptz_Func_Def_e::Scan:
        return state.bScanning;
    default:
        KLOG_ERROR("GetPtzConfig error! not in type");
        return false;
    }
}

void CPtzCtrlInWndControl::SetPtzConfig(Ptz_Func_Def_e eFunction, bool bOn, int iId)
{
    CAMERAPTZ_INFO state;
    // The whole record is read, one part is changed and all of it is written back, so the other
    // fields keep their values. Without a record to start from, nothing is written.
    if (!ReadState(state)) {
        KLOG_ERROR("SetPtzConfig fail! SessionID = %d CameraID = %s", m_iSessionId, m_strCameraId.c_str());
        return;
    }
    switch (eFunction) {
    case Ptz_Func_Def_e::Position3D:
        // Positioning and mouse control exclude each other, so switching one on switches the other
        // off.
        state.b3DPosition = bOn;
        state.bMouseControl = !bOn;
        break;
    case Ptz_Func_Def_e::Lock:
        state.bLocked = bOn;
        break;
    case Ptz_Func_Def_e::LockPending:
        state.bLockPending = bOn;
        break;
    case Ptz_Func_Def_e::Tour:
        state.bCruiseRunning = bOn;
        // The id counts only while the tour runs: on with 3 stores 3, off stores NoPtzId whatever
        // id is passed. Patterns follow the same rule.
        state.iCruiseId = bOn ? iId : Vicore::NoPtzId;
        break;
    case Ptz_Func_Def_e::Pattern:
        state.bTrackRunning = bOn;
        state.iTrackId = bOn ? iId : Vicore::NoPtzId;
        break;
    case Ptz_Func_Def_e::Light:
        state.bLight = bOn;
        break;
    case Ptz_Func_Def_e::Wiper:
        state.bWiper = bOn;
        break;
    case Ptz_Func_Def_e::Rotation:
        state.bAutoRotation = bOn;
        break;
    case Ptz_Func_Def_e::Scan:
        state.bScanning = bOn;
        break;
    default:
        break;
    }
    CGlobalPtzInfo::Instance().UpdatePtzInfo(m_iSessionId, m_strCameraId, state);
}

int CPtzCtrlInWndControl::GetRunningCruiseId() const
{
    // Reads the shared record and not the tour table, so the answer does not depend on a pop-up
    // being open.
    return CGlobalPtzInfo::Instance().GetRunningCruiseId(m_iSessionId, m_strCameraId);
}

int CPtzCtrlInWndControl::GetRunningTrackId() const
{
    return CGlobalPtzInfo::Instance().GetRunningTrackId(m_iSessionId, m_strCameraId);
}

int CPtzCtrlInWndControl::GetRecordingTrackId() const
{
    return CGlobalPtzInfo::Instance().GetRecordingTrackId(m_iSessionId, m_strCameraId);
}

} // namespace MonitorUI
