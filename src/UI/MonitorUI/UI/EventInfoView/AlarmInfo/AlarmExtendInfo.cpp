#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"

#include "MonitorUI/UI/EventInfoView/Cards/AccessRecordInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/AlarmRuleInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/EntranceInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/FaceInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/TrafficAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/VehicleInfo.h"
#include "widgets/WyTabBars.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>

namespace MonitorUI {

namespace {

constexpr int TabBarHeight = 32;
constexpr int TitleHeight = 24;

} // namespace

CAlarmExtendInfo::CAlarmExtendInfo(QWidget* parent)
    : QWidget(parent),
      m_pTabBar(new WYGUI::WyBlockTabBar),
      m_pTitle(MakeTextLabel("lbComEventTitile", TitleHeight, "heading")),
      m_pStack(new QStackedWidget)
{
    setObjectName("CAlarmExtendInfo");
    m_pStack->setObjectName("stackedWidget");
    m_pTabBar->setObjectName("wgtTabbar");
    m_pTabBar->setFixedHeight(TabBarHeight);
    m_pTabBar->AddTab(tr("Event A"));
    m_pTabBar->AddTab(tr("Event B"));

    QBoxLayout* pLayout = MakeColumn(CardRowSpacing, this);
    pLayout->setContentsMargins(0, CardRowSpacing, 0, 0);
    pLayout->addWidget(m_pTabBar, 0, Qt::AlignLeft);
    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(m_pStack);

    connect(m_pTabBar, &WYGUI::WyTabBar::SignalCurrentChanged, this, &CAlarmExtendInfo::OnTabbarChanged);
    Clear();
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

template <class Card, class Record>
void CAlarmExtendInfo::UpdateCard(const Record& stuInfo, void (Card::*pfnFill)(const Record&))
{
    if (!FindExtendWidget(stuInfo.strAlarmId)) {
        auto* pCard = new Card;
        pCard->SetAlarmId(stuInfo.strAlarmId);
        pCard->SetSingleColumn(m_bVertical);
        pCard->SetValueWidth(m_iContentWidth);
        AddExtendWidget(pCard);
    }
    if (auto* pCard = qobject_cast<Card*>(FindExtendWidget(stuInfo.strAlarmId)))
        (pCard->*pfnFill)(stuInfo);
}

void CAlarmExtendInfo::SetExtendLayout(bool bSingleColumn, int iValueWidth)
{
    m_bVertical = bSingleColumn;
    m_iContentWidth = iValueWidth;
    for (CFieldCard* pCard : Cards<CFieldCard>()) {
        pCard->SetSingleColumn(bSingleColumn);
        pCard->SetValueWidth(iValueWidth);
    }
}

int CAlarmExtendInfo::GetExtendHeight() const
{
    if (m_mapExtendWidget.empty())
        return 0;
    int iHeight = m_pStack->minimumHeight() + CardRowSpacing;
    if (!m_pTitle->isHidden())
        iHeight += TitleHeight + CardRowSpacing;
    else if (!m_pTabBar->isHidden())
        iHeight += TabBarHeight + CardRowSpacing;
    return iHeight;
}

void CAlarmExtendInfo::RefreshExtendWidgets()
{
    for (const auto& entry : m_mapExtendWidget)
        entry.second->RefreshLayout();
}

void CAlarmExtendInfo::Clear()
{
    for (const auto& entry : std::exchange(m_mapExtendWidget, {}))
        delete entry.second;
    m_pTabBar->SetCurrentTabIndex(0);
    m_pTabBar->hide();
    m_pTitle->hide();
    AdjustExtendHeight();
}

void CAlarmExtendInfo::AddExtendWidget(CBaseExentAlarmInfo* pCard)
{
    if (!pCard)
        return;
    delete std::exchange(m_mapExtendWidget[pCard->GetAlarmId()], pCard);
    m_pStack->addWidget(pCard);
    connect(pCard, &CBaseExentAlarmInfo::SignalCardHeightChanged, this, &CAlarmExtendInfo::AdjustExtendHeight);

    CBaseExentAlarmInfo* pChosen = CardOfSubAlarm(m_pTabBar->currentIndex());
    m_pStack->setCurrentWidget(pChosen ? pChosen : pCard);
    UpdateTabbarState();
    AdjustExtendHeight();
}

CBaseExentAlarmInfo* CAlarmExtendInfo::FindExtendWidget(const std::string& strAlarmId) const
{
    const auto position = m_mapExtendWidget.find(strAlarmId);
    return position == m_mapExtendWidget.end() ? nullptr : position->second;
}

void CAlarmExtendInfo::UpdateFaceArmAlarmInfo(const FaceArmAlarmInfo& stuInfo)
{
    if (CFaceInfoStranger::Shows(stuInfo.iAlarmType))
        UpdateCard(stuInfo, &CFaceInfoStranger::SetFaceInfo);
    else
        UpdateCard(stuInfo, &CFaceInfo::SetFaceArmAlarmInfo);
}

void CAlarmExtendInfo::UpdateVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo& stuInfo)
{
    UpdateCard(stuInfo, &CVehicleInfo::SetVehicleArmAlarmInfo);
}

void CAlarmExtendInfo::UpdateVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo& stuInfo)
{
    UpdateCard(stuInfo, &CVehicleInfo::SetVehicleViolationAlarmInfo);
}

void CAlarmExtendInfo::UpdateEntranceAlarmInfo(const EntranceAlarmInfoParam& stuInfo)
{
    UpdateCard(stuInfo, &CEntranceInfo::SetEntranceAlarmInfo);
}

void CAlarmExtendInfo::UpdateTrafficAlarmInfo(const TrafficInfo& stuInfo)
{
    UpdateCard(stuInfo, &CTrafficAlarmInfo::SetTrafficInfo);
}

void CAlarmExtendInfo::UpdateAccessRecordInfo(const AccessRecordInfo& stuInfo)
{
    UpdateCard(stuInfo, &CAccessRecordInfo::SetAccessRecordInfo);
}

void CAlarmExtendInfo::UpdateAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo)
{
    auto* pCard = new CAlarmRuleInfo;
    pCard->SetAlarmId(stuInfo.strAlarmId);
    pCard->SetAlarmRuleInfo(stuInfo);
    AddExtendWidget(pCard);
}

void CAlarmExtendInfo::UpdateVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo)
{
    for (CPlateCard* pCard : Cards<CPlateCard>()) {
        if (pCard->GetPlateText() == stuInfo.strPlateNo)
            pCard->SetVehicleAndOwnerInfo(stuInfo);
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

CBaseExentAlarmInfo* CAlarmExtendInfo::CardOfSubAlarm(int iIndex) const
{
    const std::vector<AlarmExtendFields_t>& vecAlarms = m_struCombinationInfo.alarmConfigurations;
    if (!m_struCombinationInfo.bCombined || iIndex < 0 || iIndex >= int(vecAlarms.size()))
        return nullptr;
    return FindExtendWidget(vecAlarms[iIndex].combinationAlarmCode);
}

void CAlarmExtendInfo::OnTabbarChanged(int iIndex)
{
    CBaseExentAlarmInfo* pCard = CardOfSubAlarm(iIndex);
    if (!pCard)
        return;
    m_pStack->setCurrentWidget(pCard);
    AdjustExtendHeight();
    if (const std::optional<bool> bOffersMore = pCard->OffersMore())
        emit SignalShowMoreBtnVisible(*bOffersMore);
}

void CAlarmExtendInfo::UpdateTabbarState()
{
    if (!m_struCombinationInfo.bCombined)
        return;
    const bool bAlone = m_mapExtendWidget.size() == 1;
    m_pTabBar->setHidden(bAlone);
    m_pTitle->setVisible(bAlone);
    m_pTitle->setText(CardOfSubAlarm(0) ? tr("Event A") : CardOfSubAlarm(1) ? tr("Event B") : QString());
}

void CAlarmExtendInfo::AdjustExtendHeight()
{
    const auto* pShown = qobject_cast<CBaseExentAlarmInfo*>(m_pStack->currentWidget());
    m_pStack->setFixedHeight(pShown ? pShown->GetCardHeight() : 0);
    emit SignalExtendHeightChanged();
}

} // namespace MonitorUI
