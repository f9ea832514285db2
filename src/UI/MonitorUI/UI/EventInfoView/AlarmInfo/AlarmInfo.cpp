#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"

#include <QBoxLayout>

namespace MonitorUI {

namespace {

constexpr int CardWidth = 540;
constexpr int ValueWidth = 264;

} // namespace

CAlarmInfo::CAlarmInfo(QWidget* parent)
    : CBaseAlarmInfo("CAlarmInfo", new CAlarmFields(CAlarmFields::Form_e::Wide), parent)
{
    MakeColumn(0, this)->addWidget(Fields(), 0, Qt::AlignLeft | Qt::AlignTop);
    Fields()->SetColumnWidth(CardWidth);
    GetAlarmExtendInfo()->SetExtendLayout(false, ValueWidth);
}

} // namespace MonitorUI
