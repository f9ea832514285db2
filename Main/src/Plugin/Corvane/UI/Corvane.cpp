#include "Corvane.h"

#include "Corvane/Startup/MainFormWidget.h"

namespace Corvane {

CCorvane::CCorvane() : m_pMainForm(new CMainFormWidget) {}

CCorvane::~CCorvane()
{
    delete m_pMainForm;
}

int CCorvane::Run(const std::string& startString)
{
    return m_pMainForm ? m_pMainForm->Run(startString) : -1;
}

} // namespace Corvane
