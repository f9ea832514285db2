#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMapUrls.h"

#include <QPointer>
#include <QWidget>

namespace MonitorUI {

class CPlayerWnd;

/// The site's map page at the place of an alarm, in a player panel that is made when a page is first opened.
class CEventInfoEmapWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CEventInfoEmapWnd(QWidget* parent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade) { m_pInterfaceSetManager = pFacade; }
    /// The widget that gets the keyboard focus back from the page.
    void SetEmapParam(QWidget* pOwner) { m_pOwner = pOwner; }
    void UnInit();
    void Reset();

    void SetAlarmLocation(const AlarmLocation_t& stuLocation);
    /// Once for each location.
    void OpenEmap();
    void SetParkingRecord(const EntranceAlarmInfoParam& stuParking) { m_stuParking = stuParking; }
    bool OpenParkingLayer();

signals:
    void sgnMapDoubleClicked();

private:
    void InitPlayerWnd();
    int OpenPage(const QString& strUrl);

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    CPlayerWnd* m_pPlayerWnd = nullptr;
    QPointer<QWidget> m_pOwner;

    AlarmLocation_t m_stuLocation;
    EntranceAlarmInfoParam m_stuParking;
    bool m_bLoaded = false;
};

} // namespace MonitorUI
