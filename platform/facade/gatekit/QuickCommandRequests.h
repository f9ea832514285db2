#pragma once

#include "facade/gatekit/Gatekit.h"

#include <vector>

namespace Gatekit {

/// One step of a quick command.
struct QuickAction_t
{
    enum class Kind_e { OpenModule = 1, AlarmOutput = 2, AudioLight = 3 };

    Kind_e eKind = Kind_e::OpenModule;
    /// A widget id or a channel id.
    std::string strTarget;
    /// For a module: the right that it needs.
    std::string strRight = {};
    /// For a channel: whether it is switched on or off.
    bool bOn = true;
};

/// A macro that the server keeps for its users.
struct QuickCommand
{
    std::string strId;
    std::string strName;
    bool bShortcutEnabled = false;
    /// Such as "Ctrl+F1".
    std::string strShortcut;
    std::vector<QuickAction_t> vecActions;
};

namespace CTesselModule {

/// `strNameFilter` is percent-encoded; an empty one asks for every command.
Request_t PacketGetQuickCommands(const std::string& strNameFilter);
Parser ParseGetQuickCommands(std::vector<QuickCommand>& vecCommands);
Request_t PacketGetQuickCommand(const std::string& strId);
Parser ParseGetQuickCommand(QuickCommand& command);

/// Adds a command that has no id yet.
Request_t PacketSaveQuickCommand(const QuickCommand& command);
Request_t PacketDeleteQuickCommand(const std::string& strId);

} // namespace CTesselModule
} // namespace Gatekit
