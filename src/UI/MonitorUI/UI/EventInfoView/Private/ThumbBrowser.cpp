/*
 * Keeps a list of picture thumbnails in step with one large picture and two arrows. A subclass
 * adds items made by CreateItem and starts a job for them; the finished pixmaps come back to
 * OnPicThumbCreate, which finds the item and displays it through ShowThumbItem if it is the shown
 * one. The arrows only change the current row, and OnCurThumbChanged does the rest. PicModeNow
 * decides from the picture window, the bar and the rule button whether items show their plain
 * picture, and UpdateItemsPicMode pushes that to them.
 */
#include "MonitorUI/UI/EventInfoView/Private/ThumbBrowser.h"

#include "MonitorUI/UI/EventInfoView/ImageHelper.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "api/alarm/AlarmTypeGroups.h"
#include "base/Log.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MonitorUI {

namespace {

constexpr QSize ToolSize{32, 32};

} // namespace

bool CThumbBrowser::HasRulePictures(int iAlarmType)
{
    return AlarmLogical::AlarmType::HasRulePictures(iAlarmType);
}

// Besides building the path, this makes the folder if it is missing: "/a/1.jpg" with "Ori" gives
// "/a/Ori/1.jpg".
QString CThumbBrowser::MakeCopyPath(const QString& strFile, const QString& strFolder)
{
    const QFileInfo file(strFile);
    const QString strCopyFolder = file.absolutePath() + QDir::separator() + strFolder;
    if (!QFileInfo::exists(strCopyFolder))
        QDir().mkpath(strCopyFolder);
    return strCopyFolder + QDir::separator() + file.fileName();
}

QString CThumbBrowser::MakeOriCopyPath(const QString& strFile)
{
    return MakeCopyPath(strFile, "Ori");
}

QString CThumbBrowser::MakeThumbCopyPath(const QString& strFile)
{
    return MakeCopyPath(strFile, "Thumb");
}

WYGUI::WyGhostButton* CThumbBrowser::MakeTool(const QString& strName, const QString& strIcon, const QString& strTip)
{
    auto* pButton = new WYGUI::WyGhostButton;
    pButton->setObjectName(strName);
    pButton->setFixedSize(ToolSize);
    pButton->setToolTip(strTip);
    pButton->SetMainStyle();
    pButton->SetBackgroundImage(RMX::GetSkinPath("Icon", strIcon));
    return pButton;
}

QPushButton* CThumbBrowser::MakeArrow(QPushButton* pArrow, const QString& strName, const QString& strIcon)
{
    pArrow->setObjectName(strName);
    if (auto* pHelper = dynamic_cast<WYGUI::WyPainterHelper*>(pArrow))
        pHelper->SetBackgroundImage(RMX::GetSkinPath("Icon", strIcon));
    return pArrow;
}

QPushButton* CThumbBrowser::MakeArrow(ArrowLook_e eLook, const QString& strName, const QString& strIcon)
{
    QPushButton* pArrow = eLook == FloatingArrows ? static_cast<QPushButton*>(new WYGUI::WyFloatButton)
                                                  : new WYGUI::WySubPushButton;
    return MakeArrow(pArrow, strName, strIcon);
}

// The widgets are created without a parent, so a subclass must put them into its layouts, which
// take them over. Members are initialised in the order of their declaration, and m_pImageHelper is
// given m_pThumbList, so the list has to stay declared before it.
CThumbBrowser::CThumbBrowser(const QString& strName, const QSize& thumbSize, ArrowLook_e eArrows, QWidget* parent)
    : CKeyboardWidget(parent),
      m_pPicWnd(new CPicWnd),
      m_pFyndraBar(new CFyndraBar),
      m_pThumbList(new CThumbList),
      m_pImageHelper(new CImageHelper(m_pThumbList)),
      m_pRuleButton(MakeTool("btnRule", "20_general_ivssetting.svg", tr("AI Overlay"))),
      m_pLeft(MakeArrow(eArrows, "btnLeft", "20_general_arrow_left.svg")),
      m_pRight(MakeArrow(eArrows, "btnRight", "20_general_arrow_right.svg")),
      m_pThumbRow(new QWidget),
      m_sizeThumb(thumbSize)
{
    setObjectName(strName);
    m_pPicWnd->setObjectName("wgtPicWnd");
    m_pFyndraBar->setObjectName("wgtFyndra");
    m_pThumbRow->setObjectName("wgtThumb");
    m_pThumbList->SetDelegateAspectMode(Qt::IgnoreAspectRatio);

    m_pRuleButton->setCheckable(true);
    m_pRuleButton->SetCanDrawBorder(false);
    m_pRuleButton->SetNoCheckedStyle();
    m_pRuleButton->setProperty("CheckedStyle", "NoCheck");
    m_pRuleButton->SetBackgroundCheckedImage(RMX::GetSkinPath("Icon", "20_general_ivssetting_disable.svg"));

    connect(m_pLeft, &QPushButton::clicked, this, &CThumbBrowser::OnBtnClicked);
    connect(m_pRight, &QPushButton::clicked, this, &CThumbBrowser::OnBtnClicked);
    // The slot is virtual, so this connection also reaches a subclass's override, which needs no
    // connection of its own.
    connect(m_pThumbList, &QListWidget::currentRowChanged, this, &CThumbBrowser::OnCurThumbChanged);
    m_pImageHelper->SetWindowPerSize(true);
    connect(m_pImageHelper,
            qOverload<void*, const QPixmap&, const QPixmap&, const QString&>(&CImageHelper::sgnScaleFinished), this,
            &CThumbBrowser::OnPicThumbCreate);
}

CThumbBrowser::~CThumbBrowser() = default;

int CThumbBrowser::GetCurrentRow() const
{
    return m_pThumbList->currentRow();
}

QString CThumbBrowser::GetPicPathAt(int iRow) const
{
    const CThumbItem* pItem = m_pThumbList->ThumbAt(iRow);
    return pItem ? pItem->m_strPicPath : QString();
}

int CThumbBrowser::PicModeNow() const
{
    const bool bPlain =
        m_pPicWnd->IsBusy() || m_pFyndraBar->GetFyndraState() != CFyndraBar::State_Idle || m_pRuleButton->isChecked();
    return bPlain ? CThumbItem::PlainFirst : CThumbItem::RulesFirst;
}

bool CThumbBrowser::IsPictureWorkIdle() const
{
    if (m_pPicWnd->IsBusy() || m_pFyndraBar->GetFyndraState() != CFyndraBar::State_Idle)
        return false;
    return !m_pRuleButton->isChecked();
}

CThumbItem* CThumbBrowser::CreateItem(const QString& strPicPath)
{
    auto* pItem = new CThumbItem;
    pItem->setSizeHint(m_sizeThumb);
    pItem->m_strPicPath = strPicPath;
    pItem->setData(CThumbItem::CheckMarkRole, false);
    return pItem;
}

void CThumbBrowser::StartPictureJob(CThumbItem* pItem, int iAlarmType)
{
    // The item's address goes along as the key by which OnPicThumbCreate finds the item again.
    // Both kinds of job use the picture window's size at this moment.
    if (HasRulePictures(iAlarmType))
        m_pImageHelper->StartImageJob(pItem, pItem->m_strPicPath, m_pPicWnd->size(), true, iAlarmType);
    else
        m_pImageHelper->StartScaleJobByPath(pItem, pItem->m_strPicPath, m_pPicWnd->size());
}

void CThumbBrowser::KeepPlainCopy(CThumbItem* pItem, bool bReuseEarlierCopy)
{
    // DecodeIvsPic returns 0 only for a file that still has its rule block. The earlier copy is
    // kept when it has one and the picture itself no longer does; otherwise the copy is made anew.
    const QString strCopy = MakeOriCopyPath(pItem->m_strPicPath);
    // A picture shown before has had its rules drawn into the file; its copy from then is the only plain one left.
    if (bReuseEarlierCopy && QFileInfo::exists(strCopy) && QIvsPicRuleDrawer().DecodeIvsPic(pItem->m_strPicPath) != 0
        && QIvsPicRuleDrawer().DecodeIvsPic(strCopy) == 0) {
        pItem->m_strPlainPath = strCopy;
        return;
    }
    // QFile::copy does not overwrite an existing file, so the old copy has to go first.
    if (QFileInfo::exists(strCopy))
        QFile::remove(strCopy);
    // If the copy fails, m_strPlainPath stays as it was, and OnAddItem of the strip tests it for
    // being empty.
    if (QFile::copy(pItem->m_strPicPath, strCopy))
        pItem->m_strPlainPath = strCopy;
    else
        KLOG_ERROR("copy file failed filepath = %s", qUtf8Printable(pItem->m_strPicPath));
}

void CThumbBrowser::UpdateItemsPicMode(bool bRepaint)
{
    const int iMode = PicModeNow();
    bool bShownAmongThem = false;
    for (int iRow = 0; iRow < m_pThumbList->count(); ++iRow) {
        if (CThumbItem* pItem = m_pThumbList->ThumbAt(iRow)) {
            pItem->SetPicMode(iMode);
            // Only addresses are compared, so the shown item is displayed again only if the list
            // still holds it.
            bShownAmongThem = bShownAmongThem || pItem == m_pThumbList->m_pShowItem;
        }
    }
    if (bShownAmongThem)
        ShowThumbItem(m_pThumbList->m_pShowItem, bRepaint);
    m_pThumbList->viewport()->update();
    if (m_pPicWnd->IsMattingActive())
        m_pFyndraBar->SetFyndraBtnEnabled(false);
}

void CThumbBrowser::ShowThumbItem(QListWidgetItem* pItem, bool bRepaint)
{
    if (!pItem)
        return;
    // Set before the pixmap test below: an item whose job is still running thus becomes the shown
    // one already, and OnPicThumbCreate displays it when its pixmaps arrive.
    m_pThumbList->m_pShowItem = pItem;
    auto* pThumb = pItem->type() == CThumbItem::ItemType ? static_cast<CThumbItem*>(pItem) : nullptr;
    if (!pThumb || pThumb->GetPicPixmap().isNull())
        return;
    OnShowingPicture();
    m_pFyndraBar->UpdateBtnState(1);
    m_pPicWnd->SetPicPath(pThumb->GetPicPath());
    m_pPicWnd->SetSourcePicPath(pThumb->m_strPlainPath);
    // Not through QPixmap's cache, which would miss that the rules were drawn into the file within the second.
    m_pPicWnd->SetPixmap(QPixmap::fromImage(QImage(pThumb->GetPicPath())));
    if (bRepaint)
        m_pPicWnd->repaint();
}

void CThumbBrowser::OnCurThumbChanged(int iRow)
{
    // With three rows, row 0 enables only the right arrow, row 1 both, and row 2 only the left
    // one.
    const int iCount = m_pThumbList->count();
    if (iCount < 2) {
        m_pLeft->setEnabled(false);
        m_pRight->setEnabled(false);
    } else if (iRow == 0) {
        m_pLeft->setEnabled(false);
        m_pRight->setEnabled(true);
    } else {
        m_pLeft->setEnabled(true);
        m_pRight->setEnabled(iRow != iCount - 1);
    }
    // A drawn rectangle or a search belongs to the picture being left, so both end before the next
    // one is set.
    m_pPicWnd->ExitFyndraAndMatting();
    m_pFyndraBar->SwitchFyndraState(false);
    ShowThumbItem(m_pThumbList->item(iRow), true);
}

void CThumbBrowser::OnBtnClicked()
{
    // With no current row, -1 becomes 0, so the left arrow does nothing. Changing the row emits
    // currentRowChanged, which leads to OnCurThumbChanged.
    const int iRow = std::max(0, GetCurrentRow());
    if (sender() == m_pLeft && iRow > 0)
        m_pThumbList->setCurrentRow(iRow - 1);
    else if (sender() == m_pRight && iRow < m_pThumbList->count() - 1)
        m_pThumbList->setCurrentRow(iRow + 1);
    m_pThumbList->viewport()->update();
}

void CThumbBrowser::OnPicThumbCreate(void* obj, const QPixmap& shown, const QPixmap& plain, const QString&)
{
    // The placeholder gives way to the first finished picture. It is expected in row 0, and
    // takeItem hands over its ownership, hence the delete.
    if (m_bHasPlaceholder) {
        delete m_pThumbList->takeItem(0);
        m_bHasPlaceholder = false;
    }
    CThumbItem* pItem = nullptr;
    // The address in obj is only compared, never dereferenced, because its item may have been
    // removed while the job ran. The result is then dropped.
    for (int iRow = 0; iRow < m_pThumbList->count() && !pItem; ++iRow) {
        if (m_pThumbList->ThumbAt(iRow) == obj)
            pItem = m_pThumbList->ThumbAt(iRow);
    }
    if (!pItem)
        return;
    pItem->m_pixRule = shown;
    pItem->m_pixPlain = plain;
    m_pThumbList->viewport()->update();
    if (pItem == m_pThumbList->m_pShowItem)
        ShowThumbItem(pItem, true);
}

void CThumbBrowser::RemoveAllItems()
{
    // Jobs are cancelled before the items they refer to are deleted.
    m_pImageHelper->CancelJobs();
    m_pThumbList->m_pShowItem = nullptr;
    m_pThumbList->m_pHoverItem = nullptr;
    while (m_pThumbList->count() > 0)
        delete m_pThumbList->takeItem(0);
}

} // namespace MonitorUI
