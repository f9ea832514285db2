#pragma once

#include <QCoreApplication>
#include <QPolygonF>

#include <functional>
#include <optional>

class QPainter;

namespace MonitorUI {

/// Reads the snapshot of a video-analysis event (api/alarm/IvsPictureFile.h), and draws rules.
class QIvsPicRuleDrawer
{
    Q_DECLARE_TR_FUNCTIONS(QIvsPicRuleDrawer)

public:
    /// The way in which a line must be crossed. Where the line bounds an area, Forward leads into it.
    enum Direction_e : int { Forward = 0, Backward = 1, BothWays = 2 };

    // The file
    /// False for any other file, such as a plain JPEG.
    bool DecodeIvsPic(const QString& strFilePath);
    bool IsValid() const { return !m_jpeg.isEmpty(); }
    const QByteArray& GetJpegData() const { return m_jpeg; }
    void Clear();
    /// Rewrites the file with the rules drawn in; it is a plain JPEG afterwards. `hWnd` is the window the picture is
    /// drawn for, which the drawing only carries.
    bool DrawIvsPictureBySdk(const QString& strFilePath, quint64 hWnd) const;
    bool SaveJpeg(const QString& strFilePath) const;

    // Drawing
    void SetDetectEventText(bool bShow, const QString& strRuleName, const std::function<void(QString)>& receiver = {});
    /// The points are pixels from the area's top left corner.
    static void DrawPolylineArrow(QPainter* pPainter, const QPolygon& points, const QRect& rcArea);
    /// Also anchors the next label at the middle of this line.
    void DrawLineRuleArrows(QPainter* pPainter, QPoint ptStart, QPoint ptEnd, int nDirection, const QPolygonF& polygon,
                            const QRect& rcArea);
    /// The points are in the rule space. False when there is no text or no line to put it on.
    bool DrawRuleLabel(QPainter* pPainter, const QString& strText, const QPolygon& points, const QRect& rcArea);

private:
    QByteArray m_jpeg;
    QByteArray m_ruleBlock;
    QString m_strDetectText;
    std::optional<QPointF> m_labelAnchor;
};

} // namespace MonitorUI
