#include "MonitorUI/UI/EventInfoView/Map/AlarmMapColumn.h"

#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"

namespace MonitorUI {

namespace {

constexpr int ToggleButtonWidth = 30;
constexpr QSize ToggleIconSize{30, 30};
/// The arrows stand one pixel inside the edges of the maps.
constexpr int ToggleInset = 1;

} // namespace

CToggleMapBtn::CToggleMapBtn(const QString& strName, QWidget* pAnchor) : QPushButton(pAnchor), m_pAnchor(pAnchor)
{
    setObjectName(strName);
    setFixedWidth(ToggleButtonWidth);
    setIconSize(ToggleIconSize);
    setFocusPolicy(Qt::NoFocus);
}

void CToggleMapBtn::SetOffset(const QPoint& ptOffset)
{
    m_ptOffset = ptOffset;
    if (m_pAnchor)
        move(m_ptOffset);
}

CAlarmMapColumn::CAlarmMapColumn(QWidget* parent) : QStackedWidget(parent), m_maps{new CAlarmMap, new CAlarmMap}
{
    setObjectName("stackedWgt");
    m_maps[0]->setObjectName("pageMapA");
    m_maps[1]->setObjectName("m_pageMapB");
    for (CAlarmMap* pMap : m_maps) {
        addWidget(pMap);
        connect(pMap, &CAlarmMap::sgnEmapDoubleClicked, this, &CAlarmMapColumn::OnEventMapDoubleClick);
    }
    CreateToggleButtons();
}

void CAlarmMapColumn::CreateToggleButtons()
{
    m_pBtnLeft = new CToggleMapBtn("LeftBtn", this);
    m_pBtnRight = new CToggleMapBtn("RightBtn", this);
    connect(m_pBtnLeft, &QPushButton::clicked, this, &CAlarmMapColumn::OnToggleMapToLeft);
    connect(m_pBtnRight, &QPushButton::clicked, this, &CAlarmMapColumn::OnToggleMapToRight);
    UpdateToggleButtons();
}

void CAlarmMapColumn::Reset(bool bCombined)
{
    m_iMapCount = bCombined ? int(m_maps.size()) : 1;
    for (CAlarmMap* pMap : m_maps)
        pMap->Reset();
    setCurrentIndex(0);
    UpdateToggleButtons();
}

CAlarmMap* CAlarmMapColumn::Map(int iIndex) const
{
    return iIndex >= 0 && iIndex < m_iMapCount ? m_maps[iIndex] : nullptr;
}

void CAlarmMapColumn::UpdateMapState()
{
    for (CAlarmMap* pMap : m_maps)
        pMap->SetEmapVisible(pMap == currentWidget());
    // A page costs a browser process, so it waits until somebody can see it.
    if (isVisible())
        m_maps[currentIndex()]->OnTabCurrentIndexChange(MapTab_e::Emap);
}

void CAlarmMapColumn::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    PlaceToggleButtons();
}

void CAlarmMapColumn::PlaceToggleButtons()
{
    if (!m_pBtnLeft || !m_pBtnRight)
        return;
    m_pBtnLeft->setFixedHeight(height());
    m_pBtnLeft->SetOffset({ToggleInset, 0});
    m_pBtnRight->setFixedHeight(height());
    m_pBtnRight->SetOffset({width() - ToggleButtonWidth - ToggleInset, 0});
}

// The host learns which alarm's map was clicked from the page that shows.
void CAlarmMapColumn::OnEventMapDoubleClick()
{
    emit sgnEmapDoubleClicked(currentIndex());
}

void CAlarmMapColumn::OnToggleMapToLeft()
{
    TurnTo(currentIndex() - 1);
}

void CAlarmMapColumn::OnToggleMapToRight()
{
    TurnTo(currentIndex() + 1);
}

void CAlarmMapColumn::TurnTo(int iIndex)
{
    setCurrentIndex(qBound(0, iIndex, m_iMapCount - 1));
    UpdateMapState();
    UpdateToggleButtons();
}

void CAlarmMapColumn::SetActive(bool bActive)
{
    m_bActive = bActive;
    if (bActive) {
        UpdateMapState();
    } else {
        for (CAlarmMap* pMap : m_maps)
            pMap->SetEmapVisible(false);
    }
    UpdateToggleButtons();
}

void CAlarmMapColumn::UpdateToggleButtons()
{
    const bool bOffered = m_bActive && m_iMapCount > 1;
    m_pBtnLeft->setVisible(bOffered && currentIndex() > 0);
    m_pBtnRight->setVisible(bOffered && currentIndex() < m_iMapCount - 1);
    m_pBtnLeft->raise();
    m_pBtnRight->raise();
}

} // namespace MonitorUI
