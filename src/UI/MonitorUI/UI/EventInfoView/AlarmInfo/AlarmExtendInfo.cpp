#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"

#include "MonitorUI/UI/EventInfoView/Cards/AccessRecordInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/AlarmRuleInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/EntranceInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/FaceInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/TrafficAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/VehicleInfo.h"
#include "widgets/Skin.h"
#include "widgets/WyTabBars.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace MonitorUI {

namespace {

constexpr int TabBarHeight = 32;
constexpr int TitleHeight = 24;
/// Extended-data views find their host by this name.
constexpr auto HostName = "CAlarmExtendInfo";
constexpr auto HostSkinFolder = "MonitorUI/EventInfoView/AlarmExtendInfo";
/// Until its card gives it a width and a height.
constexpr QSize InitialSize{587, 408};

// The cards that follow the host's layout, by the names their kinds give the two settings.
void SetCardColumns(CEntranceInfo* pCard, bool bSingle)
{
    pCard->SetSingleColumn(bSingle);
}
void SetCardColumns(CAccessRecordInfo* pCard, bool bSingle)
{
    pCard->SetSingleColumn(bSingle);
}
void SetCardColumns(CTrafficAlarmInfo* pCard, bool bSingle)
{
    pCard->SetSingleColumn(bSingle);
}
void SetCardColumns(CVehicleInfo* pCard, bool bSingle)
{
    pCard->SetVerticalLayout(bSingle);
}
void SetCardColumns(CFaceInfo* pCard, bool bSingle)
{
    pCard->SetVerticalLayout(bSingle);
}
void SetCardColumns(CFaceInfoStranger*, bool) {}
void SetCardWidth(CEntranceInfo* pCard, int iWidth)
{
    pCard->SetValueWidth(iWidth);
}
void SetCardWidth(CAccessRecordInfo* pCard, int iWidth)
{
    pCard->SetValueWidth(iWidth);
}
void SetCardWidth(CTrafficAlarmInfo* pCard, int iWidth)
{
    pCard->SetValueWidth(iWidth);
}
void SetCardWidth(CVehicleInfo* pCard, int iWidth)
{
    pCard->SetContentWidth(iWidth);
}
void SetCardWidth(CFaceInfo* pCard, int iWidth)
{
    pCard->SetContentWidth(iWidth);
}
void SetCardWidth(CFaceInfoStranger*, int) {}

} // namespace

CAlarmExtendInfo::CAlarmExtendInfo(QWidget* parent)
    : QWidget(parent),
      m_pTabBar(new WYGUI::WyBlockTabBar),
      m_pTitle(MakeTextLabel("lbComEventTitile", TitleHeight, "title")),
      m_pPageArea(new QWidget),
      m_pStack(new QStackedWidget(m_pPageArea))
{
    resize(InitialSize);
    m_pTabBar->setObjectName("wgtTabbar");
    m_pTabBar->setFixedHeight(TabBarHeight);
    m_pTabBar->AddTab(tr("Event A"));
    m_pTabBar->AddTab(tr("Event B"));
    m_pTabBar->SetCurrentTabIndex(0);
    // The page area takes the height of the card shown; the stack in it is sized by hand, not by a layout.
    m_pPageArea->setObjectName("wgtSubExtendInfo");
    m_pStack->setObjectName("stackedWidget");
    m_pStack->move(0, 0);

    auto* pExtend = new QWidget;
    pExtend->setObjectName("wgtExtend");
    MakeColumn(0, this)->addWidget(pExtend);
    QBoxLayout* pLayout = MakeColumn(CardRowSpacing, pExtend);
    pLayout->setContentsMargins(0, CardRowSpacing, 0, 0);
    pLayout->addWidget(m_pTabBar, 0, Qt::AlignLeft);
    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(m_pPageArea);

    connect(m_pTabBar, &WYGUI::WyTabBar::SignalCurrentChanged, this, &CAlarmExtendInfo::OnTabbarChanged);
    Clear();
    setObjectName(HostName);
    RMX::ApplyStyleSheet(this, HostSkinFolder);
}

void CAlarmExtendInfo::showEvent(QShowEvent* event)
{
    // Shown at last inside its card, the host takes the card's skin too.
    if (!std::exchange(m_bStyleLoaded, true)) {
        setObjectName(HostName);
        RMX::ApplyStyleSheet(this, AlarmInfoSkinFolder);
    }
    QWidget::showEvent(event);
}

void CAlarmExtendInfo::resizeEvent(QResizeEvent* event)
{
    m_pPageArea->setFixedWidth(event->size().width());
    m_pStack->setFixedWidth(event->size().width());
    QWidget::resizeEvent(event);
}

template <class Card>
std::vector<Card*> CAlarmExtendInfo::Cards() const
{
    std::vector<Card*> vecCards;
    for (const auto& entry : m_mapExtendWidget) {
        if (auto* pCard = qobject_cast<Card*>(entry.second))
            vecCards.push_back(pCard);
    }
    return vecCards;
}

template <class Card, class Record, class Fill>
void CAlarmExtendInfo::UpdateCard(const Record& stuInfo, Fill fill, Layout_e eLayout)
{
    CBaseExentAlarmInfo* pFound = FindExtendWidget(stuInfo.strAlarmId);
    auto* pCard = qobject_cast<Card*>(pFound);
    if (pFound && !pCard)
        return;

    const bool bNew = !pCard;
    if (bNew) {
        pCard = new Card;
        pCard->SetAlarmId(stuInfo.strAlarmId);
        if (eLayout == Layout_e::Given)
            SetCardColumns(pCard, m_bVertical);
    }
    // A card found again keeps its column flag but follows the width.
    if (eLayout == Layout_e::Given)
        SetCardWidth(pCard, m_iContentWidth);
    std::invoke(fill, pCard, stuInfo);
    if (std::is_same_v<Card, CTrafficAlarmInfo>)
        pCard->adjustSize();

    if (bNew)
        AddExtendWidget(pCard);
    else
        AdjustExtendHeight();
}

void CAlarmExtendInfo::SetExtendLayout(bool bSingleColumn, int iValueWidth)
{
    m_bVertical = bSingleColumn;
    m_iContentWidth = iValueWidth;
    // Traffic, stranger and rule cards and the views built elsewhere keep the layout they have.
    const auto arrange = [&](auto* pCard) {
        SetCardColumns(pCard, bSingleColumn);
        SetCardWidth(pCard, iValueWidth);
    };
    for (CEntranceInfo* pCard : Cards<CEntranceInfo>())
        arrange(pCard);
    for (CVehicleInfo* pCard : Cards<CVehicleInfo>())
        arrange(pCard);
    for (CFaceInfo* pCard : Cards<CFaceInfo>())
        arrange(pCard);
    for (CAccessRecordInfo* pCard : Cards<CAccessRecordInfo>())
        arrange(pCard);
}

int CAlarmExtendInfo::GetExtendHeight() const
{
    if (m_mapExtendWidget.empty())
        return 0;
    int iHeight = m_iCurrentHeight + CardRowSpacing;
    if (!m_pTitle->isHidden())
        iHeight += TitleHeight + CardRowSpacing;
    else if (!m_pTabBar->isHidden())
        iHeight += TabBarHeight + CardRowSpacing;
    return iHeight;
}

void CAlarmExtendInfo::RefreshExtendWidgets()
{
    for (CEntranceInfo* pCard : Cards<CEntranceInfo>())
        pCard->HideVehicleAndOwnerInfo();
    for (CVehicleInfo* pCard : Cards<CVehicleInfo>())
        pCard->RefreshLayout();
    for (CFaceInfo* pCard : Cards<CFaceInfo>())
        pCard->RefreshLayout();
}

void CAlarmExtendInfo::Clear()
{
    for (const auto& entry : std::exchange(m_mapExtendWidget, {}))
        delete entry.second;
    m_pTabBar->SetCurrentTabIndex(0);
    m_pTabBar->hide();
    m_pTitle->hide();
    m_iCurrentIndex = 0;
    AdjustExtendHeight();
}

void CAlarmExtendInfo::AddExtendWidget(CBaseExentAlarmInfo* pCard)
{
    if (!pCard)
        return;
    pCard->SetIndex(GetAlarmIndex(pCard->GetAlarmId()));
    // A position past the end appends.
    m_pStack->insertWidget(pCard->GetIndex(), pCard);
    m_pStack->setCurrentIndex(0);
    RegisterPage(pCard);
}

void CAlarmExtendInfo::RegisterPage(CBaseExentAlarmInfo* pCard)
{
    InsertExtendWidget(pCard->GetAlarmId(), pCard);
    connect(pCard, &CBaseExentAlarmInfo::SignalCardHeightChanged, this, &CAlarmExtendInfo::AdjustExtendHeight);
    UpdateTabbarState();
    AdjustExtendHeight();
}

// A page already under the code goes at once; the new one takes its place.
void CAlarmExtendInfo::InsertExtendWidget(const std::string& strAlarmId, CBaseExentAlarmInfo* pCard)
{
    CBaseExentAlarmInfo*& pEntry = m_mapExtendWidget[strAlarmId];
    if (pEntry != pCard)
        delete std::exchange(pEntry, pCard);
}

CBaseExentAlarmInfo* CAlarmExtendInfo::FindExtendWidget(const std::string& strAlarmId) const
{
    const auto position = m_mapExtendWidget.find(strAlarmId);
    return position == m_mapExtendWidget.end() ? nullptr : position->second;
}

void CAlarmExtendInfo::UpdateFaceArmAlarmInfo(const FaceArmAlarmInfo& stuInfo)
{
    if (CFaceInfoStranger::Shows(stuInfo.iAlarmType))
        UpdateStrangerFaceInfo(stuInfo);
    else
        UpdateCard<CFaceInfo>(stuInfo, &CFaceInfo::SetFaceArmAlarmInfo);
}

void CAlarmExtendInfo::UpdateStrangerFaceInfo(const FaceArmAlarmInfo& stuInfo)
{
    UpdateCard<CFaceInfoStranger>(
        stuInfo,
        [](CFaceInfoStranger* pCard, const FaceArmAlarmInfo& stuFace) {
            pCard->SetFaceInfo(stuFace, stuFace.iAlarmType);
        },
        Layout_e::Own);
}

void CAlarmExtendInfo::UpdateVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo& stuInfo)
{
    UpdateCard<CVehicleInfo>(stuInfo, &CVehicleInfo::SetVehicleArmAlarmInfo);
}

void CAlarmExtendInfo::UpdateVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo& stuInfo)
{
    UpdateCard<CVehicleInfo>(stuInfo, &CVehicleInfo::SetVehicleViolationAlarmInfo);
}

void CAlarmExtendInfo::UpdateEntranceAlarmInfo(const EntranceAlarmInfoParam& stuInfo)
{
    UpdateCard<CEntranceInfo>(stuInfo, &CEntranceInfo::SetEntranceAlarmInfo);
}

void CAlarmExtendInfo::UpdateTrafficAlarmInfo(const TrafficInfo& stuInfo)
{
    UpdateCard<CTrafficAlarmInfo>(stuInfo, &CTrafficAlarmInfo::SetTrafficInfo);
}

void CAlarmExtendInfo::UpdateAccessRecordInfo(const AccessRecordInfo& stuInfo)
{
    UpdateCard<CAccessRecordInfo>(stuInfo, &CAccessRecordInfo::SetAccessRecordInfo);
}

void CAlarmExtendInfo::UpdateAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo)
{
    auto* pCard = new CAlarmRuleInfo;
    pCard->SetAlarmId(stuInfo.strAlarmId);
    pCard->SetAlarmRuleInfo(stuInfo);
    // Behind the other pages, with no sub-alarm of its own; the page that shows stays.
    m_pStack->addWidget(pCard);
    RegisterPage(pCard);
}

void CAlarmExtendInfo::UpdateVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo)
{
    for (const auto& entry : m_mapExtendWidget) {
        if (auto* pEntrance = qobject_cast<CEntranceInfo*>(entry.second);
            pEntrance && pEntrance->GetPlateText() == stuInfo.strPlateNo)
            pEntrance->SetVehicleAndOwnerInfo(stuInfo);
        if (auto* pVehicle = qobject_cast<CVehicleInfo*>(entry.second);
            pVehicle && pVehicle->GetPlateNum() == stuInfo.strPlateNo)
            pVehicle->SetVehicleAndOwnerInfo(stuInfo);
    }
}

void CAlarmExtendInfo::UpdatePersonDetailInfo(const PersonDetailInfo& stuInfo)
{
    for (CFaceInfo* pCard : Cards<CFaceInfo>()) {
        if (pCard->GetPersonId() == stuInfo.strPersonId)
            pCard->SetPersonDetailInfo(stuInfo);
    }
}

void CAlarmExtendInfo::UpdatePersonInfo(const PersonDetailInfo& stuInfo)
{
    for (CFaceInfo* pCard : Cards<CFaceInfo>()) {
        if (pCard->GetPersonId() == stuInfo.strPersonId)
            pCard->SetPersonInfo(stuInfo);
    }
}

int CAlarmExtendInfo::GetAlarmIndex(const std::string& strAlarmCode) const
{
    if (!m_struCombinationInfo.bCombined)
        return 0;
    const std::vector<AlarmExtendFields_t>& vecAlarms = m_struCombinationInfo.alarmConfigurations;
    const auto position = std::find_if(vecAlarms.begin(), vecAlarms.end(), [&](const AlarmExtendFields_t& stuAlarm) {
        return stuAlarm.combinationAlarmCode == strAlarmCode;
    });
    return position == vecAlarms.end() ? 0 : int(position - vecAlarms.begin());
}

CBaseExentAlarmInfo* CAlarmExtendInfo::CardOfSubAlarm(int iIndex) const
{
    const std::vector<AlarmExtendFields_t>& vecAlarms = m_struCombinationInfo.alarmConfigurations;
    if (!m_struCombinationInfo.bCombined || iIndex < 0 || iIndex >= int(vecAlarms.size()))
        return nullptr;
    return FindExtendWidget(vecAlarms[iIndex].combinationAlarmCode);
}

void CAlarmExtendInfo::OnTabbarChanged(int iIndex)
{
    const std::vector<AlarmExtendFields_t>& vecAlarms = m_struCombinationInfo.alarmConfigurations;
    if (iIndex < 0 || iIndex >= int(vecAlarms.size()))
        return;
    m_iCurrentIndex = iIndex;
    m_pStack->setCurrentIndex(iIndex);
    AdjustExtendHeight();
    const CBaseExentAlarmInfo* pCard = FindExtendWidget(vecAlarms[iIndex].combinationAlarmCode);
    if (!pCard)
        return;
    if (const std::optional<bool> bOffersMore = pCard->OffersMore())
        emit SignalShowMoreBtnVisible(*bOffersMore);
}

void CAlarmExtendInfo::UpdateTabbarState()
{
    if (!m_struCombinationInfo.bCombined)
        return;
    const size_t iPages = m_mapExtendWidget.size();
    m_pTabBar->setVisible(iPages > 1);
    m_pTitle->setVisible(iPages == 1);
    if (iPages != 1)
        return;
    // Only the first two alarms have a name; the card of another keeps the title it found.
    if (CardOfSubAlarm(0))
        m_pTitle->setText(tr("Event A"));
    else if (CardOfSubAlarm(1))
        m_pTitle->setText(tr("Event B"));
}

void CAlarmExtendInfo::AdjustExtendHeight()
{
    const auto* pShown = qobject_cast<CBaseExentAlarmInfo*>(m_pStack->currentWidget());
    m_iCurrentHeight = pShown ? pShown->GetCardHeight() : 0;
    m_pPageArea->setFixedHeight(m_iCurrentHeight);
    m_pStack->setFixedHeight(m_iCurrentHeight);
    emit SignalExtendHeightChanged();
}

} // namespace MonitorUI
