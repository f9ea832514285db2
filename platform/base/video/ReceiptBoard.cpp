/*
 * Keeps the newest receipt of each channel, and one style for all of them, behind a mutex. Post
 * restarts a receipt's clock, and Lines compares it with the style in force at that moment, so a
 * new duration also applies to receipts already posted.
 */
#include "base/video/ReceiptBoard.h"

#include <chrono>

namespace Common {

CReceiptBoard& CReceiptBoard::Instance()
{
    // Never destroyed: a player's thread may outlive main().
    static auto* const board = new CReceiptBoard;
    return *board;
}

void CReceiptBoard::SetStyle(const ReceiptStyle_t& style)
{
    const std::lock_guard lock(m_mutex);
    m_style = style;
}

ReceiptStyle_t CReceiptBoard::Style() const
{
    const std::lock_guard lock(m_mutex);
    return m_style;
}

void CReceiptBoard::Post(const std::string& posChannelId, const QString& text)
{
    const std::lock_guard lock(m_mutex);
    Receipt_t& receipt = m_receipts[posChannelId];
    receipt.lines = text.split('\n', Qt::SkipEmptyParts);
    receipt.age.start();
}

QStringList CReceiptBoard::Lines(const std::string& posChannelId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_receipts.find(posChannelId);
    if (found == m_receipts.end())
        return {};
    const std::chrono::milliseconds age(found->second.age.elapsed());
    // With seconds at 5, an age of 5000 ms still shows and 5001 ms does not. An expired receipt
    // stays in the map until the next Post replaces it.
    const bool expired = m_style.seconds > 0 && age > std::chrono::seconds(m_style.seconds);
    return expired ? QStringList() : found->second.lines;
}

} // namespace Common
