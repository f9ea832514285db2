#include "pages/frame/PageModule.h"

#include "base/GlobalDataCenter.h"
#include "base/Json.h"
#include "facade/UIPluginMessage.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyStyleConfigMgr.h"

namespace Pages {

using namespace korm;

namespace {

Json::Value ReadDescription(const std::string& strModuleName)
{
    const std::string strFolder = Common::CGlobalDataCenter::GetInstance()->GetCurrentDirPath_UTF8() + "/Modules/";
    return ParseJson(WYGUI::WyFile::ReadAll(QString::fromStdString(strFolder + strModuleName + ".json")).toStdString());
}

QString Translated(const Json::Value& texts)
{
    const std::string strEnglish = JsonText(JsonMember(texts, "en"));
    return QString::fromStdString(JsonText(JsonMember(texts, qPrintable(WYGUI::GetLanguage())), strEnglish));
}

} // namespace

std::unique_ptr<CPageModule> CPageModule::Create(const std::string& strWidgetId, Vicore::CInterfaceSetManager* pFacade)
{
    const std::string strModuleName = strWidgetId.substr(0, strWidgetId.find_last_not_of("0123456789") + 1);
    PageFactory factory = FindPageFactory(strModuleName);
    const Json::Value json = factory ? ReadDescription(strModuleName) : Json::Value();
    const int iInstances = JsonInt(JsonMember(json, "instances"), 1);
    const int iNumber = QString::fromStdString(strWidgetId.substr(strModuleName.size())).toInt();
    if (!json.isObject() || (iInstances > 1 ? iNumber < 1 || iNumber > iInstances : strWidgetId != strModuleName))
        return nullptr;

    std::unique_ptr<CPageModule> pModule(new CPageModule);
    pModule->m_factory = std::move(factory);
    pModule->m_pFacade = pFacade;
    pModule->m_bResident = JsonBool(JsonMember(json, "start"));

    const Json::Value& card = JsonMember(json, "card");
    const Json::Value& rights = JsonMember(json, "rights");
    const QString strPictures = QString::fromStdString(strModuleName);
    WyPluginAPI::ModuleDescription_t& description = pModule->m_description;
    description.strWidgetId = strWidgetId;
    description.strRightCode = rights.isArray() ? JsonText(rights[0]) : std::string();
    description.iInstanceCount = iInstances;
    description.strTitle = Translated(JsonMember(json, "title")) + (iNumber > 1 ? QString(" %1").arg(iNumber) : "");
    description.strDetail = Translated(JsonMember(card, "detail"));
    description.strTabIcon = RMX::GetSkinPath("Pages", strPictures + ".svg");
    if (card.isObject())
        description.strPicture = RMX::GetSkinPath("Pages", strPictures + "-card.png");
    else if (json.isMember("configuration"))
        description.strPicture = RMX::GetSkinPath("Pages", strPictures + "-tile.svg");
    description.topColor = WYGUI::SkinColor("brand-bg-subtle");
    description.bottomColor = WYGUI::SkinColor("neutral-bg-2-normal");
    return pModule;
}

CPageModule::~CPageModule()
{
    // The pages must not outlive the facade.
    delete m_pPage;
    delete m_pClosedPage;
}

QWidget* CPageModule::CreateWidget(QWidget* pParent, const QString& strName, const QString& strText,
                                   const QVariant& value)
{
    if (!m_pPage)
        m_pPage =
            m_factory({m_pFacade, QString::fromStdString(m_description.strWidgetId), m_description.strTitle}, pParent);
    m_pPage->ShowPage(strName, strText, value);
    return m_pPage;
}

void CPageModule::OnEvent(int iEvent, const QVariant& first, const QVariant& second)
{
    if (m_pPage)
        m_pPage->OnEvent(iEvent, first, second);
    if (!m_pPage || first.toString().toStdString() != m_description.strWidgetId)
        return;

    if (iEvent == Vicore::PluginEvent::ReleaseFromWindow) {
        // The detached window is about to be deleted.
        m_pPage->setParent(static_cast<QWidget*>(second.value<void*>()));
    } else if (iEvent == Vicore::PluginEvent::SaveState && !m_bResident) {
        m_pClosedPage = std::exchange(m_pPage, nullptr);
        m_pClosedPage->deleteLater();
    }
}

QVariant CPageModule::GetValue(int iQuery) const
{
    return m_pPage ? m_pPage->GetValue(iQuery) : QVariant();
}

void CPageModule::OnSiteRemoved(int iSiteId)
{
    if (m_pPage)
        m_pPage->OnSiteRemoved(iSiteId);
}

} // namespace Pages
