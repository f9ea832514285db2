/*
 * Writes a few JSON files into a temporary folder and checks the menus, rights and configuration
 * modules that the catalogue reads from them.
 */
#include "logic/localdb/ModuleCatalogue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LocalDBLogical;

TEST(ModuleCatalogueTest, ReadsMenusRightsAndConfigurationModules)
{
    QTemporaryDir folder;
    const auto write = [&folder](const char* pszName, const char* pszText) {
        QFile file(folder.filePath(pszName));
        // ASSERT_TRUE leaves only this lambda, not the test. The file is closed as the lambda
        // ends, before the catalogue is built.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pszText) > 0);
    };
    write("Events.json", R"({"rights": ["004002001"], "menu": [
        {"name": {"en": "Alarms", "zh": "报警"}, "children": [{"name": {"en": "Live"}, "module": "live"}]},
        {"name": {"en": "Schedule"}, "config": true, "widget": "Schedule"}]})");
    write("Schedule.json", R"({"configuration": {"panel": 2, "library": "Schedule.so"}})");
    write("Broken.json", "{");
    const Logic::CModuleCatalogue catalogue(folder.path().toStdString());

    // The number at the end is dropped to find Events.json but stays in the widget id. "Live" has
    // no Chinese name, so the English one stands in.
    const std::vector<MenuNode_t> tree = catalogue.GetMenuTree("Events12", "zh");
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].strMenuName, "报警");
    EXPECT_TRUE(tree[0].bHasChild);
    EXPECT_EQ(tree[0].vecChildren.at(0).strMenuName, "Live");
    EXPECT_EQ(tree[0].vecChildren.at(0).strWidgetId, "Events12");
    EXPECT_EQ(tree[1].eMenuType, MenuType_e::Config);
    EXPECT_EQ(catalogue.GetRightCodes("Events3"), std::vector<std::string>{"004002001"});
    // A file that cannot be parsed still gives one node, named after the module.
    EXPECT_EQ(catalogue.GetMenuTree("Broken", "en").at(0).strModuleId, "Broken");

    std::vector<ModuleEntry_t> modules;
    catalogue.FillModuleList(modules);
    // Of the three files only Schedule.json has a configuration section.
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].ePanel, PanelKind_e::System);
    EXPECT_EQ(modules[0].strLocation, "Schedule.so");
}
