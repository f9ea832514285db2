#pragma once

#include <QWidget>

namespace Corvane {

class CLoginInfoButton;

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
    void sgnHomeLoginWidgetClicked(Corvane::HomeLoginEntry_e eEntry);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CLoginInfoButton* AddEntry(const char* pszName, const char* pszIcon, const QString& strText = {});
    void Report(CLoginInfoButton* pEntry, HomeLoginEntry_e eEntry);

    QWidget* m_pEntries;
    CLoginInfoButton* m_pUser;
    CLoginInfoButton* m_pServer;
    CLoginInfoButton* m_pAbout;
};

} // namespace Corvane
