#pragma once

#include <QObject>
#include <QPolygonF>

#include <cstdio>
#include <functional>

class QPainter;

namespace MonitorUI {

/// Reads the snapshot of a video-analysis event (api/alarm/IvsPictureFile.h), and draws rules.
class QIvsPicRuleDrawer : public QObject
{
    Q_OBJECT

public:
    /// The way in which a line must be crossed. Where the line bounds an area, Forward leads into it.
    enum Direction_e : int { Forward = 0, Backward = 1, BothWays = 2 };

    explicit QIvsPicRuleDrawer(QObject* parent = nullptr);
    ~QIvsPicRuleDrawer() override;

    // The file
    /// 0, or -1 for any other file, such as a plain JPEG.
    int DecodeIvsPic(const QString& strFilePath);
    bool IsValid() const { return !m_pJpegData.isEmpty() && m_nJpegLen > 0; }
    const QByteArray& GetJpegData() const { return m_pJpegData; }
    int GetJpegLength() const { return m_nJpegLen; }
    void Clear();
    /// The size of an open file, whose position stays; 0 on any failure.
    static long GetFileSize(FILE* pFile);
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
    static long ScanJpegEnd(FILE* pFile);

    QString m_strDetectText;
    /// Where the next label goes; DrawLineRuleArrows leaves its line's middle there for one label.
    double m_dLabelX = 0;
    double m_dLabelY = 0;
    bool m_bCalcLabelPos = true;
    QByteArray m_pJpegData;
    int m_nJpegLen = 0;
    QByteArray m_pRuleData; ///< the analysis block, passed on unread
};

} // namespace MonitorUI
