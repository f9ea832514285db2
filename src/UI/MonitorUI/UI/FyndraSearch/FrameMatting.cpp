#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"

#include "WindowModule/Cover/WndCoverControl.h"
#include "facade/GlobalInfo.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"
#include "widgets/WyMenu.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace MonitorUI {

using WindowModule::SnapSearchInfo_t;

namespace {

constexpr int ButtonSide = 26;
constexpr int ButtonOutset = 2;
constexpr int HandleReach = 10; // half the side of the squares that catch an edge or a corner
constexpr int HintPadding = 12;
constexpr int HintSideRoom = 16;
constexpr int HintTwoLineInset = 40;
constexpr int HintMinTextWidth = 250;
constexpr int HintPointSize = 11;
constexpr double ShadeOpacity = 0.6;

const QColor SelectionGround(255, 0, 0, 1); // nearly clear, so that the selection still takes the mouse
const QColor Shade(0, 5, 15, 255);
const QColor IdleShade(0, 5, 15, 153);
const QColor SelectionFrame(173, 180, 196);
const QColor HintColour(255, 255, 255, 214);

struct MenuRow_t
{
    int iBit;
    const char* szText;
    const char* szIcon;
};

const MenuRow_t MenuRows[] = {
    {MattingMenu_Thumbnail, QT_TRANSLATE_NOOP("MonitorUI::CFrameMatting", "Search by Thumbnail"), nullptr},
    {MattingMenu_Face, QT_TRANSLATE_NOOP("MonitorUI::CFrameMatting", "Search Face by Image"), "20_general_face.svg"},
    {MattingMenu_Body, QT_TRANSLATE_NOOP("MonitorUI::CFrameMatting", "Search Body by Image"), "20_general_body.svg"},
    {MattingMenu_Vehicle, QT_TRANSLATE_NOOP("MonitorUI::CFrameMatting", "Search for Vehicle by Image"),
     "20_general_car.svg"},
};

int Trunc(double d)
{
    return static_cast<int>(d);
}

/// Shortens one side of the selection, from start to end, to the length; the mode says what stays in place.
void ShortenSpan(qreal& rStart, qreal& rEnd, int iLength, int iMode)
{
    if (iMode == Limit_KeepStart) {
        rEnd = rStart + iLength;
    } else if (iMode == Limit_KeepEnd) {
        rStart = rEnd - iLength;
    } else if (iMode == Limit_KeepCentre) {
        const int iCentre = Trunc((rStart + rEnd) / 2);
        rStart = iCentre - iLength / 2;
        rEnd = iCentre + iLength / 2;
    }
}

} // namespace

// The selection

QRect FrameMattingWgt::GetRect() const
{
    return QRect(QPoint(Trunc(m_rect.left()), Trunc(m_rect.top())),
                 QPoint(Trunc(m_rect.right()), Trunc(m_rect.bottom())));
}

void FrameMattingWgt::ResizeByHandle(int iHandle, int iWidth, int iHeight)
{
    if (!m_pOwner || (iWidth < 0 && iHeight < 0))
        return;

    const QRect video = m_pOwner->GetVideoRect();
    const bool bLeftMoves = iHandle == Handle_Left || iHandle == Handle_BottomLeft || iHandle == Handle_TopLeft;
    const bool bBottomMoves = iHandle == Handle_Bottom || iHandle == Handle_BottomLeft;
    if (bLeftMoves) {
        if (video.left() > m_rect.right() - iWidth)
            iWidth = Trunc(m_rect.right() - video.left());
    } else if (m_rect.left() + iWidth >= video.right()) {
        iWidth = Trunc(video.right() - m_rect.left());
    }
    if (bBottomMoves) {
        if (m_rect.top() + iHeight > video.bottom())
            iHeight = Trunc(video.bottom() - m_rect.top());
    } else if (video.top() > m_rect.bottom() - iHeight) {
        iHeight = Trunc(m_rect.bottom() - video.top());
    }

    const int iOldWidth = Trunc(m_rect.width());
    const int iOldHeight = Trunc(m_rect.height());
    if (iOldWidth == iWidth && iOldHeight == iHeight)
        return;

    const int iLeft = Trunc(m_rect.left());
    const int iTop = Trunc(m_rect.top());
    const int iLeftKeepingRight = iLeft + iOldWidth - iWidth;
    const int iTopKeepingBottom = iTop + iOldHeight - iHeight;
    switch (iHandle) {
    case Handle_Top:
        m_rect = QRectF(m_rect.left(), iTopKeepingBottom, iWidth, iHeight);
        break;
    case Handle_Bottom:
        m_rect = QRectF(m_rect.left(), iTop, iWidth, iHeight);
        break;
    case Handle_Left:
        m_rect = QRectF(iLeftKeepingRight, m_rect.top(), iWidth, iHeight);
        break;
    case Handle_Right:
        m_rect = QRectF(iLeft, m_rect.top(), iWidth, iHeight);
        break;
    case Handle_TopRight:
        m_rect = QRectF(iLeft, iTopKeepingBottom, iWidth, iHeight);
        break;
    case Handle_BottomLeft:
        m_rect = QRectF(iLeftKeepingRight, iTop, iWidth, iHeight);
        break;
    case Handle_TopLeft:
        m_rect = QRectF(iLeftKeepingRight, iTopKeepingBottom, iWidth, iHeight);
        break;
    default:
        break;
    }
    LimitSize(Limit_KeepStart, Limit_KeepEnd);
    m_pOwner->PlaceButton();
    m_pOwner->UpdateCover();
}

bool FrameMattingWgt::LimitSize(int iWidthMode, int iHeightMode)
{
    if (!m_pOwner || !m_pOwner->IsSizeLimited() || !m_pOwner->GetSizeMapper())
        return false;

    const QSize mapped = m_pOwner->GetSizeMapper()(QSize(Trunc(m_rect.width()), Trunc(m_rect.height())));
    bool bChanged = false;
    if (mapped.width() > MaxSourcePixels) {
        qreal rLeft = m_rect.left(), rRight = m_rect.right();
        ShortenSpan(rLeft, rRight, Trunc(m_rect.width() / (mapped.width() / double(MaxSourcePixels))), iWidthMode);
        m_rect.setLeft(rLeft);
        m_rect.setRight(rRight);
        bChanged = true;
    }
    if (mapped.height() > MaxSourcePixels) {
        qreal rTop = m_rect.top(), rBottom = m_rect.bottom();
        ShortenSpan(rTop, rBottom, Trunc(m_rect.height() / (mapped.height() / double(MaxSourcePixels))), iHeightMode);
        m_rect.setTop(rTop);
        m_rect.setBottom(rBottom);
        bChanged = true;
    }
    return bChanged;
}

// The operation button

CFrameMattingButton::CFrameMattingButton(FrameMattingWgt* pHolder, QWidget* pParent)
    : QPushButton(pParent), m_pHolder(pHolder)
{}

void CFrameMattingButton::mousePressEvent(QMouseEvent* pEvent)
{
    QPushButton::mousePressEvent(pEvent);
    emit SignalPressed();
}

void CFrameMattingButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QPushButton::mouseReleaseEvent(pEvent);
    if (m_pHolder->GetOwner())
        m_pHolder->GetOwner()->setFocus(Qt::OtherFocusReason);
    emit SignalReleased();
}

// The cover

CFrameMatting::CFrameMatting(QWidget* pParent, int iKind) : CWndCover(pParent), m_iKind(iKind)
{
    m_holder.SetOwner(this);
    if (m_iKind == 1) {
        m_pBtnOperator = new CFrameMattingButton(&m_holder, this);
        m_pBtnOperator->setMouseTracking(true);
        m_pBtnOperator->setObjectName("m_pBtnOpterator");
        m_pBtnOperator->setFixedSize(ButtonSide, ButtonSide);
        m_pBtnOperator->setCursor(Qt::PointingHandCursor);
        QIcon icon(RMX::GetSkinPath("MonitorUI/Fyndra", "MattingOperator-n.svg"));
        icon.addFile(RMX::GetSkinPath("MonitorUI/Fyndra", "MattingOperator-h.svg"), {}, QIcon::Active);
        m_pBtnOperator->setIcon(icon);
        m_pBtnOperator->setIconSize({ButtonSide, ButtonSide});
        connect(m_pBtnOperator, &CFrameMattingButton::SignalReleased, this, &CFrameMatting::OnOptBtnClick);
        m_pBtnOperator->hide();
    }
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(WindowModule::CWndCoverControl::CanEmbedCovers() ? Qt::FramelessWindowHint
                                                                    : Qt::Tool | Qt::FramelessWindowHint);
    setObjectName("CFrameMatting");
    RMX::ApplyStyleSheet(this, "MonitorUI");
}

CFrameMatting::~CFrameMatting() = default;

QString CFrameMatting::HintText()
{
    return tr("Please select the area that you want to search on the image. Right-click to exit.");
}

void CFrameMatting::SetMenuMask(int iMask)
{
    m_iMenuMask = iMask;
    m_bSizeLimit = !(iMask & MattingMenu_Thumbnail);
}

void CFrameMatting::SetSelectInfo(const SnapSearchInfo_t& info)
{
    MergeSetFields(m_searchInfo, info);
}

void CFrameMatting::ScaleSelectRect(const QRect& newVideoRect)
{
    if (!newVideoRect.isValid() || newVideoRect.isEmpty())
        return;

    const QRectF& sel = m_holder.Rect();
    if (sel.isValid() && !sel.isEmpty() && !m_videoRect.isEmpty()) {
        const float sx = float(double(newVideoRect.width()) / m_videoRect.width());
        const float sy = float(double(newVideoRect.height()) / m_videoRect.height());
        m_holder.SetRect(QRectF(float((sel.left() - Margin) * sx + Margin), float((sel.top() - Margin) * sy + Margin),
                                float(sel.width() * sx), float(sel.height() * sy)));
    }
    m_videoRect = newVideoRect;
    PlaceButton();
    update();
}

void CFrameMatting::ShowSelection(const QRect& rect)
{
    if (!rect.isValid() || rect.isEmpty() || m_iState == State_Idle)
        return;
    setCursor(Qt::ArrowCursor);
    m_iState = State_Selected;
    if (m_pBtnOperator)
        m_pBtnOperator->show();
}

void CFrameMatting::SetMattingEnabled(bool bEnabled)
{
    m_bEnabled = bEnabled;
    if (!bEnabled && isVisible()) {
        hide();
        if (m_iState == State_Idle)
            setCursor(Qt::ArrowCursor);
    } else if (bEnabled && isHidden()) {
        show();
        if (m_iState == State_Idle)
            setCursor(Qt::CrossCursor);
    }
}

void CFrameMatting::SetWndShown(bool bShown)
{
    if (bShown == std::exchange(m_bShown, bShown))
        return;

    const auto hideWithArrow = [this] {
        hide();
        if (m_iState == State_Idle)
            setCursor(Qt::ArrowCursor);
    };
    if (!bShown) {
        if (isVisible())
            hideWithArrow();
    } else if (m_bEnabled && isHidden()) {
        show();
        if (m_iState == State_Idle)
            setCursor(Qt::CrossCursor);
    } else if (!m_bEnabled && isVisible()) {
        hideWithArrow();
    }
}

void CFrameMatting::ExitMatting()
{
    m_bActive = false;
    if (m_bEnabled || m_iMattingType == 0)
        emit SignalMattingExit(m_iMattingType);
    m_holder.ResizeByHandle(m_iHandle, 0, 0);
    m_iState = State_Idle;
    m_searchInfo = {};
    m_bDragging = false;
    m_ptDragOffset = {};
    if (m_pBtnOperator)
        m_pBtnOperator->hide();
    m_bClearing = true;
    repaint();
    m_bClearing = false;
    m_bEnabled = false;
    if (isVisible()) {
        hide();
        setCursor(Qt::ArrowCursor);
    }
    m_bSizeLimit = false;
}

void CFrameMatting::ApplySizeLimit()
{
    if (m_bActive && m_holder.LimitSize(Limit_KeepCentre, Limit_KeepCentre)) {
        PlaceButton();
        update();
    }
}

void CFrameMatting::CopyFrom(const CFrameMatting* pOther)
{
    if (!pOther)
        return;

    m_videoRect = pOther->m_videoRect;
    m_hintRect = pOther->m_hintRect;
    m_holder.SetStartPoint(pOther->m_holder.GetStartPoint());
    m_holder.SetRect(pOther->m_holder.Rect());
    m_iKind = pOther->m_iKind;
    MergeSetFields(m_searchInfo, pOther->m_searchInfo);
    m_bEnabled = pOther->m_bEnabled;
    m_bShown = pOther->m_bShown;
    m_bClearing = pOther->m_bClearing;
    m_bActive = pOther->m_bActive;
    m_captureInfo = pOther->m_captureInfo;
    m_iState = pOther->m_iState;
    m_iHandle = pOther->m_iHandle;
    m_iMenuMask = pOther->m_iMenuMask;
    m_frameStamp = pOther->m_frameStamp;
    m_iMattingType = pOther->m_iMattingType;
    m_iEmbedMode = pOther->m_iEmbedMode;
    m_sizeMapper = pOther->m_sizeMapper;
    m_ptDragOffset = pOther->m_ptDragOffset;
    m_bSizeLimit = pOther->m_bSizeLimit;
    m_bDragging = pOther->m_bDragging;
    m_bFirstPress = pOther->m_bFirstPress;
    if (m_iState == State_Selected) {
        setCursor(Qt::ArrowCursor);
        if (m_iKind == 1 && m_pBtnOperator) {
            m_pBtnOperator->show();
            PlaceButton();
        }
    }
}

// Drawing and changing the selection

void CFrameMatting::PlaceButton()
{
    if (!m_pBtnOperator)
        return;
    const QRect rect = m_holder.GetRect();
    const QPoint pos(rect.right() + ButtonOutset - m_pBtnOperator->width() / 2,
                     rect.bottom() + ButtonOutset - m_pBtnOperator->height() / 2);
    if (m_pBtnOperator->pos() != pos)
        m_pBtnOperator->move(pos);
}

void CFrameMatting::SetFreeCorner(const QPoint& pos)
{
    const QPoint corner(qBound(m_videoRect.left(), pos.x(), m_videoRect.right()),
                        qBound(m_videoRect.top(), pos.y(), m_videoRect.bottom()));
    const QPoint start = m_holder.GetStartPoint();
    m_holder.SetRect(QRectF(QPointF(std::min(start.x(), corner.x()), std::min(start.y(), corner.y())),
                            QPointF(std::max(start.x(), corner.x()), std::max(start.y(), corner.y()))));
    m_holder.LimitSize(corner.x() < start.x() ? Limit_KeepEnd : Limit_KeepStart,
                       corner.y() < start.y() ? Limit_KeepEnd : Limit_KeepStart);
}

void CFrameMatting::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        if (m_iState == State_Idle) {
            m_iState = State_Drawing;
            m_holder.SetStartPoint(pEvent->pos());
            m_holder.SetRect(QRectF(pEvent->pos(), QSizeF(0, 0)));
            if (std::exchange(m_bFirstPress, false))
                setAttribute(Qt::WA_Mapped);
            repaint();
        } else if (m_iState == State_Selected) {
            m_bDragging = true;
            m_ptDragOffset = pEvent->globalPos() - QPoint(Trunc(m_holder.Rect().left()), Trunc(m_holder.Rect().top()));
        }
    }
    emit SignalPressPressEvent(pEvent->pos());
}

void CFrameMatting::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (!m_bEnabled)
        return;

    const QPointer<CFrameMatting> self(this);
    if (pEvent->button() == Qt::LeftButton) {
        if (m_iState == State_Drawing) {
            setCursor(Qt::ArrowCursor);
            m_iState = State_Selected;
            SetFreeCorner(pEvent->pos());
            if (m_pBtnOperator)
                m_pBtnOperator->show();
            update();
            PlaceButton();
        } else if (m_iState == State_Selected) {
            m_bDragging = false;
        }
    } else if (pEvent->button() == Qt::RightButton) {
        ExitMatting();
    }
    if (self)
        emit SignalPressReleaseEvent(pEvent->x(), pEvent->y());
}

void CFrameMatting::mouseMoveEvent(QMouseEvent* pEvent)
{
    UpdateHintToolTip(pEvent->pos());
    if (m_iState == State_Drawing) {
        SetFreeCorner(pEvent->pos());
        repaint();
    } else if (m_iState == State_Selected) {
        if (m_bDragging)
            DragSelection(pEvent->globalPos());
        else
            HoverSelection(pEvent->pos());
    }
}

void CFrameMatting::HoverSelection(const QPoint& pos)
{
    const QRect r = m_holder.GetRect();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const int d = 2 * HandleReach;
    struct Area_t
    {
        QRect rect;
        Qt::CursorShape eCursor;
        int iHandle;
    };
    const Area_t areas[] = {
        {{x - HandleReach, y - HandleReach, d, d}, Qt::SizeFDiagCursor, Handle_TopLeft},
        {{x + w - HandleReach, y - HandleReach, d, d}, Qt::SizeBDiagCursor, Handle_TopRight},
        {{x - HandleReach, y + h - HandleReach, d, d}, Qt::SizeBDiagCursor, Handle_BottomLeft},
        {{x + HandleReach, y - HandleReach, w - d, d}, Qt::SizeVerCursor, Handle_Top},
        {{x + HandleReach, y + h - HandleReach, w - d, d}, Qt::SizeVerCursor, Handle_Bottom},
        {{x - HandleReach, y + HandleReach, d, h - d}, Qt::SizeHorCursor, Handle_Left},
        {{x + w - HandleReach, y + HandleReach, d, h - d}, Qt::SizeHorCursor, Handle_Right},
        {{x + HandleReach, y + HandleReach, w - d, h - d}, Qt::SizeAllCursor, Handle_Move},
    };
    for (const Area_t& area : areas) {
        if (area.rect.contains(pos)) {
            setCursor(area.eCursor);
            m_iHandle = area.iHandle;
            return;
        }
    }
    setCursor(Qt::ArrowCursor);
    m_iHandle = Handle_None;
}

void CFrameMatting::DragSelection(const QPoint& globalPos)
{
    const QRectF& rect = m_holder.Rect();
    int iNewX = globalPos.x() - m_ptDragOffset.x();
    int iNewY = globalPos.y() - m_ptDragOffset.y();
    if (m_iHandle == Handle_Move) {
        iNewX = std::max(iNewX, m_videoRect.left());
        if (iNewX + rect.width() >= m_videoRect.right())
            iNewX = Trunc(m_videoRect.right() - rect.width());
        iNewY = std::max(iNewY, m_videoRect.top());
        if (iNewY + rect.height() >= m_videoRect.bottom())
            iNewY = Trunc(m_videoRect.bottom() - rect.height());
        if (iNewX == Trunc(rect.left()) && iNewY == Trunc(rect.top()))
            return;
        m_holder.SetStartPoint({iNewX, iNewY});
        m_holder.SetRect(QRectF(QPointF(iNewX, iNewY), rect.size()));
        PlaceButton();
        update();
        return;
    }

    const int iTop = Trunc(rect.top());
    const int iLeft = Trunc(rect.left());
    int w = Trunc(rect.width());
    int h = Trunc(rect.height());
    switch (m_iHandle) {
    case Handle_Top:
        h += iTop - iNewY;
        break;
    case Handle_Bottom:
        h += iNewY - iTop;
        break;
    case Handle_Left:
        w += iLeft - iNewX;
        break;
    case Handle_Right:
        w += iNewX - iLeft;
        break;
    case Handle_TopRight:
        w += iNewX - iLeft;
        h += iTop - iNewY;
        break;
    case Handle_BottomLeft:
        w += iLeft - iNewX;
        h += iNewY - iTop;
        break;
    case Handle_TopLeft:
        w += iLeft - iNewX;
        h += iTop - iNewY;
        break;
    default:
        break;
    }
    w = std::max(w, FrameMattingWgt::MinResizeSide);
    h = std::max(h, FrameMattingWgt::MinResizeSide);
    m_holder.ResizeByHandle(m_iHandle, w, h);
    m_ptDragOffset = globalPos - QPoint(Trunc(m_holder.Rect().left()), Trunc(m_holder.Rect().top()));
}

void CFrameMatting::OnOptBtnClick()
{
    if (m_pOptionMenu) {
        m_pOptionMenu->setParent(nullptr);
        delete m_pOptionMenu;
    }
    m_pOptionMenu = new WYGUI::WyMenu(this);
    for (const MenuRow_t& row : MenuRows) {
        if (!(m_iMenuMask & row.iBit))
            continue;
        QAction* pAction = row.szIcon ? m_pOptionMenu->addAction(QIcon(RMX::IconPath(row.szIcon)), tr(row.szText))
                                      : m_pOptionMenu->addAction(tr(row.szText));
        pAction->setData(int(std::log2(row.iBit)));
    }

    // The menu runs an event loop of its own, in which the host may replace this cover.
    const QPointer<CFrameMatting> self(this);
    const QAction* pChosen = m_pOptionMenu->exec(QCursor::pos());
    if (self && pChosen)
        EmitSearch(pChosen->data().toInt());
}

void CFrameMatting::EmitSearch(int iData)
{
    const QRect rect = m_holder.GetRect().translated(-Margin, -Margin);
    switch (iData) {
    case 0:
        emit SignalThumbnail(rect);
        break;
    case 1:
        emit SignalFaceSearch(rect);
        break;
    case 2:
        emit SignalBodySearch(rect);
        break;
    case 3:
        emit SignalVehicleSearch(rect);
        break;
    default:
        break;
    }
}

void CFrameMatting::wheelEvent(QWheelEvent* pEvent)
{
    CWndCover::wheelEvent(pEvent);
    if (m_iMenuMask & MattingMenu_Thumbnail)
        emit SignalWheelEvent(pEvent);
}

void CFrameMatting::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape) {
        emit SignalKeyPressed(pEvent);
        return;
    }
    CWndCover::keyPressEvent(pEvent);
}

void CFrameMatting::focusInEvent(QFocusEvent* pEvent)
{
    CWndCover::focusInEvent(pEvent);
    if (m_iState == State_Idle)
        setCursor(Qt::CrossCursor);
}

void CFrameMatting::focusOutEvent(QFocusEvent* pEvent)
{
    CWndCover::focusOutEvent(pEvent);
}

void CFrameMatting::resizeEvent(QResizeEvent* pEvent)
{
    CWndCover::resizeEvent(pEvent);
    if (m_bFirstPress && !testAttribute(Qt::WA_Mapped))
        setAttribute(Qt::WA_Mapped);
    repaint();
}

void CFrameMatting::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    m_hintRect = QRect();
    if (m_bClearing)
        return;

    if (m_iState == State_Drawing || m_iState == State_Selected) {
        // Both grounds are drawn with the widget's own pen, which outlines them.
        const QRect sel = m_holder.GetRect();
        painter.setBrush(SelectionGround);
        painter.drawRect(sel);
        painter.save();
        painter.setBrush(Shade);
        painter.setOpacity(ShadeOpacity);
        painter.setClipRegion(QRegion(m_videoRect).subtracted(QRegion(sel)));
        painter.fillRect(painter.clipBoundingRect(), Shade);
        painter.restore();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(SelectionFrame, 2));
        painter.setOpacity(1.0);
        painter.drawRect(sel.adjusted(0, 0, 2, 2));
    } else {
        painter.setBrush(IdleShade);
        painter.drawRect(m_videoRect);
        DrawHint(painter);
    }
    CWndCover::paintEvent(pEvent);
}

void CFrameMatting::DrawHint(QPainter& painter)
{
    const QString strText = HintText();
    const bool bChinese = Vicore::CGlobalInfo::Instance().GetClientStrLanguage().contains("zh");
    const QFont font(bChinese ? "Microsoft YaHei" : "Lato", HintPointSize);
    const QFontMetrics metrics(font);
    const int W = m_videoRect.width();
    int tw = metrics.horizontalAdvance(strText);
    int th = metrics.height();
    int iBoxWidth = tw + 2 * HintPadding;
    int iBoxHeight = th + 2 * HintPadding;
    if (iBoxWidth > W - HintSideRoom) {
        iBoxWidth = W - HintSideRoom;
        th *= 2;
        iBoxHeight = th + 2 * HintPadding;
        tw = W - HintTwoLineInset;
    }
    if (tw <= HintMinTextWidth)
        return;

    const int x = (W - tw) / 2 + m_videoRect.x();
    const int y = m_videoRect.top();
    m_hintRect = QRect(x - HintPadding, y + HintPadding, iBoxWidth, iBoxHeight);
    painter.save();
    painter.setPen(IdleShade);
    painter.setBrush(IdleShade);
    painter.drawRect(m_hintRect);
    painter.setFont(font);
    painter.setPen(HintColour);
    painter.drawText(QRect(x, y + 2 * HintPadding, tw, th), Qt::AlignCenter | Qt::TextWordWrap, strText);
    painter.restore();
}

void CFrameMatting::UpdateHintToolTip(const QPoint& pos)
{
    const QString strTip = m_hintRect.contains(pos) ? HintText() : QString();
    if (toolTip() != strTip)
        setToolTip(strTip);
}

} // namespace MonitorUI
