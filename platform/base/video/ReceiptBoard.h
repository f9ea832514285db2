#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QRectF>
#include <QStringList>

#include <map>
#include <mutex>
#include <string>

namespace Common {

/// How receipts are drawn over video.
struct ReceiptStyle_t
{
    bool turnPages = false; ///< a full box is emptied, instead of rolling
    int fontSize = 2;       ///< 1 small, 2 medium, 3 large
    QColor colour = Qt::white;
    QRectF box = {0.02, 0.1, 0.6, 0.75}; ///< fractions of the picture
    int margin = 4;
    int transparency = 5; ///< of the box's ground, 0 to 9
    int seconds = 5;      ///< how long a receipt stays after its last line; 0 for ever
};

/// Where the SDK posts each till's receipt for the players that show it. Any thread may use it.
class CReceiptBoard
{
public:
    static CReceiptBoard& Instance();

    void SetStyle(const ReceiptStyle_t& style);
    ReceiptStyle_t Style() const;

    /// Replaces the till's text.
    void Post(const std::string& posChannelId, const QString& text);
    /// Empty once the receipt's time is up.
    QStringList Lines(const std::string& posChannelId) const;

private:
    struct Receipt_t
    {
        QStringList lines;
        QElapsedTimer age;
    };

    mutable std::mutex m_mutex;
    ReceiptStyle_t m_style;
    std::map<std::string, Receipt_t> m_receipts;
};

} // namespace Common
