/*
 * Keeps one or two alarm maps as pages of a stack and lets the operator turn between them with two
 * floating arrows. The first map lives as long as the column; RecreatePageMapB closes and replaces
 * the second. After a page turn, UpdateMapState shows and loads the current map, and
 * UpdateToggleButtons decides which arrows are offered. The arrows are tool windows, so the
 * column's resize, show and hide events have to place and hide them explicitly.
 */
#include "MonitorUI/UI/EventInfoView/Map/AlarmMapColumn.h"

#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "facade/ToolWnd.h"
#include "widgets/Skin.h"

namespace MonitorUI {

namespace {

constexpr int ToggleButtonWidth = 30;
constexpr QSize ToggleIconSize{30, 30};
/// The arrows stand one pixel inside the edges of the maps.
constexpr int ToggleInset = 1;

/// The look of an arrow: its picture, and another under the mouse.
struct ToggleLook_t
{
    const char* pszName;
    const char* pszStyleSheet;
};
constexpr ToggleLook_t LeftLook{"LeftBtn",
                                "QPushButton{background:transparent;border:none;padding:0px;"
                                "image:url(:/MonitorUI/EventInfoView/AlarmInfo/Previous-n.svg);}"
                                "QPushButton:hover{image:url(:MonitorUI/EventInfoView/AlarmInfo/Previous-h.svg);}"};
constexpr ToggleLook_t RightLook{"RightBtn",
                                 "QPushButton{background:transparent;border:none;padding:0px;"
                                 "image:url(:/MonitorUI/EventInfoView/AlarmInfo/Next-n.svg);}"
                                 "QPushButton:hover{image:url(:MonitorUI/EventInfoView/AlarmInfo/Next-h.svg);}"};

CToggleMapBtn* MakeToggleButton(const ToggleLook_t& look, QWidget* pAnchor)
{
    auto* pButton = new CToggleMapBtn(pAnchor);
    pButton->setObjectName(look.pszName);
    pButton->setStyleSheet(look.pszStyleSheet);
    pButton->hide();
    return pButton;
}

} // namespace

CToggleMapBtn::CToggleMapBtn(QWidget* pAnchor) : QPushButton(pAnchor), m_pAnchor(pAnchor)
{
    setFixedWidth(ToggleButtonWidth);
    setIconSize(ToggleIconSize);
    // As a tool window the button floats above the map instead of being clipped into the column,
    // but it keeps the anchor as its parent, which deletes it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // An arrow that comes into view leaves the keyboard with the window the operator works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setObjectName("CToggleButton");
    RMX::ApplyStyleSheet(this, AlarmInfoSkinFolder);
}

CToggleMapBtn::~CToggleMapBtn()
{
    // Undoes the AddToolWnd of SetOffset before the button is gone.
    Vicore::CToolWnd::Instance().DelToolWnd(this);
}

void CToggleMapBtn::SetOffset(const QPoint& ptOffset)
{
    m_ptOffset = ptOffset;
    if (!m_pAnchor)
        return;
    Vicore::CToolWnd::Instance().AddToolWnd(this, m_pAnchor, m_ptOffset);
    // A top-level window is moved in screen coordinates, so the offset inside the anchor is mapped
    // first.
    move(m_pAnchor->mapToGlobal(m_ptOffset));
}

CAlarmMapColumn::CAlarmMapColumn(QWidget* parent) : QStackedWidget(parent), m_pPageMapA(new CAlarmMap)
{
    setObjectName("stackedWgt");
    m_pPageMapA->setObjectName("pageMapA");
    addWidget(m_pPageMapA);
    connect(m_pPageMapA, &CAlarmMap::sgnEmapDoubleClicked, this, &CAlarmMapColumn::OnEventMapDoubleClick);
    CreateToggleButtons();
}

void CAlarmMapColumn::RecreatePageMapB(bool bCombined, QWidget* pEmapParam, Vicore::CInterfaceSetManager* pFacade)
{
    // CloseMap comes first, while the map still exists to let go of its windows and facade;
    // removeWidget takes the page out of the stack but does not delete it.
    if (m_pageMapB) {
        m_pageMapB->CloseMap();
        removeWidget(m_pageMapB);
        delete m_pageMapB;
        m_pageMapB = nullptr;
    }
    if (bCombined) {
        m_pageMapB = new CAlarmMap(this);
        m_pageMapB->setObjectName("m_pageMapB");
        m_pageMapB->SetEmapParam(pEmapParam);
        m_pageMapB->Init(pFacade, CAlarmMap::PanelMode);
        m_pageMapB->Reset();
        connect(m_pageMapB, &CAlarmMap::sgnEmapDoubleClicked, this, &CAlarmMapColumn::OnEventMapDoubleClick);
        addWidget(m_pageMapB);
    }
    setCurrentIndex(0);
    UpdateToggleButtons();
}

std::vector<CAlarmMap*> CAlarmMapColumn::Maps() const
{
    std::vector<CAlarmMap*> vecMaps{m_pPageMapA};
    if (m_pageMapB)
        vecMaps.push_back(m_pageMapB);
    return vecMaps;
}

void CAlarmMapColumn::CreateToggleButtons()
{
    m_pBtnLeft = MakeToggleButton(LeftLook, this);
    m_pBtnRight = MakeToggleButton(RightLook, this);
    connect(m_pBtnLeft, &QPushButton::clicked, this, &CAlarmMapColumn::OnToggleMapToLeft);
    connect(m_pBtnRight, &QPushButton::clicked, this, &CAlarmMapColumn::OnToggleMapToRight);
    UpdateToggleButtons();
}

void CAlarmMapColumn::Reset()
{
    for (CAlarmMap* pMap : Maps())
        pMap->Reset();
    setCurrentIndex(0);
    UpdateToggleButtons();
}

// Gives null for the second map when there is none, and for indexes outside 0 and 1, such as the
// -1 of an empty stack.
CAlarmMap* CAlarmMapColumn::Map(int iIndex) const
{
    if (iIndex == 0)
        return m_pPageMapA;
    return iIndex == 1 ? m_pageMapB : nullptr;
}

void CAlarmMapColumn::UpdateMapState()
{
    // Only the current page keeps its embedded map visible. A hidden column loads nothing, and
    // showEvent does not come here, so the load waits for the next call.
    for (CAlarmMap* pMap : Maps())
        pMap->SetEmapVisible(pMap == currentWidget());
    // A page costs a browser process, so it waits until somebody can see it.
    if (CAlarmMap* pCurrent = Map(currentIndex()); pCurrent && isVisible())
        pCurrent->OnTabCurrentIndexChange(MapTab_e::Emap);
}

void CAlarmMapColumn::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    PlaceToggleButtons();
}

void CAlarmMapColumn::showEvent(QShowEvent* event)
{
    QStackedWidget::showEvent(event);
    PlaceToggleButtons();
    UpdateToggleButtons();
}

// The arrows are windows of their own, which a hidden column does not hide.
void CAlarmMapColumn::hideEvent(QHideEvent* event)
{
    QStackedWidget::hideEvent(event);
    m_pBtnLeft->hide();
    m_pBtnRight->hide();
}

void CAlarmMapColumn::PlaceToggleButtons()
{
    if (!m_pBtnLeft || !m_pBtnRight)
        return;
    m_pBtnLeft->setFixedHeight(height());
    m_pBtnLeft->SetOffset({ToggleInset, 0});
    m_pBtnRight->setFixedHeight(height());
    // With a width of 400 the right arrow starts at 400 - 30 - 1 = 369 and covers pixels 369 to
    // 398, one short of the edge.
    m_pBtnRight->SetOffset({width() - ToggleButtonWidth - ToggleInset, 0});
}

// The host learns which alarm's map was clicked from the page that shows.
void CAlarmMapColumn::OnEventMapDoubleClick()
{
    // The type code that the map's signal carries is dropped; the slot takes no argument and sends
    // 0 for the first map or 1 for the second.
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
    // The bound keeps a step past either end on the nearest page: with two maps, index 2 becomes 1
    // and -1 becomes 0.
    setCurrentIndex(qBound(0, iIndex, MapCount() - 1));
    UpdateMapState();
    UpdateToggleButtons();
}

void CAlarmMapColumn::SetActive(bool bActive)
{
    m_bActive = bActive;
    if (bActive) {
        UpdateMapState();
    } else {
        for (CAlarmMap* pMap : Maps())
            pMap->SetEmapVisible(false);
    }
    UpdateToggleButtons();
}

void CAlarmMapColumn::UpdateToggleButtons()
{
    // A floating arrow of a column that nobody sees would stand alone on the screen.
    const bool bOffered = m_bActive && isVisible() && MapCount() > 1;
    // With two maps, page 0 offers only the right arrow and page 1 only the left; a single map
    // offers neither.
    m_pBtnLeft->setVisible(bOffered && currentIndex() > 0);
    m_pBtnRight->setVisible(bOffered && currentIndex() < MapCount() - 1);
}

} // namespace MonitorUI
