#include "WindowModule/POS/PosStyle.h"

#include "facade/LocalIniFile.h"
#include "sdk/PosOverlay.h"

#include <algorithm>

namespace WindowModule {

namespace {

constexpr auto IniFile = "Localcfg.ini";

/// One integer of the file, with where it is kept.
struct PosKey_t
{
    const char* szSection;
    const char* szKey;
};

constexpr PosKey_t PatternKey = {"POSOverlapPattern", "OverlapPattern"};
constexpr PosKey_t DurationKey = {"POSOverlapTime", "OverlapDuration"};
constexpr PosKey_t DelayKey = {"POSOverlapTime", "OverlapDelay"};
constexpr PosKey_t FontSizeKey = {"POSVideoOverlapText", "FontSize"};
constexpr PosKey_t RedKey = {"POSVideoOverlapText", "Red"};
constexpr PosKey_t GreenKey = {"POSVideoOverlapText", "Green"};
constexpr PosKey_t BlueKey = {"POSVideoOverlapText", "blue"};
constexpr PosKey_t LeftKey = {"POSVideoOverlapPOSTION", "Left"};
constexpr PosKey_t TopKey = {"POSVideoOverlapPOSTION", "Top"};
constexpr PosKey_t RightKey = {"POSVideoOverlapPOSTION", "Right"};
constexpr PosKey_t BottomKey = {"POSVideoOverlapPOSTION", "Bottom"};
constexpr PosKey_t MarginKey = {"POSVideoOverlapBG", "BGMargin"};
constexpr PosKey_t TransparencyKey = {"POSVideoOverlapBG", "BGTransparency"};

int Read(const PosKey_t& key, int iDefault)
{
    bool bOk = false;
    const int iValue = Vicore::CLocalIniFile::ReadValue(key.szSection, key.szKey, IniFile).toString().toInt(&bOk);
    return bOk ? iValue : iDefault;
}

void Write(const PosKey_t& key, int iValue)
{
    Vicore::CLocalIniFile::WriteValue(key.szSection, key.szKey, iValue, IniFile);
}

} // namespace

PosStyle_t ReadPosStyle()
{
    const PosStyle_t defaults;
    PosStyle_t style;
    style.iOverlapPattern = Read(PatternKey, defaults.iOverlapPattern);
    style.iDuration = Read(DurationKey, defaults.iDuration);
    style.iDelay = Read(DelayKey, defaults.iDelay);
    style.iFontSize = Read(FontSizeKey, defaults.iFontSize);
    style.textColor = QColor(Read(RedKey, defaults.textColor.red()), Read(GreenKey, defaults.textColor.green()),
                             Read(BlueKey, defaults.textColor.blue()));
    if (!style.textColor.isValid())
        style.textColor = defaults.textColor;
    style.position =
        QRect(QPoint(Read(LeftKey, defaults.position.left()), Read(TopKey, defaults.position.top())),
              QPoint(Read(RightKey, defaults.position.right()), Read(BottomKey, defaults.position.bottom())));
    style.iMargin = Read(MarginKey, defaults.iMargin);
    style.iTransparency = Read(TransparencyKey, defaults.iTransparency);
    return style;
}

void WritePosStyle(const PosStyle_t& style)
{
    Write(PatternKey, style.iOverlapPattern);
    Write(DurationKey, style.iDuration);
    Write(DelayKey, style.iDelay);
    Write(FontSizeKey, style.iFontSize);
    Write(RedKey, style.textColor.red());
    Write(GreenKey, style.textColor.green());
    Write(BlueKey, style.textColor.blue());
    Write(LeftKey, style.position.left());
    Write(TopKey, style.position.top());
    Write(RightKey, style.position.right());
    Write(BottomKey, style.position.bottom());
    Write(MarginKey, style.iMargin);
    Write(TransparencyKey, style.iTransparency);
}

void ApplyPosStyle(int iOverlapPattern, int iFontSize, const QColor& textColor, const QRect& position, int iMargin,
                   int iTransparency)
{
    const VantaPosStyle_t style{iOverlapPattern,   iFontSize,       textColor.red(), textColor.green(),
                                textColor.blue(),  position.left(), position.top(),  position.right(),
                                position.bottom(), iMargin,         iTransparency};
    VantaSDK_SetPosStyle(&style);
}

QRect PercentToPixels(const QRect& percent, const QSize& area)
{
    const auto scale = [](int iLength, int iPercent) { return int(iLength * iPercent / 100.0); };
    return QRect(QPoint(scale(area.width(), percent.left()), scale(area.height(), percent.top())),
                 QPoint(scale(area.width(), percent.right()), scale(area.height(), percent.bottom())));
}

QRect PixelsToPercent(const QRect& pixels, const QSize& area)
{
    if (area.isEmpty())
        return {};
    const auto percent = [](int iPixels, int iLength) { return int(iPixels * 100.0 / iLength); };
    return QRect(QPoint(percent(pixels.left(), area.width()), percent(pixels.top(), area.height())),
                 QPoint(percent(pixels.right(), area.width()), percent(pixels.bottom(), area.height())));
}

QPoint ClampBoxPosition(const QPoint& wanted, const QSize& box, const QSize& area)
{
    const auto clamp = [](int iValue, int iLimit) { return std::min(std::max(iValue, 0), iLimit); };
    return {clamp(wanted.x(), area.width() - box.width()), clamp(wanted.y(), area.height() - box.height())};
}

} // namespace WindowModule
