#pragma once

#include <memory>

class QStandardItemModel;

namespace Vicore {

/// The list model of the site's time templates (the named weekly schedules that door and alarm settings choose
/// from), shared by every user. Each InitModel is matched by an UninitModel; the model lives while anyone holds it.
/// The remote configuration lists no time templates yet, so the model starts empty; whoever learns the templates
/// fills it through GetModel.
class CTimeTemplateModelManager
{
public:
    static CTimeTemplateModelManager& Instance();

    void InitModel();
    /// Without a matching InitModel nothing happens.
    void UninitModel();
    /// Null while nobody holds the model.
    QStandardItemModel* GetModel() const { return m_pModel.get(); }
    int GetUserCount() const { return m_iUsers; }

private:
    CTimeTemplateModelManager();
    ~CTimeTemplateModelManager();

    std::unique_ptr<QStandardItemModel> m_pModel;
    int m_iUsers = 0;
};

} // namespace Vicore
