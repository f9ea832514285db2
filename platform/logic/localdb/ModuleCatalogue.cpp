/*
 * Loads the JSON descriptions of the module widgets once, in the constructor, and answers menu,
 * rights and module list queries from that map. Queries by widget id go through Describe, which
 * also resolves numbered instances. The list of modules is built from the map itself and so holds
 * the ids of the files, not of their instances. Files changed after construction are not read
 * again.
 */
#include "logic/localdb/ModuleCatalogue.h"

#include "base/Json.h"
#include "base/Log.h"

#include <QDir>
#include <QFile>

namespace Logic {

using namespace LocalDBLogical;
using namespace korm;

namespace {

std::string Text(const Json::Value& object, const char* pszKey, const std::string& strDefault = {})
{
    return JsonText(JsonMember(object, pszKey), strDefault);
}

std::vector<std::string> Texts(const Json::Value& object, const char* pszKey)
{
    std::vector<std::string> vecTexts;
    for (const Json::Value& text : JsonMember(object, pszKey))
        vecTexts.push_back(JsonText(text));
    return vecTexts;
}

std::vector<MenuNode_t> ReadMenu(const Json::Value& entries, const std::string& strWidgetId,
                                 const std::string& strLanguage)
{
    std::vector<MenuNode_t> vecNodes;
    for (const Json::Value& entry : entries) {
        // The recursion below fills a vector of its own, so this reference stays valid until the
        // next emplace_back here.
        MenuNode_t& node = vecNodes.emplace_back();
        const Json::Value& names = JsonMember(entry, "name");
        // The English name is the default for a language without one: with only "en" given as
        // "Map", asking for "de" yields "Map".
        node.strMenuName = Text(names, strLanguage.c_str(), Text(names, "en"));
        node.strMenuRight = Text(entry, "right");
        node.vecIconPath = Texts(entry, "icons");
        node.eMenuType = JsonBool(JsonMember(entry, "config")) ? MenuType_e::Config : MenuType_e::Module;
        node.bDefault = JsonBool(JsonMember(entry, "default"));
        node.vecConfigRight = Texts(entry, "configRights");
        node.strWidgetClass = Text(entry, "class");
        node.strModuleId = Text(entry, "module");
        // The default is the id that was asked for, number included, so instances sharing one file
        // still get nodes that lead to themselves.
        node.strWidgetId = Text(entry, "widget", strWidgetId);
        node.strEventTarget = Text(entry, "eventTarget");
        node.strFunctionCode = Text(entry, "function");
        node.vecChildren = ReadMenu(JsonMember(entry, "children"), strWidgetId, strLanguage);
        node.bHasChild = !node.vecChildren.empty();
    }
    return vecNodes;
}

} // namespace

CModuleCatalogue::CModuleCatalogue(const std::string& strFolder)
{
    for (const QFileInfo& entry : QDir(QString::fromStdString(strFolder)).entryInfoList({"*.json"}, QDir::Files)) {
        QFile file(entry.filePath());
        // A file that cannot be opened is parsed as empty text, so this failure and malformed
        // content meet in the one isObject check.
        const Json::Value description = ParseJson(file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "");
        if (description.isObject())
            m_descriptions[entry.completeBaseName().toStdString()] = description;
        else
            KLOG_ERROR("%s describes no module", qUtf8Printable(entry.filePath()));
    }
}

std::vector<MenuNode_t> CModuleCatalogue::GetMenuTree(const std::string& strWidgetId,
                                                      const std::string& strLanguage) const
{
    std::vector<MenuNode_t> vecNodes = ReadMenu(JsonMember(Describe(strWidgetId), "menu"), strWidgetId, strLanguage);
    // A widget without a menu gets a single default page with no name, so the result has at least
    // one node.
    if (vecNodes.empty()) {
        MenuNode_t& onlyPage = vecNodes.emplace_back();
        onlyPage.strModuleId = onlyPage.strWidgetId = strWidgetId;
        onlyPage.bDefault = true;
    }
    return vecNodes;
}

std::vector<std::string> CModuleCatalogue::GetRightCodes(const std::string& strWidgetId) const
{
    return Texts(Describe(strWidgetId), "rights");
}

void CModuleCatalogue::FillModuleList(std::vector<ModuleEntry_t>& vecModules) const
{
    vecModules.clear();
    for (const auto& [strWidgetId, description] : m_descriptions) {
        const Json::Value& configuration = JsonMember(description, "configuration");
        // A description without this member still serves menus and rights, but is not listed as a
        // module.
        if (configuration.isNull())
            continue;
        const std::string strLibrary = Text(configuration, "library");
        // "library" wins over "location": if both are given, the library is the entry's source and
        // its kind is NativeLibrary.
        vecModules.push_back({strWidgetId, strLibrary.empty() ? Text(configuration, "location") : strLibrary,
                              static_cast<PanelKind_e>(JsonInt(JsonMember(configuration, "panel"))),
                              strLibrary.empty() ? ModuleKind_e::Described : ModuleKind_e::NativeLibrary,
                              JsonBool(JsonMember(configuration, "start"), true)});
    }
}

const Json::Value& CModuleCatalogue::Describe(const std::string& strWidgetId) const
{
    // The exact id goes first, so an id that itself ends in digits can have its own file.
    // Otherwise "camera12" is cut after its last non-digit, at index 5, and looked up as "camera".
    // The reference returned points into the map or to the shared null value, so no copy is made.
    auto position = m_descriptions.find(strWidgetId);
    if (position == m_descriptions.end())
        position = m_descriptions.find(strWidgetId.substr(0, strWidgetId.find_last_not_of("0123456789") + 1));
    return position == m_descriptions.end() ? Json::Value::nullSingleton() : position->second;
}

} // namespace Logic
