#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMapUrls.h"
#include "WindowModule/WndEvents.h"
#include "api/Observer.h"
#include "api/user/LoginNotices.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace WindowModule {
enum PlayerWnd_Event_e : int;
}

namespace MonitorUI {

class CPlayerWnd;

/// The site's map page at the place of an alarm, or the parking page at its entrance or space, in window 0 of an
/// embedded player panel. The page gets everything in its address.
class CEventInfoEmapWnd : public QWidget, public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    explicit CEventInfoEmapWnd(QWidget* parent = nullptr);
    ~CEventInfoEmapWnd() override;

    /// Also starts to watch the current session's login.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void UnInit();
    /// Makes the player panel anew; nothing before SetInterfaceSetManager.
    void InitPlayerWnd(int iMode);
    void SetAlarmLocation(const AlarmLocation_t& stuLocation);
    void SetHideOverView() { m_bHideOverView = true; }
    /// The widget that gets the keyboard focus back from the page.
    void SetEmapParam(QWidget* pOwner) { m_pOwner = pOwner; }
    void SetFrameLineColor(const QColor& color);
    void Reset();

    QString GetEmapUrl() const;
    QString GetParkingLayerUrl() const;
    /// 0; -3 without a player panel, -4 without an address, -1 when the panel refuses the page.
    int OpenParkingLayer(const EntranceAlarmInfoParam& stuParking);

public slots:
    /// 4 opens the map page once for each location, 5 the parking page every time.
    void OnTabCurrentIndexChange(int iType);

signals:
    void sgnDisconnectCms();
    void sgnReconnectCms();
    void sgnMapDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int NoPanel = -3;
    static constexpr int NoAddress = -4;
    static constexpr int Refused = -1;

    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void OnDisconnectCms() {}
    void OnReconnectCms() {}
    void OnPlayerWndEvent(WindowModule::PlayerWnd_Event_e, int, const QVariant&) {}
    void OnWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant&, const QVariant&);
    int OpenPage(const QString& strUrl);
    /// The location's session, or the current one.
    int SessionId() const;
    void ReleasePlayerWnd();

    CPlayerWnd* m_pPlayerWnd = nullptr;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    bool m_bLoaded = false;
    AlarmLocation_t m_stuLocation;
    EntranceAlarmInfoParam m_stuParking;
    bool m_bBound = false;
    QPointer<QWidget> m_pOwner;
    bool m_bHideOverView = false;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace MonitorUI
