#pragma once

#include "api/plugin/Widget.h"

#include <QPointer>

namespace Corvane {

class CMainFormWidget;

/// The plugin object that the host loads. It declares the style factory's id, but is no style.
class CCorvane : public QObject, public WyPluginAPI::IWidget
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "Corvane.json")
    Q_INTERFACES(WyPluginAPI::IWidget)

public:
    CCorvane();
    ~CCorvane() override;

    int Run(const std::string& startString) override;

private:
    QPointer<CMainFormWidget> m_pMainForm;
};

} // namespace Corvane
