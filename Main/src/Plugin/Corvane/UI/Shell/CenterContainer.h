#pragma once

#include <QObject>

#include <memory>

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class CCacheManager;
class CClientPluginManager;

/// The shell controller. So far it goes as far as the login.
class CCenterContainer : public QObject
{
    Q_OBJECT

public:
    CCenterContainer();
    ~CCenterContainer() override;

    bool InitInstance();
    int UnInitInstance();
    void LeaveCacheAlone();

signals:
    void SignalLanguageChanged();

private:
    std::shared_ptr<CCacheManager> m_pCacheManager;
    std::unique_ptr<CClientPluginManager> m_pPluginManager;
    std::unique_ptr<Vicore::CInterfaceSetManager> m_pInterfaceSetManager;

public:
    bool IsRestartRequested() const { return false; }
    void ResumeSystem() {}
};

} // namespace Corvane
