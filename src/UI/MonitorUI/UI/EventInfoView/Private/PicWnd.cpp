#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace MonitorUI {

namespace {

constexpr QSize DownloadButtonSize{20, 20};
/// The cover is shown anew when the picture grows or shrinks by more than this.
constexpr int ReselectHeightChange = 100;
constexpr int DownloadButtonMargin = 12;
constexpr int ViewMargin = 10;

QRect Centred(const QSize& size, const QSize& window)
{
    return {window.width() / 2 - size.width() / 2, window.height() / 2 - size.height() / 2, size.width(),
            size.height()};
}

/// One zoom step: the picture point under the anchor stays under it.
QRect Rescaled(const QRect& rect, const QPoint& ptAnchor, double dWidth, double dHeight)
{
    const int iLeft = int(ptAnchor.x() - (ptAnchor.x() - rect.left()) * dWidth / rect.width());
    const int iTop = int(ptAnchor.y() - (ptAnchor.y() - rect.top()) * dHeight / rect.height());
    return {iLeft, iTop, int(dWidth), int(dHeight)};
}

} // namespace

CPicWnd::CPicWnd(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void CPicWnd::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    if (pFacade)
        m_pInterfaceSetManager = pFacade;
}

void CPicWnd::SetChannelInfo(const std::string& strChannelId, qint64 nCaptureTime)
{
    m_strChannelId = strChannelId;
    m_nCaptureTime = nCaptureTime;
}

void CPicWnd::SetBackgroundColor(bool bOn, const QString& strColorName)
{
    m_bBackground = bOn;
    if (bOn)
        m_clrBackground = WYGUI::WyStyleConfigMgr::Instance().GetColor(strColorName);
}

// The picture

void CPicWnd::SetPixmap(const QPixmap& pixmap)
{
    m_iPicWidth = pixmap.width();
    m_iPicHeight = pixmap.height();
    m_picture = pixmap;
    m_bPlaceholder = false;
    m_iZoom = MinZoom;
    m_bAnchorSet = false;
    m_rcPicture = GetFitRect();
    UpdateOverlayRect();
    SetDownloadButtonVisible(true);
    update();
}

void CPicWnd::ClearPicture()
{
    m_strPicPath.clear();
    m_strSourcePicPath.clear();
    m_strChannelId.clear();
    m_picture = QPixmap();
    m_iPicWidth = m_iPicHeight = 0;
    m_bPlaceholder = false;
    m_iZoom = MinZoom;
    m_bAnchorSet = false;
    m_rcPicture = GetFitRect();
    UpdateOverlayRect();
    m_nCaptureTime = 0;
    m_bDragging = false;
    SetDownloadButtonVisible(false);
    ExitFyndraAndMatting();
    repaint();
}

void CPicWnd::ShowEmptyPicture()
{
    m_picture = WYGUI::SkinPixmap(RMX::GetSkinPath("Icon", "160_empty_picture.svg"));
    m_bPlaceholder = true;
    SetDownloadButtonVisible(false);
    update();
}

// Where it lies

QRect CPicWnd::GetFitRect() const
{
    QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const bool bFits = m_picture.width() <= width() && m_picture.height() <= height();
    if (m_picture.isNull() || (m_iShowMode == Zoomable && bFits))
        size = m_picture.size();
    return Centred(size, this->size());
}

QRect CPicWnd::GetPictureRect() const
{
    if (m_iShowMode == Zoomable) {
        QRect visible = m_rcPicture;
        visible.setLeft(std::max(visible.left(), 0));
        visible.setTop(std::max(visible.top(), 0));
        visible.setRight(std::min(visible.right(), width() - 1));
        visible.setBottom(std::min(visible.bottom(), height() - 1));
        return visible;
    }
    return Centred(m_picture.size().scaled(size(), Qt::KeepAspectRatio), size());
}

bool CPicWnd::IsPictureInView() const
{
    return m_rcPicture.intersects(rect().adjusted(ViewMargin, ViewMargin, -ViewMargin, -ViewMargin));
}

// Zoom

bool CPicWnd::CanChangePicture() const
{
    // The selection and the search results are laid over the picture as it is.
    return !IsBusy();
}

void CPicWnd::ZoomIn(const QPoint& ptAnchor)
{
    if (!CanChangePicture() || m_rcPicture.isEmpty())
        return;
    m_ptAnchor = ptAnchor;
    m_bAnchorSet = true;
    const QRect fit = GetFitRect();
    double dWidth = m_rcPicture.width() + double(float(0.25 * fit.width()));
    double dHeight = m_rcPicture.height() + double(float(0.25 * fit.height()));
    m_iZoom += ZoomStep;
    if (m_iZoom > MaxZoom) {
        m_iZoom = MaxZoom;
        dWidth = m_rcPicture.width();
        dHeight = m_rcPicture.height();
    }
    m_rcPicture = Rescaled(m_rcPicture, ptAnchor, dWidth, dHeight);
    UpdateOverlayRect();
    update();
}

void CPicWnd::ZoomOut(const QPoint& ptAnchor)
{
    if (!CanChangePicture() || m_iZoom == MinZoom || m_rcPicture.isEmpty())
        return;
    m_ptAnchor = ptAnchor;
    m_bAnchorSet = true;
    const QRect fit = GetFitRect();
    const double dWidth = m_rcPicture.width() - double(float(0.25 * fit.width()));
    const double dHeight = m_rcPicture.height() - double(float(0.25 * fit.height()));
    m_iZoom -= ZoomStep;
    m_rcPicture = Rescaled(m_rcPicture, ptAnchor, dWidth, dHeight);
    if (m_iZoom <= MinZoom) {
        m_iZoom = MinZoom;
        m_rcPicture.setSize(fit.size());
    }
    UpdateOverlayRect();
    update();
}

void CPicWnd::ZoomInCenter()
{
    if (!m_bAnchorSet) {
        m_rcPicture = GetFitRect();
        m_ptAnchor = m_rcPicture.center();
    }
    ZoomIn(m_ptAnchor);
}

void CPicWnd::ZoomOutCenter()
{
    if (!m_bAnchorSet) {
        m_rcPicture = GetFitRect();
        m_ptAnchor = m_rcPicture.center();
    }
    ZoomOut(m_ptAnchor);
}

void CPicWnd::ZoomReset()
{
    m_iZoom = MinZoom;
    m_rcPicture = GetFitRect();
    m_ptAnchor = m_rcPicture.center();
    m_bAnchorSet = false;
    UpdateOverlayRect();
    update();
}

void CPicWnd::SaveZoomState()
{
    m_iSavedZoom = m_iZoom;
    m_rcSavedPicture = m_rcPicture;
}

void CPicWnd::RestoreZoomState()
{
    m_iZoom = m_iSavedZoom;
    m_rcPicture = m_rcSavedPicture;
    UpdateOverlayRect();
    repaint();
}

// The download button

void CPicWnd::SetDownloadEnabled(bool bEnabled)
{
    if (!bEnabled) {
        delete std::exchange(m_pDownloadButton, nullptr);
        return;
    }
    if (!m_pDownloadButton) {
        m_pDownloadButton = new QPushButton(this);
        m_pDownloadButton->setFixedSize(DownloadButtonSize);
        m_pDownloadButton->setToolTip(tr("Download"));
        m_pDownloadButton->setObjectName("m_pDownloadButtn");
        m_pDownloadButton->setStyleSheet("QPushButton { border: none; padding: 0px; image: url(:/public/download-n.svg); }"
                                         "QPushButton:hover { image: url(:/public/download-h.svg); }"
                                         "QPushButton:pressed { image: url(:/public/download-p.svg); }"
                                         "QPushButton:disabled { image: url(:/public/download-d.svg); }");
        connect(m_pDownloadButton, &QPushButton::clicked, this, &CPicWnd::SignalDownloadPic);
    }
    MoveDownloadButton();
}

void CPicWnd::MoveDownloadButton()
{
    if (m_pDownloadButton)
        m_pDownloadButton->move(rect().left() + DownloadButtonMargin,
                                rect().bottom() - DownloadButtonMargin - m_pDownloadButton->height());
}

void CPicWnd::SetDownloadButtonVisible(bool bVisible)
{
    if (m_pDownloadButton)
        m_pDownloadButton->setVisible(bVisible);
}

// Events

void CPicWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bBackground) {
        painter.setPen(m_clrBackground);
        painter.setBrush(m_clrBackground);
        painter.drawRect(rect());
    }
    if (m_picture.isNull())
        return ShowEmptyPicture();

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_bPlaceholder)
        return painter.drawPixmap(Centred(m_picture.size(), size()), m_picture);
    if (m_iShowMode == Fit) {
        const QPixmap scaled = m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(Centred(scaled.size(), size()), scaled);
    } else if (m_iShowMode == Zoomable) {
        painter.drawPixmap(m_rcPicture, m_picture);
    }
}

void CPicWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MoveDownloadButton();
    if (!m_bPlaceholder && m_iZoom == MinZoom)
        m_rcPicture = GetFitRect();
    if (m_iShowMode != Fit)
        return;

    // The cover and the overlay follow the fitted picture.
    if (IsOverlayEnabled())
        ShowFyndraTargets(m_pFyndraSearch->GetTargetRects());
    if (IsMattingActive()) {
        const int iOldHeight = m_pFrameMatting->GetVideoRect().height();
        const QRect rcPicture = GetPictureRect();
        const QMargins margins = CFrameMatting::GetCoverMargins();
        m_pFrameMatting->setFixedSize(CFrameMatting::GetCoverSize(QSize(rcPicture.width() - 1, rcPicture.height() - 1)));
        m_pFrameMatting->move(rcPicture.left() - margins.left(), rcPicture.top() - margins.top());
        const QRect video(QPoint(margins.left(), margins.top()), QSize(rcPicture.width() - 1, rcPicture.height() - 1));
        m_pFrameMatting->ScaleSelectRect(video);
        if (std::abs(video.height() - iOldHeight) > ReselectHeightChange)
            m_pFrameMatting->ShowSelection(video);
    }
}

void CPicWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    MoveDownloadButton();
}

void CPicWnd::HandleMousePress(QMouseEvent* event)
{
    m_bDragging = true;
    m_ptLastDrag = event->pos();
}

void CPicWnd::HandleMouseRelease(QMouseEvent*)
{
    m_bDragging = false;
}

void CPicWnd::HandleMouseMove(QMouseEvent* event)
{
    if (!m_bDragging || !CanChangePicture())
        return;
    m_rcPicture.translate(event->pos() - m_ptLastDrag);
    m_ptLastDrag = m_ptAnchor = event->pos();
    m_bAnchorSet = true;
    UpdateOverlayRect();
    update();
}

void CPicWnd::HandleWheel(QWheelEvent* event)
{
    if (event->angleDelta().y() >= 1)
        ZoomIn(event->position().toPoint());
    else
        ZoomOut(event->position().toPoint());
}

void CPicWnd::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    HandleMousePress(event);
}

void CPicWnd::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    HandleMouseRelease(event);
}

void CPicWnd::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    HandleMouseMove(event);
}

void CPicWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_bDbClickEnabled)
        emit SiganlDbClickEvent();
    QWidget::mouseDoubleClickEvent(event);
}

void CPicWnd::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    HandleWheel(event);
}

} // namespace MonitorUI
