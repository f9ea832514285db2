#include "MonitorUI/UI/EventInfoView/AlarmInfo/RealAlarmInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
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

} // namespace

CRealAlarmInfo::CRealAlarmInfo(QWidget* parent)
    : CBaseAlarmInfo("CRealAlarmInfo", new CAlarmFields(CAlarmFields::Form_e::Narrow), parent),
      m_pScrollArea(new QScrollArea)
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

    setAttribute(Qt::WA_StyledBackground);
    RMX::ApplyStyleSheet(this, AlarmInfoSkinFolder);

    connect(Fields(), &CAlarmFields::SignalShowMoreClicked, this, &CRealAlarmInfo::sgnShowMoreBtnClicked);
    connect(Fields(), &CAlarmFields::SignalViewContactClicked, this, &CRealAlarmInfo::sgnViewContactClicked);
    connect(GetAlarmExtendInfo(), &CAlarmExtendInfo::SignalShowMoreBtnVisible, this,
            &CRealAlarmInfo::SetShowMoreBtnVisible);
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
