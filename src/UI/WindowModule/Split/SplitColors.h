#pragma once

#include <QColor>
#include <QString>

namespace WindowModule {

/// The colours of the split chooser's buttons. Those that the colour file does not give stay invalid.
struct SplitBtnColors
{
    QColor background;
    QColor disabled;
    QColor border; // also the tiles of a button at rest
    QColor borderHoverStart;
    QColor borderHoverEnd;
    QColor borderSelectStart;
    QColor borderSelectEnd;
    QColor tileHoverStart;
    QColor tileHoverEnd;
    QColor tileSelectStart;
    QColor tileSelectEnd;
};

/// The colours of the custom split dialog: its preset buttons, and its canvas.
struct SplitDlgColors
{
    QColor thumbBg;
    QColor thumbBgSelect;
    QColor thumbBgBorder;
    QColor thumbBtn;
    QColor thumbBtnSelect;
    QColor solidLine;
    QColor solidLineSelect;
    QColor hiddenLine;
    QColor hiddenLineSelect;
    QColor editBackground;
};

/// Color_Config.xml in the current folder.
QString ColorConfigPath();

/// Reads "TransparentColor", "RRGGBB" or "rgbaRRGGBBAA"; an empty text gives an invalid colour.
QColor ParseColor(const QString& strText);

// Both read the section of the current skin version, and fail only when the file does not load.
int ReadSplitColors(const QString& strPath, SplitBtnColors& colors);
int ReadSplitColors(const QString& strPath, SplitDlgColors& colors);

} // namespace WindowModule
