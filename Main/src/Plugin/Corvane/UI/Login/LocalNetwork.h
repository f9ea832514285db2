#pragma once

#include <QStringList>

namespace Corvane {

/// The machine's IPv4 addresses other than 127.0.0.1. A comma-separated CORVANE_LOCAL_ADDRESSES replaces them, for
/// machines that have no network.
QStringList GetLocalIPv4Addresses();

/// The hardware addresses of the active network interfaces, joined by "|".
QString GetLocalMacAddresses();

/// Whether the text is a dotted IPv4 address.
bool IsIPv4Address(const QString& text);

} // namespace Corvane
