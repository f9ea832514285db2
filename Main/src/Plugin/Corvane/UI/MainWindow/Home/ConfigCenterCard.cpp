#include "Corvane/MainWindow/Home/ConfigCenterCard.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "api/plugin/ClientPluginFactory.h"
#include "api/user/User.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"

#include <QLabel>

namespace Corvane {

using namespace FormParts;
using namespace WyPluginAPI;

namespace {

struct SectionRow_t
{
    const char* pszName;
    const char* pszTitle;
};

constexpr SectionRow_t SectionRows[] = {
    {"Basic", QT_TRANSLATE_NOOP("Corvane::CConfigCenterCard", "Basic Config")},
    {"Application", QT_TRANSLATE_NOOP("Corvane::CConfigCenterCard", "App Config")},
    {"System", QT_TRANSLATE_NOOP("Corvane::CConfigCenterCard", "System Config")},
};

constexpr auto RecordScheduleEntry = "RecordSchedule";

} // namespace

std::optional<ModuleDescription_t> DescribeModule(IClientUIPluginAPI* pPlugin, const std::string& strWidgetName)
{
    IModuleProvider* pProvider = pPlugin ? pPlugin->GetModuleProvider() : nullptr;
    const IModule* pModule = pProvider ? pProvider->FindOrCreateModule(strWidgetName) : nullptr;
    return pModule ? std::optional(pModule->GetDescription()) : std::nullopt;
}

CConfigCenterCard::CConfigCenterCard(Vicore::CInterfaceSetManager* pManager, QWidget* parent)
    : CBasePanel(pManager, parent)
{
    for (int i = 0; i < SectionCount; ++i) {
        const QString strName = SectionRows[i].pszName;
        QWidget* pBox = Create(this, "wgt" + strName);
        auto* pTitle = Create<QLabel>(pBox, "lb" + strName);
        pTitle->setProperty("role", "title");
        pTitle->setText(tr(SectionRows[i].pszTitle));
        auto* pIcon = Create<QLabel>(pBox, "lb" + strName + "Icon", {24, 24});
        auto* pPanel = Create<Vicore::CPluginPanel>(pBox, "m_p" + strName + "Panel");
        m_sections[i] = {Column(pBox, 12, {Row(new QWidget(pBox), 8, {pIcon, pTitle, Stretch}), pPanel}), pPanel};
    }
    Column(this, 32, {Stretch, m_sections[0].pBox, m_sections[1].pBox, m_sections[2].pBox, Stretch});
    setObjectName("CConfigCenterCard");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CConfigCenterCard::SetClientPluginManager(CClientPluginManager* pPluginManager)
{
    if (!pPluginManager || m_pPluginManager)
        return;
    m_pPluginManager = pPluginManager;
    m_pPluginManager->LoadLocalDBPlugins();
    AddEntries();
    UpdateConfigRights();
}

void CConfigCenterCard::AddEntries()
{
    IClientPluginFactoryAPI* pFactory = m_pPluginManager->FindClientPluginFactory(PluginFactoryName);
    for (const ModuleRecord_t& record : m_pPluginManager->GetUIPluginList()) {
        std::optional<ModuleDescription_t> description = DescribeModule(record.pPlugin, record.strWidgetName);
        if (!record.pPlugin && pFactory && !record.strLocation.empty())
            description = pFactory->GetDescription(record.strLocation, Facade());
        if (description)
            AddWidget({record.strWidgetName, static_cast<int>(record.ePanel), *description});
    }
}

bool CConfigCenterCard::UpdateConfigRights()
{
    std::array<std::vector<Vicore::PluginTab>, SectionCount> tabs;
    for (const Vicore::WidgetInfo& entry : GetRightWidgetInfo()) {
        const std::optional<bool> offered = IsOfferedByServer(entry);
        if (!offered)
            return false;
        if (*offered && entry.iKind >= 0 && entry.iKind < SectionCount)
            tabs[entry.iKind].push_back(CreatePluginTab(entry));
    }
    for (int iKind = 0; iKind < SectionCount; ++iKind) {
        m_sections[iKind].pPanel->RemoveAllTab();
        m_sections[iKind].pPanel->AddPanelTab(tabs[iKind]);
        m_sections[iKind].pBox->setHidden(tabs[iKind].empty());
    }
    UpdateMenuRight();
    return true;
}

std::optional<bool> CConfigCenterCard::IsOfferedByServer(const Vicore::WidgetInfo& entry) const
{
    if (entry.strName != RecordScheduleEntry)
        return true;
    const auto pUser = Vicore::GetUser(Facade());
    if (!pUser)
        return std::nullopt;
    return pUser->GetServerKind() != UserLogical::ServerKind_e::CompactNoConfig;
}

void CConfigCenterCard::ReleaseToolPlugins()
{
    if (m_pPluginManager)
        std::exchange(m_pPluginManager, nullptr)->ReleaseModulePlugins();
}

} // namespace Corvane
