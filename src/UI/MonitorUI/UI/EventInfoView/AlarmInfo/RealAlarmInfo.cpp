#include "MonitorUI/UI/EventInfoView/AlarmInfo/RealAlarmInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMapColumn.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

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
constexpr double MapShare = 422.0 / 1096;
constexpr int MapMinimumWidth = 178;

} // namespace

CRealAlarmInfo::CRealAlarmInfo(QWidget* parent)
    : CBaseAlarmInfo("CRealAlarmInfo", new CAlarmFields(CAlarmFields::Form_e::Narrow), parent),
      m_pScrollArea(new QScrollArea),
      m_pMaps(new CAlarmMapColumn)
{
    auto* pContents = new QWidget;
    MakeColumn(0, pContents)->addWidget(Fields(), 0, Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea->setObjectName("scrollArea");
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(pContents);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->installEventFilter(this);
    MakeRow(0, this)->addWidget(m_pScrollArea);
    layout()->addWidget(m_pMaps);
    m_pMaps->hide();

    setAttribute(Qt::WA_StyledBackground);
    RMX::ApplyStyleSheet(this, AlarmInfoSkinFolder);

    connect(m_pMaps, &CAlarmMapColumn::sgnEmapDoubleClicked, this, &CRealAlarmInfo::sgnEmapDoubleClicked);
    connect(Fields(), &CAlarmFields::SignalShowMoreClicked, this, &CRealAlarmInfo::sgnShowMoreBtnClicked);
    connect(Fields(), &CAlarmFields::SignalViewContactClicked, this, &CRealAlarmInfo::sgnViewContactClicked);
    connect(GetAlarmExtendInfo(), &CAlarmExtendInfo::SignalShowMoreBtnVisible, this,
            &CRealAlarmInfo::SetShowMoreBtnVisible);
}

void CRealAlarmInfo::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    CBaseAlarmInfo::SetInterfaceSetManager(pFacade);
    for (CAlarmMap* pMap : m_pMaps->Maps())
        pMap->Init(pFacade);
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
    m_pMaps->Reset(false);
    CBaseAlarmInfo::Clear();
}

void CRealAlarmInfo::OnUpdateAlarmInfo(const AlarmDetailInfo_t& stuAlarm)
{
    CBaseAlarmInfo::OnUpdateAlarmInfo(stuAlarm);
    m_pMaps->Reset(stuAlarm.stuCombination.bCombined);
}

void CRealAlarmInfo::SetShowMode(AlarmShowMode_e eMode)
{
    m_eShowMode = eMode;
    WYGUI::SetStyleProperty(this, "pane", eMode == AlarmShowMode_e::DetailPane);

    if (eMode == AlarmShowMode_e::LinkagePopup) {
        Fields()->SetColumnWidth(ColumnWidth);
        GetAlarmExtendInfo()->SetExtendLayout(true, PopupValueWidth);
    } else if (eMode == AlarmShowMode_e::DetailPane) {
        Fields()->layout()->setSpacing(PaneRowSpacing);
        m_pScrollArea->widget()->layout()->setContentsMargins(PaneMargin, PaneMargin, PaneMargin, PaneMargin);
        setMinimumHeight(PaneMinimumHeight);
        setMaximumHeight(PaneMaximumHeight);
        FitColumnToPane();
    }
}

void CRealAlarmInfo::SetContactBtnVisible(bool bVisible)
{
    Fields()->SetContactBtnVisible(bVisible);
}

void CRealAlarmInfo::SetShowMoreBtnVisible(bool bVisible)
{
    if (m_eShowMode == AlarmShowMode_e::LinkagePopup)
        Fields()->SetShowMoreBtnVisible(bVisible);
}

// The maps

void CRealAlarmInfo::SetMapVisible(bool bVisible)
{
    m_pMaps->setVisible(bVisible);
    m_pMaps->UpdateMapState();
}

void CRealAlarmInfo::SetMapToolsVisible(bool bVisible)
{
    m_pMaps->SetToolsVisible(bVisible);
}

void CRealAlarmInfo::SetEmapParam(QWidget* pOwner)
{
    for (CAlarmMap* pMap : m_pMaps->Maps())
        pMap->SetEmapParam(pOwner);
}

void CRealAlarmInfo::UpdateAlarmMap(bool bShow, int iMap)
{
    CAlarmMap* pMap = m_pMaps->Map(iMap);
    if (!pMap)
        return;

    const AlarmDetailInfo_t& stuAlarm = Alarm();
    AlarmLocation_t stuLocation{
        stuAlarm.strSourceCode.toStdString(), stuAlarm.iAlarmType, stuAlarm.iSessionID, stuAlarm.fGpsX, stuAlarm.fGpsY,
        stuAlarm.strHydrologyId.toStdString()};
    if (iMap < int(Combination().alarmConfigurations.size())) {
        const AlarmExtendFields_t& stuPart = Combination().alarmConfigurations[iMap];
        stuLocation = {stuPart.sourceCode, stuPart.alarmTypeId, stuAlarm.iSessionID,
                       stuPart.gpsX,       stuPart.gpsY,        stuPart.hydrologyMonitorId};
    }
    pMap->ShowAlarmPosition(bShow, stuLocation);
    m_pMaps->UpdateMapState();
}

void CRealAlarmInfo::SelectMapTab(int iMap)
{
    if (CAlarmMap* pMap = m_pMaps->Map(iMap))
        pMap->OnTabCurrentIndexChange(MapTab_e::ParkingLot);
}

void CRealAlarmInfo::OnUpdateLayerInfo(const EntranceAlarmInfoParam& stuParking, int iMap)
{
    if (CAlarmMap* pMap = m_pMaps->Map(iMap); pMap && !m_pMaps->isHidden())
        pMap->OpenParkingLayer(stuParking);
}

// Sizes

void CRealAlarmInfo::resizeEvent(QResizeEvent*)
{
    m_pMaps->setFixedWidth(std::max(MapMinimumWidth, int(width() * MapShare)));
}

void CRealAlarmInfo::showEvent(QShowEvent*)
{
    m_pMaps->UpdateMapState();
}

bool CRealAlarmInfo::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pScrollArea && pEvent->type() == QEvent::Resize && m_eShowMode == AlarmShowMode_e::DetailPane)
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
