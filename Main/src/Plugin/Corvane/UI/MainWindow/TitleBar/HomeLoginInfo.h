#pragma once

#include <QWidget>

namespace Corvane {

class CLoginInfoButton;

/// The type codes of the user pop-up's entries, as the title bar and the main window receive them.
enum class HomeLoginEntry_e { Server = 0, Lock = 1, ChangePassword = 2, LogOut = 3, Help = 4, About = 5 };

/// The pop-up of the title bar's user button: who is logged in where, and what can be done about it.
class CHomeLoginInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CHomeLoginInfo(QWidget* parent = nullptr);

    void SetLoginInfo(const QString& strUser, const QString& strServer);
    void UpdatePatchState();

signals:
    void sgnHomeLoginWidgetClicked(int iType);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnBtnServerIPClicked();
    void OnBtnLockUserClicked();
    void OnBtnEditPasswordClicked();
    void OnBtnLogoutClicked();
    void OnBtnHelpClicked();
    void OnBtnAboutClicked();

private:
    void SetupUi();
    void Choose(HomeLoginEntry_e eEntry);

    QWidget* widget = nullptr;
    CLoginInfoButton* btnUserName = nullptr;
    CLoginInfoButton* btnServerIP = nullptr;
    CLoginInfoButton* btnEditPassword = nullptr;
    CLoginInfoButton* btnLogout = nullptr;
    CLoginInfoButton* btnAbout = nullptr;
};

} // namespace Corvane
