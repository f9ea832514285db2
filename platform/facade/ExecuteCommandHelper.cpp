#include "facade/ExecuteCommandHelper.h"

#include "facade/UIPluginMessage.h"
#include "facade/gatekit/ChannelRequests.h"

#include <QStringList>

using namespace Gatekit;

namespace Vicore {
namespace {

void Execute(const QuickAction_t& action)
{
    switch (action.eKind) {
    case QuickAction_t::Kind_e::OpenModule: {
        const QStringList target{QString::fromStdString(action.strRight), QString::fromStdString(action.strTarget), {}};
        CUIPluginMessage::Instance().PostEvent({PluginEvent::SwitchMenu, target});
        break;
    }
    case QuickAction_t::Kind_e::AlarmOutput:
        CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketAlarmOutputControl({action.strTarget}, action.bOn));
        break;
    case QuickAction_t::Kind_e::AudioLight:
        CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketAudioLightControl({action.strTarget}, action.bOn));
        break;
    }
}

} // namespace

void CExecuteCommandHelper::ExecuteCommand(const QuickCommand& command) const
{
    for (const QuickAction_t& action : command.vecActions) {
        if (m_bActive)
            Execute(action);
    }
}

} // namespace Vicore
