#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace WYGUI {

class WyGhostButton;

struct BlockTabItemInfo
{
    QString strText;
    QString strIconPath = {};
};

/// What the tab bars below share.
class WyTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit WyTabBar(QWidget* parent = nullptr);

    /// Returns the new tab's index.
    int AddTab(const QString& text) { return addTab(text); }
    int AddTab(const BlockTabItemInfo& tab);
    void SetCurrentTabIndex(int index) { setCurrentIndex(index); }

signals:
    /// Also for a change made by code.
    void SignalCurrentChanged(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// Headings of which the current one is underlined.
class WyTitleTabBar : public WyTabBar
{
    Q_OBJECT

public:
    enum class TitleTabBarType_e { Left = 0, Spread = 1 };

    explicit WyTitleTabBar(QWidget* parent = nullptr);

    /// The larger type of the login forms.
    void SetIsLogin(bool login);
    void SetTitleTabBarType(TitleTabBarType_e type) { setExpanding(type == TitleTabBarType_e::Spread); }
    void SetTabSpace(int pixels);
};

/// A row of joined buttons of which one is chosen.
class WyBlockTabBar : public WyTabBar
{
    Q_OBJECT

public:
    using WyTabBar::WyTabBar;
};

/// Closable tabs that share the bar's width. A press beside them goes to the parent.
class WyBrowserTabBar : public WyTabBar
{
    Q_OBJECT

public:
    explicit WyBrowserTabBar(QWidget* parent = nullptr);

    void SetNewTabButtonVisible(bool visible);

signals:
    /// The new-tab button has added the tab at `index`; the receiver makes it current or removes it again.
    void SignalNewTab(int index);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void tabLayoutChange() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    WyGhostButton* m_pNewTab = nullptr;
};

/// Pages behind underlined tabs.
class WyTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit WyTabWidget(QWidget* parent = nullptr);
};

} // namespace WYGUI
