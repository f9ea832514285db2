#include "WindowModule/Cell/PlayStatusWidget.h"

#include "widgets/Skin.h"

#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr auto WaitDelay = 1000ms; // a stream that opens faster shows no animation
constexpr QSize LargeButton(64, 64);
constexpr QSize SwitchButton(32, 26);
constexpr int SwitchButtonInset = 6;
constexpr int ButtonGap = 20;
constexpr int MaxAnimationSide = 90;

/// The loading animation, which runs only while it can be seen.
class CWaitAnimation : public QLabel
{
public:
    explicit CWaitAnimation(QWidget* pParent) : QLabel(pParent)
    {
        setObjectName("waitLabel");
        setScaledContents(true);
        setMovie(new QMovie(RMX::GetSkinPath("WindowModule", "videoload.gif"), {}, this));
    }

protected:
    void showEvent(QShowEvent*) override { movie()->start(); }
    void hideEvent(QHideEvent*) override { movie()->stop(); }
};

void CenterIn(QWidget* pWidget, const QRect& area, int iShiftX = 0)
{
    pWidget->move((area.width() - pWidget->width()) / 2 + iShiftX, (area.height() - pWidget->height()) / 2);
}

} // namespace

// The buttons

CPlayStatusButtonBase::CPlayStatusButtonBase(const char* szName, const char* szIcon, const QSize& size,
                                             QWidget* pParent)
    : WyFloatButton(pParent)
{
    setObjectName(szName);
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    SetBackgroundImage(RMX::IconPath(szIcon));
}

void CPlayStatusButtonBase::mousePressEvent(QMouseEvent* pEvent)
{
    WyFloatButton::mousePressEvent(pEvent);
    pEvent->ignore();
}

void CPlayStatusButtonBase::mouseReleaseEvent(QMouseEvent* pEvent)
{
    WyFloatButton::mouseReleaseEvent(pEvent);
    pEvent->ignore();
}

CPlayStatusButton::CPlayStatusButton(QWidget* pParent)
    : CPlayStatusButtonBase("playStatusBtn", "36_general_play.svg", LargeButton, pParent)
{}

CPlaySWitchButton::CPlaySWitchButton(QWidget* pParent)
    : CPlayStatusButtonBase("playSwitchPreviewBtn", "36_general_video_preview_normal.svg", SwitchButton, pParent)
{
    setChecked(true);
}

COPenFileButton::COPenFileButton(QWidget* pParent)
    : CPlayStatusButtonBase("openFileBtn", "48_general_add.svg", LargeButton, pParent)
{}

CLocalReplayButton::CLocalReplayButton(QWidget* pParent)
    : CPlayStatusButtonBase("localReplayBtn", "36_general_play.svg", LargeButton, pParent)
{}

CPlayStatusOpaWidget::CPlayStatusOpaWidget(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("PlayStatusOpacityWidget");
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true);
}

void CPlayStatusOpaWidget::mousePressEvent(QMouseEvent* pEvent)
{
    QWidget::mousePressEvent(pEvent);
    pEvent->ignore();
}

void CPlayStatusOpaWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QWidget::mouseReleaseEvent(pEvent);
    pEvent->ignore();
    emit SgnClicked();
}

CPlayStatusWidget::CPlayStatusWidget(QWidget* pParent)
    : QWidget(pParent),
      m_pDimmer(new CPlayStatusOpaWidget(this)),
      m_pPlayButton(new CPlayStatusButton(this)),
      m_pSwitchButton(new CPlaySWitchButton(this)),
      m_pOpenFileButton(new COPenFileButton(this)),
      m_pReplayButton(new CLocalReplayButton(this)),
      m_pWaitAnimation(new CWaitAnimation(this))
{
    setObjectName("CPlayStatusWidget");
    RMX::ApplyStyleSheet(this, "WindowModule");
    setMouseTracking(true);

    m_pDimmer->hide();
    m_pWaitAnimation->hide();
    m_waitTimer.setSingleShot(true);
    UpdateButtons();

    connect(&m_waitTimer, &QTimer::timeout, this, &CPlayStatusWidget::OnDelay);
    connect(m_pPlayButton, &QAbstractButton::clicked, this, &CPlayStatusWidget::OnPlayBtnClicked);
    connect(m_pSwitchButton, &QAbstractButton::clicked, this, &CPlayStatusWidget::OnPlaySwitchBtnClicked);
    connect(m_pOpenFileButton, &QAbstractButton::clicked, this, &CPlayStatusWidget::OnOpenFileBtnClicked);
    connect(m_pReplayButton, &QAbstractButton::clicked, this, &CPlayStatusWidget::OnLocalReplayBtnClicked);
}

// Status and pictures

void CPlayStatusWidget::SetPlayStatus(int iStatus, const QPixmap& picture)
{
    if (iStatus != PlayStatus_Waiting || m_iStatus != PlayStatus_Waiting)
        m_picture = iStatus == PlayStatus_Stopped ? m_firstFrame : picture;
    m_iStatus = iStatus;

    if (iStatus == PlayStatus_Opening)
        m_waitTimer.start(WaitDelay);
    else if (iStatus != PlayStatus_Ended)
        StopWaiting();

    switch (iStatus) {
    case PlayStatus_Paused: // shows once its picture has come
        return;
    case PlayStatus_Opening:
    case PlayStatus_Ended:
        return UpdateButtons();
    case PlayStatus_Stopped:
    case PlayStatus_Frozen:
    case PlayStatus_Waiting:
        return ShowCover(iStatus == PlayStatus_Waiting);
    default:
        UpdateButtons();
        m_pDimmer->hide();
        hide();
    }
}

void CPlayStatusWidget::SetFirstFrame(const QPixmap& picture)
{
    m_firstFrame = picture;
    if (m_iStatus == PlayStatus_Stopped) {
        m_picture = picture;
        update();
    }
}

void CPlayStatusWidget::SetPauseVideoPixmap(const QPixmap& picture)
{
    if (m_iStatus != PlayStatus_Paused && m_iStatus != PlayStatus_Frozen && m_iStatus != PlayStatus_Ended)
        return;
    m_picture = picture;
    if (m_iStatus == PlayStatus_Frozen)
        update();
    else
        ShowCover(true);
}

void CPlayStatusWidget::SetSwitchMode(int iSwitchMode)
{
    m_iSwitchMode = iSwitchMode;
    m_pSwitchButton->setChecked(iSwitchMode == PlaySwitch_On);
    m_pSwitchButton->setVisible(iSwitchMode != PlaySwitch_Hidden);
    if (iSwitchMode != PlaySwitch_Hidden)
        m_pSwitchButton->raise();
    if (iSwitchMode == PlaySwitch_Off)
        show();
}

void CPlayStatusWidget::HideAll()
{
    m_pPlayButton->hide();
    StopWaiting();
}

void CPlayStatusWidget::ShowCover(bool bDimmed)
{
    UpdateButtons();
    m_pDimmer->setVisible(bDimmed);
    show();
    update();
}

void CPlayStatusWidget::OnDelay()
{
    m_pPlayButton->hide();
    m_pSwitchButton->hide();
    m_pWaitAnimation->show();
    show();
}

void CPlayStatusWidget::StopWaiting()
{
    m_waitTimer.stop();
    m_pWaitAnimation->hide();
}

// Buttons

void CPlayStatusWidget::UpdateButtons()
{
    const auto statusIs = [this](auto... statuses) { return ((m_iStatus == statuses) || ...); };
    const bool bOffersFiles = IsAtRest() && !m_bOpenFileDisabled && !m_bAudioOnly;

    m_pSwitchButton->setVisible(!m_bLocalFile && m_iSwitchMode != PlaySwitch_Hidden);
    ShowUnchecked(m_pReplayButton, m_bLocalFile && bOffersFiles);
    ShowUnchecked(m_pOpenFileButton, m_bLocalFile
                                         && (bOffersFiles || (statusIs(PlayStatus_None) && !m_bOpenFileDisabled)
                                             || statusIs(PlayStatus_TimedOut, PlayStatus_Frozen, PlayStatus_Waiting)));
    if (m_bLocalFile) {
        ShowUnchecked(m_pPlayButton, statusIs(PlayStatus_Paused) || (IsAtRest() && !bOffersFiles));
    } else if (statusIs(PlayStatus_Stopped, PlayStatus_Waiting, PlayStatus_Opening, PlayStatus_Playing)) {
        if (statusIs(PlayStatus_Playing))
            m_pPlayButton->setChecked(true);
        ShowUnchecked(m_pPlayButton, statusIs(PlayStatus_Stopped, PlayStatus_Waiting));
    }
    if (m_pSwitchButton->isVisible())
        m_pSwitchButton->raise();
    PlaceChildren();
}

/// A button that is hidden keeps its checked state.
void CPlayStatusWidget::ShowUnchecked(QAbstractButton* pButton, bool bShow)
{
    if (bShow) {
        pButton->setChecked(false);
        pButton->raise();
    }
    pButton->setVisible(bShow);
}

void CPlayStatusWidget::PlaceChildren()
{
    const int iPairShift = (LargeButton.width() + ButtonGap) / 2;
    CenterIn(m_pPlayButton, rect());
    CenterIn(m_pReplayButton, rect(), -iPairShift);
    CenterIn(m_pOpenFileButton, rect(), IsAtRest() ? iPairShift : 0);
    m_pSwitchButton->move(SwitchButtonInset, height() - SwitchButtonInset - m_pSwitchButton->height());
    m_pDimmer->setGeometry(rect());

    const int iSide = std::min({width() / 4, height() / 4, MaxAnimationSide});
    m_pWaitAnimation->resize(iSide, iSide);
    CenterIn(m_pWaitAnimation, rect());
}

void CPlayStatusWidget::OnPlayBtnClicked()
{
    const bool bPlay =
        m_iStatus == PlayStatus_Stopped || m_iStatus == PlayStatus_Paused || m_iStatus == PlayStatus_Waiting;
    if (bPlay)
        m_pPlayButton->hide();
    emit SgnPlayPause(bPlay);
}

void CPlayStatusWidget::OnOpenFileBtnClicked()
{
    if (IsAtRest() || m_iStatus == PlayStatus_None)
        emit SgnFileOpen();
}

void CPlayStatusWidget::OnLocalReplayBtnClicked()
{
    if (IsAtRest())
        emit SgnLocalReplay(m_iStatus);
}

void CPlayStatusWidget::OnPlaySwitchBtnClicked()
{
    emit SgnPlaySwitchVideo(m_iSwitchMode != PlaySwitch_On);
}

// Painting

void CPlayStatusWidget::resizeEvent(QResizeEvent*)
{
    PlaceChildren();
}

void CPlayStatusWidget::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;

    const bool bFirstFrame = m_iStatus == PlayStatus_Stopped;
    QRect target = rect();
    if (m_bKeepProportion && !bFirstFrame) {
        target.setSize(m_picture.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_picture, bFirstFrame || m_sourceRect.isNull() ? m_picture.rect() : m_sourceRect);
}

} // namespace WindowModule
