#pragma once

#include <QEvent>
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
        setCursor(Qt::BusyCursor);
        resize(parent->size());
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            resize(parentWidget()->size());
        return false;
    }
};

} // namespace Corvane
