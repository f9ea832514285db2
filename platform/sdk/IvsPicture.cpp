#include "sdk/IvsPicture.h"

#include "api/alarm/IvsPictureFile.h"
#include "base/Picture.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>

namespace {

using AlarmLogical::IvsPictureFile::RuleSpace;

constexpr QColor RuleColor{255, 214, 0};
constexpr QColor TargetColor{255, 59, 48};
constexpr int JpegQuality = 92;
constexpr int LinesPerPicture = 240;
constexpr int TextLinesPerPicture = 28;

QPointF ToPixels(const QJsonValue& x, const QJsonValue& y, const QSize& size)
{
    const auto fraction = [](const QJsonValue& value) { return qBound(0.0, value.toDouble() / RuleSpace, 1.0); };
    return {fraction(x) * size.width(), fraction(y) * size.height()};
}

void DrawRule(QPainter& painter, const QJsonObject& rule, const QSize& size)
{
    QPolygonF outline;
    for (const QJsonValue point : rule["points"].toArray())
        outline.append(ToPixels(point[0], point[1], size));
    if (outline.isEmpty())
        return;
    if (rule["closed"].toBool())
        outline.append(outline.first());
    painter.drawPolyline(outline);
    painter.drawText(outline.first() - QPointF(0, painter.fontMetrics().descent() * 2), rule["name"].toString());
}

void DrawBlock(QImage& image, const QJsonObject& block)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(std::max(1, image.height() / TextLinesPerPicture));
    painter.setFont(font);
    const int iLineWidth = std::max(1, image.height() / LinesPerPicture);

    painter.setPen(QPen(RuleColor, iLineWidth));
    for (const QJsonValue rule : block["rules"].toArray())
        DrawRule(painter, rule.toObject(), image.size());

    painter.setPen(QPen(TargetColor, iLineWidth));
    for (const QJsonValue box : block["targets"].toArray())
        painter.drawRect(QRectF(ToPixels(box[0], box[1], image.size()), ToPixels(box[2], box[3], image.size())));
}

} // namespace

int VantaSDK_DrawIvsPicture(const VantaIvsPicture_t* pPicture)
{
    if (!pPicture || !pPicture->pszPicturePath || !pPicture->pRuleData || pPicture->iRuleDataLength <= 0)
        return -1;
    const QString strFile = QString::fromLocal8Bit(pPicture->pszPicturePath);
    const QByteArray ruleBlock(reinterpret_cast<const char*>(pPicture->pRuleData), pPicture->iRuleDataLength);
    const QJsonDocument block = QJsonDocument::fromJson(ruleBlock.constData());
    QImage image = Common::ReadPicture(strFile, "JPG").convertToFormat(QImage::Format_RGB32);
    if (!block.isObject() || image.isNull())
        return -1;

    DrawBlock(image, block.object());
    QSaveFile file(strFile);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "JPG", JpegQuality) && file.commit() ? 0 : -1;
}
