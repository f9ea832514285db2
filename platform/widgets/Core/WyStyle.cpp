/*
 * Adapts Qt's Fusion style to the skin. Colours come from WyStyleConfigMgr and standard icons from
 * a table of SVG files, while a few hints, metrics and drawing steps are replaced. Icons, hints
 * and metrics that are not matched here fall through to QProxyStyle and so to Fusion. The polish
 * overloads run when the style is applied to a palette or a widget, the others when Qt asks for a
 * value or draws.
 */
#include "widgets/WyStyle.h"

#include "widgets/Core/WindowPlacement.h"
#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

namespace WYGUI {
namespace {

// Scales the icon's own alpha: a pixel with alpha 200 ends at 70.
constexpr qreal DisabledIconOpacity = 0.35;

struct IconRow_t
{
    QStyle::StandardPixmap icon;
    const char* file;
};

// Searched from the top, so a second row for the same pixmap would never be reached. Different
// pixmaps may share a file, as the two cross icons do.
constexpr IconRow_t StandardIcons[] = {
    {QStyle::SP_LineEditClearButton, "16_input_cross.svg"},
    {QStyle::SP_DialogCloseButton, "16_input_cross.svg"},
    {QStyle::SP_ArrowLeft, "20_general_arrow_left.svg"},
    {QStyle::SP_ArrowRight, "20_general_arrow_right.svg"},
    {QStyle::SP_ArrowBack, "20_general_arrow_left.svg"},
    {QStyle::SP_ArrowForward, "20_general_arrow_right.svg"},
    {QStyle::SP_FileDialogToParent, "20_general_arrow_up.svg"},
    {QStyle::SP_FileDialogNewFolder, "20_general_newfolder.svg"},
    {QStyle::SP_FileDialogListView, "20_general_thumbnail.svg"},
    {QStyle::SP_FileDialogDetailedView, "20_general_list.svg"},
    {QStyle::SP_DirIcon, "20_general_folder.svg"},
    {QStyle::SP_DirHomeIcon, "24_navi_homepage.svg"},
    {QStyle::SP_ComputerIcon, "20_general_server.svg"},
    {QStyle::SP_DriveHDIcon, "20_general_harddisk.svg"},
    {QStyle::SP_FileIcon, "20_general_file.svg"},
    {QStyle::SP_MessageBoxInformation, "36_bigprompt_info.svg"},
    {QStyle::SP_MessageBoxQuestion, "36_bigprompt_question.svg"},
    {QStyle::SP_MessageBoxWarning, "36_bigprompt_warning.svg"},
    {QStyle::SP_MessageBoxCritical, "36_bigprompt_error.svg"},
};

} // namespace

WyStyle::WyStyle() : QProxyStyle("Fusion") {}

QPalette WyStyle::standardPalette() const
{
    // Built anew from the manager's present values on each call, so reloaded colours show up the
    // next time Qt asks.
    return WyStyleConfigMgr::Instance().GetPalette();
}

void WyStyle::polish(QPalette& palette)
{
    // Replaces the palette as a whole; whatever the caller had set in it is lost.
    palette = standardPalette();
}

void WyStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    KeepPlacement(widget);
    // Qt paints weekends red, a colour that this skin keeps for alarms.
    if (auto* calendar = qobject_cast<QCalendarWidget*>(widget)) {
        QTextCharFormat weekday;
        weekday.setForeground(SkinColor("neutral-fg-1-normal"));
        calendar->setWeekdayTextFormat(Qt::Saturday, weekday);
        calendar->setWeekdayTextFormat(Qt::Sunday, weekday);
        // Its month arrows are Qt's own green pictures, not those of the skin.
        const bool bRightToLeft = calendar->isRightToLeft();
        // These are the object names Qt itself gives the two buttons. If one is not found,
        // findChild returns null and that button keeps its icon.
        const std::pair<const char*, bool> arrows[] = {{"qt_calendar_prevmonth", true},
                                                       {"qt_calendar_nextmonth", false}};
        // Back points left unless the layout is mirrored. For the previous month in a
        // right-to-left calendar both flags are true, so they do not differ and the button gets
        // SP_ArrowRight.
        for (const auto& [szButton, bBack] : arrows) {
            if (auto* pButton = calendar->findChild<QToolButton*>(szButton))
                pButton->setIcon(standardIcon(bBack != bRightToLeft ? SP_ArrowLeft : SP_ArrowRight, nullptr, pButton));
        }
    }
}

int WyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* result) const
{
    switch (hint) {
    // With these off, a combo box opens a list rather than a menu over its field, dialog buttons
    // carry no icons, disabled text is not etched, a single click does not activate an item and
    // shortcuts are not underlined.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_ItemView_ActivateItemOnSingleClick:
    case SH_UnderlineShortcut:
        return false;
    case SH_Slider_AbsoluteSetButtons:
        // This hint is a set of mouse buttons, not a flag: a left click on the groove takes the
        // handle straight there instead of moving it by a page.
        return Qt::LeftButton;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

int WyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Zero sets a submenu edge to edge with its parent menu.
    return metric == PM_SubMenuOverlap ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon WyStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    for (const IconRow_t& row : StandardIcons) {
        // A hit looks at neither option nor widget, which is why polish can pass a null option.
        if (row.icon == icon)
            return QIcon(RMX::IconPath(row.file));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

// Qt's own disabled icon is lighter than the enabled one on a dark ground, and its selected one is tinted.
QPixmap WyStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption*) const
{
    // Selected and active icons stay as they are, and a null pixmap offers no surface to paint on.
    if (mode != QIcon::Disabled || pixmap.isNull())
        return pixmap;

    // size() counts device pixels, so the ratio must be copied before painting starts. A 32x32
    // pixmap of ratio 2 is drawn as 16x16 logical units and then fills its copy exactly.
    QPixmap faded(pixmap.size());
    faded.setDevicePixelRatio(pixmap.devicePixelRatio());
    // A new QPixmap has undefined content that would show through the translucent drawing.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(DisabledIconOpacity);
    painter.drawPixmap(0, 0, pixmap);
    return faded;
}

void WyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // The style sheets show the focus as a border.
    if (element != PE_FrameFocusRect)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void WyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    // A model that aligns its headers only sideways, as the file system's does, would put them at the top.
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    // The cast gives null for an option of another type. A header that names its vertical
    // alignment keeps it.
    if (element != CE_HeaderLabel || !header || (header->textAlignment & Qt::AlignVertical_Mask))
        return QProxyStyle::drawControl(element, option, painter, widget);
    // The option is const and belongs to the caller, so a copy is changed: AlignLeft alone becomes
    // AlignLeft with AlignVCenter.
    QStyleOptionHeader centred(*header);
    centred.textAlignment |= Qt::AlignVCenter;
    QProxyStyle::drawControl(element, &centred, painter, widget);
}

} // namespace WYGUI
