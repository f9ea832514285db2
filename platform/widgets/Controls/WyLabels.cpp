#include "widgets/WyLabels.h"

#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMetaEnum>
#include <QPainter>
#include <QToolTip>

namespace WYGUI {
namespace {

const QString RequiredMark = QStringLiteral(" *");
constexpr int MinElidedWidth = 24;
constexpr QSize InlineIconSize(16, 16);

/// The value of the "severity" property in style sheets, and the end of the icon's name.
const char* SeverityName(Severity_e severity)
{
    constexpr const char* Names[] = {"warning", "error", "info", "success"};
    return Names[static_cast<int>(severity)];
}

/// Paints a label's frame and its text, shortened to leave `reserved` pixels free; returns where the text lies.
QRect PaintElided(QLabel& label, QPainter& painter, int reserved)
{
    const QRect room = label.contentsRect().adjusted(0, 0, -reserved, 0);
    QRect used;
    painter.setPen(label.palette().color(label.foregroundRole()));
    painter.drawText(room, label.alignment() | Qt::TextSingleLine,
                     label.fontMetrics().elidedText(label.text(), Qt::ElideRight, room.width()), &used);
    return used;
}

} // namespace

QString SeverityIconPath(Severity_e severity)
{
    return RMX::IconPath(QStringLiteral("20_alert_%1.svg").arg(SeverityName(severity)));
}

WyTitleLabel::WyTitleLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void WyTitleLabel::SetRequiredVisible(bool visible)
{
    m_bRequired = visible;
    updateGeometry();
    update();
}

int WyTitleLabel::MarkWidth() const
{
    return m_bRequired && !text().isEmpty() ? fontMetrics().horizontalAdvance(RequiredMark) : 0;
}

QSize WyTitleLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(MarkWidth() + 1, 0);
}

QSize WyTitleLabel::minimumSizeHint() const
{
    return {MinElidedWidth, QLabel::minimumSizeHint().height()};
}

void WyTitleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect used = PaintElided(*this, painter, MarkWidth());
    if (MarkWidth() == 0)
        return;
    painter.setPen(SkinColor(isEnabled() ? "error-fg-normal" : "neutral-fg-disabled"));
    painter.drawText(QRect(used.right() + 1, used.top(), MarkWidth(), used.height()), Qt::AlignRight, RequiredMark);
}

WyElidedLabel::WyElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QSize WyElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    return {std::min(whole.width(), MinElidedWidth), whole.height()};
}

bool WyElidedLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty() || sizeHint().width() <= width())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainToolTip(text()), this);
    return true;
}

void WyElidedLabel::paintEvent(QPaintEvent* event)
{
    if (sizeHint().width() <= width())
        return QLabel::paintEvent(event);
    QPainter painter(this);
    PaintElided(*this, painter, 0);
}

WyAlterLabel::WyAlterLabel(QWidget* parent, Severity_e severity) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setIndent(0);
    SetLabelType(severity);
}

void WyAlterLabel::SetLabelType(Severity_e severity)
{
    m_eSeverity = severity;
    SetStyleProperty(this, "severity", SeverityName(severity));
}

void WyAlterLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!text().isEmpty())
        QPainter(this).drawPixmap(0, contentsRect().top(), SkinPixmap(SeverityIconPath(m_eSeverity), InlineIconSize));
}

WyAlertTip::WyAlertTip(QWidget* parent) : QFrame(parent), m_pIcon(new QLabel(this)), m_pText(new QLabel(this))
{
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 7, 12, 7);
    layout->setSpacing(8);
    layout->addWidget(m_pIcon, 0, Qt::AlignTop);
    layout->addWidget(m_pText, 1);
    SetTipType(Severity_e::Info);
}

void WyAlertTip::SetTipType(Severity_e severity)
{
    m_pIcon->setPixmap(SkinPixmap(SeverityIconPath(severity), InlineIconSize));
    SetStyleProperty(this, "severity", SeverityName(severity));
}

void WyAlertTip::SetTipContent(const QString& text)
{
    m_pText->setText(text);
}

QString WyAlertTip::GetTipContent() const
{
    return m_pText->text();
}

WyTag::WyTag(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WyTag::SetLabelType(LabelType_e type)
{
    SetStyleProperty(this, "labelType", QMetaEnum::fromType<LabelType_e>().valueToKey(static_cast<int>(type)));
}

WyPasswordStrength::WyPasswordStrength(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(4);
}

void WyPasswordStrength::SetStrength(int strength)
{
    m_iStrength = qBound<int>(None, strength, Strong);
    const QString names[] = {QString(), tr("Weak"), tr("Medium"), tr("Strong")};
    setToolTip(names[m_iStrength]);
    update();
}

void WyPasswordStrength::paintEvent(QPaintEvent*)
{
    constexpr const char* Colors[] = {"neutral-stroke-1-normal", "error-bg-hover", "warning-fg-normal",
                                      "success-fg-normal"};
    constexpr qreal Gap = 4;
    const qreal barWidth = (width() - Gap * (Strong - 1)) / Strong;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int bar = 0; bar < Strong; ++bar) {
        painter.setBrush(SkinColor(Colors[bar < m_iStrength ? m_iStrength : None]));
        painter.drawRoundedRect(QRectF(bar * (barWidth + Gap), 0, barWidth, height()), 2, 2);
    }
}

WySpinner::WySpinner(QWidget* parent) : QWidget(parent)
{
    setFixedSize(28, 28);
}

void WySpinner::showEvent(QShowEvent*)
{
    constexpr int FrameMs = 33;
    m_timer.start(FrameMs, this);
}

void WySpinner::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void WySpinner::timerEvent(QTimerEvent*)
{
    constexpr int DegreesPerFrame = 12;
    m_iAngle = (m_iAngle + DegreesPerFrame) % 360;
    update();
}

void WySpinner::paintEvent(QPaintEvent*)
{
    constexpr int Sixteenths = 16;
    constexpr int ArcDegrees = 100;
    const QRect ring = rect().adjusted(2, 2, -2, -2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SkinColor("neutral-stroke-1-normal"), 3));
    painter.drawEllipse(ring);
    painter.setPen(QPen(SkinColor("brand-fg-normal"), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, -m_iAngle * Sixteenths, ArcDegrees * Sixteenths);
}

} // namespace WYGUI
