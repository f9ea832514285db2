#include "facade/UIPluginMessage.h"

#include "widgets/WySingleton.h"

namespace Vicore {

CUIPluginMessage::CUIPluginMessage()
{
    qRegisterMetaType<PluginMsg_Param>();
}

CUIPluginMessage& CUIPluginMessage::Instance()
{
    return WYGUI::WySingleton<CUIPluginMessage>::Instance();
}

void CUIPluginMessage::SendEvent(const PluginMsg_Param& struParam)
{
    emit SignalSyncMsg(struParam);
}

void CUIPluginMessage::PostEvent(const PluginMsg_Param& struParam)
{
    emit SignalASyncMsg(struParam);
}

QVariant CUIPluginMessage::GetValue(int iAction)
{
    QVariant vtValue;
    emit SignalGetValueMsg(iAction, vtValue);
    return vtValue;
}

} // namespace Vicore
