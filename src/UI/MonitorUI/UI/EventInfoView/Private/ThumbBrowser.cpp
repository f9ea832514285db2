#include "MonitorUI/UI/EventInfoView/Private/ThumbBrowser.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Private/ImageHelper.h"
#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "api/alarm/AlarmTypeGroups.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QBoxLayout>
#include <QFile>

namespace MonitorUI {

using AlarmLogical::AlarmType::HasRulePictures;

namespace {

constexpr QSize ArrowSize{40, 32};
constexpr QSize ToolSize{32, 32};
constexpr int ToolRowHeight = 44;

} // namespace

CThumbBrowser::CThumbBrowser(const QString& strName, CPicWnd::ShowMode_e eMode, const QSize& thumbSize, QWidget* parent)
    : CKeyboardWidget(parent),
      m_pPicWnd(new CPicWnd(eMode, this)),
      m_pThumbList(new CThumbList),
      m_pThumbRow(new QWidget(this)),
      m_pToolRow(new QWidget(this)),
      m_pTools(MakeRow(4, m_pToolRow)),
      m_pRuleButton(AddTool("btnRule", "20_general_ivssetting.svg", tr("AI Overlay"))),
      m_pImageHelper(new CImageHelper(this)),
      m_pLeft(MakeArrow("btnLeft", "20_general_arrow_left.svg", -1)),
      m_pRight(MakeArrow("btnRight", "20_general_arrow_right.svg", 1))
{
    setObjectName(strName);
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("MonitorUI/EventInfoView/ThumbCtrl", "CThumbBrowser.qss"), strSheet))
        setStyleSheet(strSheet);

    m_pThumbRow->setObjectName("wgtThumb");
    QBoxLayout* pThumbs = MakeRow(ThumbGap, m_pThumbRow);
    pThumbs->addWidget(m_pLeft);
    pThumbs->addWidget(m_pThumbList);
    pThumbs->addWidget(m_pRight);
    SetThumbSize(thumbSize);

    m_pToolRow->setObjectName("wgtImgBtn");
    m_pToolRow->setFixedHeight(ToolRowHeight);
    m_pTools->setContentsMargins(12, 0, 12, 0);
    m_pRuleButton->setCheckable(true);
    m_pRuleButton->SetNoCheckedStyle();
    m_pRuleButton->SetBackgroundCheckedImage(RMX::IconPath("20_general_ivssetting_disable.svg"));

    connect(m_pRuleButton, &QPushButton::toggled, this, &CThumbBrowser::UpdateItemsPicMode);
    connect(m_pThumbList, &QListWidget::currentRowChanged, this, &CThumbBrowser::ShowThumbItem);
    connect(m_pImageHelper, &CImageHelper::sgnScaleFinished, this, &CThumbBrowser::OnPicThumbCreate);
    CThumbBrowser::Clear();
}

WYGUI::WyGhostButton* CThumbBrowser::AddTool(const QString& strName, const QString& strIcon, const QString& strTip)
{
    auto* pButton = new WYGUI::WyGhostButton;
    pButton->setObjectName(strName);
    pButton->setToolTip(strTip);
    pButton->setFixedSize(ToolSize);
    pButton->SetMainStyle();
    pButton->SetBackgroundImage(RMX::IconPath(strIcon));
    m_pTools->addWidget(pButton);
    return pButton;
}

QPushButton* CThumbBrowser::MakeArrow(const QString& strName, const QString& strIcon, int iStep)
{
    auto* pArrow = new WYGUI::WySubPushButton;
    pArrow->setObjectName(strName);
    pArrow->setFixedSize(ArrowSize);
    pArrow->SetBackgroundImage(RMX::IconPath(strIcon));
    connect(pArrow, &QPushButton::clicked, this, [this, iStep] {
        m_pThumbList->setCurrentRow(qBound(0, GetCurrentRow() + iStep, m_pThumbList->count() - 1));
    });
    return pArrow;
}

void CThumbBrowser::SetThumbSize(const QSize& size)
{
    m_sizeThumb = size;
    m_pThumbRow->setFixedHeight(size.height());
}

void CThumbBrowser::SetAlarmDetailInfo(const AlarmDetailInfo_t& stuAlarm, const std::string& strDeviceId)
{
    m_stuAlarm = stuAlarm;
    m_strDeviceId = strDeviceId;
}

void CThumbBrowser::AddPicture(const QString& strFile, const QString& strSource)
{
    for (int iRow = 0; iRow < m_pThumbList->count(); ++iRow) {
        if (m_pThumbList->ThumbAt(iRow)->withRules.strPath == strFile)
            return;
    }
    if (!m_stuAlarm.listPicUrl.contains(strSource))
        m_stuAlarm.listPicUrl.append(strSource);

    const bool bRules = HasRulePictures(m_stuAlarm.iAlarmType);
    auto* pItem = new CThumbItem;
    pItem->strSource = strSource;
    pItem->withRules.strPath = strFile;
    pItem->plain.strPath = bRules ? KeepPlainCopy(strFile) : strFile;
    pItem->SetPicMode(!IsIdle());
    pItem->setSizeHint(m_sizeThumb + QSize(ThumbGap, 0));
    m_pThumbList->addItem(pItem);

    if (bRules)
        m_pImageHelper->StartImageJob(pItem, strFile, m_sizeThumb, true);
    else
        m_pImageHelper->StartScaleJobByPath(pItem, strFile, m_sizeThumb);

    m_pThumbRow->show();
    if (GetCurrentRow() < 0)
        m_pThumbList->setCurrentRow(0);
    UpdateArrows();
}

QString CThumbBrowser::KeepPlainCopy(const QString& strFile) const
{
    // A file that was shown before has its rules drawn in. Its copy from then is the only plain picture left.
    const QString strCopy = AlarmPictureCache::PathInSubfolder(strFile, "Ori");
    if (QFile::exists(strCopy) && !QIvsPicRuleDrawer().DecodeIvsPic(strFile))
        return strCopy;
    return AlarmPictureCache::CopyPicture(strFile, strCopy) ? strCopy : QString();
}

void CThumbBrowser::Clear()
{
    m_pImageHelper->CancelJobs();
    m_pThumbList->clear();
    m_pThumbRow->hide();
    m_stuAlarm.Clear();
    ShowThumbItem();
}

int CThumbBrowser::GetCurrentRow() const
{
    return m_pThumbList->currentRow();
}

bool CThumbBrowser::IsIdle() const
{
    return !m_pRuleButton->isChecked();
}

void CThumbBrowser::RequestDownload(bool bThumbViewer)
{
    if (const CThumbItem* pItem = m_pThumbList->CurrentThumb()) {
        emit sgnDownloadPicToLocalEx(pItem->strSource, m_stuAlarm.listPicUrl.indexOf(pItem->strSource),
                                     m_stuAlarm.iSessionID, bThumbViewer, m_stuAlarm);
    }
}

void CThumbBrowser::OnPicThumbCreate(void* obj, const QPixmap& shown, const QPixmap& plain)
{
    // Clear cancels the jobs, so the item is still in the list.
    auto* pItem = static_cast<CThumbItem*>(obj);
    const bool bDrawnEarlier = plain.isNull() && !pItem->plain.strPath.isEmpty();
    pItem->withRules.thumbnail = shown;
    pItem->plain.thumbnail = bDrawnEarlier ? QPixmap(pItem->plain.strPath).scaled(m_sizeThumb) : plain;
    m_pThumbList->viewport()->update();
    if (pItem == m_pThumbList->CurrentThumb())
        ShowThumbItem();
}

void CThumbBrowser::UpdateItemsPicMode()
{
    for (int iRow = 0; iRow < m_pThumbList->count(); ++iRow)
        m_pThumbList->ThumbAt(iRow)->SetPicMode(!IsIdle());
    m_pThumbList->viewport()->update();
    ShowThumbItem();
}

void CThumbBrowser::UpdateArrows()
{
    m_pLeft->setEnabled(GetCurrentRow() > 0);
    m_pRight->setEnabled(GetCurrentRow() < m_pThumbList->count() - 1);
}

void CThumbBrowser::ShowThumbItem()
{
    const CThumbItem* pItem = m_pThumbList->CurrentThumb();
    const bool bReady = pItem && !pItem->GetPicPixmap().isNull();
    if (bReady)
        m_pPicWnd->SetPicture(pItem->GetPicPath(), pItem->plain.strPath);
    else
        m_pPicWnd->ClearPicture();
    m_pToolRow->setEnabled(bReady);
    UpdateArrows();
}

} // namespace MonitorUI
