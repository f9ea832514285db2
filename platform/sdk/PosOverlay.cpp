#include "sdk/PosOverlay.h"

#include "base/video/ReceiptBoard.h"

void VantaSDK_SendPosData(const std::string& posChannelId, const std::string& text)
{
    Common::CReceiptBoard::Instance().Post(posChannelId, QString::fromStdString(text));
}
