/*
 * Covers its parent with a widget that shows the busy cursor and takes the mouse, and follows the
 * parent's size through an event filter installed on it.
 */
#pragma once

#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace Corvane {

/// Keeps the mouse from its parent's children while the client is still loading.
class CTransparentShadeUI : public QWidget
{
    Q_OBJECT

public:
    explicit CTransparentShadeUI(QWidget* parent) : QWidget(parent)
    {
        setObjectName("CTransparentShadeUI");
        setWindowTitle("CTransparentShadeUI");
        resize(797, 645);
        auto* pLayout = new QVBoxLayout(this);
        pLayout->setObjectName("verticalLayout_3");
        pLayout->setSpacing(0);
        pLayout->setContentsMargins({});
        setCursor(Qt::BusyCursor);
        // Without a parent the preset size stays, and there is nothing to follow.
        if (!parent)
            return;
        resize(parent->size());
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->geometry().adjusted(0, 0, -1, -1));
        // False passes the event on, so the parent still handles its own resize.
        return false;
    }
};

} // namespace Corvane
