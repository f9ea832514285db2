#include "MonitorUI/UI/EventInfoView/Private/ThumbCtrl.h"

#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbViewer.h"
#include "widgets/WyButtons.h"

#include <QBoxLayout>

namespace MonitorUI {

namespace {

constexpr QSize ThumbSize{100, 72};
constexpr QSize TopThumbSize{105, 78};

} // namespace

CThumbCtrl::CThumbCtrl(QWidget* parent)
    : CThumbBrowser("CThumbCtrl", CPicWnd::ShowMode_e::Fit, ThumbSize, parent), m_pLayout(MakeColumn(ThumbGap, this))
{
    m_pTools->addStretch();
    m_pDownloadButton = AddTool("btnDown", "20_general_download.svg", tr("Download"));
    m_pDownloadButton->hide();
    const QPushButton* pFullScreen = AddTool("btnFull", "20_general_fullscreen.svg", tr("Full Screen"));

    m_pLayout->addWidget(m_pPicWnd, 1);
    m_pLayout->addWidget(m_pThumbRow);
    m_pLayout->addWidget(m_pToolRow);

    connect(m_pDownloadButton, &QPushButton::clicked, this, [this] { RequestDownload(false); });
    connect(m_pPicWnd, &CPicWnd::SignalDownloadPic, this, [this] { RequestDownload(false); });
    connect(pFullScreen, &QPushButton::clicked, this, &CThumbCtrl::OnBtnFullClicked);
    connect(m_pPicWnd, &CPicWnd::SiganlDbClickEvent, this, &CThumbCtrl::OnBtnFullClicked);
}

CThumbCtrl::~CThumbCtrl() = default;

void CThumbCtrl::SetShowMode(ShowMode_e eMode)
{
    const bool bStripOnTop = eMode == ShowMode_e::StripOnTop;
    m_pLayout->removeWidget(m_pThumbRow);
    m_pLayout->insertWidget(bStripOnTop ? 0 : 1, m_pThumbRow);
    SetThumbSize(bStripOnTop ? TopThumbSize : ThumbSize);
}

void CThumbCtrl::SetDownloadEnabled(bool bOnPicture)
{
    m_pDownloadButton->setHidden(bOnPicture);
    m_pPicWnd->SetDownloadEnabled(bOnPicture);
}

void CThumbCtrl::AddPicture(const QString& strFile, const QString& strSource)
{
    const int iRow = m_pThumbList->count();
    CThumbBrowser::AddPicture(strFile, strSource);

    // The viewer stays with its alarm while the strip moves on to the next.
    const CThumbItem* pAdded = m_pThumbList->ThumbAt(iRow);
    if (pAdded && IsThumbViewerShown() && m_pThumbViewer->GetAlarmCode() == m_stuAlarm.strAlarmCode)
        m_pThumbViewer->AddPicture(pAdded->plain.strPath, strSource);
}

std::map<int, std::string> CThumbCtrl::GetPicPathMap() const
{
    std::map<int, std::string> mapPaths;
    for (int iRow = 0; iRow < m_pThumbList->count(); ++iRow)
        mapPaths[iRow + 1] = m_pThumbList->ThumbAt(iRow)->withRules.strPath.toStdString();
    return mapPaths;
}

bool CThumbCtrl::IsThumbViewerShown() const
{
    return m_pThumbViewer && m_pThumbViewer->isVisible();
}

bool CThumbCtrl::IsThumbViewerIdle() const
{
    return m_pThumbViewer && m_pThumbViewer->IsIdle();
}

void CThumbCtrl::CloseThumbViewer()
{
    if (IsThumbViewerShown())
        m_pThumbViewer->close();
}

void CThumbCtrl::OnBtnFullClicked()
{
    if (m_pThumbList->count() == 0)
        return;
    if (!m_pThumbViewer) {
        m_pThumbViewer = std::make_unique<CThumbViewer>();
        connect(m_pThumbViewer.get(), &CThumbBrowser::sgnDownloadPicToLocalEx, this,
                &CThumbBrowser::sgnDownloadPicToLocalEx);
    }

    m_pThumbViewer->Clear();
    m_pThumbViewer->SetInterfaceSetManager(m_pInterfaceSetManager);
    m_pThumbViewer->SetAlarmDetailInfo(m_stuAlarm, m_strDeviceId);
    for (int iRow = 0; iRow < m_pThumbList->count(); ++iRow) {
        const CThumbItem* pItem = m_pThumbList->ThumbAt(iRow);
        m_pThumbViewer->AddPicture(pItem->plain.strPath, pItem->strSource);
    }
    m_pThumbViewer->ShowViewer(this, true, GetCurrentRow());
}

} // namespace MonitorUI
