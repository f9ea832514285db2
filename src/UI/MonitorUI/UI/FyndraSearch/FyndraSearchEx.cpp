/*
 * Places targets for a frame that occupies only m_pictureRect within the overlay, mapping
 * rcPicture through that rectangle instead of using rcDisplay. Clicking and cutting both stay in
 * frame pixels, so the cut needs no scaling back. Reset empties the rectangle, and SetPictureRect
 * has to supply a new one before anything is drawn.
 */
#include "MonitorUI/UI/FyndraSearch/FyndraSearchEx.h"

namespace MonitorUI {

void CFyndraSearchEx::SetPictureRect(const QRect& rect)
{
    m_pictureRect = rect;
    update();
}

void CFyndraSearchEx::Reset()
{
    m_pictureRect = QRect(0, 0, 0, 0);
    CFyndraSearch::Reset();
}

QRect CFyndraSearchEx::MapRectToWidget(const QRect& r) const
{
    if (m_iCaptureWidth == 0 || m_iCaptureHeight == 0)
        return {};
    const double px = double(m_pictureRect.width()) / m_iCaptureWidth;
    const double py = double(m_pictureRect.height()) / m_iCaptureHeight;
    // With a 1920 x 1080 capture shown at (100, 0) in 960 x 540, a target at x = 200 and 400 wide
    // lands at 200 and is 200 wide.
    return QRect(int(r.left() * px + m_pictureRect.left()), int(r.top() * py + m_pictureRect.top()),
                 int(r.width() * px), int(r.height() * py));
}

QPoint CFyndraSearchEx::MapPointToWidget(const QPoint& point) const
{
    if (m_iCaptureWidth == 0 || m_iCaptureHeight == 0)
        return {0, 0};
    const double px = double(m_pictureRect.width()) / m_iCaptureWidth;
    const double py = double(m_pictureRect.height()) / m_iCaptureHeight;
    return QPoint(int(m_pictureRect.left() + point.x() * px), int(m_pictureRect.top() + point.y() * py));
}

QString CFyndraSearchEx::SaveMattingPicture(const QRect& rect)
{
    const QString strPath = GetImagePath();
    if (strPath.isEmpty())
        return {};
    const QImage picture(strPath);
    return picture.isNull() ? QString() : SaveCut(picture.copy(rect));
}

void CFyndraSearchEx::ShowTargetButton(const FyndraTarget_t& target)
{
    SetButtonTarget(target);
    m_pSearchBtn->move(
        FyndraGeometry::SearchButtonPos(MapPointToWidget(target.rcPicture.bottomRight()), m_videoRect.size()));
    ShowBadge(target, MapRectToWidget(target.rcPicture));
}

void CFyndraSearchEx::OnSearchBtnClick()
{
    SearchByButtonTarget(m_pSearchBtn->GetTarget().rcPicture);
}

void CFyndraSearchEx::paintEvent(QPaintEvent* pEvent)
{
    // Without a picture rectangle neither shade nor targets are painted, even during a wait.
    if (m_pictureRect.isEmpty())
        return QWidget::paintEvent(pEvent);
    CFyndraSearch::paintEvent(pEvent);
}

} // namespace MonitorUI
