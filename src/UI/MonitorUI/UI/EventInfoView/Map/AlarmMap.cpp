/*
 * Stacks two pages: one with the site map or its placeholder, the other with the parking layer
 * plan. ShowAlarmPosition picks map or placeholder and passes the location on, and
 * OnTabCurrentIndexChange then asks the embedded map to load by a signal. Init should come before
 * these, because it sets the facade and the mode, which decides whether the layer window takes
 * part in Reset, CloseMap and FixWidths. In PanelMode it also prepares the map's player window;
 * other modes leave that to InitEmapWnd.
 */
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"

#include "MonitorUI/UI/EventInfoView/Map/EventInfoEmapWnd.h"
#include "MonitorUI/UI/EventInfoView/Map/EventInfoLayerWnd.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"
#include "widgets/WyLayouts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>

namespace MonitorUI {

namespace {

constexpr QColor MapFrameColor{49, 55, 71};

QWidget* MakeWidget(const char* szName)
{
    auto* pWidget = new QWidget;
    pWidget->setObjectName(szName);
    return pWidget;
}

} // namespace

CAlarmMap::CAlarmMap(QWidget* parent)
    : QWidget(parent),
      m_pAlarmMap(MakeWidget("wgtAlarmMap")),
      m_pStack(new QStackedWidget),
      m_pPageMap(MakeWidget("pageMap")),
      m_pMap(MakeWidget("wgtMap")),
      m_pEmap(new CEventInfoEmapWnd),
      m_pNoMap(MakeWidget("wgtNoMap")),
      m_pLayer(new CEventInfoLayerWnd)
{
    resize(287, 407);
    WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 0, {}, this)->addWidget(m_pAlarmMap);
    m_pAlarmMap->setMinimumSize(0, 0);
    m_pStack->setObjectName("stackedWidget");
    WYGUI::NewLayout<QVBoxLayout>("verticalLayout_2", 0, {}, m_pAlarmMap)->addWidget(m_pStack);

    QBoxLayout* pMapPage = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_4", 0, {}, m_pPageMap);
    pMapPage->addWidget(m_pMap);
    pMapPage->addWidget(m_pNoMap);
    m_pEmap->setObjectName("tabMap");
    m_pEmap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pEmap->setMinimumSize(0, 0);
    m_pEmap->setLayoutDirection(Qt::LeftToRight);
    WYGUI::NewLayout<QVBoxLayout>("verticalLayout_3", 0, {}, m_pMap)->addWidget(m_pEmap);
    m_pNoMap->setMinimumSize(0, 0);
    auto* pNoMapLabel = new QLabel;
    pNoMapLabel->setObjectName("labNoMap");
    WYGUI::NewLayout<QVBoxLayout>("verticalLayout_4", 0, {}, m_pNoMap)->addWidget(pNoMapLabel);

    QWidget* pPageLayer = MakeWidget("pageLayer");
    m_pLayer->setObjectName("wgtLayer");
    WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_5", 0, {}, pPageLayer)->addWidget(m_pLayer);
    m_pStack->addWidget(m_pPageMap);
    m_pStack->addWidget(pPageLayer);

    connect(this, &CAlarmMap::sgnTabCurrentIndexChangeMap, m_pEmap, &CEventInfoEmapWnd::OnTabCurrentIndexChange);
    connect(m_pEmap, &CEventInfoEmapWnd::sgnMapDoubleClicked, this, &CAlarmMap::OnMapDoubleClick);
    // The name has to be set before the sheet is looked up, since it forms the file name
    // CAlarmMap.qss. A later rename by the host does not change what was loaded.
    setObjectName("CAlarmMap");
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("MonitorUI/EventInfoView/AlarmInfo", objectName() + ".qss"), strSheet))
        setStyleSheet(strSheet);
}

void CAlarmMap::Init(Vicore::CInterfaceSetManager* pFacade, int iMode)
{
    m_pEmap->SetInterfaceSetManager(pFacade);
    m_iMode = iMode;
    if (iMode == PanelMode) {
        m_pEmap->InitPlayerWnd(iMode);
        m_pLayer->SetInterfaceSetManager(pFacade);
    } else {
        // Other modes start on the map itself, without waiting for an alarm's position.
        m_pStack->setCurrentWidget(m_pPageMap);
        m_pMap->show();
        m_pNoMap->hide();
    }
    m_pInterfaceSetManager = pFacade;
}

void CAlarmMap::InitEmapWnd(int iMode)
{
    m_pEmap->InitPlayerWnd(iMode);
}

void CAlarmMap::SetEmapParam(QWidget* pOwner)
{
    m_pEmap->SetEmapParam(pOwner);
}

void CAlarmMap::Reset()
{
    m_pEmap->Reset();
    if (m_iMode == PanelMode)
        m_pLayer->ClearLayer();
}

void CAlarmMap::CloseMap()
{
    m_pEmap->UnInit();
    if (m_iMode == PanelMode)
        m_pLayer->ReleaseInterfaceSetManager();
    m_pInterfaceSetManager = nullptr;
}

void CAlarmMap::ShowAlarmPosition(bool bHasPosition, const AlarmLocation_t& stuLocation)
{
    m_pStack->setCurrentWidget(m_pPageMap);
    const UserLogical::IUserManager* pUsers = Vicore::GetUserManager(m_pInterfaceSetManager);
    // A negative session id, or no user manager to compare with, counts as the own site. With the
    // current session 5, an alarm with id -1 or 5 can be shown and one with id 3 gets the
    // placeholder.
    const bool bOwnSite = stuLocation.iSessionId < 0 || !pUsers || stuLocation.iSessionId == pUsers->GetSessionId();
    if (!bHasPosition || !bOwnSite) {
        m_pMap->hide();
        m_pNoMap->show();
        return;
    }
    m_pEmap->SetHideOverView();
    m_pEmap->SetAlarmLocation(stuLocation);
    m_pMap->show();
    m_pNoMap->hide();
    m_pEmap->SetFrameLineColor(MapFrameColor);
}

void CAlarmMap::OnTabCurrentIndexChange(int iType)
{
    // isHidden looks at the map's own flag, so a map that was shown inside a parent not yet on
    // screen still gets the request; isVisible would drop it.
    if (!m_pMap->isHidden())
        emit sgnTabCurrentIndexChangeMap(iType);
}

int CAlarmMap::OpenParkingLayer(const EntranceAlarmInfoParam& stuParking)
{
    // The embedded map may have been hidden by SetEmapVisible(false), and the widget around it by
    // the placeholder, so both are shown before the layer opens.
    m_pEmap->show();
    m_pMap->show();
    m_pNoMap->hide();
    return m_pEmap->OpenParkingLayer(stuParking);
}

void CAlarmMap::SetEmapVisible(bool bVisible)
{
    m_pEmap->setVisible(bVisible);
}

void CAlarmMap::OnMapDoubleClick()
{
    emit sgnEmapDoubleClicked(EmapDoubleClick);
}

// The maximum has to follow each resize: at a width of 287 the children are capped at 287, and
// without a new call they would stay that narrow when the widget grows.
void CAlarmMap::FixWidths()
{
    const int iWidth = width();
    QList<QWidget*> widgets{m_pAlarmMap, m_pMap, m_pNoMap};
    if (m_iMode == PanelMode)
        widgets << m_pLayer;
    // Only the most: a least width would keep the map from ever becoming narrower.
    for (QWidget* pWidget : widgets)
        pWidget->setMaximumWidth(iWidth);
}

void CAlarmMap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FixWidths();
}

void CAlarmMap::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FixWidths();
}

} // namespace MonitorUI
