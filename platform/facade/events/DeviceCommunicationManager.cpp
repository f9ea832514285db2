#include "facade/events/DeviceCommunicationManager.h"

#include "api/ResultCode.h"
#include "api/config/RemoteConfigManager.h"
#include "api/group/ChannelId.h"
#include "base/QueuedCall.h"
#include "facade/InterfaceSetManager.h"

#include <QGuiApplication>
#include <QPainter>

namespace Vicore {

using namespace RemoteConfigLogical;

namespace {

constexpr int IconSize = 20;
constexpr int SignalBars = 5;
constexpr int LowBatteryPercent = 20;

// These gauges lie over video, so they do not follow the skin.
const QColor Lit(Qt::white);
const QColor Unlit(255, 255, 255, 70);
const QColor Charging(0x38, 0xcc, 0x81);
const QColor Low(0xf0, 0x4a, 0x4a);

template <class Draw>
QPixmap DrawIcon(Draw draw)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap icon(QSize(IconSize, IconSize) * ratio);
    icon.setDevicePixelRatio(ratio);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return icon;
}

} // namespace

void CDeviceCommunicationObserver::SetDevice(const std::string& strId, int iSessionId)
{
    m_strDeviceId = GroupLogical::DeviceIdOfChannel(strId);
    m_iSessionId = iSessionId;
}

void CDeviceCommunicationObserver::OnNotify(const Param& param)
{
    if (param.eKind != RemoteDeviceNotice_e::Communication || param.iResult != ResultCode::Success)
        return;
    const auto report = [this, info = param.stuCommunication] {
        if (info.strDeviceId == m_strDeviceId)
            emit sngUpdateDeviceCommunication(info);
    };
    Common::QueueCall(this, report);
}

CDeviceCommunicationManager& CDeviceCommunicationManager::GetInstance()
{
    static CDeviceCommunicationManager instance;
    return instance;
}

void CDeviceCommunicationManager::Register(const std::shared_ptr<CDeviceCommunicationObserver>& pObserver)
{
    UnRegister(pObserver);
    if (pObserver)
        pObserver->m_registration.AttachObserver(RemoteDevice(pObserver->m_iSessionId), pObserver.get());
}

void CDeviceCommunicationManager::UnRegister(const std::shared_ptr<CDeviceCommunicationObserver>& pObserver)
{
    if (pObserver)
        pObserver->m_registration.DetachObservers();
}

void CDeviceCommunicationManager::QueryDeviceExtCommunicationInfo(const std::string& strId, int iSessionId)
{
    if (const auto pDevices = RemoteDevice(iSessionId))
        pDevices->QueryCommunicationInfo(strId);
}

QPixmap CDeviceCommunicationManager::GetPowers(int iPercent, bool bCharging)
{
    return DrawIcon([=](QPainter& painter) {
        const QRectF body(1.5, 5.5, 15, 9);
        painter.setPen(Lit);
        painter.drawRoundedRect(body, 1.5, 1.5);
        painter.fillRect(QRectF(body.right() + 1, body.center().y() - 2, 1.5, 4), Lit);

        QRectF charge = body.adjusted(1.5, 1.5, -1.5, -1.5);
        charge.setWidth(charge.width() * qBound(0, iPercent, 100) / 100);
        const QColor& idle = iPercent <= LowBatteryPercent ? Low : Lit;
        painter.fillRect(charge, bCharging ? Charging : idle);
    });
}

QPixmap CDeviceCommunicationManager::GetPixSignalPixmap(int iLevel)
{
    return DrawIcon([=](QPainter& painter) {
        constexpr qreal Baseline = 16;
        for (int bar = 1; bar <= SignalBars; ++bar) {
            const qreal height = 2.5 * bar;
            painter.fillRect(QRectF(3 * bar, Baseline - height, 2, height), bar <= iLevel ? Lit : Unlit);
        }
    });
}

std::shared_ptr<IRemoteDevice> CDeviceCommunicationManager::RemoteDevice(int iSessionId) const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetRemoteConfigManager() : nullptr;
    return pManager ? pManager->GetRemoteDevice(iSessionId) : nullptr;
}

} // namespace Vicore
