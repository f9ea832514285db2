#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QWidget;

// The skin is mounted at the root of Qt's resource tree; see docs/skin.md.

namespace RMX {

/// Starts the error line that is logged, once per path, for a picture or style sheet that the skin lacks.
inline constexpr auto MissingSkinFileText = "Skin file is missing";

/// ":/<folder>/<file>"; with an empty file name, the folder with its closing slash.
QString GetSkinPath(const QString& folder, const QString& file = {});

/// A picture of the skin's "Icon" folder.
QString IconPath(const QString& file);

bool loadStyleSheet(const QString& path, QString& text);

/// Gives the widget the sheet "<its object name>.qss" of a skin folder, when that loads.
bool ApplyStyleSheet(QWidget* widget, const QString& folder);
/// Gives the widget a named sheet of a skin folder, when that loads; also its children that have been polished.
bool ApplyStyleSheet(QWidget* widget, const QString& folder, const QString& file);

} // namespace RMX

namespace WYGUI {

/// A cached picture, scaled to fit `size` (its own size when that is invalid). A valid `tint` replaces the
/// neutral icon colour of an SVG; parts with a colour of their own keep it.
QPixmap SkinPixmap(const QString& path, const QSize& size = {}, const QColor& tint = {});

/// The icon at its own size, recoloured as by SkinPixmap.
QPixmap PixmapColorChange(const QColor& color, const QString& path);

/// Gives a program other than the client (a test, a tool) the client's style, style sheets and font.
void ApplySkinToApplication();

} // namespace WYGUI
