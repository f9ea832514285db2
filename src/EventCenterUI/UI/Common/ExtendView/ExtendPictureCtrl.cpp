#include "EventCenterUI/UI/Common/ExtendView/ExtendPictureCtrl.h"

#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QMouseEvent>
#include <QPainter>

namespace EventCenterUI {

namespace {

constexpr QRect PictureArea{0, 0, 200, 144};
constexpr QRect InnerArea = PictureArea.adjusted(1, 1, -1, -1);
constexpr QRect LeftArrowArea{8, 40, 20, 64};
constexpr QRect RightArrowArea{171, 40, 20, 64};
constexpr QSize PlaceholderSize{88, 88};
constexpr QSize ArrowSize{20, 20};

constexpr QSize MarkSize{8, 4};
constexpr QSize CurrentMarkSize{60, 4};
constexpr int MarkGap = 8;

QRect Centred(const QSize& size, const QRect& area)
{
    return {area.topLeft() + QPoint(area.width() - size.width(), area.height() - size.height()) / 2, size};
}

void DrawIcon(QPainter& painter, const QRect& area, const QString& strFile)
{
    painter.drawPixmap(area, WYGUI::SkinPixmap(RMX::IconPath(strFile)));
}

} // namespace

CExtendPictureCtrl::CExtendPictureCtrl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFixedSize(PictureArea.size());
}

void CExtendPictureCtrl::SetFiles(const QStringList& listFiles)
{
    m_listFiles = listFiles;
    setFixedHeight(PictureArea.height() + (listFiles.size() > 1 ? MarkGap + MarkSize.height() : 0));
    SetCurrentIndex(std::min(m_iIndex, listFiles.size() - 1));
}

void CExtendPictureCtrl::SetCurrentIndex(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_listFiles.size())
        return;
    m_iIndex = iIndex;
    m_picture = QPixmap(m_listFiles[iIndex]);
    if (!m_picture.isNull())
        m_picture = m_picture.scaled(InnerArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    update();
}

void CExtendPictureCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPicture(painter);

    const QPoint ptMouse = mapFromGlobal(QCursor::pos());
    if (PictureArea.contains(ptMouse)) {
        painter.fillRect(InnerArea, WYGUI::SkinColor("neutral-bg-scrim-normal"));
        DrawArrows(painter, ptMouse);
    }
    if (m_listFiles.size() > 1)
        DrawPageMarks(painter);
}

void CExtendPictureCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    update();
}

void CExtendPictureCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (LeftArrowArea.contains(event->pos()))
        SetCurrentIndex(m_iIndex - 1);
    else if (RightArrowArea.contains(event->pos()))
        SetCurrentIndex(m_iIndex + 1);
}

void CExtendPictureCtrl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

void CExtendPictureCtrl::DrawPicture(QPainter& painter) const
{
    painter.fillRect(PictureArea, WYGUI::SkinColor("neutral-bg-0-normal"));
    const QPixmap picture = m_picture.isNull()
                                ? WYGUI::SkinPixmap(RMX::GetSkinPath("public", "defaultphoto.png"), PlaceholderSize)
                                : m_picture;
    painter.drawPixmap(Centred(picture.size(), InnerArea), picture);
}

void CExtendPictureCtrl::DrawArrows(QPainter& painter, const QPoint& ptMouse) const
{
    const auto drawArrow = [&](const QRect& area, const char* szIcon, const char* szHoverIcon) {
        DrawIcon(painter, area, "20_64_btn_background.svg");
        DrawIcon(painter, Centred(ArrowSize, area), area.contains(ptMouse) ? szHoverIcon : szIcon);
    };
    if (m_iIndex > 0)
        drawArrow(LeftArrowArea, "20_general_arrow_left.svg", "20_general_arrow_left_h.svg");
    if (m_iIndex < m_listFiles.size() - 1)
        drawArrow(RightArrowArea, "20_general_arrow_right.svg", "20_general_arrow_right_h.svg");
}

void CExtendPictureCtrl::DrawPageMarks(QPainter& painter) const
{
    const int iTotalWidth = (m_listFiles.size() - 1) * (MarkSize.width() + MarkGap) + CurrentMarkSize.width();
    QPoint ptMark((PictureArea.width() - iTotalWidth) / 2, PictureArea.bottom() + MarkGap);
    for (int i = 0; i < m_listFiles.size(); ++i) {
        const QRect mark(ptMark, i == m_iIndex ? CurrentMarkSize : MarkSize);
        DrawIcon(painter, mark, i == m_iIndex ? "rectangle_blue_40_4.svg" : "rectangle_gray_8_4.svg");
        ptMark.rx() += mark.width() + MarkGap;
    }
}

} // namespace EventCenterUI
