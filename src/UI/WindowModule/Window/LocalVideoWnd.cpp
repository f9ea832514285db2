/*
 * Lays a picture label and an open button over a playback window and decides which of them the
 * user sees. Status changes, resizing and showing lead to UpdateEmptyState, which reads the status
 * back from the cell: without a file it offers the button under an empty-video picture, and
 * otherwise it shows the sound picture or nothing. A click on the button leaves as a window event;
 * no file is opened here.
 */
#include "WindowModule/Window/LocalVideoWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QLabel>
#include <QStyle>

namespace WindowModule {

namespace {

// The sizes are also part of the icon names: 120 leads to 120_empty_video.svg, so a new size needs
// an icon of that name.
constexpr int LargePicture = 160;
constexpr int SmallPicture = 120;
// A cell 280 high still gets the large picture, one of 279 the small one.
constexpr int MinHeightForLargePicture = 280;

QAbstractButton* CreateOpenFileButton(const QString& strText, QWidget* pParent)
{
    auto* pButton = new WYGUI::WyIconPushButton(strText, pParent);
    pButton->setObjectName("openFileBtn");
    pButton->SetBackgroundImage(RMX::IconPath("20_general_add.svg"));
    return pButton;
}

/// The picture stands for the video of a sound file, and fills the label at any size.
QString AudioPictureStyle()
{
    return QString("image:url(%1)").arg(RMX::IconPath("defaultAudio.png"));
}

} // namespace

CLocalVideoWnd::CLocalVideoWnd(QWidget* pParent)
    : CPlaybackWnd(pParent),
      m_pPicture(new QLabel(this)),
      m_pOpenFileButton(CreateOpenFileButton(tr("Open File"), this))
{
    SetLocalFileFlag(true);
    setObjectName("CLocalVideoWnd");
    RMX::ApplyStyleSheet(this, "WindowModule");
    SetCenterPixmapShown(false);
    // Clicks on the picture go through to what lies under it.
    m_pPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pPicture->setStyleSheet(QString("background:url(%1)").arg(RMX::IconPath("160_empty_video.svg")));
    m_pPicture->setFixedSize(LargePicture, LargePicture);
    connect(m_pOpenFileButton, &QAbstractButton::clicked, this, &CLocalVideoWnd::OnOpenFileBtnClicked);

    GetCell()->SetPlayStatusLocalFileFlag();
    // Comes last, because it already lays out the picture and the button.
    CLocalVideoWnd::SetPlayStatus(PlayStatus_None);
}

void CLocalVideoWnd::SetPlayStatus(int iStatus)
{
    GetCell()->SetPlayStatusOptionFlag(m_bAudioOnly);
    CPlaybackWnd::SetPlayStatus(iStatus);
    // The base class has to store the new status in the cell first, since it is read back from
    // there.
    UpdateEmptyState();
}

void CLocalVideoWnd::SetAudioOnly(bool bAudioOnly)
{
    // The cell hears of the flag only at the next SetPlayStatus.
    m_bAudioOnly = bAudioOnly;
    if (!bAudioOnly) {
        m_pOpenFileButton->show();
        m_pOpenFileButton->raise();
        return;
    }
    m_pOpenFileButton->hide();
    ShowPicture(AudioPictureStyle(), m_pPicture->width());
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
    RefreshLayout();
}

void CLocalVideoWnd::showEvent(QShowEvent* pEvent)
{
    CPlaybackWnd::showEvent(pEvent);
    RefreshLayout();
}

void CLocalVideoWnd::RefreshLayout()
{
    // isHidden tells only of an explicit hide, so the answer holds even while the window itself is
    // off screen, where isVisible would be false.
    if (!m_pOpenFileButton->isHidden())
        return UpdateEmptyState();
    // The sound picture stands for the video, so it stays in the middle of the cell.
    if (m_bAudioOnly && !m_pPicture->isHidden())
        CentrePicture(m_pPicture->width());
}

void CLocalVideoWnd::UpdateEmptyState()
{
    const int iStatus = GetCell()->GetPlayStatus();
    // A sound file that plays or is paused shows the sound picture; once stopped, it shows neither
    // picture nor button.
    if (iStatus != PlayStatus_None || m_bOpenFileDisabled) {
        m_pOpenFileButton->hide();
        if (m_bAudioOnly && iStatus != PlayStatus_Stopped)
            ShowPicture(AudioPictureStyle(), m_pPicture->width());
        else
            m_pPicture->hide();
        return;
    }

    const int iSize = height() < MinHeightForLargePicture ? SmallPicture : LargePicture;
    ShowPicture(QString("background:url(%1)").arg(RMX::IconPath(QString("%1_empty_video.svg").arg(iSize))), iSize);
    m_pOpenFileButton->adjustSize();
    // In a cell too low for both, the button stays whole at the bottom.
    const int iTop = std::min((height() + iSize) / 2, height() - m_pOpenFileButton->height());
    m_pOpenFileButton->move((width() - m_pOpenFileButton->width()) / 2, iTop);
    // Polishing again makes Qt apply the style sheet rules afresh.
    m_pOpenFileButton->style()->unpolish(m_pOpenFileButton);
    m_pOpenFileButton->style()->polish(m_pOpenFileButton);
    m_pOpenFileButton->show();
    // ShowPicture has just raised the picture, so the button must be raised after it to stay on
    // top where they overlap.
    m_pOpenFileButton->raise();
}

void CLocalVideoWnd::ShowPicture(const QString& strStyle, int iSize)
{
    m_pPicture->setStyleSheet(strStyle);
    CentrePicture(iSize);
    m_pPicture->show();
    m_pPicture->raise();
}

void CLocalVideoWnd::CentrePicture(int iSize)
{
    m_pPicture->setFixedSize(iSize, iSize);
    // In a cell smaller than the picture the position turns negative, and both sides are cut
    // alike: 100 wide with a picture of 120 gives -10.
    m_pPicture->move((width() - iSize) / 2, (height() - iSize) / 2);
}

} // namespace WindowModule
