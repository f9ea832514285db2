#pragma once

#include <string>

/// Replaces a till's receipt in every player that shows it.
void VantaSDK_SendPosData(const std::string& posChannelId, const std::string& text);
