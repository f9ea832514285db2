// The road of one alarm into the pop-up: acceptance, the queue, the 500 ms drain and the showing.

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/DeviceContactDlg.h"
#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"
#include "api/MenuRight.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/events/AlarmCenterForUI.h"
#include "widgets/WyButtons.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace Corvane {

using namespace MonitorUI;
namespace Rules = AlarmLinkRules;

void QAlarmLinkVideoContent::OnAlarmEvent(const Vicore::CAlarmEvent* pAlarmEvent)
{
    if (!pAlarmEvent || !m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager())
        return;
    const AlarmLogical::AlarmInfo_t& stuInfo = pAlarmEvent->GetEventInfo();
    const auto pUser = m_pInterfaceSetManager->GetUserManager()->GetUser(stuInfo.iSessionId);
    if (!pUser)
        return;
    const bool bGranted = pUser->HasMenuRight(MenuRight::AlarmLinkPopup);

    KLOG_DEBUG("QAlarmLinkCtrl::OnHandleAlarmNotify");
    if (!m_bPopupEnabled) {
        KLOG_DEBUG("QAlarmLinkCtrl::OnHandleAlarmNotify no need to handle");
        return;
    }
    if (pAlarmEvent->GetLinkCameraCount() == 0) {
        KLOG_DEBUG("QAlarmLinkCtrl::OnHandleAlarmNotify no link info");
        return;
    }

    if (m_iLinkMode != 0) {
        if (bGranted && stuInfo.eState != AlarmLogical::AlarmState_e::Cleared)
            QueueAlarmForMonitor(*pAlarmEvent);
        return;
    }
    if (bGranted)
        ShowAlarmDialog(*pAlarmEvent);
    if (m_pDeviceContactDlg && m_pDeviceContactDlg->isVisible())
        m_pDeviceContactDlg->reject();
}

void QAlarmLinkVideoContent::QueueAlarmForMonitor(const Vicore::CAlarmEvent& event)
{
    // The main live view needs only what opens the linked video; the rest of the row stays at its defaults.
    const AlarmLogical::AlarmInfo_t& stuInfo = event.GetEventInfo();
    AlarmRecord stuAlarm;
    stuAlarm.strAlarmCode = QString::fromStdString(stuInfo.strAlarmCode);
    stuAlarm.strSourceCode = QString::fromStdString(stuInfo.strSourceCode);
    stuAlarm.strExtData = QString::fromStdString(stuInfo.strExtData);
    stuAlarm.iAlarmType = stuInfo.iAlarmType;
    stuAlarm.nAlarmTime = stuInfo.llTime;
    stuAlarm.iSessionID = stuInfo.iSessionId;
    stuAlarm.strSiteName = QString::fromStdString(stuInfo.strSiteName);
    stuAlarm.vecLinkVideo = stuInfo.vecLinkVideo;
    stuAlarm.strHydrologyId = QString::fromStdString(stuInfo.strHydrologyId);
    if (m_listPendingAlarm.size() >= Rules::MaxPendingAlarms)
        m_listPendingAlarm.removeLast();
    m_listPendingAlarm.prepend(stuAlarm);
}

void QAlarmLinkVideoContent::ShowAlarmDialog(const Vicore::CAlarmEvent& event)
{
    if (m_bPopupSuppressed || !m_pInterfaceSetManager || !m_pInterfaceSetManager->GetLocalConfig())
        return;
    LocalConfigLogical::IAlarmConfig* pConfig = AlarmConfig();
    if (!pConfig)
        return;
    m_iAutoCloseSeconds = pConfig->Get().iDisplaySeconds;

    if (m_iAutoCloseSeconds != 0) {
        if (!m_pLinkVideoTimer) {
            m_pLinkVideoTimer = new QTimer(this);
            connect(m_pLinkVideoTimer, &QTimer::timeout, this, &QAlarmLinkVideoContent::OnTimeoutLinkVideo);
        }
        m_pLinkVideoTimer->stop();
        m_pLinkVideoTimer->setInterval(m_iAutoCloseSeconds * 1000);
        m_pLinkVideoTimer->setSingleShot(true);
        m_pLinkVideoTimer->start();
    }

    if (isHidden()) {
        show();
        MoveToShowPosition();
    } else if (IsFadingOut()) {
        // The user has just closed it: the new alarm keeps it open.
        show();
    }
    if (m_bNotifyShellOnShow)
        emit SignalAlarmShow();
    activateWindow();
    raise();
    if (m_bRefreshOnAlarm)
        QueueAlarmForTable(event);
}

void QAlarmLinkVideoContent::MoveToShowPosition()
{
    if (!m_ptLastPos.isNull())
        return move(m_ptLastPos);
    const QWidget* pTop = m_pParent ? (m_pParent->parentWidget() ? m_pParent->parentWidget() : m_pParent) : nullptr;
    const QScreen* pScreen = pTop ? pTop->screen() : QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect area = pScreen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void QAlarmLinkVideoContent::QueueAlarmForTable(const Vicore::CAlarmEvent& event)
{
    const AlarmLogical::AlarmInfo_t& stuInfo = event.GetEventInfo();
    AlarmRecord stuAlarm = MakeAlarmRow(stuInfo);
    // Such an alarm is refused at the table; its pictures would stay filed under no code.
    if (stuAlarm.strAlarmCode.isEmpty())
        return;
    // The pictures join the record when it enters the table, with those that arrive meanwhile.
    stuAlarm.listPicUrl.clear();
    AddAlarmPicUrls(stuAlarm.strAlarmCode, QString::fromStdString(stuInfo.strPictureUrls));

    if (m_listPendingAlarm.size() >= Rules::MaxPendingAlarms) {
        RemoveAlarmPicUrls(m_listPendingAlarm.last().strAlarmCode);
        m_listPendingAlarm.removeLast();
    }
    m_listPendingAlarm.prepend(stuAlarm);
}

void QAlarmLinkVideoContent::OnTimeoutInsertAlarm()
{
    if (m_listPendingAlarm.isEmpty() || !m_pInsertTimer)
        return;
    m_pInsertTimer->stop();
    for (int i = 0; i < Rules::MaxPendingAlarms && !m_listPendingAlarm.isEmpty(); ++i) {
        const AlarmRecord stuAlarm = m_listPendingAlarm.takeFirst();
        if (m_iLinkMode != 0)
            OpenLinkVideoInMonitorCenter(stuAlarm);
        else
            InsertAlarmInfo(stuAlarm);
    }
    m_pInsertTimer->start();
}

void QAlarmLinkVideoContent::OnTimeoutLinkVideo()
{
    OnCloseBtmClicked();
}

void QAlarmLinkVideoContent::OnUpdateAlarmConfigState(LocalConfigLogical::IAlarmConfigObserver::Param /*struParam*/)
{
    if (!AlarmConfig())
        return;
    ReadAlarmConfig();
    m_pUi->m_ckbNoPopUp->setChecked(!m_bPopupEnabled);
    UpdateTabsForCurrentAlarm();
}

} // namespace Corvane
