#pragma once

#include <QPixmap>
#include <QWidget>

namespace EventCenterUI {

/// The pictures of a card, one at a time, with arrows under the mouse and a mark for each page.
class CExtendPictureCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CExtendPictureCtrl(QWidget* parent = nullptr);

    /// One file for each page; an empty name stands for a picture that has not arrived.
    void SetFiles(const QStringList& listFiles);
    void SetCurrentIndex(int iIndex);
    int GetCurrentIndex() const { return m_iIndex; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void DrawPicture(QPainter& painter) const;
    void DrawArrows(QPainter& painter, const QPoint& ptMouse) const;
    void DrawPageMarks(QPainter& painter) const;

    QStringList m_listFiles;
    int m_iIndex = 0;
    QPixmap m_picture;
};

} // namespace EventCenterUI
