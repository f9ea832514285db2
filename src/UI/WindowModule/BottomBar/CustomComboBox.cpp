/*
 * Paints a combo box in two passes: the style draws the frame at reduced opacity, then DrawLabel
 * puts the icon and the name over it at full opacity. Both passes work from one style option
 * filled at the start of the paint, and DrawLabel also keeps the tool tip in step with what was
 * drawn.
 */
#include "WindowModule/BottomBar/CustomComboBox.h"

#include "widgets/WyGlobal.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace WindowModule {

namespace {
constexpr int MostHeight = 30; // its bar gives it its height
constexpr int IconMargin = 8;
constexpr qreal FrameOpacity = 0.6; // the video shows through the frame, not through the name
constexpr QSize SmallIconSize(18, 18);

/// Clips a painter for one scope.
class ClipGuard
{
public:
    // The guard keeps a reference, so the painter must outlive it; in DrawLabel it ends with the
    // function, before the painter in paintEvent.
    ClipGuard(QPainter& painter, const QRect& rect) : m_painter(painter)
    {
        m_painter.save();
        m_painter.setClipRect(rect);
    }
    ~ClipGuard() { m_painter.restore(); }

private:
    QPainter& m_painter;
};
} // namespace

CCustomComboBox::CCustomComboBox(QWidget* pParent, bool bSmallMode) : WyComboBox(pParent), m_bSmallMode(bSmallMode)
{
    setProperty("IconSize", bSmallMode ? "Small" : "Normal");
    setMaximumHeight(MostHeight);
    setFocusPolicy(Qt::NoFocus);
}

void CCustomComboBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);

    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.setOpacity(FrameOpacity);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    // Must come before DrawLabel, or the icon and the name would be as faint as the frame.
    painter.setOpacity(1.0);
    DrawLabel(painter, option);
}

void CCustomComboBox::DrawLabel(QPainter& painter, const QStyleOptionComboBox& option)
{
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const ClipGuard clip(painter, field);

    if (!option.currentIcon.isNull()) {
        QPixmap pixmap = option.currentIcon.pixmap(option.iconSize, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        if (m_bSmallMode)
            pixmap = pixmap.scaled(SmallIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The icon's slot is 8 wider than the icon size: an icon size of 16 in a field starting at
        // 0 takes 0 to 23, and the name starts at 25 after its margin of 1. Small mode shrinks the
        // pixmap, not this slot.
        const QRect iconRect = QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                                   QSize(option.iconSize.width() + IconMargin, field.height()), field);
        if (isEditable())
            painter.fillRect(iconRect, option.palette.brush(QPalette::Base));
        style()->drawItemPixmap(&painter, iconRect, Qt::AlignCenter, pixmap);
        field.setLeft(iconRect.right() + 1);
    }

    // An editable box shows its text in its own line edit, so drawing it here would double it.
    if (option.currentText.isEmpty() || isEditable())
        return;
    const QRect textRect = field.adjusted(1, 0, -1, 0);
    const QString strElided = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRect.width());
    style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(), strElided,
                          QPalette::Text);
    // Decided at each paint that draws a name, so it follows the current width: a name that fits
    // in full clears the tool tip.
    setToolTip(strElided == option.currentText ? QString() : WYGUI::PlainToolTip(option.currentText));
}

} // namespace WindowModule
