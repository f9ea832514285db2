#pragma once

#include "widgets/WySingleton.h"

#include <QList>
#include <QPointer>
#include <QString>

class QPainter;
class QRect;
class QWidget;

namespace WYGUI {

/// Lays a slanted, repeated text over windows, so that a photograph of the screen shows who was logged in.
class WyWaterMarkManager : public WySingleton<WyWaterMarkManager>
{
public:
    struct WaterMarkData
    {
        bool bEnable = false;
        QString strText;
        int iFontSize = 16;
        int iOpacity = 50; ///< percent
        int iAngle = 30;   ///< degrees, counter-clockwise
        int iHorizontalSpace = 80;
        int iVerticalSpace = 80;
        int iRed = 187;
        int iGreen = 187;
        int iBlue = 187;
    };

    void SetWaterMark(const WaterMarkData& data);
    const WaterMarkData& GetWaterMark() const { return m_data; }

    /// Covers `host` until it is destroyed. Every WyDialog does this itself.
    void CreateWaterMarkWidget(QWidget* host);
    void DestroyWaterMarkWidget(QWidget* host);

    /// Paints the pattern, for example onto a snapshot.
    static void Paint(QPainter& painter, const QRect& area, const WaterMarkData& data);

private:
    WaterMarkData m_data;
    QList<QPointer<QWidget>> m_layers;
};

} // namespace WYGUI
