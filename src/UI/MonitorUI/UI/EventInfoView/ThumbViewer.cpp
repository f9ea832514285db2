/*
 * Runs a full-screen viewer with zoom, download, a thumbnail strip and the bar for target search
 * and hand-drawn rectangles. Each picture comes in through CreateImageThumbItem(), which copies
 * the file, adds an item and then starts the picture job; once the expected number has arrived,
 * OnAddItem() selects the remembered row. The search and rectangle handlers share one pattern:
 * save the zoom, change the mode, show the item anew, restore the zoom. m_bOpen records whether
 * the viewer is open, so that closing is announced once whichever way it happens.
 */
#include "MonitorUI/UI/EventInfoView/ThumbViewer.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "MonitorUI/UI/VideoPlayer/FullScreenTip.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySaveFileDialog.h"
#include "widgets/WyStyleConfigMgr.h"
#include "widgets/WyWaterMarkManager.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace MonitorUI {

using namespace std::chrono_literals;

namespace {

constexpr QSize ThumbSize{180, 120};
constexpr QSize CloseButtonSize{40, 32};
constexpr QSize ArrowSize{40, 32};
// From one thumbnail to the next: the 180 of ThumbSize plus 24. ThumbListSpare takes those 24 off
// again after the last one.
constexpr int ThumbPitch = 204;
constexpr int ThumbListSpare = 24;
constexpr int ArrowsWidth = 200;
/// Long enough for the window manager to have put the viewer on top.
constexpr auto ActivationDelay = 300ms;

// Gives back the layout it was handed, so that creation and set-up fit in one expression. Left
// out, the margins become 0 instead of the style's default.
QBoxLayout* Layout(QBoxLayout* pLayout, const char* szName, int iSpacing, const QMargins& margins = {})
{
    pLayout->setObjectName(szName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

} // namespace

CThumbViewer::CThumbViewer(QWidget* parent) : CThumbBrowser("CThumbViewer", ThumbSize, FloatingArrows, parent)
{
    // Comes before the connections, which need the buttons created in it.
    BuildForm();
    // The ground is nearly opaque, so that without a compositor, which shows a translucent window on black, the
    // viewer looks the same.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Moves arrive without a pressed button too, which mouseMoveEvent() relies on to notice a drag
    // that is over.
    setAttribute(Qt::WA_MouseTracking);
    // Closing the viewer must not end the application, even if it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    WYGUI::WyWaterMarkManager::Instance().CreateWaterMarkWidget(this);
    m_clrBackground = WYGUI::WyStyleConfigMgr::Instance().GetColor("neutral-bg-transparent-normal");
    m_stuAlarm.iAlarmType = -1;

    m_pPicWnd->SetShowMode(CPicWnd::Zoomable);
    m_pPicWnd->SetBackgroundColor(true, "neutral-bg-6-normal");

    // Slots run in the order in which they were connected: the viewer is hidden first, and the
    // zoom is reset when nobody sees it any more.
    connect(m_pCloseButton, &QPushButton::clicked, this, &CThumbViewer::OnCloseBtnClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CThumbViewer::OnResetBtnClicked);
    // Direct, so that OnAddItem() has finished when the emit returns. CreateImageThumbItem() then
    // starts the picture job on an item that already has its mode and its plain copy.
    connect(this, &CThumbViewer::sgnAddItem, this, &CThumbViewer::OnAddItem, Qt::DirectConnection);
    connect(m_pDownButton, &QPushButton::clicked, this, &CThumbViewer::OnClickDownloadPic);
    connect(m_pRuleButton, &QPushButton::clicked, this, &CThumbViewer::OnClickRuleBtnClicked);
    connect(m_pPicWnd, &CPicWnd::SignalWiattingStateChange, this, &CThumbViewer::OnWiattingStateChange);
    connect(m_pPicWnd, &CPicWnd::SignalGoToSearch, this, &CThumbViewer::OnGoToSearch);
    connect(m_pZoomIn, &QPushButton::clicked, this, &CThumbViewer::OnZoomInBtnClicked);
    connect(m_pZoomOut, &QPushButton::clicked, this, &CThumbViewer::OnZoomOutBtnClicked);
    connect(m_pZoomReset, &QPushButton::clicked, this, &CThumbViewer::OnResetBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnManualBtnClicked, this, &CThumbViewer::OnManualBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnStartFyndra, this, &CThumbViewer::OnStartFyndraSearch);
    connect(m_pFyndraBar, &CFyndraBar::sgnFyndraManualBtnClicked, this, &CThumbViewer::OnFyndraManualBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnExitFyndra, this, &CThumbViewer::OnExitFyndraSearch);
    connect(m_pPicWnd, &CPicWnd::SignalFyndraManuSearchEnable, this, &CThumbViewer::OnFyndraManuSearchEnable);
    connect(m_pPicWnd, &CPicWnd::SignalMattingExit, this, &CThumbViewer::OnMattingExit);

    // The sheet is chosen by object name. If it cannot be loaded, the viewer keeps the style it
    // inherits.
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("MonitorUI/EventInfoView/ThumbCtrl", objectName() + ".qss"), strSheet))
        setStyleSheet(strSheet);
}

CThumbViewer::~CThumbViewer()
{
    // Counterpart of CreateWaterMarkWidget() in the constructor.
    WYGUI::WyWaterMarkManager::Instance().DestroyWaterMarkWidget(this);
}

void CThumbViewer::BuildForm()
{
    // Only a starting size; ShowViewer() fits the window to a screen.
    resize(874, 751);
    setWindowTitle(tr("CThumbViewer"));
    QBoxLayout* pMain = Layout(new QVBoxLayout(this), "verticalLayout_2", 12, {0, 32, 0, 32});

    m_pCloseButton = new WYGUI::WySubPushButton;
    MakeArrow(m_pCloseButton, "btnClose", "20_general_cross.svg");
    m_pCloseButton->setFixedSize(CloseButtonSize);
    m_pCloseButton->setToolTip(tr("Close"));
    auto* pCloseColumn = new QWidget;
    pCloseColumn->setObjectName("verticalWidget");
    pCloseColumn->setFixedWidth(CloseButtonSize.width());
    QBoxLayout* pClose = Layout(new QVBoxLayout(pCloseColumn), "verticalLayout", 0);
    pClose->addWidget(m_pCloseButton);
    pClose->addStretch();

    // The numbers centre the picture: 198 on its left equals the spacing of 134, the close column
    // of 40 and the margin of 24 on its right. Changing one of them means adjusting the others.
    QBoxLayout* pTop = Layout(new QHBoxLayout, "horizontalLayout", 134, {198, 0, 24, 0});
    QBoxLayout* pPicture = Layout(new QVBoxLayout, "verticalLayout_4", 0, {0, 32, 0, 0});
    pPicture->addWidget(m_pPicWnd);
    pTop->addLayout(pPicture, 1);
    pTop->addWidget(pCloseColumn);
    pMain->addLayout(pTop, 1);

    m_pZoomOut = MakeTool("btnZoomOut", "20_video_zoomout.svg", tr("Zoom out"));
    m_pZoomIn = MakeTool("btnZoomIn", "20_video_zoomin.svg", tr("Zoom in"));
    m_pZoomReset = MakeTool("btnZoomReset", "20_video_scale_1v1.svg", tr("Reset"));
    m_pDownButton = MakeTool("btnDown", "20_general_download.svg", tr("Download"));
    auto* pLine = new QWidget;
    pLine->setObjectName("wgtLine");
    pLine->setFixedSize(1, 32);
    auto* pBar = new QWidget;
    pBar->setObjectName("wgtBar");
    QBoxLayout* pTools = Layout(new QHBoxLayout(pBar), "horizontalLayout_6", 8, {12, 0, 12, 0});
    // The list's type is spelled out because the elements are pointers to different classes, from
    // which none could be deduced. Their order is the order on screen, from left to right.
    for (QWidget* pTool : std::initializer_list<QWidget*>{m_pFyndraBar, m_pRuleButton, pLine, m_pZoomOut, m_pZoomIn,
                                                          m_pZoomReset, m_pDownButton})
        pTools->addWidget(pTool);
    auto* pBarContainer = new QWidget;
    pBarContainer->setObjectName("wgtBarContainer");
    pBarContainer->setFixedHeight(44);
    QBoxLayout* pCentre = Layout(new QHBoxLayout(pBarContainer), "horizontalLayout_5", 0);
    // Equal stretches on both sides keep the bar centred at its natural width.
    pCentre->addStretch();
    pCentre->addWidget(pBar);
    pCentre->addStretch();
    pMain->addWidget(pBarContainer);

    m_pLeft->setFixedSize(ArrowSize);
    m_pRight->setFixedSize(ArrowSize);
    m_pThumbRow->setFixedHeight(ThumbSize.height());
    m_pThumbList->setFixedHeight(ThumbSize.height());
    QBoxLayout* pThumbs = Layout(new QHBoxLayout(m_pThumbRow), "horizontalLayout_3", 10);
    auto* pList = new QHBoxLayout;
    pList->setObjectName("horizontalLayout_2");
    pList->addWidget(m_pThumbList);
    pThumbs->addStretch();
    pThumbs->addWidget(m_pLeft);
    pThumbs->addLayout(pList);
    pThumbs->addWidget(m_pRight);
    pThumbs->addStretch();
    pMain->addWidget(m_pThumbRow);
}

void CThumbViewer::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    // A null facade leaves the member at its former value, but is still handed on to the picture
    // window and the bar.
    if (pFacade)
        m_pInterfaceSetManager = pFacade;
    m_pPicWnd->SetInterfaceSetManager(pFacade);
    m_pFyndraBar->SetInterfaceSetManager(pFacade);
}

void CThumbViewer::SetDeviceID(const std::string& strDeviceId)
{
    m_pFyndraBar->SetDeviceID(strDeviceId);
    m_strDeviceId = strDeviceId;
}

// Returns the viewer to a state without alarm or pictures, and brings back the strip and the rule
// button that SetLocalPicture() hides.
void CThumbViewer::ClearViewer()
{
    RemoveAllItems();
    // With the flag down, a close event that follows no longer runs CloseViewer(), so no
    // SgnThumbViewClose is sent for it.
    m_bOpen = false;
    m_vecPicUrl.clear();
    m_iCurrentIndex = 0;
    m_iSessionId = -1;
    m_stuAlarm = AlarmDetailInfo_t();
    UpdateToolButtons();
    m_pPicWnd->ClearPicture();
    m_pPicWnd->repaint();
    m_pPicWnd->ExitFyndraAndMatting();
    m_pFyndraBar->SwitchFyndraState(false);
    m_strLocalPicture.clear();
    m_pThumbRow->show();
    m_pRuleButton->show();
}

void CThumbViewer::ShowViewer(QWidget* pReference, bool bRulesShown, int iIndex)
{
    // Otherwise the picture from the last time could appear for a moment when the window opens.
    m_pPicWnd->ClearPicture();
    const int iScreen = GetScreenIndex(pReference);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // GetScreenIndex() gives -1 when it finds no match, and the primary screen is used instead.
    // That pointer may be null as well, hence the check below.
    QScreen* pScreen = iScreen >= 0 ? screens.at(iScreen) : QGuiApplication::primaryScreen();
    if (pScreen)
        setGeometry(pScreen->geometry());
    showFullScreen();
    setWindowState(Qt::WindowFullScreen);
    setAttribute(Qt::WA_Mapped);
    m_bOpen = true;
    // Only remembered here: OnAddItem() selects the row once the strip holds m_iPicCount pictures.
    m_iCurrentIndex = iIndex;
    // A checked button means that the rules are hidden. setChecked() does not emit clicked(), so
    // OnClickRuleBtnClicked() does not run.
    m_pRuleButton->setChecked(!bRulesShown);

    // Created on first use and kept, so that the connection is made just once and a key is not
    // handled twice.
    if (!m_pFullScreenTip) {
        m_pFullScreenTip = new CFullScreenTip(this);
        // The tip may have the keyboard while it is shown.
        connect(m_pFullScreenTip, &CFullScreenTip::sgnKeyPressed, this, &CThumbViewer::keyPressEvent);
    }
    m_pFullScreenTip->ShowTip(QRect(mapToGlobal(QPoint(0, 0)), size()));
    // The viewer is the timer's context object, so nothing fires after its destruction.
    QTimer::singleShot(ActivationDelay, this, [this] {
        if (windowState().testFlag(Qt::WindowFullScreen))
            activateWindow();
    });
}

int CThumbViewer::GetScreenIndex(QWidget* pWidget)
{
    const QDesktopWidget* pDesktop = QApplication::desktop();
    if (!pDesktop || !pWidget)
        return -1;
    // The available geometry leaves out task bars and so lies within the full geometry of its own
    // screen. With two screens of 1920 by 1080 side by side and a bar of 40 at the bottom, a
    // widget on the right one gives 1920, 0, 1920 by 1040, which only the second screen contains.
    const QRect available = pDesktop->availableGeometry(pWidget);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int iScreen = 0; iScreen < screens.size(); ++iScreen) {
        if (screens.at(iScreen)->geometry().contains(available))
            return iScreen;
    }
    return -1;
}

void CThumbViewer::SetSessionID(int iSessionId)
{
    m_iSessionId = iSessionId;
    m_pPicWnd->SetSessionID(iSessionId);
    m_pFyndraBar->SetSessionID(iSessionId);
}

void CThumbViewer::SetAlarmDetailInfo(AlarmDetailInfo_t stuAlarm)
{
    m_stuAlarm = std::move(stuAlarm);
    // Reads the member, because the argument has been moved from.
    m_pPicWnd->SetChannelInfo(m_stuAlarm.strSourceCode.toStdString(), m_stuAlarm.nAlarmTime);
}

void CThumbViewer::SetCurrentPicture(const QString& strPicPath, const QString& strPlainPath)
{
    m_pPicWnd->SetPicPath(strPicPath);
    m_pPicWnd->SetSourcePicPath(strPlainPath);
    m_pPicWnd->SetPixmap(QPixmap::fromImage(Common::ReadPicture(strPicPath)));
    m_pPicWnd->repaint();
    // A picture of the alarm is shown now, so a download has to look it up in the alarm's list
    // instead of copying a local file.
    m_strLocalPicture.clear();
}

void CThumbViewer::CreateImageThumbItem(const QString& strFile, int iAlarmType, const QString& strSource)
{
    const QString strCopy = MakeThumbCopyPath(strFile);
    // QFile::copy() refuses to overwrite, so a copy left from an earlier showing has to go first.
    if (QFileInfo::exists(strCopy))
        QFile::remove(strCopy);
    // A failed copy is only logged. The item is added all the same, so the count in OnAddItem()
    // can still reach m_iPicCount.
    if (!QFile::copy(strFile, strCopy))
        KLOG_ERROR("copy file failed filepath = %s", qUtf8Printable(strFile));

    CThumbItem* pItem = CreateItem(strCopy);
    // AskToSavePicture() finds the picture's place in the alarm's list by this value.
    pItem->m_strSource = strSource;
    m_pThumbList->addItem(pItem);
    emit sgnAddItem(pItem);
    // Comes last: the job may draw the rules into the file, and OnAddItem() has to take the plain
    // copy before that.
    StartPictureJob(pItem, iAlarmType);
}

void CThumbViewer::SetLocalPicture(const QString& strFile)
{
    // While this is set, a download copies the file directly and ignores the thumbnails.
    m_strLocalPicture = strFile;
    m_pFyndraBar->SetFyndraBtnEnabled(true);
    m_pPicWnd->SetPicPath(strFile);
    m_pPicWnd->SetSourcePicPath(strFile);
    m_pPicWnd->SetPixmap(QPixmap::fromImage(Common::ReadPicture(strFile)));
    // One file has no neighbours to browse and no rules to switch. ClearViewer() brings both
    // widgets back.
    m_pThumbRow->hide();
    m_pRuleButton->hide();
}

void CThumbViewer::OnAddItem(QListWidgetItem* pItem)
{
    m_pThumbRow->show();
    const int iRow = m_pThumbList->currentRow();
    const int iCount = m_pThumbList->count();
    // Sizing and selecting wait for the last expected picture, because the wanted row may not
    // exist earlier. With three pictures and index 2, the first two additions select nothing and
    // the third selects row 2.
    if (iCount == m_iPicCount) {
        AdjustThumbListWidth();
        m_pThumbList->setCurrentRow(m_iCurrentIndex);
        m_pThumbList->viewport()->update();
    }

    auto* pThumb = static_cast<CThumbItem*>(pItem);
    // The item takes over the mode in force now, so a picture that arrives late matches the ones
    // already in the strip.
    pThumb->SetPicMode(PicModeNow());
    KeepPlainCopy(pThumb, false);

    const bool bSeveral = iCount > 1;
    m_pLeft->setVisible(bSeveral);
    m_pRight->setVisible(bSeveral);
    if (bSeveral) {
        m_pLeft->setEnabled(iRow != 0);
        m_pRight->setEnabled(!(iRow == iCount - 1 && iRow != 0));
    }
}

bool CThumbViewer::IsIdle() const
{
    return IsPictureWorkIdle();
}

// Closing

void CThumbViewer::HideViewer()
{
    // Lowered before anything else, so that a later close event finds the viewer closed and
    // SgnThumbViewClose is not sent twice.
    m_bOpen = false;
    m_pPicWnd->ClearPicture();
    m_pPicWnd->repaint();
    hide();
    emit SgnThumbViewClose();
}

void CThumbViewer::CloseViewer()
{
    // The tip does not exist until the viewer has been shown for the first time.
    if (m_pFullScreenTip)
        m_pFullScreenTip->HideTip();
    HideViewer();
}

void CThumbViewer::OnCloseBtnClicked()
{
    CloseViewer();
}

void CThumbViewer::OnGoToSearch()
{
    HideViewer();
}

void CThumbViewer::UnInit()
{
    m_pPicWnd->ReleaseFyndraSearch();
    m_pFyndraBar->ResetInterfaceSetManager();
}

// Quick target search and rectangles. Showing the item again resets the zoom, so each step keeps it.

void CThumbViewer::EndPictureDrag()
{
    // A left-button release made up here, at 0, 0 and with no button still down, lets the picture
    // window finish a drag for which no real release may reach it.
    QMouseEvent release(QEvent::MouseButtonRelease, {}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    m_pPicWnd->HandleMouseRelease(&release);
}

void CThumbViewer::OnManualBtnClicked(int)
{
    // A rectangle needs a visible picture to be drawn on. Without one, the bar's manual mode is
    // switched off and the mode of the pictures stays as it is.
    if (!m_pPicWnd->IsPictureInView()) {
        m_pFyndraBar->SetManualMode(false);
        KLOG_ERROR("Not Have Invail Rect");
        return;
    }
    m_pPicWnd->SaveZoomState();
    m_pPicWnd->StartMattingManual();
    UpdateItemsPicMode(false);
    // Asks the picture window whether a rectangle is being drawn, so it has to follow
    // StartMattingManual(); earlier, the rule button would keep its former state.
    UpdateToolButtons();
    m_pPicWnd->RestoreZoomState();
}

void CThumbViewer::OnFyndraManualBtnClicked(int)
{
    m_pPicWnd->SaveZoomState();
    m_pPicWnd->StartMattingFyndra();
    UpdateItemsPicMode(false);
    UpdateToolButtons();
    m_pPicWnd->RestoreZoomState();
}

void CThumbViewer::OnStartFyndraSearch(int, const QString& strDeviceID)
{
    m_pFyndraBar->SwitchFyndraState(true);
    m_pPicWnd->SaveZoomState();
    m_pPicWnd->StartFyndraSearch(strDeviceID.toStdString());
    UpdateItemsPicMode(false);
    UpdateToolButtons();
    m_pPicWnd->RestoreZoomState();
}

void CThumbViewer::OnExitFyndraSearch(int)
{
    m_pPicWnd->SaveZoomState();
    m_pPicWnd->ExitFyndraAndMatting();
    // A drag still under way when the search is left would otherwise go on in the ordinary view.
    EndPictureDrag();
    UpdateItemsPicMode(false);
    UpdateToolButtons();
    m_pPicWnd->RestoreZoomState();
}

void CThumbViewer::OnFyndraManuSearchEnable(bool bEnable)
{
    m_pFyndraBar->SetManualBtnEnabled(bEnable);
}

void CThumbViewer::OnMattingExit(int iMatType)
{
    // Type 1 makes the search available again. Type 2 takes the bar from drawing back to
    // searching, but only if it is still drawing, so that a state reached meanwhile is not
    // overwritten. Any other type gets just the common steps below.
    if (iMatType == 1)
        m_pFyndraBar->SetFyndraEnabled(true);
    else if (iMatType == 2 && m_pFyndraBar->GetFyndraState() == CFyndraBar::State_SearchDrawing)
        m_pFyndraBar->SetFyndraState(CFyndraBar::State_Searching);
    m_pPicWnd->SaveZoomState();
    UpdateItemsPicMode(false);
    UpdateToolButtons();
    EndPictureDrag();
    m_pPicWnd->RestoreZoomState();
}

void CThumbViewer::closeEvent(QCloseEvent* event)
{
    // The window manager closes it as the close button does.
    CKeyboardWidget::closeEvent(event);
    // Unset when the viewer was hidden by HideViewer() or emptied by ClearViewer(); there is
    // nothing left to announce then.
    if (m_bOpen)
        CloseViewer();
}

// Also called through the full-screen tip's signal, for keys pressed while the tip has the
// keyboard.
void CThumbViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        CloseViewer();
}

// Tools

void CThumbViewer::AdjustThumbListWidth()
{
    // Three thumbnails give 3 * 204 - 24 = 588. Ten give 2016, which with 200 for the arrows
    // exceeds a window 1920 wide, so the list is cut to 1720 and the arrows reach the rest.
    int iWidth = m_pThumbList->count() * ThumbPitch - ThumbListSpare;
    if (iWidth + ArrowsWidth > width())
        iWidth = width() - ArrowsWidth;
    // An empty strip comes to -24, and a window narrower than ArrowsWidth also gives a negative
    // width.
    iWidth = std::max(iWidth, 0);
    m_pThumbList->setMaximumWidth(iWidth + 2);
    m_pThumbList->setFixedWidth(iWidth + 2);
}

void CThumbViewer::OnCurThumbChanged(int iRow)
{
    // If the row changes while pictures are still arriving, OnAddItem() later selects this row and
    // not the one given to ShowViewer().
    m_iCurrentIndex = iRow;
    CThumbBrowser::OnCurThumbChanged(iRow);
}

void CThumbViewer::OnWiattingStateChange(bool)
{
    // The signal's argument is not needed, as the update asks the picture window for its state.
    UpdateToolButtons();
}

void CThumbViewer::UpdateZoomButtons()
{
    // While the picture window is busy, none of the zoom tools may act on it. The update after
    // SignalWiattingStateChange enables them again.
    if (m_pPicWnd->IsBusy()) {
        for (QPushButton* pButton : {m_pZoomIn, m_pZoomOut, m_pZoomReset})
            pButton->setEnabled(false);
        return;
    }
    m_pZoomIn->setEnabled(!m_pPicWnd->IsMaxZoom());
    m_pZoomOut->setEnabled(!m_pPicWnd->IsMinZoom());
    m_pZoomReset->setEnabled(true);
}

void CThumbViewer::UpdateToolButtons()
{
    // Switching the rules shows the item anew, which would disturb a rectangle being drawn.
    m_pRuleButton->setEnabled(!m_pPicWnd->IsMattingActive());
    UpdateZoomButtons();
}

void CThumbViewer::OnZoomInBtnClicked()
{
    m_pPicWnd->ZoomInCenter();
    // Each step may reach or leave a zoom limit, so the buttons are brought up to date after it.
    UpdateToolButtons();
}

void CThumbViewer::OnZoomOutBtnClicked()
{
    m_pPicWnd->ZoomOutCenter();
    UpdateToolButtons();
}

void CThumbViewer::OnResetBtnClicked()
{
    m_pPicWnd->ZoomReset();
    UpdateToolButtons();
}

void CThumbViewer::OnClickRuleBtnClicked()
{
    UpdateItemsPicMode(true);
    UpdateToolButtons();
}

void CThumbViewer::SetKeptOnTop(bool bOnTop)
{
    // On the native window alone: the widget's own flags would hide and show it anew, out of full screen.
    if (QWindow* pWindow = windowHandle())
        pWindow->setFlag(Qt::WindowStaysOnTopHint, bOnTop);
    // The viewer may have been closed while the dialog was open, and must not be brought forward
    // then.
    if (bOnTop && isVisible()) {
        raise();
        activateWindow();
    }
}

void CThumbViewer::OnClickDownloadPic()
{
    // The picture is saved through a dialog, which would open behind a viewer that stays on top.
    SetKeptOnTop(false);
    // The save dialog runs an event loop in which the viewer can be destroyed. The guarded pointer
    // is then null, and no member is touched afterwards.
    const QPointer<CThumbViewer> self(this);
    AskToSavePicture();
    if (self)
        SetKeptOnTop(true);
}

void CThumbViewer::AskToSavePicture()
{
    if (!m_strLocalPicture.isEmpty())
        return SavePictureAs(m_strLocalPicture);

    // The rows are in the order in which the pictures arrived, so the address comes with the item.
    const CThumbItem* pItem = m_pThumbList->CurrentThumb();
    // Nothing is selected, for instance because the strip is empty.
    if (!pItem)
        return;
    // If the alarm lists a, b, c and c arrived first, row 0 holds c and the index sent is 2. A
    // picture that is not in the list causes no request.
    const auto itEntry = std::find(m_vecPicUrl.begin(), m_vecPicUrl.end(), pItem->m_strSource.toStdString());
    if (itEntry == m_vecPicUrl.end())
        return;
    emit sgnDownloadPicToLocalEx(pItem->m_strSource, int(itEntry - m_vecPicUrl.begin()), m_iSessionId, true,
                                 m_stuAlarm);
}

void CThumbViewer::SavePictureAs(const QString& strPicture)
{
    QString strName = QDateTime::currentDateTime().toString("yyyy-MM-dd-hh-mm-ss");
    if (!strName.endsWith(".jpg"))
        strName += ".jpg";
    // The dialog would start in the working folder were the picture folder not there yet.
    const QString strFolder = RMX::QCommon::GetLocalDataDirPath() + "/Picture/";
    QDir().mkpath(strFolder);
    const QString strTarget =
        WYGUI::WySaveFileDialog::GetSaveFileName(nullptr, tr("Save image"), strFolder + strName, tr("Image (*.jpg)"));
    // The name is empty when the user cancels, and no message is shown then.
    if (strTarget.isEmpty())
        return;
    // The old file goes only once the new one is whole.
    if (AlarmPictureCache::CopyPicture(strPicture, strTarget))
        WYGUI::WyMessageNotify::Instance().AddPictureNotification(tr("Saved successfully."), strTarget, true);
    else
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Download failed."));
}

// Events

void CThumbViewer::mouseMoveEvent(QMouseEvent* event)
{
    CKeyboardWidget::mouseMoveEvent(event);
    const int iState = m_pFyndraBar->GetFyndraState();
    // Such a move has reached the viewer itself and not the picture. It is handed over as a
    // release, which ends the drag or the drawing under way.
    if (m_pPicWnd->IsBusy() || iState == CFyndraBar::State_Drawing || iState == CFyndraBar::State_SearchDrawing)
        m_pPicWnd->HandleMouseRelease(event);
}

void CThumbViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pen has the brush's colour, so the ground shows no outline. With a translucent window,
    // nothing but this fill lies behind the widgets.
    painter.setPen(m_clrBackground);
    painter.setBrush(m_clrBackground);
    painter.drawRect(rect());
}

void CThumbViewer::resizeEvent(QResizeEvent* event)
{
    CKeyboardWidget::resizeEvent(event);
    // The widest strip allowed depends on the window's width.
    AdjustThumbListWidth();
}

void CThumbViewer::wheelEvent(QWheelEvent* event)
{
    CKeyboardWidget::wheelEvent(event);
    // The wheel may have changed the zoom, and with it which buttons apply.
    UpdateToolButtons();
}

} // namespace MonitorUI
