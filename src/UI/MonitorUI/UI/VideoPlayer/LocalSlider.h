#pragma once

#include <QSlider>

namespace MonitorUI {

/// A slider that jumps to the clicked point. The video is to follow only when the button is released.
class CLocalSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CLocalSlider(QWidget* pParent = nullptr) : QSlider(Qt::Horizontal, pParent) {}

    void SetSliderValue(int iValue, bool bEmitMoved);

signals:
    void SgnSliderMoved(int iPos, bool bUpdateVideo = true);
    void SgnSliderMousePress();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    int ValueAt(const QPoint& point) const;

    bool m_bDragging = false;
};

} // namespace MonitorUI
