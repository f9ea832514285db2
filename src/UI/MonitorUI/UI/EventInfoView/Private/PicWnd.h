#pragma once

#include "MonitorUI/UI/EventInfoView/Private/PictureZoom.h"

#include <QPixmap>
#include <QWidget>

class QPushButton;

namespace MonitorUI {

/// Shows one picture of an event.
class CPicWnd : public QWidget
{
    Q_OBJECT

public:
    enum class ShowMode_e { Fit = 0, Zoomable = 1 };

    explicit CPicWnd(ShowMode_e eMode, QWidget* parent = nullptr);

    // The picture
    /// `strSourcePath` is the same picture without rules.
    void SetPicture(const QString& strPath, const QString& strSourcePath);
    void ClearPicture();
    QString GetPicPath() const { return m_strPicPath; }
    QString GetSourcePicPath() const { return m_strSourcePicPath; }
    /// Whether the picture has a download button in its corner.
    void SetDownloadEnabled(bool bEnable);

    // Where it lies
    QRect GetFitRect() const;
    /// The part of the window that the picture covers.
    QRect GetPictureRect() const { return m_zoom.Rect() & rect(); }
    bool IsPictureInView() const;

    // Zoom
    void ZoomInCenter() { Zoom(1, {}); }
    void ZoomOutCenter() { Zoom(-1, {}); }
    void ZoomReset();
    bool IsMaxZoom() const { return m_zoom.Percent() == CPictureZoom::MaxPercent; }
    bool IsMinZoom() const { return m_zoom.Percent() == CPictureZoom::MinPercent; }
    void SaveZoomState() { m_savedZoom = m_zoom; }
    void RestoreZoomState();

signals:
    void SignalDownloadPic();
    void SiganlDbClickEvent();
    /// The picture was zoomed, dragged or fitted anew.
    void SignalPictureMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool CanMovePicture() const;
    void Zoom(int iSteps, std::optional<QPoint> ptAnchor);
    void OnPictureMoved();
    void UpdateDownloadButton();

    const ShowMode_e m_eShowMode;
    QPixmap m_picture;
    QString m_strPicPath;
    QString m_strSourcePicPath;

    CPictureZoom m_zoom;
    CPictureZoom m_savedZoom;
    QPoint m_ptDrag;

    QPushButton* m_pDownloadButton;
    bool m_bDownloadEnabled = false;
};

} // namespace MonitorUI
