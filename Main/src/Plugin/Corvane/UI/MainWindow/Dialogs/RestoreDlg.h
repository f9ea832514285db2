#pragma once

#include "api/user/LoginNotices.h"
#include "widgets/WyDialog.h"

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// Waits while the server restores its data. It is accepted when the restore has succeeded.
class CRestoreDlg : public WYGUI::WyDialog, public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    explicit CRestoreDlg(QWidget* parent = nullptr);

    void Init(Vicore::CInterfaceSetManager* pManager);
    void SetWaitText(const QString& strText);

signals:
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param param);

private:
    void OnNotify(const Param& param) override;
    void OnNotifyLoginState(const Param& param);

    QLabel* m_pPrompt;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
