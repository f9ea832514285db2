#pragma once

#include <QColor>
#include <QRect>

namespace WindowModule {

enum PosOverlapPattern_e : int { PosPattern_PageTurning = 1, PosPattern_Rolling = 2 };
enum PosFontSize_e : int { PosFont_Small = 1, PosFont_Medium = 2, PosFont_Large = 3 };

/// How receipts are drawn over video, as Localcfg.ini keeps it. The rectangle is in percent of the picture.
struct PosStyle_t
{
    int iOverlapPattern = 0;
    int iDuration = 5;
    int iDelay = 5;
    int iFontSize = PosFont_Small;
    QColor textColor = QColor(255, 255, 255);
    QRect position = QRect(QPoint(4, 4), QPoint(24, 38));
    int iMargin = 8;
    int iTransparency = 5;
};

/// A missing or unreadable value keeps its default.
PosStyle_t ReadPosStyle();
void WritePosStyle(const PosStyle_t& style);
/// Hands the style to the players.
void ApplyPosStyle(int iOverlapPattern, int iFontSize, const QColor& textColor, const QRect& position, int iMargin,
                   int iTransparency);

// The preview box in the display area, and its rectangle in percent, each way. Fractions are cut off.
QRect PercentToPixels(const QRect& percent, const QSize& area);
QRect PixelsToPercent(const QRect& pixels, const QSize& area);
/// Where a dragged box may go: inside the area.
QPoint ClampBoxPosition(const QPoint& wanted, const QSize& box, const QSize& area);

} // namespace WindowModule
