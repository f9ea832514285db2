#pragma once

#include <QObject>

class QKeyEvent;

namespace Vicore {

/// While it exists, tells the plugin message bus of the user's keys and clicks, whichever window they go to.
class CInputRelay : public QObject
{
public:
    explicit CInputRelay(QObject* pParent = nullptr);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static void RelayKey(int iEventType, const QKeyEvent& event);
};

} // namespace Vicore
