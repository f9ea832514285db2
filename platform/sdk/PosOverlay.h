#pragma once

#include <string>

/// How receipts are drawn: eleven 32-bit values, in this order.
struct VantaPosStyle_t
{
    int iOverlapPattern = 0; ///< 1 page turning, 2 rolling
    int iFontSize = 1;       ///< 1 small, 2 medium, 3 large
    int iRed = 255;
    int iGreen = 255;
    int iBlue = 255;
    // The box, in percent of the picture; right and bottom are the last ones inside.
    int iLeft = 4;
    int iTop = 4;
    int iRight = 24;
    int iBottom = 38;
    int iMargin = 8;
    int iTransparency = 5; ///< of the box's ground, 0 to 9
};

/// Replaces a till's receipt in every player that shows it.
void VantaSDK_SendPosData(const std::string& posChannelId, const std::string& text);
/// Every player draws receipts so from now on. Returns 0, or -1 for a null style.
int VantaSDK_SetPosStyle(const VantaPosStyle_t* pStyle);
