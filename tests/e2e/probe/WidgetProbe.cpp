#include <QApplication>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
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

QJsonObject Describe(const QWidget& widget)
{
    const QPoint origin =
        ScreenOrigin(*widget.window()) + widget.mapTo(widget.window(), QPoint()) * widget.devicePixelRatioF();
    const QSize size = widget.size() * widget.devicePixelRatioF();
    return {{"class", widget.metaObject()->className()},
            {"name", widget.objectName()},
            {"text", widget.isWindow() ? widget.windowTitle() : widget.property("text").toString()},
            {"toolTip", widget.toolTip()},
            {"enabled", widget.isEnabled() && widget.window()->windowHandle()->isExposed()},
            {"active", widget.isActiveWindow()},
            {"window", static_cast<qint64>(widget.window()->internalWinId())},
            {"rect", QJsonArray{origin.x(), origin.y(), size.width(), size.height()}}};
}

/// The active window comes first: that is where a user would look.
QJsonArray DescribeVisibleWidgets()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    std::stable_partition(windows.begin(), windows.end(),
                          [](const QWidget* pWindow) { return pWindow->isActiveWindow(); });

    QJsonArray widgets;
    for (QWidget* pWindow : windows) {
        for (const QWidget* pWidget : QWidgetList{pWindow} + pWindow->findChildren<QWidget*>()) {
            if (pWidget->isVisible() && pWidget->window() == pWindow)
                widgets.append(Describe(*pWidget));
        }
    }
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
