/*
 * Builds three titled sections, each with a panel of configuration entries, and fills them from
 * the plugins. SetClientPluginManager() drives the work: it loads the plugins, registers an entry
 * for each module that can be described, and then sorts the permitted entries into the panels.
 * UpdateConfigRights() can be repeated whenever the rights change, because it rebuilds the panels
 * from the registered entries. An entry's kind number is the index of its section throughout.
 */
#include "Corvane/MainWindow/Home/ConfigCenterCard.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "api/plugin/ClientPluginFactory.h"
#include "api/user/User.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"

#include <QBoxLayout>
#include <QLabel>

namespace Corvane {

using namespace FormParts;
using namespace WyPluginAPI;

namespace {

// The name is the stem of the object names: "Basic" yields "wgtBasic", "lbBasicIcon", "lbBasic"
// and "m_pBasicPanel".
struct SectionRow_t
{
    const char* pszName;
    const char* pszTitle;
    const char* pszLayout;
    const char* pszHeader;
};

// A row's position is the kind number of its entries, so changing the order would put entries
// under the wrong title. The macro only marks the titles for translation; tr() looks them up when
// the card is built.
constexpr SectionRow_t SectionRows[] = {
    {"Basic", QT_TRANSLATE_NOOP("Corvane::CConfigCenterCard", "Basic Config"), "verticalLayout_2",
     "horizontalLayout_2"},
    {"Application", QT_TRANSLATE_NOOP("Corvane::CConfigCenterCard", "App Config"), "verticalLayout",
     "horizontalLayout_3"},
    {"System", QT_TRANSLATE_NOOP("Corvane::CConfigCenterCard", "System Config"), "verticalLayout_3",
     "horizontalLayout"},
};

// The panels draw no margins of their own, so the sections take their air from these gaps.
constexpr int SectionSpacing = 32;
constexpr int HeaderSpacing = 12;
constexpr int TitleSpacing = 8;
constexpr QSize IconSize(24, 24);
constexpr QSize OuterSpacerSize(20, 37);
constexpr QSize TitleSpacerSize(40, 20);

constexpr auto RecordScheduleEntry = "RecordSchedule";

} // namespace

// A null plugin, a plugin without a provider and an unknown name all give an empty result. Asking
// may create the module, so the call is more than a query.
std::optional<ModuleDescription_t> DescribeModule(IClientUIPluginAPI* pPlugin, const std::string& strWidgetName)
{
    IModuleProvider* pProvider = pPlugin ? pPlugin->GetModuleProvider() : nullptr;
    const IModule* pModule = pProvider ? pProvider->FindOrCreateModule(strWidgetName) : nullptr;
    return pModule ? std::optional(pModule->GetDescription()) : std::nullopt;
}

CConfigCenterCard::CConfigCenterCard(Vicore::CInterfaceSetManager* pManager, QWidget* parent)
    : CBasePanel(pManager, parent)
{
    resize(1219, 771);
    setWindowTitle("CConfigCenterCard");
    auto* pColumn = new QVBoxLayout(this);
    pColumn->setObjectName("verticalLayout_4");
    pColumn->setSpacing(SectionSpacing);
    pColumn->setContentsMargins({});
    // Each call makes a new spacer because the layout takes ownership of what it is given. One
    // above and one below share the spare height, which keeps the sections off the top edge.
    const auto spacer = [] {
        return new QSpacerItem(OuterSpacerSize.width(), OuterSpacerSize.height(), QSizePolicy::Minimum,
                               QSizePolicy::Expanding);
    };
    pColumn->addItem(spacer());
    for (int i = 0; i < SectionCount; ++i) {
        const SectionRow_t& row = SectionRows[i];
        const QString strName = row.pszName;
        QWidget* pBox = Create(this, "wgt" + strName);
        auto* pSection = new QVBoxLayout(pBox);
        pSection->setObjectName(row.pszLayout);
        pSection->setSpacing(HeaderSpacing);
        pSection->setContentsMargins({});

        auto* pHeader = new QHBoxLayout;
        pHeader->setObjectName(row.pszHeader);
        pHeader->setSpacing(TitleSpacing);
        pHeader->setContentsMargins({});
        pHeader->addWidget(Create<QLabel>(pBox, "lb" + strName + "Icon", IconSize));
        auto* pTitle = Create<QLabel>(pBox, "lb" + strName);
        pTitle->setProperty("role", "title");
        pTitle->setText(tr(row.pszTitle));
        pHeader->addWidget(pTitle);
        pHeader->addItem(new QSpacerItem(TitleSpacerSize.width(), TitleSpacerSize.height(), QSizePolicy::Expanding,
                                         QSizePolicy::Minimum));
        pSection->addLayout(pHeader);

        auto* pPanel = Create<Vicore::CPluginPanel>(pBox, "m_p" + strName + "Panel");
        pSection->addWidget(pPanel);
        // UpdateConfigRights() finds the panel and the box to hide by this index.
        m_sections[i] = {pBox, pPanel};
        pColumn->addWidget(pBox);
    }
    pColumn->addItem(spacer());
    setObjectName("CConfigCenterCard");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CConfigCenterCard::showEvent(QShowEvent* event)
{
    CBasePanel::showEvent(event);
    setObjectName("CConfigCenterCard");
    RMX::ApplyStyleSheet(this, "Corvane");
}

// The order matters: the plugins must be loaded before their modules can be listed, and the
// entries registered before the rights can sort them.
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
        // A plugin that is not loaded cannot describe itself, so the factory is asked by location
        // instead. A record that gets no description from either source is left out.
        if (!record.pPlugin && pFactory && !record.strLocation.empty())
            description = pFactory->GetDescription(record.strLocation, Facade());
        if (description)
            AddWidget({record.strWidgetName, static_cast<int>(record.ePanel), *description});
    }
}

bool CConfigCenterCard::UpdateConfigRights()
{
    // Without the user manager neither the rights nor the server's kind can be read.
    const auto pUser = Vicore::GetUser(Facade());
    // Leaving before any panel is touched keeps the entries that are on show.
    if (!pUser)
        return false;

    // The tabs are collected for all sections first, so each panel is then emptied and refilled in
    // one go.
    std::array<std::vector<Vicore::PluginTab>, SectionCount> tabs;
    for (const Vicore::WidgetInfo& entry : GetRightWidgetInfo()) {
        // The kind becomes an array index, so anything outside 0 to 2 is dropped here.
        if (IsOfferedByServer(entry, *pUser) && entry.iKind >= 0 && entry.iKind < SectionCount)
            tabs[entry.iKind].push_back(CreatePluginTab(entry));
    }
    for (int iKind = 0; iKind < SectionCount; ++iKind) {
        // Without clearing first, a second update would add the entries again beside the old ones.
        m_sections[iKind].pPanel->RemoveAllTab();
        m_sections[iKind].pPanel->AddPanelTab(tabs[iKind]);
        m_sections[iKind].pBox->setHidden(tabs[iKind].empty());
    }
    UpdateMenuRight();
    return true;
}

// Only the record schedule depends on the server: it is left out on the CompactNoConfig kind, and
// every other entry is always offered.
bool CConfigCenterCard::IsOfferedByServer(const Vicore::WidgetInfo& entry, const UserLogical::IUser& user)
{
    return entry.strName != RecordScheduleEntry || user.GetServerKind() != UserLogical::ServerKind_e::CompactNoConfig;
}

void CConfigCenterCard::ReleaseToolPlugins()
{
    // The pointer is cleared before the release runs, so a repeated or nested call finds nothing
    // to do. Afterwards SetClientPluginManager() would accept a manager again.
    if (m_pPluginManager)
        std::exchange(m_pPluginManager, nullptr)->ReleaseModulePlugins();
}

} // namespace Corvane
