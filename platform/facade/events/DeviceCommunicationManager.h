#pragma once

#include "api/config/RemoteDevice.h"

#include <QObject>
#include <QPixmap>

#include <map>

namespace Vicore {

class CInterfaceSetManager;

/// Receives the signal and battery reports of one device.
class CDeviceCommunicationObserver : public QObject, public RemoteConfigLogical::IRemoteDeviceObserver
{
    Q_OBJECT

public:
    /// `strId` names the device or one of its channels. Set it before registering.
    void SetDevice(const std::string& strId, int iSessionId);

signals:
    /// On the observer's own thread.
    void sngUpdateDeviceCommunication(const RemoteConfigLogical::DeviceCommuicaTionInfo_t& struInfo);

private:
    friend class CDeviceCommunicationManager;

    void OnNotify(const Param& param) override;

    std::string m_strDeviceId;
    int m_iSessionId = -1;
    WyPluginAPI::CObserverRegistration m_registration;
};

/// Connects such observers to their sites, and draws what they report.
class CDeviceCommunicationManager
{
public:
    static CDeviceCommunicationManager& GetInstance();

    void Init(CInterfaceSetManager* pManager) { m_pInterfaceSetManager = pManager; }
    void UnInit() { m_pInterfaceSetManager = nullptr; }

    /// A registration also ends with its observer.
    void Register(const std::shared_ptr<CDeviceCommunicationObserver>& pObserver);
    void UnRegister(const std::shared_ptr<CDeviceCommunicationObserver>& pObserver);
    void QueryDeviceExtCommunicationInfo(const std::string& strId, int iSessionId);

    static QPixmap GetPowers(int iPercent, bool bCharging);
    static QPixmap GetPixSignalPixmap(int iLevel);

private:
    std::shared_ptr<RemoteConfigLogical::IRemoteDevice> RemoteDevice(int iSessionId) const;

    CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
};

} // namespace Vicore
