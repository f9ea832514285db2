/*
 * Keeps what the cards have in common: a list of pictures found by key, the height a card asks
 * for, whose change is signalled, and a helper that shortens a text to its label.
 */
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"

#include <QLabel>

namespace MonitorUI {

CBaseExentAlarmInfo::CBaseExentAlarmInfo(QWidget* parent) : QWidget(parent) {}

void CBaseExentAlarmInfo::SetPictureFile(int iKey, const QString& strFilePath)
{
    // An unknown key is ignored, and if a key was added twice only its first entry gets the path.
    for (Picture_t& picture : m_vecPictures) {
        if (picture.iKey == iKey) {
            picture.strFilePath = strFilePath;
            return;
        }
    }
}

void CBaseExentAlarmInfo::SetCardHeight(int iHeight)
{
    // The new height is stored before the signal goes out, so a slot that asks for the card's
    // height already reads it. Asking for the same height again emits nothing.
    if (std::exchange(m_iHeight, iHeight) != iHeight)
        emit SignalCardHeightChanged();
}

void CBaseExentAlarmInfo::SetElidedText(QLabel* pLabel, const QString& strText)
{
    constexpr int ElisionMargin = 20;
    // An empty text leaves whatever the label shows in place, which CEntranceInfo relies on to
    // keep its dashes.
    if (!pLabel || strText.isEmpty())
        return;
    const QFontMetrics metrics = pLabel->fontMetrics();
    if (metrics.horizontalAdvance(strText) <= pLabel->width())
        return pLabel->setText(strText);
    pLabel->setText(metrics.elidedText(strText, Qt::ElideRight, pLabel->width() - ElisionMargin, Qt::TextSingleLine));
}

void CBaseExentAlarmInfo::AddPicture(int iKey, const QString& strUrl)
{
    m_vecPictures.push_back({iKey, strUrl, {}});
}

} // namespace MonitorUI
