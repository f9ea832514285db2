/*
 * Shows an alarm's pictures, or one local file, over a whole screen, with zoom, download and a
 * strip of thumbnails. The owner fills the viewer through AddPicture() or SetLocalPicture() and
 * then calls ShowViewer(). The close button, Escape and the window manager all end in
 * closeEvent(), which empties the viewer, so it has to be filled again before it is next opened.
 */
#include "MonitorUI/UI/EventInfoView/Private/ThumbViewer.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "MonitorUI/UI/VideoPlayer/FullScreenTip.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyWaterMarkManager.h"

#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <chrono>

namespace MonitorUI {

using namespace std::chrono_literals;

namespace {

constexpr QSize ThumbSize{180, 120};
constexpr QSize CloseButtonSize{40, 32};
constexpr int EdgeMargin = 32;
constexpr int SideColumnWidth = 166;
constexpr int ArrowsWidth = 200;
/// Long enough for the window manager to have put the viewer on top.
constexpr auto ActivationDelay = 300ms;

} // namespace

CThumbViewer::CThumbViewer(QWidget* parent)
    : CThumbBrowser("CThumbViewer", CPicWnd::ShowMode_e::Zoomable, ThumbSize, parent),
      m_pZoomOut(AddTool("btnZoomOut", "20_video_zoomout.svg", tr("Zoom out"))),
      m_pZoomIn(AddTool("btnZoomIn", "20_video_zoomin.svg", tr("Zoom in"))),
      m_pFullScreenTip(new CFullScreenTip(this))
{
    // Not kept on top: that would hide the dialog in which a picture is saved.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Closing the viewer must not end the application, even if it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildForm();
    WYGUI::WyWaterMarkManager::Instance().CreateWaterMarkWidget(this);

    const QPushButton* pReset = AddTool("btnZoomReset", "20_video_scale_1v1.svg", tr("Reset"));
    const QPushButton* pDownload = AddTool("btnDown", "20_general_download.svg", tr("Download"));
    connect(m_pZoomOut, &QPushButton::clicked, m_pPicWnd, &CPicWnd::ZoomOutCenter);
    connect(m_pZoomIn, &QPushButton::clicked, m_pPicWnd, &CPicWnd::ZoomInCenter);
    connect(pReset, &QPushButton::clicked, m_pPicWnd, &CPicWnd::ZoomReset);
    connect(pDownload, &QPushButton::clicked, this, &CThumbViewer::OnClickDownloadPic);
    connect(m_pPicWnd, &CPicWnd::SignalPictureMoved, this, &CThumbViewer::UpdateToolButtons);
    // While the tip has the keyboard, its keys are passed on here, so Escape still closes the
    // viewer.
    connect(m_pFullScreenTip, &CFullScreenTip::sgnKeyPressed, this, &CThumbViewer::keyPressEvent);
}

void CThumbViewer::BuildForm()
{
    auto* pClose = new WYGUI::WySubPushButton;
    pClose->setObjectName("btnClose");
    pClose->setToolTip(tr("Close"));
    pClose->setFixedSize(CloseButtonSize);
    pClose->SetBackgroundImage(RMX::IconPath("20_general_cross.svg"));
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);

    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(EdgeMargin, EdgeMargin, EdgeMargin, EdgeMargin);
    pGrid->setSpacing(ThumbGap);
    // The outer columns have the same minimum width and only the middle one stretches. That keeps
    // the picture centred although the close button stands on one side alone.
    pGrid->setColumnMinimumWidth(0, SideColumnWidth);
    pGrid->setColumnMinimumWidth(2, SideColumnWidth);
    pGrid->setColumnStretch(1, 1);
    pGrid->addWidget(m_pPicWnd, 0, 1);
    pGrid->addWidget(pClose, 0, 2, Qt::AlignRight | Qt::AlignTop);
    pGrid->addWidget(m_pToolRow, 1, 0, 1, 3, Qt::AlignHCenter);
    pGrid->addWidget(m_pThumbRow, 2, 0, 1, 3, Qt::AlignHCenter);
}

void CThumbViewer::AddPicture(const QString& strFile, const QString& strSource)
{
    const QString strCopy = AlarmPictureCache::PathInSubfolder(strFile, "Thumb");
    AlarmPictureCache::CopyPicture(strFile, strCopy);
    CThumbBrowser::AddPicture(strCopy, strSource);
    AdjustThumbListWidth();
}

void CThumbViewer::SetLocalPicture(const QString& strFile)
{
    // Clear() has to come first: it empties m_strLocalPicture and shows the rule button again,
    // which would undo the lines below.
    Clear();
    m_strLocalPicture = strFile;
    m_pPicWnd->SetPicture(strFile, strFile);
    m_pToolRow->setEnabled(true);
    m_pRuleButton->hide();
}

void CThumbViewer::Clear()
{
    CThumbBrowser::Clear();
    m_strLocalPicture.clear();
    m_pRuleButton->show();
}

void CThumbViewer::ShowViewer(const QWidget* pReference, bool bRulesShown, int iIndex)
{
    // A checked button means that the rules are hidden, hence the negation.
    m_pRuleButton->setChecked(!bRulesShown);
    m_pThumbList->setCurrentRow(iIndex);
    // The geometry decides which screen showFullScreen() covers, so it is set beforehand.
    setGeometry(pReference->screen()->geometry());
    showFullScreen();
    m_pFullScreenTip->ShowTip(geometry());
    // The timer is tied to the viewer and does not fire after its destruction. The viewer may also
    // have been closed within the delay, and is then left alone.
    QTimer::singleShot(ActivationDelay, this, [this] {
        if (isVisible())
            activateWindow();
    });
}

void CThumbViewer::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), WYGUI::SkinColor("neutral-bg-0-normal"));
}

void CThumbViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void CThumbViewer::resizeEvent(QResizeEvent*)
{
    AdjustThumbListWidth();
}

void CThumbViewer::closeEvent(QCloseEvent*)
{
    // Qt hides the window after this handler, so receivers of the signal find the viewer already
    // emptied but still visible.
    m_pFullScreenTip->HideTip();
    Clear();
    emit SgnThumbViewClose();
}

void CThumbViewer::AdjustThumbListWidth()
{
    // Three thumbnails need 3 * 180 plus two gaps. An empty strip would come to minus one gap,
    // which the lower bound turns into 0. The inner max keeps the upper bound from going below 0
    // in a window narrower than ArrowsWidth.
    const int iWanted = m_pThumbList->count() * (ThumbSize.width() + ThumbGap) - ThumbGap;
    m_pThumbList->setFixedWidth(qBound(0, iWanted, std::max(0, width() - ArrowsWidth)));
    // This takes in every push button in the row, so any further button placed there would be
    // hidden along with the arrows.
    for (QPushButton* pArrow : m_pThumbRow->findChildren<QPushButton*>())
        pArrow->setVisible(m_pThumbList->count() > 1);
}

void CThumbViewer::UpdateToolButtons()
{
    m_pZoomIn->setEnabled(!m_pPicWnd->IsMaxZoom());
    m_pZoomOut->setEnabled(!m_pPicWnd->IsMinZoom());
}

void CThumbViewer::OnClickDownloadPic()
{
    if (m_strLocalPicture.isEmpty())
        RequestDownload(true);
    else
        SavePictureAs(m_strLocalPicture);
}

// The path is taken by value because the dialog runs an event loop of its own. If the viewer is
// closed meanwhile, Clear() empties m_strLocalPicture, and a reference to it would then be empty
// too.
void CThumbViewer::SavePictureAs(QString strPicture)
{
    const QString strName = QDateTime::currentDateTime().toString("yyyy-MM-dd-hh-mm-ss") + ".jpg";
    const QString strTarget = QFileDialog::getSaveFileName(
        nullptr, tr("Save image"), RMX::QCommon::GetLocalDataDirPath() + "/Picture/" + strName, tr("Image (*.jpg)"));
    // The name is empty when the user cancels, and no message is shown then.
    if (strTarget.isEmpty())
        return;

    if (AlarmPictureCache::CopyPicture(strPicture, strTarget))
        WYGUI::WyMessageNotify::Instance().AddPictureNotification(tr("Saved successfully."), strTarget, true);
    else
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Download failed."));
}

} // namespace MonitorUI
