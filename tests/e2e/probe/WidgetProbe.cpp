#include <QApplication>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <QWindow>

namespace {

QJsonObject Describe(const QWidget& widget)
{
    const QPoint origin = widget.mapToGlobal(QPoint()) * widget.devicePixelRatioF();
    const QSize size = widget.size() * widget.devicePixelRatioF();
    return {{"class", widget.metaObject()->className()},
            {"name", widget.objectName()},
            {"text", widget.isWindow() ? widget.windowTitle() : widget.property("text").toString()},
            {"toolTip", widget.toolTip()},
            {"enabled", widget.isEnabled() && widget.window()->windowHandle()->isExposed()},
            {"windowHasMouse", widget.window()->underMouse() || widget.window() == QApplication::activePopupWidget()},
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
