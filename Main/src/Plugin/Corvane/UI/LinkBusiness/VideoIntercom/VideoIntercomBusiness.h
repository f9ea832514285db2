#pragma once

#include "api/access/VideoTalkCenterManager.h"
#include "api/group/GroupObservers.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <set>
#include <string>

class QDialog;

namespace AccessControlLogical {
class IVideoTalkCenterManager;
}

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// The device types whose call numbers may call this user, and those of car-park entrances.
const std::set<int>& IntercomCallerTypes();
const std::set<int>& ParkingLotCallerTypes();

/// Incoming video-intercom calls: declines those it must, and shows the others in a call dialog while it keeps
/// the client's intercom busy flag set.
class CVideoIntercomBusiness : public QObject,
                               public AccessControlLogical::IVideoTalkCenterManagerObserver,
                               public GroupLogical::IGroupObserver
{
    Q_OBJECT

public:
    explicit CVideoIntercomBusiness(QObject* parent = nullptr);
    ~CVideoIntercomBusiness() override;

    /// `pParent` becomes the parent of the call dialogs.
    void Init(Vicore::CInterfaceSetManager* pManager, QWidget* pParent);
    void UnInit();
    /// Car-park entrance calls are shown only with this.
    void SetParkingLotEnabled(bool bEnable) { m_bParkingLot = bEnable; }

    /// True while a call dialog runs its own event loop, inside HandleCallInvitation.
    bool IsInCall() const { return m_pCallDialog != nullptr; }
    /// Ends the running call and deletes this object once its dialog has returned; at once when none runs.
    void EndCallAndDeleteLater();

    void HandleCallInvitation(const std::string& strCallerNumber, const std::string& strCallerName);
    void DeclineCallInvitation(const std::string& strCallerNumber, bool bBusy);
    bool IsCallNumberExist(const QString& strCallNumber) const;
    bool GetParkingLotDeviceId(const std::string& strCallerNumber, std::string& strDeviceId) const;

signals:
    void
    SignalNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param struParam);
    void SignalNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);
    /// Passed on to the call dialog, which ends a call whose device went offline.
    void SignalDeviceStatusChanged(QString strDeviceId, int iStatus);
    /// Hangs up the running call; connected to every call dialog, though the handler itself sends it at no point:
    /// a lost server ends the session, and the session's teardown ends the call.
    void SignalDisconnectCms();

private slots:
    void OnNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param struParam);
    void OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);

private:
    // Logic threads
    void OnNotify(const AccessControlLogical::IVideoTalkCenterManagerObserver::Param& param) override;
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;

    /// The dialogs of the two kinds of call (VideoIntercomCalls.cpp).
    void OpenParkingLotCall(const std::string& strDeviceId, const std::string& strEntrance,
                            const std::string& strCallerNumber, const std::string& strCallerName);
    void OpenDoorStationCall(const std::string& strCallerNumber, const std::string& strCallerName);
    /// Runs a call dialog to its end with the client marked busy; fnUnInit lets go of the dialog's logic, fnBeforeCall
    /// sets up what the call needs once the client is busy, and fnAfterCall undoes it.
    void RunCallDialog(QDialog* pDialog, const std::function<void()>& fnUnInit,
                       const std::function<void()>& fnBeforeCall = {}, const std::function<void()>& fnAfterCall = {});
    /// After a dialog has returned: deletes this object when that was asked for meanwhile.
    void FinishCall();

    int CurrentSessionId() const;
    std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager> VideoTalkCenter() const;
    static void ShowNotice(const QString& strText);

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    bool m_bParkingLot = false;
    QPointer<QWidget> m_pParentWidget;
    QPointer<QDialog> m_pCallDialog;
    bool m_bDeleteAfterCall = false;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
