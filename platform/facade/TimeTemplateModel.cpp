#include "facade/TimeTemplateModel.h"

#include <QStandardItemModel>

namespace Vicore {

CTimeTemplateModelManager& CTimeTemplateModelManager::Instance()
{
    static CTimeTemplateModelManager manager;
    return manager;
}

CTimeTemplateModelManager::CTimeTemplateModelManager() = default;
CTimeTemplateModelManager::~CTimeTemplateModelManager() = default;

void CTimeTemplateModelManager::InitModel()
{
    if (m_iUsers++ == 0)
        m_pModel = std::make_unique<QStandardItemModel>();
}

void CTimeTemplateModelManager::UninitModel()
{
    if (m_iUsers == 0)
        return;
    if (--m_iUsers == 0)
        m_pModel.reset();
}

} // namespace Vicore
