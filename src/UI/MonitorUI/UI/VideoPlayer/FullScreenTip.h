#pragma once

#include "facade/KeyboardWidget.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace MonitorUI {

/// Says for a few seconds how to leave full screen. Keys that reach it meanwhile are handed to its host.
class CFullScreenTip : public QDialog
{
    Q_OBJECT

public:
    explicit CFullScreenTip(QWidget* pParent = nullptr);

    /// An empty rectangle shows the tip where it was.
    void ShowTip(const QRect& screenRect);
    void HideTip();

signals:
    void sgnKeyPressed(QKeyEvent* event);
    void sgnKeyReleased(QKeyEvent* event);
    void SignalKeyboardEvent(RMX::CKeyboardEvent* pKeyEvent);

protected:
    void customEvent(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override { emit sgnKeyPressed(pEvent); }
    void keyReleaseEvent(QKeyEvent* pEvent) override { KeyReleased(pEvent); }
    void paintEvent(QPaintEvent* pEvent) override;

    virtual void KeyReleased(QKeyEvent* pEvent) { emit sgnKeyReleased(pEvent); }
    virtual void KeyboardEvent(RMX::CKeyboardEvent* pKeyEvent) { emit SignalKeyboardEvent(pKeyEvent); }

private slots:
    void OnTimeOut();

private:
    QTimer m_timer;
    QElapsedTimer m_shownFor;
};

} // namespace MonitorUI
