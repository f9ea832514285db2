#pragma once

#include "api/user/LoginNotices.h"

#include <QWidget>

class QFormLayout;
class QGridLayout;
class QLabel;
class QSpacerItem;
class QToolButton;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// Floats over the top of the main window once the server reports that an update has changed its clock to UTC.
class CMessageNotifyDlg : public QWidget, public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    explicit CMessageNotifyDlg(QWidget* parent);

    /// The window that the notice floats over; it follows its moves and resizes.
    void SetMainContainer(QWidget* pMainContainer);
    void Init(Vicore::CInterfaceSetManager* pManager);
    void Uninit();
    void RequestNotice();

signals:
    void SignalClose();
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param param);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    /// Shows the notice when the server reports that an update switched its clock to UTC.
    void OnNotifyLoginState(UserLogical::ILoginManagerObserver::Param param);
    void OnBtnCloseClicked();

private:
    void OnNotify(const Param& param) override { emit SignalNotifyLoginState(param); }
    /// Sets the text and fits the notice to it: one line where it fits, else two.
    void SetText(const QString& strText);
    void SetLayout(bool bTwoLines);
    void Place();

    QWidget* wgtRoot;
    QGridLayout* gridLayout;
    QWidget* wgtMsg;
    QFormLayout* formLayout;
    QLabel* lbIcon;
    QSpacerItem* m_pIconSpacer;
    QLabel* lbMsg;
    QToolButton* btnClose;
    QWidget* m_pMainContainer = nullptr;
    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
