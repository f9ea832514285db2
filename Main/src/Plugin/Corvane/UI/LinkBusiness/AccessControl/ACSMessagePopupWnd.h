#pragma once

#include "Corvane/LinkBusiness/AccessControl/AcsMessageRecords.h"
#include "api/access/DoorManager.h"
#include "api/config/SystemConfig.h"
#include "api/group/GroupObservers.h"
#include "widgets/WyDialog.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

class QLabel;
class QTimer;

namespace Vicore {
class CInterfaceSetManager;
class COperSequence;
} // namespace Vicore

namespace WYGUI {
class WyPushButton;
class WySubPushButton;
} // namespace WYGUI

namespace Corvane {

class CRemoteLinkVideoWnd;

/// "Remote Verification": door events that ask the operator to let a person in, one at a time, with the person,
/// the pictures and the door's linked video. A request expires a minute after it arrived.
class CACSMessagePopupWnd : public WYGUI::WyDialog,
                            public AccessControlLogical::IDoorManagerObserver,
                            public RemoteConfigLogical::ISystemConfigObserver,
                            public GroupLogical::IGroupObserver
{
    Q_OBJECT

public:
    explicit CACSMessagePopupWnd(QWidget* parent = nullptr);
    ~CACSMessagePopupWnd() override;

    // For the linkage hub
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    /// While set, door events are dropped.
    void SetPopupSuppressed(bool bSuppressed) { m_bSuppressed = bSuppressed; }
    void ClosePopup() { OnCloseBtmClicked(); }
    void UnInit();

    // What is on show, for tests and the hub
    int GetPendingCount() const { return m_pendingList.size(); }
    int GetViewedCount() const { return m_viewedList.size(); }
    const AcsMessageInfo_t& GetShownMessage() const { return m_shownMessage; }
    bool IsTicking() const;

    // The records (AcsMessageRecords.cpp)
    /// Same door, same person, same event time.
    static bool IsSameMessage(const AcsMessageInfo_t& first, const AcsMessageInfo_t& second);
    /// Empty for a type without a name.
    static QString GetCertificateTypeName(int iType);

signals:
    void SignalNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam);
    void SignalNotifySystemConfigState(RemoteConfigLogical::ISystemConfigObserver::Param struParam);
    void SignalNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);

public slots:
    void OnCloseBtmClicked() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnOpenDoor();
    void OnIgnoreNews();
    void OnBtnPreClicked();
    void OnBtnNextClicked();
    void OnTimeOut();
    void OnDoorEvent(AccessControlLogical::DoorEvent_t* pDoorEvent);
    void OnNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam);
    void OnNotifySystemConfigState(RemoteConfigLogical::ISystemConfigObserver::Param struParam);
    /// Hears of deleted devices; the waiting requests keep their doors, so nothing changes.
    void OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);
    void OnDownLoadFinish(int nTaskId, int nRet, QString strFilePath);

private:
    void OnNotify(const AccessControlLogical::IDoorManagerObserver::Param& param) override;
    void OnNotify(const RemoteConfigLogical::ISystemConfigObserver::Param& param) override;
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;

    void BuildForm();
    void InitUi();
    void ShowCentred();
    void AddMessage(const AcsMessageInfo_t& message, const AcsPersonInfo_t& person);
    void ShowCurrentMessage();
    void ResetShownPictures();
    /// A request without a person shows none.
    void ResetPersonInfo();
    void ShowPicture(QLabel* pLabel, const QString& strUrl, int iKind, QString& strPendingPath);
    void ShowPersonInfo(const QString& strPersonId);
    void RemoveCurrentMessage();
    void UpdateButtons();
    void UpdateLinkChannels();
    QStringList LinkedChannels(const QString& strDoorChannelId) const;
    void ShowDoorControlFailure(int iResult, int iSessionId) const;

    int CurrentSessionId() const;
    std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager() const;
    std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig() const;

    struct Form_t;
    std::unique_ptr<Form_t> m_pForm;
    QWidget* m_pParent;
    QTimer* m_pTimer;
    QList<AcsMessageInfo_t> m_pendingList;
    QList<AcsMessageInfo_t> m_viewedList;
    QMap<QString, AcsPersonInfo_t> m_mapPersons;
    QMap<QString, QStringList> m_mapLinkChannels;
    QString m_strRequestedDoor;
    int m_iRequestSeq = -1;
    AcsMessageInfo_t m_shownMessage;
    QString m_strPendingFacePath;
    QString m_strPendingCapturePath;
    std::unique_ptr<Vicore::COperSequence> m_pDoorRequests;
    std::string m_strLastControlledDoor;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    bool m_bSuppressed = false;
    bool m_bEventsConnected = false;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
