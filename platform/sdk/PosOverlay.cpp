#include "sdk/PosOverlay.h"

#include "base/video/ReceiptBoard.h"

#include <algorithm>

namespace {

constexpr int TurnPages = 1;
constexpr double Percent = 100.0;

} // namespace

void VantaSDK_SendPosData(const std::string& posChannelId, const std::string& text)
{
    Common::CReceiptBoard::Instance().Post(posChannelId, QString::fromStdString(text));
}

int VantaSDK_SetPosStyle(const VantaPosStyle_t* pStyle)
{
    if (!pStyle)
        return -1;
    Common::CReceiptBoard& board = Common::CReceiptBoard::Instance();
    Common::ReceiptStyle_t style = board.Style();
    style.turnPages = pStyle->iOverlapPattern == TurnPages;
    style.fontSize = std::clamp(pStyle->iFontSize, 1, 3);
    style.colour =
        QColor(std::clamp(pStyle->iRed, 0, 255), std::clamp(pStyle->iGreen, 0, 255), std::clamp(pStyle->iBlue, 0, 255));
    const auto fraction = [](int iPercent) { return std::clamp(iPercent, 0, 100) / Percent; };
    const double left = fraction(pStyle->iLeft);
    const double top = fraction(pStyle->iTop);
    style.box = QRectF(left, top, std::max(fraction(pStyle->iRight) - left, 0.0),
                       std::max(fraction(pStyle->iBottom) - top, 0.0));
    style.margin = std::max(pStyle->iMargin, 0);
    style.transparency = std::clamp(pStyle->iTransparency, 0, 9);
    board.SetStyle(style);
    return 0;
}
