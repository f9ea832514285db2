#pragma once

#include <QWidget>

class QLabel;

#include <optional>
#include <string>
#include <vector>

namespace MonitorUI {

inline constexpr auto AlarmInfoSkinFolder = "MonitorUI/EventInfoView/AlarmInfo";

/// Base of every card that shows an alarm's extended information as a page of CAlarmExtendInfo.
class CBaseExentAlarmInfo : public QWidget
{
    Q_OBJECT

public:
    /// A picture that the detail window downloads for the card.
    struct Picture_t
    {
        int iKey = 0;
        QString strUrl;
        QString strFilePath; ///< empty until it is on disk
    };

    explicit CBaseExentAlarmInfo(QWidget* parent = nullptr);

    /// The code of the card's alarm, under which the host files it.
    void SetAlarmId(const std::string& strAlarmId) { m_strAlarmId = strAlarmId; }
    const std::string& GetAlarmId() const { return m_strAlarmId; }
    /// The card's page in its host: its alarm's position in a combined event, else 0. The host writes it.
    void SetIndex(int iIndex) { m_iIndex = iIndex; }
    int GetIndex() const { return m_iIndex; }

    /// The height that the card has asked for, or else the one it has.
    int GetCardHeight() const { return m_iHeight > 0 ? m_iHeight : height(); }
    /// Whether "Show More" has something to open on this card; nothing for no opinion.
    virtual std::optional<bool> OffersMore() const { return false; }

    /// A text that a card with pictures shows under them.
    void SetCaption(const QString& strCaption) { m_strCaption = strCaption; }
    const QString& GetCaption() const { return m_strCaption; }

    const std::vector<Picture_t>& GetPictures() const { return m_vecPictures; }
    /// Where the picture of the key is or will be on disk.
    void SetPictureFile(int iKey, const QString& strFilePath);
    /// The picture of the key is on disk now.
    virtual void OnPictureReady(int /*iKey*/) {}

signals:
    void SignalCardHeightChanged();

protected:
    /// The height that the card asks for; 0 until it asks.
    int CardHeight() const { return m_iHeight; }
    void SetCardHeight(int iHeight);
    /// The text, shortened at the right to 20 pixels less than the label when it is wider than the label.
    static void SetElidedText(QLabel* pLabel, const QString& strText);
    void AddPicture(int iKey, const QString& strUrl);

    bool m_bVertical = false; ///< the card's pairs of rows stand one above the other
    bool m_bShowMore = false; ///< the rows that "Show More" opens are open

private:
    std::string m_strAlarmId;
    int m_iIndex = 0;
    int m_iHeight = 0;
    std::vector<Picture_t> m_vecPictures;
    QString m_strCaption;
};

} // namespace MonitorUI
