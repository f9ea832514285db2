#include "MonitorUI/UI/EventInfoView/AlarmInfo/RealAlarmInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMapColumn.h"
#include "widgets/Skin.h"
#include "widgets/WyItemViews.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>

namespace MonitorUI {

namespace {

constexpr int ColumnWidth = 300;
constexpr int PopupValueWidth = 290;
constexpr int PaneMargin = 20;
constexpr int PaneRowSpacing = 12;
constexpr int PaneMinimumHeight = 180;
constexpr int PaneMaximumHeight = 384;
constexpr double MapShare = 422.0 / 1096.0;
constexpr int MapMinimumWidth = 178;
constexpr QSize DefaultSize{709, 508};

} // namespace

CRealAlarmInfo::CRealAlarmInfo(QWidget* parent)
    : CBaseAlarmInfo("CRealAlarmInfo", new CAlarmFields(CAlarmFields::Form_e::Narrow), parent),
      m_pRoot(new QWidget),
      m_pAlarmInfo(new QWidget),
      m_pScrollArea(new QScrollArea),
      m_pMapColumn(new QWidget),
      m_pMaps(new CAlarmMapColumn)
{
    auto* pContents = new QWidget;
    pContents->setObjectName("scrollAreaWidgetContents_3");
    MakeColumn(0, pContents)->addWidget(Fields(), 0, Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea->setObjectName("scrollArea");
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(pContents);
    m_pScrollArea->setHorizontalScrollBar(new WYGUI::WyHorScrollBar);
    m_pScrollArea->setVerticalScrollBar(new WYGUI::WyVerScrollBar);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->installEventFilter(this);

    m_pMapColumn->setObjectName("wgtAlarmMap");
    QBoxLayout* pMapLayout = MakeColumn(0, m_pMapColumn);
    pMapLayout->setObjectName("verticalLayout_7");
    pMapLayout->addWidget(m_pMaps);
    m_pMapColumn->hide();

    m_pAlarmInfo->setObjectName("wgtAlarmInfo");
    QBoxLayout* pRow = MakeRow(0, m_pAlarmInfo);
    pRow->addWidget(m_pScrollArea);
    pRow->addWidget(m_pMapColumn);
    m_pRoot->setObjectName("wgtRoot");
    m_pRoot->setAttribute(Qt::WA_StyledBackground);
    MakeColumn(0, m_pRoot)->addWidget(m_pAlarmInfo);
    MakeColumn(0, this)->addWidget(m_pRoot);
    resize(DefaultSize);

    setAttribute(Qt::WA_StyledBackground);
    RMX::ApplyStyleSheet(this, AlarmInfoSkinFolder);

    connect(m_pMaps, &CAlarmMapColumn::sgnEmapDoubleClicked, this, &CRealAlarmInfo::sgnEmapDoubleClicked);
    connect(Fields(), &CAlarmFields::SignalShowMoreClicked, this, &CRealAlarmInfo::sgnShowMoreBtnClicked);
    connect(Fields(), &CAlarmFields::SignalViewContactClicked, this, &CRealAlarmInfo::OnViewContactClicked);
    connect(GetAlarmExtendInfo(), &CAlarmExtendInfo::SignalShowMoreBtnVisible, this,
            &CRealAlarmInfo::SetShowMoreBtnVisible);
}

void CRealAlarmInfo::SetMapInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pMapInterfaceSetManager = pFacade;
    for (CAlarmMap* pMap : m_pMaps->Maps())
        pMap->Init(pFacade, CAlarmMap::PanelMode);
}

void CRealAlarmInfo::UnInit()
{
    CloseMaps();
    CBaseAlarmInfo::UnInit();
}

void CRealAlarmInfo::CloseMaps()
{
    for (CAlarmMap* pMap : m_pMaps->Maps())
        pMap->CloseMap();
}

void CRealAlarmInfo::Clear()
{
    m_pMaps->Reset();
    CBaseAlarmInfo::Clear();
}

void CRealAlarmInfo::OnUpdateAlarmInfo(const AlarmDetailInfo_t& stuAlarm)
{
    CBaseAlarmInfo::OnUpdateAlarmInfo(stuAlarm);
    m_strSourceCode = stuAlarm.strSourceCode.toStdString();
    m_fGpsX = stuAlarm.fGpsX;
    m_fGpsY = stuAlarm.fGpsY;
    m_strHydrologyId = stuAlarm.strHydrologyId;
    m_pMaps->RecreatePageMapB(stuAlarm.stuCombination.bCombined, m_iEmapParam, m_pMapInterfaceSetManager);
    LayoutMapColumn();
}

void CRealAlarmInfo::SetShowMode(AlarmShowMode_e eMode)
{
    m_iShowMode = eMode;
    ApplyShowMode();
}

void CRealAlarmInfo::ApplyShowMode()
{
    const AlarmShowMode_e eMode = m_iShowMode;

    if (eMode == AlarmShowMode_e::LinkagePopup) {
        Fields()->SetColumnWidth(ColumnWidth);
        GetAlarmExtendInfo()->SetExtendLayout(true, PopupValueWidth);
    } else if (eMode == AlarmShowMode_e::DetailPane) {
        Fields()->layout()->setSpacing(PaneRowSpacing);
        m_pScrollArea->widget()->layout()->setContentsMargins(PaneMargin, PaneMargin, PaneMargin, PaneMargin);
        m_pAlarmInfo->setMinimumHeight(PaneMinimumHeight);
        m_pAlarmInfo->setMaximumHeight(PaneMaximumHeight);
        // The pane draws a line under the card.
        m_pRoot->setStyleSheet("QWidget#wgtRoot{border-bottom: 1px solid rgba(217, 227, 255, 0.16);}");
        FitColumnToPane();
    }
}

void CRealAlarmInfo::OnViewContactClicked()
{
    emit sgnViewContactClicked();
}

void CRealAlarmInfo::SetContactBtnVisible(bool bVisible)
{
    Fields()->SetContactBtnVisible(bVisible);
}

void CRealAlarmInfo::SetShowMoreBtnVisible(bool bVisible)
{
    if (m_iShowMode == AlarmShowMode_e::LinkagePopup)
        Fields()->SetShowMoreBtnVisible(bVisible);
}

// The maps

void CRealAlarmInfo::SetMapVisible(bool bVisible)
{
    m_pMapColumn->setVisible(bVisible);
    m_pMaps->UpdateMapState();
}

void CRealAlarmInfo::SetEmapActive(bool bActive)
{
    m_pMaps->SetActive(bActive);
}

void CRealAlarmInfo::SetDisplayOption(bool)
{
    LayoutMapColumn();
}

void CRealAlarmInfo::SetEmapParam(QWidget* pOwner)
{
    m_iEmapParam = pOwner;
    for (CAlarmMap* pMap : m_pMaps->Maps())
        pMap->SetEmapParam(pOwner);
}

void CRealAlarmInfo::UpdateAlarmMap(bool bShow, int iMap)
{
    m_pMaps->setCurrentIndex(0);
    CAlarmMap* pMap = m_pMaps->Map(iMap);
    if (!pMap)
        return;

    // What is not known of the place stays empty; an alarm of no site is shown on the current one.
    const AlarmDetailInfo_t& stuAlarm = Alarm();
    const AlarmSubRecord_t& stuCombination = Combination();
    const std::vector<AlarmExtendFields_t>& vecParts = stuCombination.alarmConfigurations;
    AlarmLocation_t stuLocation;
    const auto takePart = [&stuLocation](const AlarmExtendFields_t& stuPart) {
        stuLocation.strChannelId = stuPart.sourceCode;
        stuLocation.iAlarmType = stuPart.alarmTypeId;
        stuLocation.fGpsX = stuPart.gpsX;
        stuLocation.fGpsY = stuPart.gpsY;
        stuLocation.strResourceId = stuPart.hydrologyMonitorId;
    };
    if (iMap == 0) {
        if (bShow) {
            stuLocation.iSessionId = stuAlarm.iSessionID;
            stuLocation.strResourceId = m_strHydrologyId.toStdString();
        }
        if (!stuCombination.bCombined) {
            stuLocation.strChannelId = m_strSourceCode;
            stuLocation.iAlarmType = stuAlarm.iAlarmType;
            stuLocation.fGpsX = m_fGpsX;
            stuLocation.fGpsY = m_fGpsY;
        } else if (!vecParts.empty()) {
            takePart(vecParts[0]);
        }
    } else if (bShow && stuCombination.bCombined && vecParts.size() >= 2) {
        takePart(vecParts[1]);
    }
    pMap->ShowAlarmPosition(bShow, stuLocation);
    if (bShow)
        m_pMaps->UpdateMapState();
}

void CRealAlarmInfo::SelectMapTab(bool bSelect, int iMap)
{
    if (CAlarmMap* pMap = m_pMaps->Map(iMap); pMap && bSelect)
        pMap->OnTabCurrentIndexChange(MapTab_e::ParkingLot);
}

void CRealAlarmInfo::OnUpdateLayerInfo(const EntranceAlarmInfoParam& stuParking, int iMap)
{
    if (CAlarmMap* pMap = m_pMaps->Map(iMap))
        pMap->OpenParkingLayer(stuParking);
}

// Sizes

void CRealAlarmInfo::resizeEvent(QResizeEvent*)
{
    LayoutMapColumn();
}

void CRealAlarmInfo::showEvent(QShowEvent*)
{
    ApplyShowMode();
    LayoutMapColumn();
    m_pMaps->UpdateMapState();
}

int CRealAlarmInfo::MapWidth(int iAlarmInfoWidth)
{
    return std::max(MapMinimumWidth, int(iAlarmInfoWidth * MapShare));
}

void CRealAlarmInfo::LayoutMapColumn()
{
    const int iWidth = MapWidth(width());
    m_pMapColumn->setFixedWidth(iWidth);
    m_pMaps->setFixedWidth(iWidth);
}

bool CRealAlarmInfo::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pScrollArea && pEvent->type() == QEvent::Resize && m_iShowMode == AlarmShowMode_e::DetailPane)
        FitColumnToPane();
    return CBaseAlarmInfo::eventFilter(pWatched, pEvent);
}

void CRealAlarmInfo::FitColumnToPane()
{
    const int iRoom = m_pScrollArea->width() - 2 * PaneMargin;
    const int iWidth = std::max(iRoom, ColumnWidth);
    m_pScrollArea->setHorizontalScrollBarPolicy(iRoom < ColumnWidth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Fields()->SetColumnWidth(iWidth);
    GetAlarmExtendInfo()->SetExtendLayout(true, iWidth);
}

} // namespace MonitorUI
