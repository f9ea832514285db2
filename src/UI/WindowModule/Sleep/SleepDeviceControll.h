#pragma once

#include "WindowModule/Sleep/SleepRecords.h"

#include <QObject>

namespace GroupLogical {
struct DeviceInfo_t;
}
namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CBaseVideoWnd;
class CSleepMask;

/// Sets up the two sleep masks of one window for the channel it shows, and carries out on the window what the masks
/// ask for. It owns no mask: the window does, and is asked for them each time.
class CSleepDeviceControll : public QObject
{
    Q_OBJECT

public:
    CSleepDeviceControll();
    ~CSleepDeviceControll() override;

    void SetVideoWnd(CBaseVideoWnd* pWnd) { m_pWnd = pWnd; }
    /// Without one, the client's is used.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) { m_pManager = pManager; }

    /// Call before a stream is opened. True means that the device is asleep, and the stream must stay closed.
    bool InitSleepMask(const QString& strChannelId, int iSessionId);
    bool CheckSleepDevice(const QString& strChannelId, int iSessionId) const;
    /// Fills the record of the device that the channel belongs to; also takes a device key.
    bool GetChannelRecord(const QString& strChannelId, int iSessionId, GroupLogical::DeviceInfo_t& record) const;
    static bool IsSleepDevice(const GroupLogical::DeviceInfo_t& record);
    /// Takes the masks down; with bClearChannel they no longer follow the device either.
    void ResetSleepState(bool bClearChannel);
    /// True while the device is asleep or waking.
    bool IsSleepMaskActive() const;
    /// For a playback from the server, which does not need the device.
    void SetIgnoreGroupNotify(bool bIgnore);

    // The window's bars, which lie over the masks
    void SetBarArea(const SleepBarArea_t& area);
    void RemoveBarArea(int iId);
    void SetTopBarHeight(int iHeight);

public slots:
    void OnNotifyDeviceControll(const WindowModule::SleepDeviceMsgParam_t& param);

private:
    Vicore::CInterfaceSetManager* Manager() const;
    /// The window's masks that exist, device-asleep mask first.
    std::vector<CSleepMask*> Masks() const;
    /// Makes the mask follow the channel's device on its site.
    void SetUpMask(CSleepMask* pMask, bool bCreated, const QString& strChannelId, int iSessionId, int iState);
    void TellWindow(const SleepDeviceMsgParam_t& param);

    CBaseVideoWnd* m_pWnd = nullptr;
    Vicore::CInterfaceSetManager* m_pManager = nullptr;
};

} // namespace WindowModule
