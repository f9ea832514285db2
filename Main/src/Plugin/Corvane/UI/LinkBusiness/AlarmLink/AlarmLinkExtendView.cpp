// The one extra card that shows an alarm's extended data, chosen by its type.

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/KivraCustomExtend.h"
#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "api/alarm/AlarmTypeGroups.h"

namespace Corvane {

using namespace MonitorUI;
namespace AlarmType = AlarmLogical::AlarmType;

namespace {

/// The server's own intelligent alarms, which bring their fields and texts with them.
constexpr AlarmType::Range_t ServerIntelligentAlarms{16000001, 16999999};

} // namespace

void QAlarmLinkVideoContent::AddExtendViewByAlarmType(int iAlarmType, const QString& strExtData,
                                                      const std::string& strAlarmCode,
                                                      const AlarmSubRecord_t& stuCombination)
{
    if (iAlarmType == AlarmType::WithoutDetails)
        return;
    if (AlarmType::Combined.Has(iAlarmType)) {
        for (const AlarmExtendFields_t& stuPart : stuCombination.alarmConfigurations)
            AddExtendViewByAlarmType(stuPart.alarmTypeId, QString::fromStdString(stuPart.extData),
                                     stuPart.combinationAlarmCode, {});
        return;
    }
    if (ServerIntelligentAlarms.Has(iAlarmType)) {
        auto* pDetails = new CKivraCustomExtend;
        if (!pDetails->SetExtendData(strExtData)) {
            delete pDetails;
            return;
        }
        pDetails->SetAlarmId(strAlarmCode);
        if (m_pUi->wgtDetail->AddExtendView(pDetails) != 0)
            delete pDetails;
        return;
    }
    CBaseExentAlarmInfo* pView = EventCenterUI::CreateExtendView(iAlarmType, strExtData);
    if (!pView)
        return;
    pView->SetAlarmId(strAlarmCode);
    if (m_pUi->wgtDetail->AddExtendView(pView) != 0)
        delete pView;
}

} // namespace Corvane
