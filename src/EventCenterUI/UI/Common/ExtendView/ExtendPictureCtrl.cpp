/*
 * Shows one picture of the list kept by the base class, with arrows while the mouse is over it,
 * page marks below and a caption. The current index selects the picture; SetCurrentIndex and
 * OnPictureReady load its file into m_pixPicture, and painting draws only that cached pixmap.
 * Hover state is not stored: the mouse handlers just request a repaint, and paintEvent asks for
 * the cursor position itself. Painting and click handling both derive their rectangles from
 * PictureArea, so they stay in step when the area moves.
 */
#include "EventCenterUI/UI/Common/ExtendView/ExtendPictureCtrl.h"

#include "facade/GlobalInfo.h"
#include "widgets/Skin.h"

#include <QMouseEvent>
#include <QPainter>

namespace EventCenterUI {

namespace {

constexpr QColor PictureGround{0x12, 0x14, 0x17};
constexpr QColor HoverCover{0, 0, 0, 150};
constexpr QColor CaptionColor{234, 234, 236, 255};
constexpr int PlaceholderSide = 88;
constexpr int ArrowSide = 20;
constexpr int ArrowBackgroundHeight = 64;
constexpr int ArrowInset = 8;
constexpr QSize MarkSize{8, 4};
constexpr QSize CurrentMarkSize{60, 4};
constexpr int CaptionGap = 35;
constexpr int CaptionHeight = 64;

QPixmap Icon(const char* szFile)
{
    return WYGUI::SkinPixmap(RMX::GetSkinPath("Icon") + '/' + szFile);
}

} // namespace

CExtendPictureCtrl::CExtendPictureCtrl(QWidget* parent) : CBaseExentAlarmInfo(parent)
{
    // Without tracking, move events arrive only while a button is held, and the arrows would not
    // follow a plain hover.
    setMouseTracking(true);
    LoadPixmaps();
}

void CExtendPictureCtrl::LoadPixmaps()
{
    m_pixMark = Icon("rectangle_gray_8_4.svg");
    m_pixCurrentMark = Icon("rectangle_blue_40_4.svg");
    m_pixLeft = Icon("20_general_arrow_left.svg");
    m_pixLeftHover = Icon("20_general_arrow_left_h.svg");
    m_pixRight = Icon("20_general_arrow_right.svg");
    m_pixRightHover = Icon("20_general_arrow_right_h.svg");
    m_pixPlaceholder = WYGUI::SkinPixmap(RMX::GetSkinPath("public", "defaultphoto.png"));
    m_pixLeftBackground = m_pixRightBackground = Icon("20_64_btn_background.svg");
}

// A top of -1 centres the area vertically: a height of 400 with an area height of 300 gives a top
// of 50.
QRect CExtendPictureCtrl::PictureArea() const
{
    const int iTop = m_iAreaTop == -1 ? (height() - m_iAreaHeight) / 2 : m_iAreaTop;
    return {0, iTop, m_iAreaWidth, m_iAreaHeight};
}

void CExtendPictureCtrl::SetCurrentIndex(int iIndex)
{
    // Also stops the arrows at both ends, since mouseReleaseEvent passes -1 from the first picture
    // and the list's size from the last. An empty list rejects every index.
    if (iIndex < 0 || iIndex >= int(GetPictures().size()))
        return;
    m_iCurrentIndex = iIndex;
    LoadCurrentPicture();
    update();
}

// Needs a valid current index, because at() throws otherwise; both callers establish that first.
// An empty path leaves a null pixmap, for which DrawPicture shows the placeholder.
void CExtendPictureCtrl::LoadCurrentPicture()
{
    const Picture_t& picture = GetPictures().at(size_t(m_iCurrentIndex));
    m_pixPicture = picture.strFilePath.isEmpty() ? QPixmap() : QPixmap(picture.strFilePath);
}

void CExtendPictureCtrl::SetPictureTop(int iTop)
{
    m_iAreaTop = iTop;
    update();
}

// Reloads only when the key belongs to the picture on show. Another picture needs nothing here, as
// its file is read when SetCurrentIndex selects it.
void CExtendPictureCtrl::OnPictureReady(int iKey)
{
    const std::vector<Picture_t>& vecPictures = GetPictures();
    const auto itPicture = std::find_if(vecPictures.begin(), vecPictures.end(),
                                        [iKey](const Picture_t& picture) { return picture.iKey == iKey; });
    if (itPicture == vecPictures.end() || int(itPicture - vecPictures.begin()) != m_iCurrentIndex)
        return;
    LoadCurrentPicture();
    update();
}

// Painting

void CExtendPictureCtrl::paintEvent(QPaintEvent* event)
{
    CBaseExentAlarmInfo::paintEvent(event);
    QPainter painter(this);
    const QRect area = PictureArea();
    const QPoint ptMouse = mapFromGlobal(QCursor::pos());

    DrawPicture(painter, area);
    if (area.contains(ptMouse)) {
        painter.setPen(HoverCover);
        painter.setBrush(HoverCover);
        painter.drawRect(area.adjusted(1, 1, -1, -1));
        DrawArrows(painter, area, ptMouse.x());
    }
    // A single picture gets no marks.
    if (GetPictures().size() >= 2)
        DrawPageMarks(painter, area);
    DrawCaption(painter, area);
}

void CExtendPictureCtrl::DrawPicture(QPainter& painter, const QRect& area) const
{
    painter.setPen(QPen(QBrush(PictureGround), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(PictureGround);
    painter.drawRect(area);

    const QRect inner = area.adjusted(1, 1, -1, -1);
    // Covers a missing path as well as a file that could not be loaded, and keeps the division
    // below from a zero width.
    if (m_pixPicture.isNull() || m_pixPicture.width() == 0 || m_pixPicture.height() == 0) {
        painter.drawPixmap(QRect(inner.left() + (inner.width() - PlaceholderSide) / 2,
                                 inner.top() + (inner.height() - PlaceholderSide) / 2, PlaceholderSide, PlaceholderSide),
                           m_pixPlaceholder);
        return;
    }
    // Fits the width first and falls back to the height, keeping the proportions; small pictures
    // are enlarged too. Inside 398 x 298, an 800 x 400 picture becomes 398 x 199, while a 400 x
    // 800 one would be 796 high and so becomes 149 x 298.
    const float fRatio = float(m_pixPicture.height()) / float(m_pixPicture.width());
    int iWidth = inner.width();
    int iHeight = int(iWidth * fRatio);
    if (iHeight > inner.height()) {
        iHeight = inner.height();
        iWidth = int(iHeight / fRatio);
    }
    painter.drawPixmap(QRect(inner.left() + (inner.width() - iWidth) / 2, inner.top() + (inner.height() - iHeight) / 2,
                             iWidth, iHeight),
                       m_pixPicture);
}

QRect CExtendPictureCtrl::LeftArrowBackground(const QRect& area)
{
    return {area.left() + ArrowInset, area.top() + (area.height() - ArrowBackgroundHeight) / 2, ArrowSide,
            ArrowBackgroundHeight};
}

QRect CExtendPictureCtrl::RightArrowBackground(const QRect& area)
{
    // DrawArrows uses the same offset of 28 for the arrow itself, so the two must change together.
    return {area.right() - 28, area.top() + (area.height() - ArrowBackgroundHeight) / 2, ArrowSide,
            ArrowBackgroundHeight};
}

void CExtendPictureCtrl::DrawArrows(QPainter& painter, const QRect& area, int iMouseX) const
{
    const int iArrowTop = area.top() + (area.height() - ArrowSide) / 2;
    const QRect left(area.left() + ArrowInset, iArrowTop, ArrowSide, ArrowSide);
    const QRect right(area.right() - 28, iArrowTop, ArrowSide, ArrowSide);
    // Compares x only, so an arrow takes its hover look at any height within the picture.
    const auto under = [iMouseX](const QRect& arrow) { return arrow.left() < iMouseX && iMouseX < arrow.right(); };

    if (m_iCurrentIndex != 0) {
        painter.drawPixmap(LeftArrowBackground(area), m_pixLeftBackground);
        painter.drawPixmap(left, under(left) ? m_pixLeftHover : m_pixLeft);
    }
    if (m_iCurrentIndex != int(GetPictures().size()) - 1) {
        painter.drawPixmap(RightArrowBackground(area), m_pixRightBackground);
        painter.drawPixmap(right, under(right) ? m_pixRightHover : m_pixRight);
    }
}

void CExtendPictureCtrl::DrawPageMarks(QPainter& painter, const QRect& area) const
{
    const int iCount = int(GetPictures().size());
    const int iFirst = area.left() + 20 + (area.width() - (8 * iCount + 108)) / 2;
    for (int i = 0; i < iCount; ++i) {
        // Marks stand 16 apart, 8 wide with a gap of 8. The current one is 60 wide, 52 more than
        // the rest, so those after it shift by 52: with the second of three current, the offsets
        // are 0, 16 and 84.
        const int x = iFirst + 16 * i + (i > m_iCurrentIndex ? 52 : 0);
        const bool bCurrent = i == m_iCurrentIndex;
        painter.drawPixmap(QRect(QPoint(x, area.bottom() + 8), bCurrent ? CurrentMarkSize : MarkSize),
                           bCurrent ? m_pixCurrentMark : m_pixMark);
    }
}

void CExtendPictureCtrl::DrawCaption(QPainter& painter, const QRect& area) const
{
    if (GetCaption().isEmpty())
        return;
    QFont font = painter.font();
    font.setFamily(Vicore::CGlobalInfo::Instance().GetClientStrLanguage().contains("zh") ? "Microsoft YaHei" : "Lato");
    font.setPixelSize(14);
    font.setWeight(50);
    painter.setFont(font);
    painter.setPen(CaptionColor);
    // Spans the whole widget rather than the picture, and a default QTextOption wraps at words.
    // The gap of 35 clears the page marks, which end 12 below the area.
    painter.drawText(QRectF(0, area.bottom() + CaptionGap, width(), CaptionHeight), GetCaption(), QTextOption());
}

// The mouse

void CExtendPictureCtrl::mouseMoveEvent(QMouseEvent* event)
{
    CBaseExentAlarmInfo::mouseMoveEvent(event);
    update();
}

void CExtendPictureCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    CBaseExentAlarmInfo::mouseReleaseEvent(event);
    const QRect area = PictureArea();
    // The target is the arrow's background, 64 high, not just the 20-pixel icon.
    if (LeftArrowBackground(area).contains(event->pos()))
        SetCurrentIndex(m_iCurrentIndex - 1);
    else if (RightArrowBackground(area).contains(event->pos()))
        SetCurrentIndex(m_iCurrentIndex + 1);
}

void CExtendPictureCtrl::leaveEvent(QEvent* event)
{
    CBaseExentAlarmInfo::leaveEvent(event);
    // Repaints once the cursor is outside, which removes the cover and the arrows.
    update();
}

} // namespace EventCenterUI
