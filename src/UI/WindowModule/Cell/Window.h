#pragma once

#include "base/video/VideoSurface.h"

#include <QWidget>

namespace WindowModule {

/// Paints the frames that a player sends to its id, and hands all input on as one signal.
class CWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CWindow(QWidget* pParent = nullptr);

    Common::CVideoSurface& Surface() const { return *m_pSurface; }

    /// Where the picture lies; a null rectangle lets it fill the widget.
    void SetPictureRect(const QRect& rect);

signals:
    /// iType is a SurfaceEvent_e.
    void SignalWindowMouseEvent(int iType, QEvent* pEvent);

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    Common::CVideoSurface* const m_pSurface;
    QRect m_pictureRect;
};

} // namespace WindowModule
