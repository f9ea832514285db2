#pragma once

#include "WindowModule/ToolBar/VideoWndToolBar.h"

#include <QPointer>

namespace WindowModule {

/// The tool bar of e-map windows. The map takes every drag for itself, so its window is dragged by this bar.
class CEmapWndToolBar : public CVideoWndToolBar
{
    Q_OBJECT

public:
    static constexpr int EmapKind = 3;
    static constexpr int CloseBtn = 0;

    explicit CEmapWndToolBar(QWidget* pParent = nullptr);

    std::vector<int> GetBtnList(int iKind) const override;
    void InitStyle() override { ApplyNamedStyle("CEmapWndToolBar"); }

    /// The view that is pictured while dragging. Only the first one counts.
    void SetWebView(QWidget* pWebView);
    /// The window's drag token.
    void SetOwnerId(quint64 uOwnerId) { m_uOwnerId = uOwnerId; }

signals:
    /// Another window was dropped here; the bytes are those of ActiveEvent_DropWindow.
    void SgnChangeWndOrder(const QByteArray& btArray);
    void SgnDoubleClick(const QPoint& point);

protected:
    void CreateButton(int iId) override;
    /// The close button keeps one size.
    bool TakesIconSize(int) const override { return false; }

    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    QPointer<QWidget> m_pWebView;
    quint64 m_uOwnerId = 0;
    QPoint m_pressPoint;
};

} // namespace WindowModule
