#pragma once

#include <QString>

namespace Vicore {

class CInterfaceSetManager;

/// Answers for the user's rights, for those who have no facade at hand.
class CPermissionManager
{
public:
    static CPermissionManager& Instance();

    void Init(CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    void UnInit() { m_pFacade = nullptr; }

    /// Takes the code of a menu, or of a function in one ("004001001@107").
    bool IsMenuFunctionExist(const QString& strCode, int iSessionId = -1) const;

private:
    CInterfaceSetManager* m_pFacade = nullptr;
};

} // namespace Vicore
