#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace Vicore {

/// Keeps floating tool windows over the widgets they belong to, and out of sight while those are hidden.
class CToolWnd : public QObject
{
    Q_OBJECT

public:
    static CToolWnd& Instance();

    /// `ptOffset` counts from the owner's top-left corner. Adding a tool again changes its owner and offset. A tool
    /// that is no window of its own follows its parent anyway, and is left alone.
    void AddToolWnd(QWidget* pTool, QWidget* pOwner, const QPoint& ptOffset = {});
    void DelToolWnd(QWidget* pTool);
    /// Whether the tool follows an owner that is still there.
    bool IsToolWnd(const QWidget* pTool) const;
    /// The application's window has moved: every tool is put in its place again.
    void AppMoveEvent();
    /// A window manager raises a window that is clicked or activated, also above the tools that belong to it: they
    /// go back on top of it.
    void RaiseToolsOver(const QWidget* pWindow);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct Tool_t
    {
        QPointer<QWidget> pTool;
        QPointer<QWidget> pOwner;
        QPoint ptOffset;
        bool bHiddenWithOwner = false;
    };

    void WatchWithAncestors(QWidget* pWidget);
    Tool_t* Find(const QWidget* pTool);
    void Follow(QWidget* pTool, QEvent::Type eCause);
    std::vector<QPointer<QWidget>> ToolsMovedBy(const QWidget* pWidget) const;

    std::vector<Tool_t> m_vecTools;
    QObject* m_pRaiseFilter = nullptr;
    bool m_bRaisePending = false;
};

} // namespace Vicore
