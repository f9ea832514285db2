/*
 * Takes apart a picture file made of a JPEG, an analysis block and a trailer, and paints lines,
 * arrows and labels with a QPainter. DecodeIvsPic fills the JPEG and block members together, and
 * SaveJpeg and DrawIvsPictureBySdk read them. The painting methods leave that data alone. They are
 * tied to each other by a stored label anchor: DrawLineRuleArrows sets it and the next
 * DrawRuleLabel that places its text uses it up, so a line has to be drawn right before its own
 * label.
 */
#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"

#include "api/alarm/IvsPictureFile.h"
#include "sdk/IvsPicture.h"

#include <QPainter>
#include <QSaveFile>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace MonitorUI {

using namespace AlarmLogical::IvsPictureFile;

namespace {

constexpr int MaxArrowPoints = 20;
constexpr int ArrowHeadLength = 128;
constexpr double ArrowHeadAngle = qDegreesToRadians(30.0);

constexpr int CrossBarReach = 20;
constexpr int BarbLength = 10;
constexpr int BarbSpread = 5;

constexpr int LabelPenWidth = 4;
constexpr int LabelEdgeMargin = 40;
constexpr int LabelStep = 20;

/// The side of a line, -1 or 1 across it, to which the arrow of its direction points.
int ArrowSide(int nDirection, const QPolygonF& polygon, const QTransform& line)
{
    // BothWays counts as Forward here, since the caller adds the opposite head itself. Without an
    // area the side is fixed: 1 for Forward, -1 for Backward.
    const bool bBackward = nDirection == QIvsPicRuleDrawer::Backward;
    if (polygon.isEmpty())
        return bBackward ? -1 : 1;
    // Probes a point 10 pixels off the middle of the line. Forward wants it inside the area,
    // Backward outside. With the area on side 1, Forward finds -1 outside and 1 inside and returns
    // 1, while Backward accepts -1 at once.
    const auto leadsRight = [&](int iSide) {
        return polygon.containsPoint(line.map(QPointF(0, iSide * BarbLength)), Qt::WindingFill) != bBackward;
    };
    // When both sides fit, or neither does, the answer is -1.
    return !leadsRight(-1) && leadsRight(1) ? 1 : -1;
}

} // namespace

QIvsPicRuleDrawer::QIvsPicRuleDrawer(QObject* parent) : QObject(parent) {}

QIvsPicRuleDrawer::~QIvsPicRuleDrawer() = default;

long QIvsPicRuleDrawer::GetFileSize(FILE* pFile)
{
    if (!pFile)
        return 0;
    const long lPosition = std::ftell(pFile);
    if (lPosition < 0 || std::fseek(pFile, 0, SEEK_END) != 0)
        return 0;
    const long lSize = std::ftell(pFile);
    if (std::fseek(pFile, lPosition, SEEK_SET) != 0)
        return 0;
    return std::max(lSize, 0L);
}

// Up to and including the first end marker, or the whole file; the byte after an FF never starts a marker.
long QIvsPicRuleDrawer::ScanJpegEnd(FILE* pFile)
{
    // Bytes are counted as they are read, so the result is a length: an FF D9 at offsets 98 and 99
    // gives 100.
    long lCount = 0;
    for (int iByte = std::fgetc(pFile); iByte != EOF; iByte = std::fgetc(pFile)) {
        ++lCount;
        if (iByte != 0xFF)
            continue;
        const int iNext = std::fgetc(pFile);
        if (iNext == EOF)
            break;
        ++lCount;
        if (iNext == 0xD9)
            break;
    }
    return lCount;
}

int QIvsPicRuleDrawer::DecodeIvsPic(const QString& strFilePath)
{
    constexpr int Failed = -1;
    if (strFilePath.isEmpty())
        return Failed;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(strFilePath.toLocal8Bit().constData(), "rb"), &std::fclose);
    if (!file)
        return Failed;
    FILE* pFile = file.get();
    const long lSize = GetFileSize(pFile);
    if (lSize <= TrailerSize)
        return Failed;
    // From here on a failure leaves the drawer empty.
    Clear();

    // The extra zero byte ends the string for atoi, as the trailer fills the rest.
    char szTrailer[TrailerSize + 1] = {};
    if (std::fseek(pFile, lSize - TrailerSize, SEEK_SET) != 0
        || std::fread(szTrailer, 1, TrailerSize, pFile) != TrailerSize)
        return Failed;
    const long lDeclared = std::atoi(szTrailer);
    if (lDeclared < MinJpegSize || std::fseek(pFile, 0, SEEK_SET) != 0)
        return Failed;

    // Bytes between the end marker and the declared length are left out. The declared length came
    // from an int, so the smaller value also fits the casts to int below.
    const long lJpegLength = std::min(ScanJpegEnd(pFile), lDeclared);
    QByteArray jpeg(int(lJpegLength), '\0');
    if (std::fseek(pFile, 0, SEEK_SET) != 0
        || std::fread(jpeg.data(), 1, size_t(lJpegLength), pFile) != size_t(lJpegLength))
        return Failed;
    // The three parts must fill the file exactly: the JPEG up to lDeclared, then the block, then
    // the trailer that gave the length.
    if (lSize - lDeclared != BlockSize + TrailerSize)
        return Failed;

    QByteArray block(BlockSize, '\0');
    if (std::fseek(pFile, lSize - BlockSize - TrailerSize, SEEK_SET) != 0
        || std::fread(block.data(), 1, BlockSize, pFile) != size_t(BlockSize))
        return Failed;
    // The members are set only after all reads have succeeded, so a JPEG is not kept without its
    // block.
    m_pJpegData = jpeg;
    m_nJpegLen = int(lJpegLength);
    m_pRuleData = block;
    return 0;
}

void QIvsPicRuleDrawer::Clear()
{
    m_pJpegData.clear();
    m_nJpegLen = 0;
    m_pRuleData.clear();
}

bool QIvsPicRuleDrawer::DrawIvsPictureBySdk(const QString& strFilePath, quint64 hWnd) const
{
    if (strFilePath.isEmpty())
        return false;
    // This array has to outlive the SDK call, which gets a bare pointer into it.
    const QByteArray path = strFilePath.toLocal8Bit();
    VantaIvsPicture_t stuPicture;
    stuPicture.pszPicturePath = path.constData();
    stuPicture.hWnd = hWnd;
    stuPicture.pJpegData = reinterpret_cast<const unsigned char*>(m_pJpegData.constData());
    stuPicture.iJpegLength = m_nJpegLen;
    stuPicture.pRuleData = reinterpret_cast<const unsigned char*>(m_pRuleData.constData());
    stuPicture.iRuleDataLength = int(m_pRuleData.size());
    return VantaSDK_DrawIvsPicture(&stuPicture) == 0;
}

bool QIvsPicRuleDrawer::SaveJpeg(const QString& strFilePath) const
{
    QSaveFile file(strFilePath);
    // QSaveFile replaces the target only in commit, so a failed open or a short write leaves an
    // existing file as it was.
    return IsValid() && file.open(QIODevice::WriteOnly) && file.write(m_pJpegData) == m_nJpegLen && file.commit();
}

void QIvsPicRuleDrawer::SetDetectEventText(bool bShow, const QString& strRuleName,
                                           const std::function<void(QString)>& receiver)
{
    if (bShow)
        m_strDetectText = QStringLiteral("%1:%2").arg(tr("Detect Event"), strRuleName);
    if (receiver)
        receiver(m_strDetectText);
}

void QIvsPicRuleDrawer::DrawPolylineArrow(QPainter* pPainter, const QPolygon& points, const QRect& rcArea)
{
    const QPolygon line = QPolygon(points.mid(0, MaxArrowPoints)).translated(rcArea.topLeft());
    if (line.size() < 2)
        return;
    pPainter->drawPolyline(line);

    // The head points away from the line's start, whatever its last segment does.
    const QPoint back = line.first() - line.last();
    const int iLength = int(std::hypot(back.x(), back.y()));
    // A line that ends where it starts gives no direction for a head, and its zero length would be
    // a divisor below.
    if (iLength == 0)
        return;
    // For a line from (0, 0) to (200, 0) the base is (72, 0), 128 pixels back from the tip. The
    // half width, 128 * tan(30 degrees), is cut to 73, so the barbs end at (72, -73) and (72, 73).
    const QPoint base =
        line.last() + QPoint(ArrowHeadLength * back.x() / iLength, ArrowHeadLength * back.y() / iLength);
    const double dAcross = std::atan2(back.y(), back.x()) + M_PI_2;
    const double dHalfWidth = ArrowHeadLength * std::tan(ArrowHeadAngle);
    const QPoint barb(int(dHalfWidth * std::cos(dAcross)), int(dHalfWidth * std::sin(dAcross)));
    pPainter->drawPolyline(QPolygon({base + barb, line.last(), base - barb}));
}

void QIvsPicRuleDrawer::DrawLineRuleArrows(QPainter* pPainter, QPoint ptStart, QPoint ptEnd, int nDirection,
                                           const QPolygonF& polygon, const QRect& rcArea)
{
    if (nDirection < Forward || nDirection > BothWays)
        return;
    m_dLabelX = (ptStart.x() + ptEnd.x()) * 0.5F;
    m_dLabelY = (ptStart.y() + ptEnd.y()) * 0.5F;
    m_bCalcLabelPos = false;

    // In this frame x runs along the line and y across it.
    QTransform line = QTransform::fromTranslate(m_dLabelX, m_dLabelY);
    line.rotateRadians(std::atan2(ptEnd.y() - ptStart.y(), ptEnd.x() - ptStart.x()));
    const auto drawHead = [pPainter](int iSide) {
        pPainter->drawPolyline(QPolygon(
            {{-BarbSpread, iSide * BarbLength}, {0, iSide * CrossBarReach}, {BarbSpread, iSide * BarbLength}}));
    };

    pPainter->save();
    // The line's frame applies first, then the shift to the area's corner. ArrowSide gets the
    // frame without that shift, so the polygon must be in the same coordinates as ptStart and
    // ptEnd.
    pPainter->setWorldTransform(line * QTransform::fromTranslate(rcArea.left(), rcArea.top()));
    pPainter->drawLine(0, CrossBarReach, 0, -CrossBarReach);
    const int iSide = ArrowSide(nDirection, polygon, line);
    drawHead(iSide);
    if (nDirection == BothWays)
        drawHead(-iSide);
    pPainter->restore();
}

bool QIvsPicRuleDrawer::DrawRuleLabel(QPainter* pPainter, const QString& strText, const QPolygon& points,
                                      const QRect& rcArea)
{
    if (strText.isEmpty() || points.size() < 2)
        return false;
    // Within the area; the products are cut to whole pixels.
    const auto toPixels = [&rcArea](const QPoint& point) {
        return QPointF(rcArea.width() * point.x() / RuleSpace, rcArea.height() * point.y() / RuleSpace);
    };
    const QLineF segment(toPixels(points[0]), toPixels(points[1]));
    // The middle of the line that DrawLineRuleArrows has just drawn serves one label.
    if (m_bCalcLabelPos) {
        m_dLabelX = (rcArea.left() + segment.x1() + rcArea.left() + segment.x2()) * 0.5F;
        m_dLabelY = (rcArea.top() + segment.y1() + rcArea.top() + segment.y2()) * 0.5F;
    }
    m_bCalcLabelPos = true;
    const QPointF anchor(m_dLabelX, m_dLabelY);

    // A flat line is labelled from its left end. A steep one is labelled from its top, letter below letter.
    const bool bSteep = std::abs(segment.dy()) > std::abs(segment.dx()) * std::tan(qDegreesToRadians(60.0));
    const bool bFromFirst = bSteep ? segment.dy() >= 0 : segment.dx() >= 0;
    const QLineF run = bFromFirst ? segment : QLineF(segment.p2(), segment.p1());
    // Shifts the run's start by the distance between the anchor and the segment's own middle. For
    // a segment from (100, 100) to (300, 100) and an anchor at (200, 110), the text starts at
    // (100, 110).
    QPointF position = anchor + run.p1() - segment.center();
    // Near the right edge a steep label moves left, near the bottom a flat one moves up. In a
    // width of 400, a larger x of 370 leaves 30, which is below the margin of 40.
    if (bSteep && rcArea.width() - std::max(run.x1(), run.x2()) < LabelEdgeMargin)
        position.rx() -= LabelStep;
    else if (!bSteep && rcArea.height() - std::max(run.y1(), run.y2()) < LabelEdgeMargin)
        position.ry() -= LabelStep;

    pPainter->save();
    pPainter->setPen(QPen(Qt::blue, LabelPenWidth));
    if (bSteep) {
        for (const QChar letter : strText) {
            pPainter->drawText(position, letter);
            // One step of 20 pixels along the line. The length cannot be zero here, since a steep
            // segment has a dy other than zero.
            position += (run.p2() - run.p1()) * LabelStep / run.length();
        }
    } else {
        pPainter->drawText(position, strText);
    }
    pPainter->restore();
    return true;
}

} // namespace MonitorUI
