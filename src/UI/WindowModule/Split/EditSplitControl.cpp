/*
 * Draws a split layout as a button thumbnail or, in the edit state, as a canvas whose grid lines
 * can be clicked. On the canvas a move over a line prepares the toggled layout in m_alternative,
 * painting highlights the lines in which it differs from the current one, and a press swaps the
 * two. Setting or reshaping the layout from outside drops that preview, which was made from the
 * old one. In the other states a press and a release update the look and are passed on as signals.
 */
#include "WindowModule/Split/EditSplitControl.h"

#include "WindowModule/Split/SplitEdit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace WindowModule {

namespace {

constexpr QSize ThumbImageSize(19, 15);
constexpr int LineWidth = 2;
constexpr int CountPenWidth = 4;
constexpr int CountAsNumberFrom = 20; // so many tiles would be a smudge in a thumbnail
constexpr int FirstShowDelayMs = 500;

QBrush Gradient(const QColor& top, const QColor& bottom, int iHeight)
{
    QLinearGradient gradient(0, 0, 0, iHeight - 2);
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

} // namespace

QEditSplitControl::QEditSplitControl(QWidget* pParent, SplitCanvasState_e eState) : QWidget(pParent), m_eState(eState)
{
    // Without tracking, Qt sends moves only while a button is held, and no line would light up
    // under the pointer.
    setMouseTracking(true);
}

void QEditSplitControl::SetSplitLayout(const WndSplitLayout_t& layout)
{
    m_layout = layout.IsValid() ? WndSplitLayout_t::Make(layout.rows, layout.cols, layout.Windows())
                                : WndSplitLayout_t::Make(1, 1);
    m_alternative.reset();
    RebuildLines();
    update();
}

void QEditSplitControl::RestoreSavedLayout()
{
    if (m_eState == SplitCanvas_Edit)
        SetSplitLayout(m_savedLayout);
}

void QEditSplitControl::Reshape(void (WndSplitLayout_t::*change)())
{
    const WndSplitLayout_t before = m_layout;
    (m_layout.*change)();
    // At a limit nothing changes, and the preview under the pointer stays.
    if (m_layout == before)
        return;
    m_alternative.reset();
    RebuildLines();
    update();
}

void QEditSplitControl::SetState(SplitCanvasState_e eState)
{
    m_eState = eState;
    update();
}

void QEditSplitControl::SetThumbColors(const QColor& tile, const QColor& line)
{
    m_thumbTile = tile;
    m_thumbLine = line;
    update();
}

void QEditSplitControl::showEvent(QShowEvent*)
{
    // Taken at each show, so a layout set before showing is the one that RestoreSavedLayout
    // returns to.
    if (m_eState == SplitCanvas_Edit)
        m_savedLayout = m_layout;
    // The exchange gives true the first time only, so the timer is started once; with this widget
    // as its context it does not fire after the widget is gone.
    if (std::exchange(m_bFirstShow, false))
        QTimer::singleShot(FirstShowDelayMs, this, &QEditSplitControl::sltFirstShowEvent);
}

// Also when the dialog is resized later, or the lines would no longer be found where they are painted.
void QEditSplitControl::resizeEvent(QResizeEvent*)
{
    RebuildLines();
}

// The mouse

void QEditSplitControl::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_eState != SplitCanvas_Edit)
        return;
    const auto line = HitTestLine(m_layout, m_lineCanvas, pEvent->localPos());
    m_alternative = line ? std::optional(ToggleLine(m_layout, *line)) : std::nullopt;
    setCursor(line ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void QEditSplitControl::mousePressEvent(QMouseEvent*)
{
    if (m_eState != SplitCanvas_Edit) {
        // The disabled and preset looks stay as they are, but the signal is sent for them too.
        FollowButton(SplitCanvas_Pressed);
        emit sgnThumbnailPress();
    } else if (m_alternative) {
        std::swap(m_layout, *m_alternative);
        update();
    }
}

void QEditSplitControl::mouseReleaseEvent(QMouseEvent*)
{
    if (m_eState == SplitCanvas_Edit)
        return;
    // Nothing in this class goes from Hover back to Normal; that takes a SetState call from
    // outside.
    FollowButton(SplitCanvas_Hover);
    emit sgnThumbnailRelease();
}

void QEditSplitControl::FollowButton(SplitCanvasState_e eState)
{
    if (m_eState != SplitCanvas_Disabled && m_eState != SplitCanvas_Preset)
        SetState(eState);
}

// Painting

QImage QEditSplitControl::GetThumbImage() const
{
    QImage image(ThumbImageSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, which would show through a transparent tile colour.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintThumbnail(painter, image.size());
    return image;
}

void QEditSplitControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_eState == SplitCanvas_Edit)
        PaintEditor(painter);
    else
        PaintThumbnail(painter, size());
}

bool QEditSplitControl::IsHot(const SplitEditLine_t& line) const
{
    // Compares the two layouts line by line, so every line that the click would change is hot, not
    // just the one under the pointer.
    return m_alternative && SeparatesWindows(*m_alternative, line) != SeparatesWindows(m_layout, line);
}

QLine QEditSplitControl::PixelLine(const SplitEditLine_t& line, const QSize& size) const
{
    const auto toPixel = [&](const QPoint& corner) {
        // Multiplying before dividing keeps the last corner on the edge: with 3 columns and width
        // 19 the corners lie at 0, 6, 12 and 19.
        return QPoint(corner.x() * size.width() / m_layout.cols, corner.y() * size.height() / m_layout.rows);
    };
    return {toPixel(line.Cell()), toPixel(line.Cell() + (line.vertical ? QPoint(0, 1) : QPoint(1, 0)))};
}

void QEditSplitControl::PaintEditor(QPainter& painter) const
{
    const SplitDlgColors& colors = m_editColors;
    painter.fillRect(rect(), colors.editBackground);

    // The hidden lines go first, so that they do not cut the solid ones at the crossings.
    for (const bool bSolid : {false, true}) {
        for (const SplitEditLine_t& line : InnerLines(m_layout)) {
            if (SeparatesWindows(m_layout, line) != bSolid)
                continue;
            const bool bHot = IsHot(line);
            const QColor color = bSolid ? (bHot ? colors.solidLineSelect : colors.solidLine)
                                        : (bHot ? colors.hiddenLineSelect : colors.hiddenLine);
            // Dashes mark a cut that the click would make; a solid line in its select colour is
            // one that it would remove.
            painter.setPen(QPen(color, LineWidth, bHot && !bSolid ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(PixelLine(line, size()));
        }
    }
}

QBrush QEditSplitControl::TileBrush(int iHeight) const
{
    switch (m_eState) {
    case SplitCanvas_Hover:
        return Gradient(m_buttonColors.tileHoverStart, m_buttonColors.tileHoverEnd, iHeight);
    case SplitCanvas_Pressed:
        return Gradient(m_buttonColors.tileSelectStart, m_buttonColors.tileSelectEnd, iHeight);
    case SplitCanvas_Disabled:
        return m_buttonColors.disabled;
    case SplitCanvas_Preset:
        return m_thumbTile;
    default:
        return m_buttonColors.border;
    }
}

void QEditSplitControl::PaintThumbnail(QPainter& painter, const QSize& size) const
{
    const QRect area(QPoint(), size);
    const QBrush tile = TileBrush(size.height());
    const QColor gap = m_eState == SplitCanvas_Preset ? m_thumbLine : m_buttonColors.background;

    // 19 windows are still drawn as tiles; 20 become the number "20" in the tile colour.
    if (m_layout.count >= CountAsNumberFrom) {
        painter.fillRect(area, gap);
        painter.setFont(font());
        painter.setPen(QPen(tile, CountPenWidth));
        painter.drawText(area, Qt::AlignCenter, QString::number(m_layout.count));
        return;
    }

    // The whole area gets the tile colour; the gap lines drawn over it further down cut it into
    // tiles.
    painter.fillRect(area, tile);
    if (m_eState != SplitCanvas_Preset) {
        painter.setPen(gap);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so 18 by
        // 14 frames a 19 by 15 image.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    painter.setPen(QPen(gap, LineWidth));
    for (const SplitEditLine_t& line : InnerLines(m_layout)) {
        if (SeparatesWindows(m_layout, line))
            painter.drawLine(PixelLine(line, size));
    }
}

} // namespace WindowModule
