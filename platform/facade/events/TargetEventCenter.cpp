#include "facade/events/TargetEventCenter.h"

#include "api/device/DeviceFunctionManager.h"
#include "facade/InterfaceSetManager.h"

#include <QStringList>

namespace Vicore {

CTargetEventCenter::CTargetEventCenter()
{
    qRegisterMetaType<DetectionEventInfo_t>();
    connect(this, &CTargetEventCenter::SignalPicDownloadFinish, this,
            &CTargetEventCenter::SignalTargetEventPicDownloadFinish);
}

QString CTargetEventCenter::GetEventUniqueCode(const QString& strChannelId, qint64 llTime,
                                               const QString& strPictureName, const QString& strSceneName)
{
    return QStringList{strChannelId, QString::number(llTime), strPictureName, strSceneName}.join('_');
}

void CTargetEventCenter::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    if (auto* pManager = Facade()->GetDeviceFunctionManager())
        registration.AttachObserver(pManager->GetTargetAccess(iSessionId), this);
}

void CTargetEventCenter::OnNotify(const Param& param)
{
    if (param.eKind != DeviceFuncLogical::TargetNotice_e::Detection)
        return;
    const CTargetEvent detected({param.eDetectionKind, param.stuDetection, param.iSessionId});
    Deliver([this, event = detected]() mutable { emit SignalTargetEvent(&event); });
}

} // namespace Vicore
