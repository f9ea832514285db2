#include "WindowModule/Window/LocalVideoWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QLabel>

namespace WindowModule {

namespace {

constexpr int LargePicture = 160;
constexpr int SmallPicture = 120;
constexpr int MinHeightForLargePicture = 280;

QAbstractButton* CreateOpenFileButton(const QString& strText, QWidget* pParent)
{
    auto* pButton = new WYGUI::WyIconPushButton(strText, pParent);
    pButton->setObjectName("openFileBtn");
    pButton->SetBackgroundImage(RMX::IconPath("20_general_add.svg"));
    return pButton;
}

} // namespace

CLocalVideoWnd::CLocalVideoWnd(QWidget* pParent)
    : CPlaybackWnd(pParent),
      m_pPicture(new QLabel(this)),
      m_pOpenFileButton(CreateOpenFileButton(tr("Open File"), this))
{
    setObjectName("CLocalVideoWnd");
    SetLocalFileFlag(true);
    SetCenterPixmapShown(false);
    m_pPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_pOpenFileButton, &QAbstractButton::clicked, this, &CLocalVideoWnd::OnOpenFileBtnClicked);

    GetCell()->SetPlayStatusLocalFileFlag();
    CLocalVideoWnd::SetPlayStatus(PlayStatus_None);
}

void CLocalVideoWnd::SetPlayStatus(int iStatus)
{
    GetCell()->SetPlayStatusOptionFlag(m_bAudioOnly);
    CPlaybackWnd::SetPlayStatus(iStatus);
    UpdateEmptyState();
}

void CLocalVideoWnd::SetAudioOnly(bool bAudioOnly)
{
    m_bAudioOnly = bAudioOnly;
    UpdateEmptyState();
}

void CLocalVideoWnd::DisableOpenFile()
{
    m_bOpenFileDisabled = true;
    GetCell()->SetPlayStatusPlaybackFlag();
    UpdateEmptyState();
}

void CLocalVideoWnd::resizeEvent(QResizeEvent* pEvent)
{
    CPlaybackWnd::resizeEvent(pEvent);
    UpdateEmptyState();
}

void CLocalVideoWnd::showEvent(QShowEvent* pEvent)
{
    CPlaybackWnd::showEvent(pEvent);
    UpdateEmptyState();
}

void CLocalVideoWnd::UpdateEmptyState()
{
    const int iStatus = GetCell()->GetPlayStatus();
    const bool bOffer = iStatus == PlayStatus_None && !m_bOpenFileDisabled;
    const bool bSound = m_bAudioOnly && iStatus != PlayStatus_Stopped && iStatus != PlayStatus_Failed;
    const int iSize = height() < MinHeightForLargePicture ? SmallPicture : LargePicture;

    m_pPicture->setVisible(bOffer || bSound);
    m_pOpenFileButton->setVisible(bOffer);
    if (bOffer) {
        ShowPicture(QString("%1_empty_video.svg").arg(iSize), iSize);
        m_pOpenFileButton->adjustSize();
        const int iTop = std::min((height() + iSize) / 2, height() - m_pOpenFileButton->height());
        m_pOpenFileButton->move((width() - m_pOpenFileButton->width()) / 2, iTop);
        m_pOpenFileButton->raise();
    } else if (bSound) {
        ShowPicture("defaultAudio.png", iSize);
    }
}

void CLocalVideoWnd::ShowPicture(const QString& strIcon, int iSize)
{
    m_pPicture->setPixmap(WYGUI::SkinPixmap(RMX::IconPath(strIcon), {iSize, iSize}));
    m_pPicture->setGeometry((width() - iSize) / 2, (height() - iSize) / 2, iSize, iSize);
    m_pPicture->raise();
}

} // namespace WindowModule
