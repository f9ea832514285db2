#pragma once

#include <QStringList>
#include <QWidget>

class QStackedWidget;
namespace WYGUI {
class WyBrowserTabBar;
class WyGhostButton;
} // namespace WYGUI

namespace WindowModule {

class WebTabWidget;

/// Tabs of web pages, at most MaxPages of them.
class BrowserWnd : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxPages = 5;

    explicit BrowserWnd(QWidget* pParent = nullptr);

    int GetPageCount() const;
    WebTabWidget* GetPage(int iIndex) const;
    WYGUI::WyBrowserTabBar* GetTabBar() const { return m_pTabBar; }
    /// Page by page: the address that each shows, and its title.
    void GetPageList(QStringList& urls, QStringList& titles) const;

signals:
    void sgnFavoriteClicked(QString strTitle, QString strUrl);
    /// The close button, or the last tab closed.
    void sgnCloseClicked();

public slots:
    void CurrentChangedSlot(int index);
    /// A page asks for the address in a new tab.
    void OnJumpSlot(const QString& strUrl);
    void OnTitleChange(const QString& strTitle);
    void OnTabBarCloseRequested(int iIndex);
    /// The tab bar's button has added a tab at the index.
    void OnNewTabSlot(int index);

private:
    WebTabWidget* AddPage();
    void ShowPageLimit() const;

    WYGUI::WyBrowserTabBar* const m_pTabBar;
    WYGUI::WyGhostButton* const m_pClose;
    QStackedWidget* const m_pStack;
};

} // namespace WindowModule
