#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmInfo/BaseAlarmInfo.h"

namespace MonitorUI {

/// The alarm card of the detail view: two columns of a fixed width, as tall as its content.
class CAlarmInfo : public CBaseAlarmInfo
{
    Q_OBJECT

public:
    explicit CAlarmInfo(QWidget* parent = nullptr);
};

} // namespace MonitorUI
