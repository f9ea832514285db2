#pragma once

#include "api/user/LoginNotices.h"

#include <QWidget>

class QLabel;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// Floats over the top of the main window once the server reports that an update has changed its clock to UTC.
class CMessageNotifyDlg : public QWidget, public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    explicit CMessageNotifyDlg(QWidget* pMainContainer);

    void Init(Vicore::CInterfaceSetManager* pManager);
    void Uninit();
    void RequestNotice();

signals:
    void SignalClose();
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param param);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnNotify(const Param& param) override { emit SignalNotifyLoginState(param); }
    void OnNotifyLoginState(const Param& param);
    void OnBtnCloseClicked();
    void SetText(const QString& strText);
    void Place();

    QLabel* m_pText;
    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
