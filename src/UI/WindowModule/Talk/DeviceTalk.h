#pragma once

#include "WindowModule/WndEvents.h"
#include "api/group/GroupManager.h"
#include "widgets/WyDialog.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>

class QLabel;
class QMovie;
class QPushButton;
class QStackedWidget;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CTalkControl;

/// Shows a talk with a device: its name, connecting, the call time, or a button to call again. Closing it ends the
/// talk.
class CDeviceTalkDialog : public WYGUI::WyDialog, public GroupLogical::IDeviceObserver
{
    Q_OBJECT

public:
    explicit CDeviceTalkDialog(QWidget* pParent = nullptr);
    ~CDeviceTalkDialog() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    void SetCallInfo(const QString& strDeviceId, const QString& strName);
    void SetConnecting();
    void SetResult(bool bConnected, const QString& strText);

    QString GetStateText() const;
    QString GetDeviceName() const;
    int GetPage() const;
    bool IsTiming() const { return m_timer.isActive(); }
    /// The call time in the form "hh:mm:ss".
    static QString FormatCallTime(int iSeconds);

signals:
    void SignalRestartDeviceTalk(QString strCameraId);
    void SignalStopDeviceTalk(std::string strDevCode);
    void SignalNotifyDeviceState(GroupLogical::IDeviceObserver::Param stuParam);

private slots:
    void OnNotifyDeviceState(GroupLogical::IDeviceObserver::Param stuParam);
    void OnTimeout();
    void OnClicked();

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    void OnNotify(const GroupLogical::IDeviceObserver::Param& param) override;
    void ReleaseDevice();
    void ShowName(const QString& strDeviceName);

    QLabel* m_pDevName = nullptr;
    QLabel* m_pState = nullptr;
    QLabel* m_pGif = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QPushButton* m_pRestart = nullptr;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    std::shared_ptr<GroupLogical::IDevice> m_pDevice;
    QMovie* m_pConnecting = nullptr;
    QMovie* m_pCalling = nullptr;
    QTimer m_timer;
    int m_iCallTime = 0;
    QString m_strName;
    WyPluginAPI::CObserverRegistration m_deviceObserver;
};

/// Talks with a device from a player panel: checks, asks for the audio settings once, starts the talk through the
/// area's talk control and shows the calling dialog.
class CDeviceTalk : public QObject, public GroupLogical::IGroupObserver
{
    Q_OBJECT

public:
    explicit CDeviceTalk(QObject* pParent = nullptr);
    ~CDeviceTalk() override;

    int SetTalkControl(CTalkControl* pControl);
    int StartDeviceTalk(const QString& strDeviceId, const QString& strName, QWidget* pParent);
    CDeviceTalkDialog* GetDialog() const { return m_pDialog; }

signals:
    void SignalNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);

public slots:
    void OnControlGeneralEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e iEvent, const QVariant& param1,
                               const QVariant& param2);
    void OnRestartDeviceTalk(QString strCameraid);
    void OnStopDeviceTalk(std::string strDevCode);
    void OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);

protected:
    /// The audio format dialog, modal: false when it was cancelled.
    virtual bool AskTalkMedia(QWidget* pParent, bool bOnvif, int& iEncoding, int& iBits, int& iSampleRate);

private:
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;
    void ShowBusyNotice(int iCode) const;
    void ShowRefusedMedia(const QVariant& values);

    QPointer<CTalkControl> m_pControl;
    QPointer<CDeviceTalkDialog> m_pDialog;
    std::string m_strOwnTalk; // the device this component talks with; empty when none
    WyPluginAPI::CObserverRegistration m_groupObserver;
};

} // namespace WindowModule
