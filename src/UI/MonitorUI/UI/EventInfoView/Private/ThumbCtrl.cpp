/*
 * Shows an alarm's pictures as a large picture, a thumbnail strip and a button row, and opens them
 * in a separate viewer on request. OnCreateImageThumbItem turns a picture into an item; sgnAddItem
 * then runs OnAddItem, which takes the plain copy, and only afterwards does the picture job start.
 * The slots for searching and drawing change the state of the bar or the picture window first and
 * then call UpdateItemsPicMode, which reads it. The alarm code decides whether a picture that
 * arrives later still belongs here or in the open viewer.
 */
#include "MonitorUI/UI/EventInfoView/Private/ThumbCtrl.h"

#include "MonitorUI/UI/EventInfoView/Private/FyndraPicState.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "MonitorUI/UI/EventInfoView/ThumbViewer.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QBoxLayout>

namespace MonitorUI {

namespace {

constexpr QSize ThumbSize{100, 72};
constexpr QSize TopThumbSize{105, 78};
constexpr QSize TopPictureSize{560, 298};
constexpr QSize ArrowSize{40, 32};
constexpr int ImgBtnHeight = 44;

QBoxLayout* Layout(QBoxLayout* pLayout, const char* szName, int iSpacing)
{
    pLayout->setObjectName(szName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pLayout;
}

} // namespace

CThumbCtrl::CThumbCtrl(QWidget* parent) : CThumbBrowser("CThumbCtrl", ThumbSize, OutlinedArrows, parent)
{
    // BuildForm comes first, because the lines below use widgets that it makes. It leaves the
    // layout of m_pPicture empty, and SetShowMode fills it.
    BuildForm();
    m_pLeft->setEnabled(false);
    m_pRight->setEnabled(false);
    m_pImgBtn->setEnabled(false);
    m_pThumbRow->hide();

    // The direct connection runs OnAddItem inside the emit. The plain copy is therefore taken
    // before OnCreateImageThumbItem starts the job, after which the file may have its rules drawn
    // in.
    connect(this, &CThumbCtrl::sgnAddItem, this, &CThumbCtrl::OnAddItem, Qt::DirectConnection);
    connect(m_pThumbList, &QListWidget::itemPressed, this, &CThumbCtrl::OnTtemPressed);
    connect(m_pDownButton, &QPushButton::clicked, this, &CThumbCtrl::OnClickDownloadPic);
    connect(m_pPicWnd, &CPicWnd::SignalDownloadPic, this, &CThumbCtrl::OnClickDownloadPic);
    connect(m_pPicWnd, &CPicWnd::SiganlDbClickEvent, this, &CThumbCtrl::OnPicWndDbClickEvent);
    connect(m_pFullButton, &QPushButton::clicked, this, &CThumbCtrl::OnBtnFullClicked);
    connect(m_pRuleButton, &QPushButton::clicked, this, &CThumbCtrl::OnClickRuleBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnManualBtnClicked, this, &CThumbCtrl::OnManualBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnStartFyndra, this, &CThumbCtrl::OnStartFyndraSearch);
    connect(m_pFyndraBar, &CFyndraBar::sgnFyndraManualBtnClicked, this, &CThumbCtrl::OnFyndraManualBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnExitFyndra, this, &CThumbCtrl::OnExitFyndraSearch);
    connect(m_pPicWnd, &CPicWnd::SignalFyndraManuSearchEnable, this, &CThumbCtrl::OnFyndraManuSearchEnable);
    connect(m_pPicWnd, &CPicWnd::SignalMattingExit, this, &CThumbCtrl::OnMattingExit);

    SetShowMode(PictureOnTop);
    m_pPicWnd->SetDbClickEnabled(true);
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("MonitorUI/EventInfoView/ThumbCtrl", objectName() + ".qss"), strSheet))
        setStyleSheet(strSheet);
}

CThumbCtrl::~CThumbCtrl()
{
    // The viewer is constructed without a parent, so it is deleted here. The pointer is null if
    // full screen was never used, and deleting null has no effect.
    delete m_pThumbViewer;
}

void CThumbCtrl::BuildForm()
{
    resize(540, 439);
    auto* pRoot = new QWidget;
    pRoot->setObjectName("wgtRoot");
    pRoot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Layout(new QVBoxLayout(this), "verticalLayout_2", 0)->addWidget(pRoot);

    m_pPicture = new QWidget;
    m_pPicture->setObjectName("wgtPicture");
    Layout(new QVBoxLayout(pRoot), "verticalLayout", 0)->addWidget(m_pPicture);
    Layout(new QVBoxLayout(m_pPicture), "verticalLayout_3", 12);

    m_pRound = new QWidget;
    m_pRound->setObjectName("wgtRound");
    QBoxLayout* pRound = Layout(new QVBoxLayout(m_pRound), "verticalLayout_4", 0);
    pRound->setContentsMargins(1, 1, 1, 1);
    pRound->addWidget(m_pPicWnd);

    m_pLeft->setFixedSize(ArrowSize);
    m_pRight->setFixedSize(ArrowSize);
    m_pThumbList->setMinimumSize(0, 72);
    m_pThumbList->setMaximumSize(QWIDGETSIZE_MAX, 72);
    QBoxLayout* pThumb = Layout(new QHBoxLayout(m_pThumbRow), "horizontalLayout_3", 10);
    auto* pList = new QHBoxLayout;
    pList->setObjectName("horizontalLayout");
    pList->addWidget(m_pThumbList);
    pThumb->addWidget(m_pLeft);
    pThumb->addLayout(pList);
    pThumb->addWidget(m_pRight);

    m_pImgBtn = new QWidget;
    m_pImgBtn->setObjectName("wgtImgBtn");
    m_pImgBtn->setFixedHeight(ImgBtnHeight);
    m_pDownButton = MakeTool("btnDown", "20_general_download.svg", tr("Download"));
    m_pDownButton->hide();
    m_pFullButton = MakeTool("btnFull", "20_general_fullscreen.svg", tr("Full Screen"));
    QBoxLayout* pButtons = Layout(new QHBoxLayout(m_pImgBtn), "horizontalLayout_2", 4);
    pButtons->setContentsMargins(12, 0, 12, 0);
    pButtons->addWidget(m_pFyndraBar);
    pButtons->addWidget(m_pRuleButton);
    pButtons->addSpacerItem(new QSpacerItem(272, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pButtons->addWidget(m_pDownButton);
    pButtons->addWidget(m_pFullButton);
}

void CThumbCtrl::SetShowMode(int iMode)
{
    if (iMode != PictureOnTop && iMode != StripOnTop)
        return;
    auto* pLayout = static_cast<QBoxLayout*>(m_pPicture->layout());
    // removeWidget takes a widget out of the layout without deleting it, so the three can be added
    // again in the other order. The button row comes last in both modes.
    for (QWidget* pChild : {m_pRound, m_pThumbRow, m_pImgBtn})
        pLayout->removeWidget(pChild);
    const bool bStripOnTop = iMode == StripOnTop;
    pLayout->addWidget(bStripOnTop ? m_pThumbRow : m_pRound);
    pLayout->addWidget(bStripOnTop ? m_pRound : m_pThumbRow);
    pLayout->addWidget(m_pImgBtn);

    // CreateItem reads this size when it makes an item, so items already in the list keep their
    // size hint. The strip becomes 72 pixels high below the picture and 78 above it.
    m_sizeThumb = bStripOnTop ? TopThumbSize : ThumbSize;
    if (bStripOnTop)
        m_pRound->setFixedSize(TopPictureSize);
    m_pThumbList->setFixedHeight(m_sizeThumb.height());
    m_pThumbRow->setFixedHeight(m_sizeThumb.height());
}

void CThumbCtrl::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    if (!pFacade)
        return;
    // Also kept for the viewer, which gets it once, when it is created. It has to be set before
    // full screen is first used, since later calls here do not reach an existing viewer.
    m_pInterfaceSetManager = pFacade;
    m_pPicWnd->SetInterfaceSetManager(pFacade);
    m_pFyndraBar->SetInterfaceSetManager(pFacade);
}

void CThumbCtrl::SetSessionID(int iSessionId)
{
    m_pPicWnd->SetSessionID(iSessionId);
    m_iSessionId = iSessionId;
    m_pFyndraBar->SetSessionID(iSessionId);
}

void CThumbCtrl::SetChannelInfo(const std::string& strChannelId, qint64 nCaptureTime)
{
    m_strChannelId = strChannelId;
    m_nCaptureTime = nCaptureTime;
    m_pPicWnd->SetChannelInfo(strChannelId, nCaptureTime);
}

void CThumbCtrl::SetDeviceID(const std::string& strDeviceId)
{
    m_strDeviceId = strDeviceId;
    m_pFyndraBar->SetDeviceID(strDeviceId);
}

void CThumbCtrl::SetDownloadEnabled(bool bEnable)
{
    if (!bEnable)
        m_pDownButton->show();
    m_pPicWnd->SetDownloadEnabled(bEnable);
}

bool CThumbCtrl::IsPictureIdle() const
{
    return IsPictureWorkIdle();
}

bool CThumbCtrl::IsThumbViewerShown() const
{
    return m_pThumbViewer && m_pThumbViewer->IsViewerShown();
}

bool CThumbCtrl::IsThumbViewerIdle() const
{
    // Also false while no viewer has been created, so false alone does not mean that one is busy.
    return m_pThumbViewer && m_pThumbViewer->IsIdle();
}

void CThumbCtrl::CloseThumbViewer()
{
    if (m_pThumbViewer)
        m_pThumbViewer->CloseViewer();
}

void CThumbCtrl::SaveFyndraState(FyndraPicState_t& stuState) const
{
    stuState.iFyndraState = m_pFyndraBar->GetFyndraState();
    stuState.nCaptureTime = m_nCaptureTime;
    // This is the path that ShowThumbItem set from the plain copy, not the file that may have its
    // rules drawn in.
    stuState.strPicPath = m_pPicWnd->GetSourcePicPath();
    stuState.strChannelId = m_strChannelId;
    stuState.rcMattingSelect = m_pPicWnd->GetMattingSelectRect();
    stuState.rcMattingVideo = m_pPicWnd->GetMattingVideoRect();
    stuState.vecTargetRects = m_pPicWnd->GetFyndraTargetRects();
}

void CThumbCtrl::RestoreFyndraState(const FyndraPicState_t& stuState)
{
    // The bar takes on the saved state before the picture window does. An unknown value leaves the
    // bar alone, and the window is still restored.
    switch (stuState.iFyndraState) {
    case CFyndraBar::State_Idle:
        m_pFyndraBar->SwitchFyndraState(false);
        m_pFyndraBar->UpdateBtnState(1);
        break;
    case CFyndraBar::State_Drawing:
        m_pFyndraBar->SetManualMode(true);
        break;
    case CFyndraBar::State_Searching:
        m_pFyndraBar->SwitchFyndraState(true);
        break;
    case CFyndraBar::State_SearchDrawing:
        m_pFyndraBar->SetFyndraManualState(true);
        break;
    default:
        break;
    }
    m_pPicWnd->RestoreFyndraState(stuState);
}

void CThumbCtrl::UnInit()
{
    m_pPicWnd->ReleaseFyndraSearch();
    m_pFyndraBar->ResetInterfaceSetManager();
    if (m_pThumbViewer)
        m_pThumbViewer->UnInit();
}

void CThumbCtrl::Clear()
{
    RemoveAllItems();
    m_pImgBtn->setEnabled(false);
    m_pLeft->setEnabled(false);
    m_pRight->setEnabled(false);
    m_pThumbRow->hide();
    m_pPicWnd->ClearPicture();
    update();
    m_mapPicPath.clear();
    m_mapOriPicPath.clear();
    // With the code emptied, OnCreateAlarmPicThumbItem turns away late pictures of the alarm shown
    // before.
    m_strAlarmCode.clear();
    m_strChannelId.clear();
    m_nCaptureTime = 0;
    m_iAlarmType = 0;
    m_vecPicUrl.clear();
    // Were this left true, the next finished picture would make OnPicThumbCreate delete a real
    // item in row 0.
    m_bHasPlaceholder = false;
    m_mapSourceOfPath.clear();
}

QString CThumbCtrl::GetSourceAt(int iRow) const
{
    const CThumbItem* pItem = m_pThumbList->ThumbAt(iRow);
    return pItem ? pItem->m_strSource : QString();
}

QString CThumbCtrl::GetPathOfSource(const QString& strSource) const
{
    // The map is keyed by path, so its values are searched one by one. If several paths share a
    // source, the first one met is returned; an unknown source gives an empty path.
    const auto itEntry = std::find_if(m_mapSourceOfPath.begin(), m_mapSourceOfPath.end(),
                                      [&](const auto& entry) { return entry.second == strSource; });
    return itEntry != m_mapSourceOfPath.end() ? itEntry->first : QString();
}

void CThumbCtrl::resizeEvent(QResizeEvent* event)
{
    CThumbBrowser::resizeEvent(event);
    update();
}

// Adding pictures

void CThumbCtrl::OnCreateAlarmPicThumbItem(const QString& strAlarmCode, const QString& strPath, int iAlarmType,
                                           const QSize& size)
{
    // A picture may arrive after the strip has moved on to another alarm, and is then dropped. The
    // loop below does the same with a path that already has a row, so a repeated report adds
    // nothing.
    if (strAlarmCode != m_strAlarmCode)
        return;
    for (int iRow = 0; iRow < m_pThumbList->count(); ++iRow) {
        if (GetPicPathAt(iRow) == strPath)
            return;
    }
    OnCreateImageThumbItem(strPath, iAlarmType, size);
}

void CThumbCtrl::OnCreateImageThumbItem(const QString& strPath, int iAlarmType, const QSize&)
{
    CThumbItem* pItem = CreateItem(strPath);
    // A path has to be in the map before this call to bring its source along. For an unknown one,
    // operator[] adds an entry with an empty source.
    pItem->m_strSource = m_mapSourceOfPath[strPath];
    m_iAlarmType = iAlarmType;

    // The open viewer of the same alarm gets the new picture too.
    if (IsThumbViewerShown() && m_strAlarmCode == m_strViewerAlarmCode)
        m_pThumbViewer->CreateImageThumbItem(strPath, iAlarmType, pItem->m_strSource);

    if (!strPath.isEmpty()) {
        // The list owns the item once it is added, and OnAddItem needs it there to look up its row
        // and the count.
        m_pThumbList->addItem(pItem);
        emit sgnAddItem(pItem);
        StartPictureJob(pItem, iAlarmType);
        return;
    }
    // An empty path makes a placeholder. OnPicThumbCreate later removes it as row 0, so it has to
    // be added to an empty list.
    m_bHasPlaceholder = true;
    m_pThumbList->addItem(pItem);
    ShowThumbItem(pItem, false);
    m_pThumbList->viewport()->update();
    emit sgnAddItem(pItem);
}

void CThumbCtrl::OnAddItem(QListWidgetItem* pItem)
{
    m_pThumbRow->show();
    // When this changes the current row, currentRowChanged makes the item the shown one, even
    // though its pixmaps are still to come.
    if (m_pThumbList->currentRow() < 0 || m_pThumbList->row(pItem) == 0)
        m_pThumbList->setCurrentRow(0);
    const int iRow = m_pThumbList->currentRow();
    const int iCount = m_pThumbList->count();

    auto* pThumb = static_cast<CThumbItem*>(pItem);
    pThumb->SetPicMode(PicModeNow());
    // Keys count from 1, because the item is already in the list: the first gets 1, the third 3. A
    // placeholder counts too and is stored with an empty path.
    m_mapPicPath[iCount] = pThumb->m_strPicPath.toStdString();
    // A placeholder has no file to copy.
    if (!pThumb->m_strPicPath.isEmpty()) {
        KeepPlainCopy(pThumb, true);
        if (!pThumb->m_strPlainPath.isEmpty())
            m_mapOriPicPath[iCount] = pThumb->m_strPlainPath.toStdString();
    }

    // Adding an item at the end does not change the current row, so the arrows are updated here as
    // well. With row 0 current, a second picture turns the right arrow on.
    if (iCount == 1) {
        m_pLeft->setEnabled(false);
        m_pRight->setEnabled(false);
    } else {
        m_pLeft->setEnabled(iRow != 0);
        m_pRight->setEnabled(iRow != iCount - 1);
    }
}

void CThumbCtrl::OnShowingPicture()
{
    // ShowThumbItem calls this only for an item that has a pixmap, so after Clear the buttons stay
    // disabled until there is a picture to act on.
    m_pImgBtn->setEnabled(true);
}

// Buttons

void CThumbCtrl::OnTtemPressed(QListWidgetItem* pItem)
{
    if (!pItem)
        return;
    const Qt::CheckState eState = pItem->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    pItem->setCheckState(eState);
    emit sgnItemCheckState(eState);
}

void CThumbCtrl::OnClickDownloadPic()
{
    emit sgnDownloadPic(GetCurrentRow());
}

void CThumbCtrl::OnClickRuleBtnClicked()
{
    // A checkable button has already toggled when it emits clicked, so PicModeNow sees the new
    // state.
    UpdateItemsPicMode(false);
}

void CThumbCtrl::OnBtnFullClicked()
{
    if (!m_pThumbViewer) {
        m_pThumbViewer = new CThumbViewer;
        m_pThumbViewer->SetInterfaceSetManager(m_pInterfaceSetManager);
        connect(m_pThumbViewer, &CThumbViewer::SgnThumbViewClose, this, &CThumbCtrl::OnThumbViewClose);
        qRegisterMetaType<AlarmDetailInfo_t>("MonitorUI::AlarmDetailInfo_t");
        connect(m_pThumbViewer, &CThumbViewer::sgnDownloadPicToLocalEx, this, &CThumbCtrl::sgnDownloadPicToLocalEx);
    }
    // Lets OnCreateImageThumbItem pass further pictures of this alarm on to the viewer, until
    // OnThumbViewClose empties the code.
    m_strViewerAlarmCode = m_strAlarmCode;

    AlarmDetailInfo_t stuAlarm;
    stuAlarm.iAlarmType = m_iAlarmType;
    stuAlarm.strAlarmCode = m_strAlarmCode;
    stuAlarm.strSourceCode = QString::fromStdString(m_strChannelId);
    stuAlarm.strSourceName = QString::fromStdString(m_strSecondId);
    stuAlarm.nAlarmTime = m_nCaptureTime;

    m_pThumbViewer->ClearViewer();
    m_pThumbViewer->ShowViewer(this, true, GetCurrentRow());
    m_pThumbViewer->SetPicUrlList(m_vecPicUrl);
    m_pThumbViewer->SetDeviceID(m_strDeviceId);
    m_pThumbViewer->SetSessionID(m_iSessionId);
    m_pThumbViewer->SetAlarmDetailInfo(stuAlarm);
    m_pThumbViewer->SetPicCount(m_pThumbList->count());
    if (const CThumbItem* pCurrent = m_pThumbList->CurrentThumb())
        m_pThumbViewer->SetCurrentPicture(pCurrent->m_strPicPath, pCurrent->m_strPlainPath);
    // The viewer gets the plain copies, since the pictures' own files may already have their rules
    // drawn in.
    for (int iRow = 0; iRow < m_pThumbList->count(); ++iRow) {
        if (const CThumbItem* pItem = m_pThumbList->ThumbAt(iRow))
            m_pThumbViewer->CreateImageThumbItem(pItem->m_strPlainPath, m_iAlarmType, pItem->m_strSource);
    }
}

void CThumbCtrl::OnPicWndDbClickEvent()
{
    OnBtnFullClicked();
}

void CThumbCtrl::OnThumbViewClose()
{
    m_strViewerAlarmCode.clear();
}

// Quick target search

void CThumbCtrl::EnableButtonsByMatting()
{
    // While a rectangle is being drawn, neither the rules nor full screen can be switched. Callers
    // must change the picture window's state before they call this.
    const bool bFree = !m_pPicWnd->IsMattingActive();
    m_pRuleButton->setEnabled(bFree);
    m_pFullButton->setEnabled(bFree);
}

void CThumbCtrl::OnStartFyndraSearch(int, const QString& strDeviceID)
{
    // Both the bar and the picture window change before the items are updated, because PicModeNow
    // reads the two of them. The items then go over to the plain picture.
    m_pFyndraBar->SwitchFyndraState(true);
    m_pPicWnd->StartFyndraSearch(strDeviceID.toStdString());
    UpdateItemsPicMode(false);
}

void CThumbCtrl::OnFyndraManualBtnClicked(int)
{
    m_pPicWnd->StartMattingFyndra();
    UpdateItemsPicMode(false);
    EnableButtonsByMatting();
}

void CThumbCtrl::OnManualBtnClicked(int)
{
    // Drawing has to start first, as both calls below ask the picture window whether it is active.
    m_pPicWnd->StartMattingManual();
    UpdateItemsPicMode(false);
    EnableButtonsByMatting();
}

void CThumbCtrl::OnExitFyndraSearch(int)
{
    // The rules come back after this only if nothing else asks for the plain picture, such as a
    // checked rule button.
    m_pPicWnd->ExitFyndraAndMatting();
    UpdateItemsPicMode(false);
}

void CThumbCtrl::OnMattingExit(int iMatType)
{
    // Type 2 returns the bar to State_Searching only if it was drawing within a search. That state
    // is not idle either, so the pictures stay plain while the rule and full screen buttons follow
    // the picture window again.
    if (iMatType == 1)
        m_pFyndraBar->SetFyndraEnabled(true);
    else if (iMatType == 2 && m_pFyndraBar->GetFyndraState() == CFyndraBar::State_SearchDrawing)
        m_pFyndraBar->SetFyndraState(CFyndraBar::State_Searching);
    UpdateItemsPicMode(false);
    EnableButtonsByMatting();
}

void CThumbCtrl::OnFyndraManuSearchEnable(bool bEnable)
{
    m_pFyndraBar->SetManualBtnEnabled(bEnable);
}

} // namespace MonitorUI
