/*
 * Fills the two colour sets of the split windows from an XML file. Each ReadSplitColors overload
 * maps element names to the fields they fill, and ReadSection looks these up in the section for
 * the current skin and parses them with ParseColor. A field whose element is missing keeps its
 * value, and the result tells only whether the file could be loaded.
 */
#include "WindowModule/Split/SplitColors.h"

#include "WindowModule/WndTypes.h"
#include "base/Xml.h"
#include "widgets/WyGlobal.h"

#include <QDir>

#include <map>

namespace WindowModule {

namespace {

int ReadSection(const QString& strPath, const char* szSection, const std::map<std::string, QColor*>& colorsByKey)
{
    pugi::xml_document document;
    if (strPath.isEmpty() || !korm::LoadXml(document, QFile::encodeName(strPath).toStdString()))
        return WndResult_Failed;

    // pugixml gives empty nodes for a missing skin or section, so the loop then runs no times and
    // the result is still WndResult_Ok.
    const pugi::xml_node skin = document.child(WYGUI::GetSkinVersion().trimmed().toUtf8().constData());
    // Counts down the keys still to be found, to stop early; a repeated element counts as well, so
    // a section is expected to hold each key once.
    size_t remaining = colorsByKey.size();
    for (pugi::xml_node node = skin.child(szSection).first_child(); node && remaining; node = node.next_sibling()) {
        if (const auto color = colorsByKey.find(node.name()); color != colorsByKey.end()) {
            *color->second = ParseColor(node.text().get());
            --remaining;
        }
    }
    return WndResult_Ok;
}

} // namespace

QString ColorConfigPath()
{
    return QDir::currentPath() + "/Color_Config.xml";
}

QColor ParseColor(const QString& strText)
{
    if (strText.isEmpty())
        return {};
    if (strText == "TransparentColor")
        return Qt::transparent;
    // "FF8000" gives an opaque orange; text that is not hexadecimal reads as 0 and gives black.
    if (!strText.startsWith("rgba"))
        return QColor::fromRgb(strText.toUInt(nullptr, 16));

    const uint rgba = strText.midRef(4).toUInt(nullptr, 16);
    // The alpha moves from the low byte to the high one, where QRgb has it: FF800040 becomes
    // 00FF8000 | 40000000 = 40FF8000.
    return QColor::fromRgba(rgba >> 8 | rgba << 24);
}

int ReadSplitColors(const QString& strPath, SplitBtnColors& colors)
{
    return ReadSection(strPath, "CustomSplitBtnColor",
                       {{"ColorBgWidget", &colors.background},
                        {"ColorDisable", &colors.disabled},
                        {"ColorBorderLine", &colors.border},
                        {"ColorBorderLineHoverStart", &colors.borderHoverStart},
                        {"ColorBorderLineHoverEnd", &colors.borderHoverEnd},
                        {"ColorBorderLineSelectStart", &colors.borderSelectStart},
                        {"ColorBorderLineSelectEnd", &colors.borderSelectEnd},
                        {"ColorBtnHoverStart", &colors.tileHoverStart},
                        {"ColorBtnHoverEnd", &colors.tileHoverEnd},
                        {"ColorBtnSelectStart", &colors.tileSelectStart},
                        {"ColorBtnSelectEnd", &colors.tileSelectEnd}});
}

int ReadSplitColors(const QString& strPath, SplitDlgColors& colors)
{
    // NotSolid and NotSolidSelect colour the grid lines that separate no windows.
    return ReadSection(strPath, "CustomSplitDlgColor",
                       {{"ThumbBg", &colors.thumbBg},
                        {"ThumbBgSelect", &colors.thumbBgSelect},
                        {"ThumbBgBorder", &colors.thumbBgBorder},
                        {"ThumbBtn", &colors.thumbBtn},
                        {"ThumbBtnSelect", &colors.thumbBtnSelect},
                        {"SolidLine", &colors.solidLine},
                        {"SolidLineSelect", &colors.solidLineSelect},
                        {"NotSolid", &colors.hiddenLine},
                        {"NotSolidSelect", &colors.hiddenLineSelect},
                        {"EditControl", &colors.editBackground}});
}

} // namespace WindowModule
