#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"

#include <QPixmap>

namespace EventCenterUI {

/// The base of extend views with pictures: one of the card's pictures at a time in a fixed area, arrows under the
/// mouse, a mark for each page and the card's caption below. The detail window fetches the pictures.
class CExtendPictureCtrl : public MonitorUI::CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    explicit CExtendPictureCtrl(QWidget* parent = nullptr);

    /// Ignored for a position that the card has no picture for.
    void SetCurrentIndex(int iIndex);
    int GetCurrentIndex() const { return m_iCurrentIndex; }
    /// -1 centres the picture area in the widget.
    void SetPictureTop(int iTop);
    /// Where the picture is drawn, in widget coordinates.
    QRect PictureArea() const;
    void OnPictureReady(int iKey) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void LoadPixmaps();
    void LoadCurrentPicture();
    void DrawPicture(QPainter& painter, const QRect& area) const;
    void DrawArrows(QPainter& painter, const QRect& area, int iMouseX) const;
    void DrawPageMarks(QPainter& painter, const QRect& area) const;
    void DrawCaption(QPainter& painter, const QRect& area) const;
    static QRect LeftArrowBackground(const QRect& area);
    static QRect RightArrowBackground(const QRect& area);

    int m_iCurrentIndex = 0;
    int m_iAreaWidth = 200;
    int m_iAreaHeight = 144;
    int m_iAreaTop = -1;
    QPixmap m_pixMark;
    QPixmap m_pixCurrentMark;
    QPixmap m_pixPicture;
    QPixmap m_pixPlaceholder;
    QPixmap m_pixLeft;
    QPixmap m_pixLeftHover;
    QPixmap m_pixRight;
    QPixmap m_pixRightHover;
    QPixmap m_pixLeftBackground;
    QPixmap m_pixRightBackground;
};

} // namespace EventCenterUI
