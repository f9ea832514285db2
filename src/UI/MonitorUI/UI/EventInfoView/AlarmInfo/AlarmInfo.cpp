/*
 * Builds the wide alarm card by nesting the fields column in wgtAlarmInfo and that in wgtRoot,
 * then applies the skin and hands the fixed widths to the column and to its extended information.
 */
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "widgets/Skin.h"

#include <QBoxLayout>

namespace MonitorUI {

namespace {

constexpr int CardWidth = 540;
constexpr int ValueWidth = 264;
constexpr QSize DefaultSize{472, 537};

} // namespace

CAlarmInfo::CAlarmInfo(QWidget* parent)
    : CBaseAlarmInfo("CAlarmInfo", new CAlarmFields(CAlarmFields::Form_e::Wide), parent)
{
    auto* pAlarmInfo = new QWidget;
    pAlarmInfo->setObjectName("wgtAlarmInfo");
    MakeRow(0, pAlarmInfo)->addWidget(Fields(), 0, Qt::AlignLeft | Qt::AlignTop);
    auto* pRoot = new QWidget;
    pRoot->setObjectName("wgtRoot");
    MakeColumn(0, pRoot)->addWidget(pAlarmInfo);
    // Aligning to the left and top keeps the content at its own size when the card is given more
    // room, instead of stretching it.
    MakeColumn(0, this)->addWidget(pRoot, 0, Qt::AlignLeft | Qt::AlignTop);
    resize(DefaultSize);
    RMX::ApplyStyleSheet(this, AlarmInfoSkinFolder);
    Fields()->SetColumnWidth(CardWidth);
    GetAlarmExtendInfo()->SetExtendLayout(false, ValueWidth);
}

} // namespace MonitorUI
