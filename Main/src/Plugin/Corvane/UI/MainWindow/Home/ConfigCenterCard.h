#pragma once

#include "facade/PluginPanel.h"

#include <array>

namespace UserLogical {
class IUser;
}

namespace Corvane {

class CClientPluginManager;

/// What a plugin says about one of its modules; nothing when it does not serve that name.
std::optional<WyPluginAPI::ModuleDescription_t> DescribeModule(WyPluginAPI::IClientUIPluginAPI* pPlugin,
                                                               const std::string& strWidgetName);

/// The home page's configuration entries, in three sections. A section without an entry is hidden.
class CConfigCenterCard : public Vicore::CBasePanel
{
    Q_OBJECT

public:
    CConfigCenterCard(Vicore::CInterfaceSetManager* pManager, QWidget* parent);

    /// Loads the configuration plugins. Only the first call counts.
    void SetClientPluginManager(CClientPluginManager* pPluginManager);
    /// False, with the panels as they were, without the user manager.
    bool UpdateConfigRights();
    void ReleaseToolPlugins();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Section_t
    {
        QWidget* pBox = nullptr;
        Vicore::CPluginPanel* pPanel = nullptr;
    };

    static constexpr int SectionCount = 3;

    void AddEntries();
    static bool IsOfferedByServer(const Vicore::WidgetInfo& entry, const UserLogical::IUser& user);

    /// In the order of LocalDBLogical::PanelKind_e.
    std::array<Section_t, SectionCount> m_sections;
    CClientPluginManager* m_pPluginManager = nullptr;
};

} // namespace Corvane
