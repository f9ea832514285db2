/*
 * Chooses and tints the picture of a button from its checked, enabled, pressed and hover state.
 * The setters either store a value and ask for a repaint, or set a dynamic property on the button
 * for the style to read. ImagePixmap() brings the stored values together at the moment of
 * painting.
 */
#include "widgets/WyPainterHelper.h"

#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QAbstractButton>
#include <QVariant>

namespace WYGUI {
namespace {

ImageState_e StateOf(const QAbstractButton& button)
{
    // The order matters: a disabled button under the mouse must count as disabled, and a held one
    // as pressed rather than hovered.
    if (!button.isEnabled())
        return ImageState_e::Disabled;
    if (button.isDown())
        return ImageState_e::Pressed;
    return button.underMouse() ? ImageState_e::Hover : ImageState_e::Normal;
}

} // namespace

WyPainterHelper::WyPainterHelper(QAbstractButton* button, ImageTone_e tone) : m_pButton(button), m_eTone(tone) {}

void WyPainterHelper::SetBackgroundImage(const QString& path)
{
    m_strImage = path;
    m_pButton->updateGeometry();
    m_pButton->update();
}

void WyPainterHelper::SetBackgroundCheckedImage(const QString& path)
{
    m_strCheckedImage = path;
    m_pButton->update();
}

QString WyPainterHelper::GetBackgroundImage() const
{
    // A checked button without a checked picture of its own keeps the normal one.
    return m_pButton->isChecked() && !m_strCheckedImage.isEmpty() ? m_strCheckedImage : m_strImage;
}

void WyPainterHelper::SetNoCheckedStyle()
{
    m_bCheckedStyle = false;
    SetStyleProperty(m_pButton, "plainChecked", true);
}

void WyPainterHelper::SetCanDrawBorder(bool draw)
{
    SetStyleProperty(m_pButton, "borderless", !draw);
}

void WyPainterHelper::SetImageCenter(bool center)
{
    SetStyleProperty(m_pButton, "alignLeft", !center);
}

void WyPainterHelper::SetImageTone(ImageTone_e tone)
{
    m_eTone = tone;
    m_pButton->update();
}

QPixmap WyPainterHelper::ImagePixmap() const
{
    const bool accent = m_pButton->isChecked() && m_bCheckedStyle && m_eTone != ImageTone_e::OnFill;
    const QColor tint = GetImageColor(accent ? ImageTone_e::Accent : m_eTone, StateOf(*m_pButton));
    const QPixmap natural = SkinPixmap(GetBackgroundImage(), {}, tint);
    // Pixels are turned into logical units to compare with the button: 64 pixels at ratio 2 are 32
    // units, so a button 24 units square gets the picture loaded again at 24.
    const QSize size = natural.size() / natural.devicePixelRatio();
    const QSize fitting = size.boundedTo(m_pButton->size());
    return fitting == size ? natural : SkinPixmap(GetBackgroundImage(), fitting, tint);
}

} // namespace WYGUI
