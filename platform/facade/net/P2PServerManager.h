#pragma once

namespace Vicore {

class CInterfaceSetManager;

/// The session's peer-to-peer services. The local site reaches every device directly and offers none, so the
/// manager keeps only the facade of the session that it serves.
class CP2PServerManager
{
public:
    static CP2PServerManager& Instance();

    /// A second Init takes the newer facade.
    void Init(CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    /// Also when there was no Init.
    void UnInit() { m_pFacade = nullptr; }

    bool IsInitialised() const { return m_pFacade != nullptr; }

private:
    CInterfaceSetManager* m_pFacade = nullptr;
};

} // namespace Vicore
