#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"

#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Map/EventInfoEmapWnd.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"
#include "widgets/WyEmptyPage.h"

#include <QBoxLayout>
#include <QStackedLayout>

namespace MonitorUI {

CAlarmMap::CAlarmMap(QWidget* parent)
    : QWidget(parent), m_pPages(new QStackedLayout(this)), m_pMapPage(new QWidget), m_pEmap(new CEventInfoEmapWnd)
{
    setObjectName("CAlarmMap");

    auto* pNoMap = new WYGUI::WyEmptyPage;
    pNoMap->setObjectName("wgtNoMap");
    pNoMap->SetImage(RMX::GetSkinPath("MonitorUI/EventInfoView", "NoLayer.png"));
    m_pNoMap = pNoMap;
    m_pMapPage->setObjectName("wgtMap");
    MakeColumn(0, m_pMapPage)->addWidget(m_pEmap);
    m_pPages->addWidget(m_pNoMap);
    m_pPages->addWidget(m_pMapPage);

    connect(m_pEmap, &CEventInfoEmapWnd::sgnMapDoubleClicked, this, &CAlarmMap::sgnEmapDoubleClicked);
}

void CAlarmMap::Init(Vicore::CInterfaceSetManager* pFacade)
{
    m_pInterfaceSetManager = pFacade;
    m_pEmap->SetInterfaceSetManager(pFacade);
}

void CAlarmMap::SetEmapParam(QWidget* pOwner)
{
    m_pEmap->SetEmapParam(pOwner);
}

void CAlarmMap::Reset()
{
    m_pEmap->Reset();
    m_pPages->setCurrentWidget(m_pNoMap);
}

void CAlarmMap::CloseMap()
{
    m_pEmap->UnInit();
    m_pInterfaceSetManager = nullptr;
}

void CAlarmMap::ShowAlarmPosition(bool bHasPosition, const AlarmLocation_t& stuLocation)
{
    const UserLogical::IUserManager* pUsers = Vicore::GetUserManager(m_pInterfaceSetManager);
    const bool bOwnSite = stuLocation.iSessionId < 0 || !pUsers || stuLocation.iSessionId == pUsers->GetSessionId();
    if (bHasPosition && bOwnSite)
        m_pEmap->SetAlarmLocation(stuLocation);
    m_pPages->setCurrentWidget(bHasPosition && bOwnSite ? m_pMapPage : m_pNoMap);
}

void CAlarmMap::OnTabCurrentIndexChange(MapTab_e eTab)
{
    if (m_pPages->currentWidget() != m_pMapPage)
        return;
    if (eTab == MapTab_e::Emap)
        m_pEmap->OpenEmap();
    else
        m_pEmap->OpenParkingLayer();
}

bool CAlarmMap::OpenParkingLayer(const EntranceAlarmInfoParam& stuParking)
{
    m_pPages->setCurrentWidget(m_pMapPage);
    m_pEmap->show();
    m_pEmap->SetParkingRecord(stuParking);
    return m_pEmap->OpenParkingLayer();
}

void CAlarmMap::SetEmapVisible(bool bVisible)
{
    m_pEmap->setVisible(bVisible);
}

} // namespace MonitorUI
