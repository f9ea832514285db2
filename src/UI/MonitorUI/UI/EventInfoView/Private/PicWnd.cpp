#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QMouseEvent>
#include <QPainter>

namespace MonitorUI {

namespace {

constexpr QSize DownloadButtonSize{28, 28};
constexpr int DownloadButtonMargin = 12;
constexpr int ViewMargin = 10;

} // namespace

CPicWnd::CPicWnd(ShowMode_e eMode, QWidget* parent) : QWidget(parent), m_eShowMode(eMode)
{
    setObjectName("wgtPicWnd");
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* pButton = new WYGUI::WyFloatButton(this);
    pButton->setObjectName("m_pDownloadButtn");
    pButton->setToolTip(tr("Download"));
    pButton->setFixedSize(DownloadButtonSize);
    pButton->SetBackgroundImage(RMX::IconPath("20_general_download.svg"));
    connect(pButton, &QPushButton::clicked, this, &CPicWnd::SignalDownloadPic);
    m_pDownloadButton = pButton;
    UpdateDownloadButton();
}

// The picture

void CPicWnd::SetPicture(const QString& strPath, const QString& strSourcePath)
{
    m_strPicPath = strPath;
    m_strSourcePicPath = strSourcePath;
    // Not through QPixmap, whose cache would miss that rules were drawn into the file within the second.
    m_picture = QPixmap::fromImage(strPath.isEmpty() ? QImage() : QImage(strPath));
    UpdateDownloadButton();
    ZoomReset();
}

void CPicWnd::ClearPicture()
{
    SetPicture({}, {});
}

void CPicWnd::SetDownloadEnabled(bool bEnable)
{
    m_bDownloadEnabled = bEnable;
    UpdateDownloadButton();
}

void CPicWnd::UpdateDownloadButton()
{
    m_pDownloadButton->setVisible(m_bDownloadEnabled && !m_picture.isNull());
    m_pDownloadButton->move(DownloadButtonMargin, height() - DownloadButtonMargin - DownloadButtonSize.height());
}

// Where it lies

QRect CPicWnd::GetFitRect() const
{
    return CPictureZoom::FitRect(m_picture.size(), size(), m_eShowMode == ShowMode_e::Fit);
}

bool CPicWnd::IsPictureInView() const
{
    return m_zoom.Rect().intersects(rect().adjusted(ViewMargin, ViewMargin, -ViewMargin, -ViewMargin));
}

void CPicWnd::ZoomReset()
{
    m_zoom.Reset(GetFitRect());
    OnPictureMoved();
}

void CPicWnd::RestoreZoomState()
{
    m_zoom = m_savedZoom;
    OnPictureMoved();
}

bool CPicWnd::CanMovePicture() const
{
    return m_eShowMode == ShowMode_e::Zoomable && !m_picture.isNull();
}

void CPicWnd::Zoom(int iSteps, std::optional<QPoint> ptAnchor)
{
    if (!CanMovePicture())
        return;
    m_zoom.Zoom(iSteps, ptAnchor);
    OnPictureMoved();
}

void CPicWnd::OnPictureMoved()
{
    update();
    emit SignalPictureMoved();
}

// Events

void CPicWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), WYGUI::SkinColor("neutral-bg-0-normal"));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull())
        return painter.drawPixmap(m_zoom.Rect(), m_picture);

    const QPixmap placeholder = WYGUI::SkinPixmap(RMX::IconPath("160_empty_picture.svg"));
    painter.drawPixmap(CPictureZoom::FitRect(placeholder.size(), size(), false), placeholder);
}

void CPicWnd::resizeEvent(QResizeEvent*)
{
    UpdateDownloadButton();
    ZoomReset();
}

void CPicWnd::wheelEvent(QWheelEvent* event)
{
    Zoom(event->angleDelta().y() > 0 ? 1 : -1, event->position().toPoint());
}

void CPicWnd::mousePressEvent(QMouseEvent* event)
{
    m_ptDrag = event->pos();
}

void CPicWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton || !CanMovePicture())
        return;
    m_zoom.Drag(std::exchange(m_ptDrag, event->pos()), event->pos());
    OnPictureMoved();
}

void CPicWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SiganlDbClickEvent();
    event->ignore();
}

} // namespace MonitorUI
