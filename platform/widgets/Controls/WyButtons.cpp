#include "widgets/WyButtons.h"

#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace WYGUI {
namespace {

constexpr int ControlHeight = 32;
constexpr int ImageGap = 4;
constexpr int PopupGap = 6;

QSize LogicalSize(const QPixmap& pixmap)
{
    return pixmap.size() / pixmap.devicePixelRatio();
}

} // namespace

WyButton::WyButton(const QString& text, ImageTone_e tone, QWidget* parent)
    : QPushButton(text, parent), WyPainterHelper(this, tone)
{
    setCursor(Qt::PointingHandCursor);
    // A click leaves the focus in the field being edited, so the focus ring is seen only by keyboard users.
    setFocusPolicy(Qt::TabFocus);
}

QSize WyButton::sizeHint() const
{
    const QSize plain = QPushButton::sizeHint();
    const QSize image = LogicalSize(SkinPixmap(GetBackgroundImage()));
    if (image.isEmpty())
        return plain;
    if (text().isEmpty())
        return image.expandedTo({ControlHeight, ControlHeight});
    return {plain.width() + image.width() + ImageGap, plain.height()};
}

void WyButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPixmap image = ImagePixmap();
    if (!image.isNull() && !text().isEmpty()) {
        option.icon = QIcon(image);
        option.icon.addPixmap(image, QIcon::Disabled);
        option.iconSize = LogicalSize(image);
        option.text.prepend(' ');
    }

    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    // A lone picture ignores the padding, which would leave no room in a small button.
    if (text().isEmpty())
        painter.drawItemPixmap(rect(), Qt::AlignCenter, image);
}

WyPushButton::WyPushButton(const QString& text, QWidget* parent) : WyButton(text, ImageTone_e::OnFill, parent) {}

WySubPushButton::WySubPushButton(const QString& text, QWidget* parent) : WyButton(text, ImageTone_e::Main, parent) {}

WyErrorButton::WyErrorButton(const QString& text, QWidget* parent) : WyButton(text, ImageTone_e::OnFill, parent) {}

WyTextPushButton::WyTextPushButton(const QString& text, QWidget* parent) : WyButton(text, ImageTone_e::Accent, parent)
{
    setAutoDefault(false);
}

WyIconPushButton::WyIconPushButton(const QString& text, QWidget* parent) : WyButton(text, ImageTone_e::Main, parent)
{
    setAutoDefault(false);
}

WyGhostButton::WyGhostButton(const QString& text, QWidget* parent) : WyButton(text, ImageTone_e::Main, parent)
{
    setAutoDefault(false);
}

void WyGhostButton::SetSquareSize(bool square)
{
    m_bSquare = square;
    updateGeometry();
}

QSize WyGhostButton::sizeHint() const
{
    QSize size = WyButton::sizeHint();
    if (text().isEmpty())
        size.setWidth(m_bSquare ? size.height() : LogicalSize(SkinPixmap(GetBackgroundImage())).width() + ImageGap);
    return size;
}

WyFloatButton::WyFloatButton(const QString& text, QWidget* parent) : WyButton(text, ImageTone_e::OnFill, parent)
{
    setAutoDefault(false);
}

WyPopupButton::WyPopupButton(QWidget* parent) : WyGhostButton(parent)
{
    connect(this, &QPushButton::clicked, this, &WyPopupButton::ShowPopup);
}

void WyPopupButton::SetPopupWidget(QWidget* popup)
{
    m_pPopup = popup;
    if (!popup)
        return;
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // Otherwise the click on this button that closes the panel would open it again.
    popup->setAttribute(Qt::WA_NoMouseReplay);
}

void WyPopupButton::ShowPopup()
{
    if (!m_pPopup)
        return;
    if (!m_pPopup->testAttribute(Qt::WA_Resized))
        m_pPopup->adjustSize();

    // A panel may fit itself to its contents when shown, so it is placed again afterwards.
    const auto place = [this] {
        const QPoint corner = mapToGlobal(QPoint(width() - m_pPopup->width(), height() + PopupGap));
        m_pPopup->move(WyPoint::FitOnScreen({corner, m_pPopup->size()}));
    };
    place();
    m_pPopup->show();
    place();
}

WySwitchButton::WySwitchButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WySwitchButton::paintEvent(QPaintEvent*)
{
    constexpr qreal KnobInset = 3;
    const QString fill = isChecked() ? "brand-bg-" : "neutral-stroke-1-";
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    painter.setPen(hasFocus() ? QPen(SkinColor("brand-fg-hover")) : QPen(Qt::NoPen));
    painter.setBrush(SkinColor(fill + (underMouse() && isEnabled() ? "hover" : "normal")));
    painter.drawRoundedRect(track, radius, radius);

    const QPointF knob(isChecked() ? track.right() - radius : track.left() + radius, track.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(SkinColor("neutral-fg-on-fill"));
    painter.drawEllipse(knob, radius - KnobInset, radius - KnobInset);
}

} // namespace WYGUI
