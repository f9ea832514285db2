#pragma once

#include <QObject>

#include <string>

namespace WyPluginAPI {

/// What the host calls on the client plugin.
class IWidget
{
public:
    /// The result of Run that asks the host for a fresh client process.
    static constexpr int RestartRequested = 1;

    virtual ~IWidget() = default;
    /// Runs the whole client, and returns after its event loop has ended.
    virtual int Run(const std::string& startString) = 0;
};

} // namespace WyPluginAPI

Q_DECLARE_INTERFACE(WyPluginAPI::IWidget, "com.WyPluginAPI.IWidget(1.0)")
