/*
 * Draws one preset row, with a small layout thumbnail and a number, and reports clicks on it. The
 * thumbnail is a child canvas with its own colours, so each colour or selection change is pushed
 * to it as well as repainted here. Releases on the canvas and on the row itself leave through the
 * same sgnClicked signal.
 */
#include "WindowModule/Split/ThumbSplitButton.h"

#include "WindowModule/Split/EditSplitControl.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QLabel>
#include <QPainter>

namespace WindowModule {

namespace {
constexpr QSize ButtonSize(240, 34);
// The outline is drawn at x 8 and 29 and y 8 and 25, while the canvas fills 10 to 27 and 10 to 23,
// which leaves a gap of one pixel all round.
constexpr QRect FrameRect(8, 8, 21, 17);
constexpr QRect CanvasRect(10, 10, 18, 14);
constexpr QRect LabelRect(35, 7, 20, 18);
// Where construction puts them; the first resize moves them to the rectangles above.
constexpr QRect FirstCanvasRect(20, 10, 18, 14);
constexpr QRect FirstLabelRect(35, 9, 20, 15);
constexpr qreal CornerRadius = 3;
} // namespace

QThumbSplitButton::QThumbSplitButton(QWidget* pParent)
    : QWidget(pParent), m_pCanvas(new QEditSplitControl(this, SplitCanvas_Preset)), m_pLabel(new QLabel(this))
{
    setFixedSize(ButtonSize);
    setCursor(Qt::PointingHandCursor);
    m_pCanvas->setGeometry(FirstCanvasRect);
    m_pLabel->setGeometry(FirstLabelRect);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pCanvas, &QEditSplitControl::sgnThumbnailRelease, this, &QThumbSplitButton::sgnClicked);
}

void QThumbSplitButton::SetColors(const SplitDlgColors& colors)
{
    m_colors = colors;
    // Reapplies the current selection, since that is where the new colours reach the canvas and
    // the label.
    SetSelected(m_bSelected);
}

void QThumbSplitButton::SetSelected(bool bSelected)
{
    // Must be set first: Ink() and Ground() choose their colours by it.
    m_bSelected = bSelected;
    m_pCanvas->SetThumbColors(Ink(), Ground());
    const WYGUI::WyStyleConfigMgr& style = WYGUI::WyStyleConfigMgr::Instance();
    m_pLabel->setStyleSheet(QString("QLabel{\t\t\t\tfont-size: %1px;\t\t\t\tcolor:%2;\t\t\t}")
                                .arg(style.GetFontBodySizeM())
                                .arg(style.GetColorStr("neutral-fg-2-normal")));
    update();
}

void QThumbSplitButton::SetNumber(int iNumber)
{
    m_pLabel->setNum(iNumber);
}

void QThumbSplitButton::SetSplitLayout(const WndSplitLayout_t* pLayout)
{
    // The pointer is dereferenced unchecked, so callers must pass a layout.
    m_pCanvas->SetSplitLayout(*pLayout);
}

void QThumbSplitButton::resizeEvent(QResizeEvent*)
{
    m_pCanvas->setGeometry(CanvasRect);
    m_pLabel->setGeometry(LabelRect);
}

void QThumbSplitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(Ground());
    painter.setPen(m_bSelected ? m_colors.thumbBgBorder : m_colors.thumbBg);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // -1 to keep them inside the widget.
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), CornerRadius, CornerRadius);
    painter.setPen(Ink());
    painter.drawRect(FrameRect);
}

} // namespace WindowModule
