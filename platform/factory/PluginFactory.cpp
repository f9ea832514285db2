/*
 * Creates the web business widget by class name, and builds module descriptions from JSON files. A
 * location such as "abc" is read from Modules/abc.json under the client's folder, and also becomes
 * the widget id.
 */
#include "WebBusinessWidget.h"
#include "base/File.h"
#include "base/GlobalDataCenter.h"
#include "base/Json.h"
#include "widgets/Skin.h"

using namespace korm;
using namespace WyPluginAPI;

namespace {

/// Supplies the web business widget, and describes modules from their files in the folder "Modules".
class CPluginFactory : public IClientPluginFactoryAPI
{
public:
    void InitFactory() override
    {
        m_strModuleFolder = Common::CGlobalDataCenter::GetInstance()->GetCurrentDirPath_UTF8() + "/Modules/";
    }

    IWebBusinessWidget* CreateWidget(const std::string& strClassName, QWidget* pParent) override
    {
        // Any other class name gives null, so the caller has to test the result.
        return strClassName == IWebBusinessWidget::ClassName ? new WebBusinessModule::CWebBusinessWidget(pParent)
                                                             : nullptr;
    }

    std::optional<ModuleDescription_t> GetDescription(const std::string& strLocation,
                                                      Vicore::CInterfaceSetManager*) override
    {
        const Json::Value module = ParseJson(Common::ReadFile(m_strModuleFolder + strLocation + ".json").value_or(""));
        const Json::Value& rights = JsonMember(module, "rights");

        ModuleDescription_t description;
        description.strWidgetId = strLocation;
        // Only the first entry counts: ["a","b"] gives "a".
        description.strRightCode = rights.isArray() ? JsonText(rights[0]) : "";
        description.strTitle = QString::fromStdString(JsonText(JsonMember(module, "title")));
        // The title decides whether there is a description at all; without one, the rights and
        // icon are discarded.
        if (description.strTitle.isEmpty())
            return std::nullopt;
        description.strPicture = RMX::IconPath(QString::fromStdString(JsonText(JsonMember(module, "icon"))));
        return description;
    }

private:
    // Ends in a slash, as the location is appended directly. It is empty until InitFactory has
    // run, which must therefore come before GetDescription.
    std::string m_strModuleFolder;
};

} // namespace

extern "C" IClientPluginFactoryAPI* CreatePluginFactory()
{
    return new CPluginFactory;
}
