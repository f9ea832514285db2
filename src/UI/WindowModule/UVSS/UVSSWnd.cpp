/*
 * Shows one scanner's latest picture in a cell, with a tool bar and a bottom bar that appear while
 * the pointer is inside. SetScanSource comes first: it stores the channel, builds whichever bars
 * do not exist and returns to the placeholder. CheckScanChannel may then replace the content with
 * a tip, and ShowScanPicture puts up each picture that arrives. The path in m_strPicturePath is
 * what the resize handler reloads from, so it has to change along with the displayed picture. The
 * pointers to the control and the bars clear themselves when their object is destroyed, and are
 * tested before use.
 */
#include "WindowModule/UVSS/UVSSWnd.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/UVSS/UVSSControl.h"
#include "WindowModule/WndUtils.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "facade/LocalSettings.h"
#include "widgets/Skin.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>

namespace WindowModule {

namespace {

constexpr int CloseBtn = 0;
constexpr int CloseOnlyKind = 0;

// Fits the picture into the size and keeps its proportions: 1000 x 500 in a 400 x 400 label
// becomes 400 x 200. pRead tells separately whether the file could be read, because an empty
// target size also yields a null pixmap.
QPixmap Scaled(const QString& strPath, const QSize& size, Qt::TransformationMode eMode, bool* pRead = nullptr)
{
    const QImage image = Common::ReadPicture(strPath);
    if (pRead)
        *pRead = !image.isNull();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, eMode));
}

} // namespace

CUVSSWnd::CUVSSWnd(QWidget* pParent)
    : CBaseWnd(pParent), m_pPicture(new QLabel(this)), m_strPicturePath(PlaceholderPath())
{
    setObjectName("CUVSSWnd");
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins({});
    m_pPicture->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Without an explicit minimum, a label with a pixmap asks for at least the pixmap's size, and
    // the layout would keep the cell from shrinking below it.
    m_pPicture->setMinimumSize(1, 1);
    pLayout->addWidget(m_pPicture);
    ShowPlaceholder();
}

CUVSSWnd::~CUVSSWnd()
{
    if (m_pToolBar)
        m_pToolBar->deleteLater();
    if (m_pBottomBar)
        m_pBottomBar->deleteLater();
    KLOG_INFO("CUVSSWnd Destroy");
}

QString CUVSSWnd::PlaceholderPath()
{
    return RMX::GetSkinPath("UnderbodyScanningUI", "Default_NoVehicle.svg");
}

RMX::WndChannel_Info_t CUVSSWnd::GetViewItem() const
{
    RMX::WndChannel_Info_t item;
    item.strId = m_strChannelId.toStdString();
    return item;
}

void CUVSSWnd::SetWndIndex(int iWndIndex)
{
    CBaseWnd::SetWndIndex(iWndIndex);
    if (m_pToolBar)
        m_pToolBar->SetWndIndex(iWndIndex);
    if (m_pBottomBar)
        m_pBottomBar->SetWndIndex(iWndIndex);
}

int CUVSSWnd::SetUVSSControl(CUVSSControl* pControl)
{
    m_pControl = pControl;
    return WndResult_Ok;
}

// Bars

bool CUVSSWnd::IsSmallBar() const
{
    // Without a control or its facade the bars take the normal size.
    return m_pControl && m_pControl->GetInterfaceSetManager()
           && Vicore::ReadVideoConfig(m_pControl->GetInterfaceSetManager()).bSmallBar;
}

int CUVSSWnd::BarHeight() const
{
    return IsSmallBar() ? CWndBar::SmallThickness : CWndBar::NormalThickness;
}

void CUVSSWnd::InitBars()
{
    // Each bar is tested on its own, because CheckScanChannel deletes the bottom bar alone; the
    // next SetScanSource then rebuilds just that one.
    if (!m_pToolBar) {
        m_pToolBar = new CPreviewWndToolBar(this);
        m_pToolBar->SetSmallMode(IsSmallBar());
        m_pToolBar->InitButtons(m_pToolBar->GetBtnList(CloseOnlyKind));
        m_pToolBar->InitStyle();
        connect(m_pToolBar, &CWndBar::SignalBtnClicked, this, &CUVSSWnd::OnWndToolBarBtnClicked);
        // The filter lets the window see the pointer leave the bar itself, which eventFilter turns
        // into hiding that bar.
        m_pToolBar->installEventFilter(this);
        m_pToolBar->SetWndIndex(GetWndIndex());
        m_pToolBar->hide();
    }
    if (!m_pBottomBar) {
        m_pBottomBar = new CPreviewWndBottomBar(this);
        m_pBottomBar->setWindowFlags(m_pBottomBar->windowFlags() | Qt::FramelessWindowHint);
        m_pBottomBar->SetLayoutFlag(true);
        m_pBottomBar->SetSmallMode(IsSmallBar());
        m_pBottomBar->InitButtons({LiveBottomBtn_LinkChannel});
        m_pBottomBar->SetWndIndex(GetWndIndex());
        connect(m_pBottomBar, &CWndBottomBar::sgnChnlSelectChange, this, &CUVSSWnd::OnLinkChannelSelect);
        m_pBottomBar->installEventFilter(this);
        m_pBottomBar->hide();
    }
    PlaceBars();
}

void CUVSSWnd::PlaceBars()
{
    const int iHeight = BarHeight();
    if (m_pToolBar)
        m_pToolBar->setGeometry(0, 0, width(), iHeight);
    if (m_pBottomBar)
        m_pBottomBar->setGeometry(0, height() - iHeight, width(), iHeight);
}

bool CUVSSWnd::AreBarsShown() const
{
    return (m_pToolBar && m_pToolBar->isVisible()) || (m_pBottomBar && m_pBottomBar->isVisible());
}

void CUVSSWnd::ShowBars()
{
    // Refilling the combo shows widgets under the cursor, and Qt answers with another enter event.
    if (m_bShowingBars)
        return;
    // The rollback resets the flag on each way out, including the early returns below.
    const QScopedValueRollback showing(m_bShowingBars, true);
    if (m_pToolBar) {
        m_pToolBar->show();
        m_pToolBar->raise();
    }
    if (!m_pBottomBar)
        return;
    // In a very small cell the bar would cover the picture.
    if (m_pBottomBar->height() > height() / 3)
        return m_pBottomBar->hide();
    RefillChannelCombo();
    m_pBottomBar->show();
    m_pBottomBar->raise();
}

void CUVSSWnd::RefillChannelCombo()
{
    m_pBottomBar->ClearLinkChannel();
    m_pBottomBar->SetBtnVisible(LiveBottomBtn_LinkChannel, true);
    // Filling the combo changes its selection, which must not reach OnLinkChannelSelect as if the
    // user had chosen a channel.
    m_pBottomBar->blockSignals(true);
    if (m_pControl)
        m_pBottomBar->AddLinkChannel(m_pControl->GetInterfaceSetManager(), m_iSessionId, m_strChannelId);
    m_pBottomBar->blockSignals(false);
}

bool CUVSSWnd::IsCursorInside() const
{
    // The global cursor position is asked rather than the event, so the same test serves leave
    // events of the window and of its bars.
    const QPoint pos = mapFromGlobal(QCursor::pos());
    return pos.x() > 0 && pos.x() < width() && pos.y() > 0 && pos.y() <= height();
}

// Hides both bars for a null pOnly, otherwise just the given one. While the bottom bar's popup is
// open both stay, since the pointer has to leave the bar to reach the list.
void CUVSSWnd::HideBarsUnlessInside(QWidget* pOnly)
{
    // A notice card that came up under the pointer has taken it: no later leave would hide the bars.
    if ((IsCursorInside() && !IsPointerOnAnotherWindow(*this)) || (m_pBottomBar && m_pBottomBar->IsPopupVisible()))
        return;
    for (QWidget* pBar : {static_cast<QWidget*>(m_pToolBar), static_cast<QWidget*>(m_pBottomBar)}) {
        if (pBar && (!pOnly || pBar == pOnly))
            pBar->hide();
    }
}

void CUVSSWnd::enterEvent(QEvent* pEvent)
{
    CBaseWnd::enterEvent(pEvent);
    ShowBars();
}

void CUVSSWnd::leaveEvent(QEvent* pEvent)
{
    CBaseWnd::leaveEvent(pEvent);
    HideBarsUnlessInside(nullptr);
}

bool CUVSSWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pBar = qobject_cast<QWidget*>(pWatched);
    if (pEvent->type() == QEvent::Leave && pBar && pBar->isVisible())
        HideBarsUnlessInside(pBar);
    return CBaseWnd::eventFilter(pWatched, pEvent);
}

void CUVSSWnd::OnWndToolBarBtnClicked(int /*nWndIndex*/, int nBtnIndex)
{
    if (nBtnIndex == CloseBtn)
        RequestClose();
}

void CUVSSWnd::OnLinkChannelSelect(const QString& /*strChnlCode*/)
{
    m_pPicture->show();
}

// The picture

void CUVSSWnd::SetScanSource(const SiteChannelInfo_t& source)
{
    m_strChannelId = source.strChannelId;
    m_iSessionId = source.iSessionID;
    // A reused window may still bear the tip of a scanner that was not found, which also took its bottom bar.
    ClearWndTip();
    InitBars();
    // The stored path is reset too, or the next resize would bring back the former scanner's
    // picture.
    m_strPicturePath = PlaceholderPath();
    m_pPicture->setPixmap(QPixmap(m_strPicturePath));
    // CheckScanChannel may have hidden the label for the previous channel.
    m_pPicture->show();
    update();
}

void CUVSSWnd::CheckScanChannel()
{
    // Needs the channel id stored by SetScanSource. Without a control the channel cannot be
    // checked and the window stays as it is.
    if (!m_pControl || !m_pControl->IsChannelMissing(m_strChannelId.toStdString()))
        return;
    m_pPicture->hide();
    // Deleting the bar clears m_pBottomBar, so ShowBars and PlaceBars skip it until InitBars
    // builds another.
    delete m_pBottomBar;
    ClearCenterPixmap();
    SetWndTip(tr("The corresponding resource could not be found or you do not have permission to access the "
                 "resource."));
}

void CUVSSWnd::ShowPlaceholder()
{
    m_strPicturePath = PlaceholderPath();
    m_pPicture->setPixmap(QPixmap(m_strPicturePath));
}

void CUVSSWnd::ShowScanPicture(const QString& strFilePath)
{
    if (strFilePath.isEmpty())
        return;
    bool bRead = false;
    const QPixmap picture = Scaled(strFilePath, m_pPicture->size(), Qt::FastTransformation, &bRead);
    // An unreadable file must not leave the previous vehicle to come back at the next resize.
    if (!bRead)
        return ShowPlaceholder();
    // Stored only after the file was read, so the path never names a file that failed here.
    m_strPicturePath = strFilePath;
    m_pPicture->setPixmap(picture);
}

void CUVSSWnd::resizeEvent(QResizeEvent* pEvent)
{
    bool bRead = false;
    // Scales from the file each time, not from the pixmap on display, so repeated resizing does
    // not add up losses. For the placeholder bRead stays false, and the call below loads it
    // afresh; the same call replaces a picture whose file can no longer be read.
    if (m_strPicturePath != PlaceholderPath()) {
        const QPixmap picture = Scaled(m_strPicturePath, m_pPicture->size(), Qt::SmoothTransformation, &bRead);
        if (bRead)
            m_pPicture->setPixmap(picture);
    }
    if (!bRead)
        ShowPlaceholder();
    PlaceBars();
    CBaseWnd::resizeEvent(pEvent);
}

} // namespace WindowModule
