#pragma once

#include <string>

namespace DeviceFuncLogical {

/// One line of a receipt. Which of the details is filled depends on the event code.
struct PosEventRecord_t
{
    std::string strEventCode; ///< decimal
    std::string strEventTime; ///< decimal seconds since 1970
    std::string strPosChannelId;

    // The receipt's columns 2 to 5
    std::string strItemName;
    std::string strQuantity;
    std::string strUnitPrice;
    std::string strAmount;

    // Details, with the event codes that show them
    std::string strDiscount;      ///< 35
    std::string strCouponCode;    ///< 36, in brackets, when there is no payment type
    std::string strCashier;       ///< 10, 79
    std::string strReceiptNumber; ///< 6
    std::string strCardNumber;    ///< 3, 16
    std::string strPaymentType;   ///< 13, 36; 3 and 16 when there is no card number
    std::string strReason;        ///< 9
    std::string strMemberNumber;  ///< 71
    std::string strTaxRate;       ///< 53
    std::string strDrawer;        ///< 49
    std::string strManager;       ///< 12
    std::string strComment;       ///< 69
};

} // namespace DeviceFuncLogical
