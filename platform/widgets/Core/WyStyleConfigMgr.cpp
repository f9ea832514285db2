/*
 * Parses the palette resource into a map from names to text and serves colours, a QPalette and a
 * font size from it, next to the date and time formats. The constructor fills the map, so lookups
 * work before Init, which only applies settings to QApplication. One mutex guards the map and both
 * formats, and it is held just while a value is read or written. The free functions go through the
 * shared instance.
 */
#include "widgets/WyStyleConfigMgr.h"

#include "base/Log.h"
#include "widgets/WyGlobal.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>

namespace WYGUI {
namespace {

struct PaletteRow_t
{
    QPalette::ColorRole role;
    const char* name;
};

// A role without a row keeps what a default-constructed QPalette holds for it.
constexpr PaletteRow_t PaletteRows[] = {
    {QPalette::Window, "neutral-bg-2-normal"},     {QPalette::WindowText, "neutral-fg-1-normal"},
    {QPalette::Base, "neutral-bg-1-normal"},       {QPalette::AlternateBase, "neutral-bg-2-normal"},
    {QPalette::Text, "neutral-fg-1-normal"},       {QPalette::PlaceholderText, "neutral-fg-3-normal"},
    {QPalette::Button, "neutral-bg-3-normal"},     {QPalette::ButtonText, "neutral-fg-1-normal"},
    {QPalette::ToolTipBase, "neutral-bg-3-hover"}, {QPalette::ToolTipText, "neutral-fg-1-normal"},
    {QPalette::Highlight, "brand-bg-normal"},      {QPalette::HighlightedText, "neutral-fg-on-fill"},
    {QPalette::Link, "brand-fg-normal"},           {QPalette::LinkVisited, "brand-fg-normal"},
    {QPalette::Light, "neutral-stroke-1-normal"},  {QPalette::Midlight, "neutral-stroke-2-normal"},
    {QPalette::Mid, "neutral-stroke-2-normal"},    {QPalette::Dark, "neutral-bg-1-normal"},
    {QPalette::Shadow, "neutral-bg-0-normal"},     {QPalette::BrightText, "neutral-fg-on-fill"},
};

} // namespace

WyStyleConfigMgr::WyStyleConfigMgr()
{
    ReloadPalette();
}

void WyStyleConfigMgr::Init(const StyleConfigInfo_t& info)
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, info.bAnimateMenus);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, info.bAnimateMenus);
    // When this is off the application keeps its palette, but lookups by name still give the
    // skin's colours.
    if (info.bSkinPalette)
        QApplication::setPalette(GetPalette());
}

void WyStyleConfigMgr::ReloadPalette()
{
    // A value ends at the first white space: "size = 14px wide" is stored as size and 14px. Lines
    // that start with a blank, a bracket or a semicolon do not match.
    const QRegularExpression entry(R"(^([\w-]+)\s*=\s*(\S+))", QRegularExpression::MultilineOption);
    const std::lock_guard lock(m_mutex);
    // Emptied and refilled under one lock, so no reader sees half a palette. Names gone from the
    // resource disappear, and a name given twice keeps its last value.
    m_values.clear();
    for (auto matches = entry.globalMatch(WyFile::ReadAll(":/palette.ini")); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        m_values.insert(match.captured(1), match.captured(2));
    }
}

QString WyStyleConfigMgr::GetColorStr(const QString& name) const
{
    std::unique_lock lock(m_mutex);
    const QString value = m_values.value(name);
    // Released before logging, so other threads need not wait for the log. A missing name and an
    // empty value are treated alike: logged and returned as an empty string.
    lock.unlock();
    if (value.isEmpty())
        WriteLog(korm::LogError, "Skin colour is missing: " + name);
    return value;
}

QColor WyStyleConfigMgr::GetColor(const QString& name) const
{
    // A missing name yields an invalid QColor, not a substitute colour.
    return QColor(GetColorStr(name));
}

QPalette WyStyleConfigMgr::GetPalette() const
{
    QPalette palette;
    for (const PaletteRow_t& row : PaletteRows)
        palette.setColor(row.role, GetColor(row.name));
    // Must follow the loop above, whose setColor writes the disabled group too and would overwrite
    // these.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, GetColor("neutral-fg-disabled"));
    return palette;
}

int WyStyleConfigMgr::GetFontBodySizeM() const
{
    // "14px" gives 14; a missing entry or text that is no whole number gives 0.
    return GetColorStr("font-body-m").remove("px").toInt();
}

void WyStyleConfigMgr::SetDateFormat(const QString& format)
{
    const std::lock_guard lock(m_mutex);
    // An empty format leaves the earlier one in force.
    if (!format.isEmpty())
        m_strDateFormat = format;
}

void WyStyleConfigMgr::SetTimeFormat(const QString& format)
{
    const std::lock_guard lock(m_mutex);
    if (!format.isEmpty())
        m_strTimeFormat = format;
}

QString WyStyleConfigMgr::GetDateTimeFormat() const
{
    const std::lock_guard lock(m_mutex);
    return m_strDateFormat + ' ' + m_strTimeFormat;
}

QColor SkinColor(const QString& name)
{
    return WyStyleConfigMgr::Instance().GetColor(name);
}

const QMap<ImageTone_e, QStringList>& GetBackgroundImageColorMap()
{
    // GetImageColor uses the number of an ImageState_e as the index, so the four names must stand
    // in the order of that enum.
    static const QMap<ImageTone_e, QStringList> colors = {
        {ImageTone_e::OnFill,
         {"neutral-fg-on-fill", "neutral-fg-on-fill", "neutral-fg-on-fill", "neutral-fg-3-normal"}},
        {ImageTone_e::Accent, {"brand-fg-normal", "brand-fg-hover", "brand-fg-active", "neutral-fg-disabled"}},
        {ImageTone_e::Main, {"icon-normal", "icon-hover", "icon-active", "neutral-fg-disabled"}},
        {ImageTone_e::Sub, {"neutral-fg-2-normal", "icon-hover", "icon-active", "neutral-fg-disabled"}},
    };
    return colors;
}

QColor GetImageColor(ImageTone_e tone, ImageState_e state)
{
    // A tone without a row would give an empty list, for which at() is out of range; a new tone
    // therefore needs a row first.
    return SkinColor(GetBackgroundImageColorMap()[tone].at(static_cast<int>(state)));
}

} // namespace WYGUI
