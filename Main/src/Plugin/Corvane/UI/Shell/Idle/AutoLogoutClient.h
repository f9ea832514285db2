#pragma once

#include "Corvane/Shell/Idle/IdleClient.h"

#include <QPointer>

namespace WYGUI {
class WyDialog;
}

namespace Corvane {

class CWarningRow;

/// Asks for a logout after some hours without input, and warns during the last seconds.
class CAutoLogoutClient : public CIdleClient
{
    Q_OBJECT

public:
    explicit CAutoLogoutClient(QObject* pParent = nullptr);
    ~CAutoLogoutClient() override;

    void SetPanelParent(QWidget* pParent);

signals:
    /// Repeats every second until the session ends.
    void SignalLogoutApp();

private slots:
    void OnLogoutAppTimeOut();

private:
    void StartCountdown(int iHours) override;
    void StopCountdown() override;
    void OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& struParam) override;
    void ShowWarning();
    void HideWarning();

    qint64 m_llRemainingSeconds = 0;
    QPointer<QWidget> m_pPanelParent;
    QPointer<WYGUI::WyDialog> m_pPanel;
    CWarningRow* m_pPanelRow = nullptr;
};

} // namespace Corvane
