#include <QAbstractItemView>
#include <QApplication>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QTabBar>
#include <QTreeView>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

/// Asked of the X server: Qt's own idea can stay at (0, 0) when a busy window manager was slow to place the window.
QPoint ScreenOrigin(const QWidget& window)
{
    static xcb_connection_t* const pConnection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(pConnection)).data->root;
    const auto request = xcb_translate_coordinates(pConnection, window.internalWinId(), root, 0, 0);
    const QScopedPointer<xcb_translate_coordinates_reply_t, QScopedPointerPodDeleter> pReply(
        xcb_translate_coordinates_reply(pConnection, request, nullptr));
    return pReply ? QPoint(pReply->dst_x, pReply->dst_y) : QPoint();
}

/// A widget, or a part of it such as a row or a tab.
QJsonObject Describe(const QWidget& widget, const QString& strName, const QString& strClass, const QString& strText,
                     const QString& strToolTip, bool bEnabled, const QRect& rect)
{
    const qreal dRatio = widget.devicePixelRatioF();
    const QPoint origin = ScreenOrigin(*widget.window()) + widget.mapTo(widget.window(), rect.topLeft()) * dRatio;
    const QSize size = rect.size() * dRatio;
    return {{"class", strClass},
            {"name", strName},
            {"text", strText},
            {"toolTip", strToolTip},
            {"enabled", bEnabled && widget.isEnabled() && widget.window()->windowHandle()->isExposed()},
            {"active", widget.isActiveWindow()},
            {"window", static_cast<qint64>(widget.window()->internalWinId())},
            {"rect", QJsonArray{origin.x(), origin.y(), size.width(), size.height()}}};
}

QJsonObject Describe(const QWidget& widget)
{
    return Describe(widget, widget.objectName(), widget.metaObject()->className(),
                    widget.isWindow() ? widget.windowTitle() : widget.property("text").toString(), widget.toolTip(),
                    true, widget.rect());
}

/// The rows of item views are no widgets, yet a user aims at them as at any button. Each visible cell is told as a
/// widget of the class "QModelIndex", with its view's name, its text and its tool tip; a tab as "QTabBar::tab", and an
/// entry of a menu as "QAction" with the action's name.
void DescribeVisibleItems(const QAbstractItemView& view, const QModelIndex& parent, QJsonArray& items)
{
    const QAbstractItemModel* pModel = view.model();
    const auto* pTree = qobject_cast<const QTreeView*>(&view);
    const QWidget& viewport = *view.viewport();
    for (int iRow = 0; iRow < pModel->rowCount(parent); ++iRow) {
        for (int iColumn = 0; iColumn < pModel->columnCount(parent); ++iColumn) {
            const QModelIndex index = pModel->index(iRow, iColumn, parent);
            const QRect rect = view.visualRect(index) & viewport.rect();
            if (rect.isEmpty() || (pTree && pTree->isColumnHidden(iColumn)))
                continue;
            items.append(Describe(viewport, view.objectName(), "QModelIndex", index.data(Qt::DisplayRole).toString(),
                                  index.data(Qt::ToolTipRole).toString(), index.flags() & Qt::ItemIsEnabled, rect));
        }
        const QModelIndex first = pModel->index(iRow, 0, parent);
        if (pTree && pTree->isExpanded(first))
            DescribeVisibleItems(view, first, items);
    }
}

/// The active window comes first: that is where a user would look. Rows and tabs follow all widgets, so that a
/// widget is found before a row of the same text.
QJsonArray DescribeVisibleWidgets()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    std::stable_partition(windows.begin(), windows.end(),
                          [](const QWidget* pWindow) { return pWindow->isActiveWindow(); });

    QJsonArray widgets;
    QJsonArray items;
    for (QWidget* pWindow : windows) {
        for (const QWidget* pWidget : QWidgetList{pWindow} + pWindow->findChildren<QWidget*>()) {
            if (!pWidget->isVisible() || pWidget->window() != pWindow)
                continue;
            widgets.append(Describe(*pWidget));
            const auto* pView = qobject_cast<const QAbstractItemView*>(pWidget);
            if (pView && pView->model())
                DescribeVisibleItems(*pView, pView->rootIndex(), items);
            if (const auto* pMenu = qobject_cast<const QMenu*>(pWidget)) {
                for (QAction* pAction : pMenu->actions()) {
                    if (pAction->isVisible() && !pAction->isSeparator())
                        items.append(Describe(*pMenu, pAction->objectName(), "QAction", pAction->text(),
                                              pAction->toolTip(), pAction->isEnabled(),
                                              pMenu->actionGeometry(pAction)));
                }
            }
            if (const auto* pTabs = qobject_cast<const QTabBar*>(pWidget)) {
                for (int iTab = 0; iTab < pTabs->count(); ++iTab) {
                    if (pTabs->isTabVisible(iTab))
                        items.append(Describe(*pTabs, pTabs->objectName(), "QTabBar::tab", pTabs->tabText(iTab),
                                              pTabs->tabToolTip(iTab), pTabs->isTabEnabled(iTab),
                                              pTabs->tabRect(iTab)));
                }
            }
        }
    }
    for (const QJsonValue item : items)
        widgets.append(item);
    return widgets;
}

} // namespace

/// Qt loads this into the client under test. It tells whoever connects which widgets are on the screen, and changes
/// nothing.
class CWidgetProbe : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "WidgetProbe.json")

public:
    QObject* create(const QString&, const QString& strSocketPath) override
    {
        auto* pServer = new QLocalServer;
        QLocalServer::removeServer(strSocketPath);
        pServer->listen(strSocketPath);
        connect(pServer, &QLocalServer::newConnection, pServer, [pServer] {
            while (QLocalSocket* pSocket = pServer->nextPendingConnection()) {
                connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
                pSocket->write(QJsonDocument(DescribeVisibleWidgets()).toJson(QJsonDocument::Compact));
                pSocket->disconnectFromServer();
            }
        });
        return pServer;
    }
};

#include "WidgetProbe.moc"
