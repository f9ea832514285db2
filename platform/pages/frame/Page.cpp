#include "pages/frame/Page.h"

#include <QBoxLayout>
#include <QLabel>

#include <map>

namespace Pages {
namespace {

std::map<std::string, PageFactory>& Factories()
{
    static std::map<std::string, PageFactory> factories;
    return factories;
}

} // namespace

CPage::CPage(const PageContext_t& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(context.strWidgetId);
}

void CPage::LayOutWithHeading(QWidget* pBody, const QWidgetList& controls)
{
    auto* pTitle = new QLabel(m_context.strTitle, this);
    pTitle->setProperty("role", "heading");
    pTitle->setMinimumHeight(32);

    auto* pHeading = new QHBoxLayout;
    pHeading->setSpacing(12);
    pHeading->addWidget(pTitle, 1);
    for (QWidget* pControl : controls)
        pHeading->addWidget(pControl);

    auto* pColumn = new QVBoxLayout(this);
    pColumn->setContentsMargins(32, 24, 32, 24);
    pColumn->setSpacing(16);
    pColumn->addLayout(pHeading);
    pColumn->addWidget(pBody, 1);
}

bool RegisterPage(const std::string& strModuleName, PageFactory factory)
{
    return Factories().emplace(strModuleName, std::move(factory)).second;
}

PageFactory FindPageFactory(const std::string& strModuleName)
{
    const auto position = Factories().find(strModuleName);
    return position == Factories().end() ? nullptr : position->second;
}

} // namespace Pages
