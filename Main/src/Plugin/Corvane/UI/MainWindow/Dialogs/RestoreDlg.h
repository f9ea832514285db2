#pragma once

#include "api/user/LoginNotices.h"
#include "widgets/WyDialog.h"

class QMovie;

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
    ~CRestoreDlg() override;

    void Init(Vicore::CInterfaceSetManager* pManager);
    void SetWaitText(const QString& strText);

signals:
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param param);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnNotifyLoginState(UserLogical::ILoginManagerObserver::Param param);

private:
    void OnNotify(const Param& param) override;

    QLabel* m_pIcon = nullptr;
    QLabel* m_pPrompt = nullptr;
    /// Made by SetWaitText.
    QMovie* m_pAnimation = nullptr;
    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
