/*
 * Shows a captured frame's targets on a transparent overlay and turns the chosen one into a
 * picture to search by. StartFyndarSeach sends a reduced JPEG to the device's target function; the
 * answer comes in on another thread, crosses to the widget's thread by signal, and its rectangles
 * go into m_targets. Three coordinate systems meet here: pixels of the picture sent, pixels of the
 * whole frame (rcPicture) and overlay pixels (rcDisplay). m_bWaiting decides whether painting
 * shows the shade or the targets. Reset belongs between two searches, since it empties the
 * targets, restores the waiting state and drops the request id.
 */
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace MonitorUI {

using namespace DeviceFuncLogical;

namespace {

constexpr int MaxSentWidth = 1920;
constexpr int MaxSentHeight = 1080;
constexpr QSize WaitingLabelSize(557, 545);
constexpr int WaitingLabelInsetX = 19;
constexpr int WaitingLabelInsetY = 24;
constexpr int SearchButtonSide = 24;
constexpr int SearchButtonOffset = 12;
constexpr QSize BadgeSize(44, 20);
constexpr int BadgeLabelSide = 20;

const QColor ClearGround(51, 51, 51, 0);
const QColor TargetGround(255, 0, 0, 1); // nearly clear, so that the overlay still takes the mouse
const QColor TargetFrame(33, 107, 255, 255);
const QColor TargetSelected(33, 107, 255, 102);
const QColor WaitingShade(22, 23, 27, 100);

// Cuts toward zero, so 299.5 becomes 299 and -0.5 becomes 0.
int Trunc(double d)
{
    return static_cast<int>(d);
}

const char* TargetTypeName(int iType)
{
    switch (iType) {
    case FyndraTarget_Face:
        return "Face";
    case FyndraTarget_Body:
        return "Body";
    case FyndraTarget_Vehicle:
        return "Vehicle";
    default:
        return nullptr;
    }
}

} // namespace

// Geometry

float FyndraGeometry::ScaleImageDown(QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // A null image has no size to divide by and counts as unreduced. Otherwise at least one side
    // has reached its limit below, so the factor is at most 1 and nothing is enlarged. A 2560 x
    // 1920 frame gives min(0.75, 0.5625) and is sent as 1440 x 1080.
    if (w == 0 || h == 0 || (w < MaxSentWidth && h < MaxSentHeight))
        return 1.0f;
    const double dFactor = std::min(double(MaxSentWidth) / w, double(MaxSentHeight) / h);
    image = image.scaled(Trunc(w * dFactor), Trunc(h * dFactor), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return float(dFactor);
}

QRect FyndraGeometry::ResultToPicture(const TargetSearchResult_t& result, float fCompressScale)
{
    // The factor must not be 0; SetTargetResults checks that before calling. With a factor of 0.5,
    // a result from 100 to 300 starts at 200 and is 400 wide, so its inclusive right edge is 599.
    const float c = fCompressScale;
    return QRect(Trunc(result.iLeft / c), Trunc(result.iTop / c), Trunc((result.iRight - result.iLeft) / c),
                 Trunc((result.iBottom - result.iTop) / c));
}

QRect FyndraGeometry::PictureToDisplay(const QRect& picture, float sx, float sy)
{
    // QRect's right and bottom edges are left + width - 1 and top + height - 1. At half scale,
    // edges 200 and 599 become 100 and 299, a width of 200. A scale of 0 leaves a one-pixel
    // rectangle at the origin, not an empty one.
    QRect display;
    display.setLeft(Trunc(picture.left() * sx));
    display.setRight(Trunc(picture.right() * sx));
    display.setTop(Trunc(picture.top() * sy));
    display.setBottom(Trunc(picture.bottom() * sy));
    return display;
}

QRect FyndraGeometry::WaitingLabelRect(const QSize& video)
{
    QSize size = WaitingLabelSize;
    // Only the height decides whether the label shrinks. In a 704 x 400 video it becomes 381 x 376
    // and is centred at (161, 12).
    if (video.height() < WaitingLabelSize.height())
        size = QSize(video.height() - WaitingLabelInsetX, video.height() - WaitingLabelInsetY);
    return QRect(QPoint((video.width() - size.width()) / 2, (video.height() - size.height()) / 2), size);
}

QPoint FyndraGeometry::SearchButtonPos(const QPoint& corner, const QSize& video)
{
    // Normally the button is centred on the corner, half of it outside the target. Near the right
    // or bottom edge it moves fully inward: for x = 1910 in a 1920 wide video, 1934 is too far, so
    // the button starts at 1886.
    const int dx = corner.x() + SearchButtonSide > video.width() ? SearchButtonSide : SearchButtonOffset;
    const int dy = corner.y() + SearchButtonSide > video.height() ? SearchButtonSide : SearchButtonOffset;
    return corner - QPoint(dx, dy);
}

QByteArray FyndraGeometry::ImageToJpegBuffer(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may already have written some bytes, so an empty array is returned in place of
    // the buffer.
    if (image.isNull() || !image.save(&buffer, "JPG", CFyndraSearch::JpegQuality))
        return {};
    return jpeg;
}

// Set-up

CFyndraSearch::CFyndraSearch(QWidget* pParent) : QWidget(pParent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Pointing at a target has to work with no button held down, and Qt sends such moves only with
    // tracking on.
    setMouseTracking(true);
    InitUI();
    setObjectName("CFyndraSearch");
    RMX::ApplyStyleSheet(this, "MonitorUI/Fyndra");
}

CFyndraSearch::~CFyndraSearch()
{
    if (m_pMovie)
        m_pMovie->stop();
    m_pFrameTimer->stop();
    // The target function holds this overlay's address, so it has to be withdrawn before the
    // object goes. The weak pointer covers a function that has gone first.
    if (const auto pTarget = m_pObserved.lock())
        pTarget->RemoveObserver(this);
}

void CFyndraSearch::InitUI()
{
    m_pSearchBtn = new CFyndraSearchButton(this);
    connect(m_pSearchBtn, &QPushButton::clicked, this, &CFyndraSearch::OnSearchBtnClicked);
    m_pSearchBtn->setObjectName("btnSearch");
    m_pSearchBtn->setFixedSize(SearchButtonSide, SearchButtonSide);
    m_pSearchBtn->setCursor(Qt::PointingHandCursor);
    m_pSearchBtn->setToolTip(tr("Search"));
    QIcon searchIcon(RMX::GetSkinPath("MonitorUI/Fyndra", "btnSearch-n.svg"));
    searchIcon.addFile(RMX::GetSkinPath("MonitorUI/Fyndra", "btnSearch-h.svg"), {}, QIcon::Active);
    m_pSearchBtn->setIcon(searchIcon);
    m_pSearchBtn->setIconSize({SearchButtonSide, SearchButtonSide});
    m_pSearchBtn->hide();

    m_pTypeBadge = new QWidget(this);
    m_pTypeBadge->setObjectName("wgtTargetType");
    m_pTypeBadge->setFixedSize(BadgeSize);
    m_pTypeBadge->setAttribute(Qt::WA_StyledBackground);
    m_pTypeBadge->setStyleSheet("background-color: rgb(33, 107, 255);");
    auto* pLayout = new QHBoxLayout(m_pTypeBadge);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(12, 0, 12, 0);
    m_pTypeLabel = new QLabel(m_pTypeBadge);
    m_pTypeLabel->setObjectName("lbTargetType");
    m_pTypeLabel->setFixedSize(BadgeLabelSide, BadgeLabelSide);
    pLayout->addWidget(m_pTypeLabel);
    m_pTypeBadge->hide();

    m_pWaitingLabel = new QLabel(this);
    m_pWaitingLabel->resize(WaitingLabelSize);
    m_pWaitingLabel->setAlignment(Qt::AlignCenter);
    m_pWaitingLabel->hide();

    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &CFyndraSearch::OnMovieTimeOut);

    // A signal sent to another thread is queued with a copy of its argument, which Qt can make
    // only for a registered type. The name has to match the one written in the signal's
    // declaration.
    qRegisterMetaType<ITargetFunctionObserver::Param>("DeviceFuncLogical::ITargetFunctionObserver::Param");
    connect(this, &CFyndraSearch::SignalNotifyBodyFunctionState, this, &CFyndraSearch::OnNotifyBodyFunctionState);
}

std::shared_ptr<ITargetFunction> CFyndraSearch::TargetFunction() const
{
    // Looked up anew on each call, because the function belongs to the current user session. Null
    // means that the facade, one of its managers or the function itself is not there, and callers
    // must allow for it.
    UserLogical::IUserManager* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    IDeviceFunctionManager* pFunctions = m_pFacade ? m_pFacade->GetDeviceFunctionManager() : nullptr;
    if (!pUsers || !pFunctions)
        return nullptr;
    return pFunctions->GetTargetAccess(pUsers->GetSessionId());
}

void CFyndraSearch::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    if (!pManager)
        return;
    m_pFacade = pManager;
    if (const auto pTarget = TargetFunction()) {
        // When the session leads to another function, the registration moves with it, so that the
        // function left behind no longer notifies the overlay.
        if (const auto pOld = m_pObserved.lock(); pOld && pOld != pTarget)
            pOld->RemoveObserver(this);
        pTarget->AddObserver(this);
        m_pObserved = pTarget;
    }
}

void CFyndraSearch::ResetInterfaceSetManager()
{
    // Uses the function registered with, not a new lookup, which could lead to a different one by
    // now.
    if (const auto pTarget = m_pObserved.lock())
        pTarget->RemoveObserver(this);
    m_pObserved.reset();
    m_pFacade = nullptr;
}

void CFyndraSearch::SetCaptureSize(int iWidth, int iHeight)
{
    m_iCaptureWidth = iWidth;
    m_iCaptureHeight = iHeight;
}

void CFyndraSearch::SetCaptureInfo(const WindowModule::SnapSearchInfo_t& info)
{
    MergeSetFields(m_captureInfo, info);
}

// Showing

void CFyndraSearch::SetOverlayVisible(bool bVisible)
{
    // The wish to be seen is kept apart from the host's permission in m_bShowAllowed. A request
    // made while showing is not allowed is remembered here, and SetShowAllowed(true) carries it
    // out later.
    m_bVisible = bVisible;
    if (bVisible && isHidden() && m_bShowAllowed)
        show();
    else if (!bVisible && isVisible())
        hide();
}

void CFyndraSearch::SetShowAllowed(bool bAllowed)
{
    if (bAllowed == std::exchange(m_bShowAllowed, bAllowed))
        return;
    if (!bAllowed || !m_bVisible)
        hide();
    else
        show();
}

QSizeF CFyndraSearch::DisplayScale() const
{
    // The capture size is that of the whole frame, not of the reduced picture sent. A 960 x 540
    // video over a 1920 x 1080 capture gives 0.5 both ways; an unknown capture size gives 0, which
    // SaveMattingPicture tests before it divides.
    if (m_iCaptureWidth == 0 || m_iCaptureHeight == 0)
        return {0, 0};
    return {float(double(m_videoRect.width()) / m_iCaptureWidth),
            float(double(m_videoRect.height()) / m_iCaptureHeight)};
}

void CFyndraSearch::RemapTargets()
{
    // Starts from rcPicture each time, so rounding errors do not add up over repeated resizing.
    const QSizeF scale = DisplayScale();
    for (FyndraTarget_t& target : m_targets)
        target.rcDisplay =
            FyndraGeometry::PictureToDisplay(target.rcPicture, float(scale.width()), float(scale.height()));
}

void CFyndraSearch::UpdateVideoRect(const QRect& rect)
{
    // Scale depends on size alone, so a rectangle that has merely moved is ignored and m_videoRect
    // keeps its old position.
    if (rect.size() == m_videoRect.size())
        return;
    m_videoRect = rect;
    RemapTargets();
    update();
}

void CFyndraSearch::SetTargets(const QVector<FyndraTarget_t>& targets)
{
    m_targets = targets;
    emit SignalFyndraManuSearchEnable(true);
    if (std::exchange(m_bWaiting, false))
        emit SignalWiattingStateChange(false);
    m_bVisible = true;
    if (isHidden() && m_bShowAllowed)
        show();
    // Overwrites whatever rcDisplay the host passed; rcPicture is what counts. The order stays the
    // host's, and mouseMoveEvent ends on the last target under the pointer, so smaller targets
    // should come later.
    RemapTargets();
    update();
}

void CFyndraSearch::HideTargetButtons()
{
    m_pSearchBtn->hide();
    m_pTypeBadge->hide();
}

void CFyndraSearch::LayoutWaitingLabel()
{
    m_pWaitingLabel->setGeometry(FyndraGeometry::WaitingLabelRect(m_videoRect.size()));
}

// The search

void CFyndraSearch::StartWaitingDisplay(const QString& strImagePath)
{
    // m_bWaiting is not set here: it starts out true, and Reset makes it true again.
    m_iAnimationFrame = 0;
    m_strImagePath = strImagePath;
    m_bVisible = true;
    if (isHidden() && m_bShowAllowed)
        show();
    LayoutWaitingLabel();
    m_pWaitingLabel->show();
    if (!m_pMovie) {
        // Created on first use and then kept. The movie is not started; m_pFrameTimer steps
        // through it in OnMovieTimeOut, and the cached frames let it jump back to the first one.
        m_pMovie = new QMovie(RMX::GetSkinPath("MonitorUI/Fyndra") + "FyndraSearching.png", "apng", this);
        m_pMovie->setCacheMode(QMovie::CacheAll);
    }
    if (!m_pFrameTimer->isActive())
        m_pFrameTimer->start(AnimationInterval);
}

void CFyndraSearch::StartFyndarSeach(const QString& strImagePath, const std::string& strDeviceID, int iSessionId)
{
    if (strImagePath.isEmpty()) {
        KLOG_ERROR("fyndra picture is empty");
        return;
    }
    const auto pTarget = TargetFunction();
    if (!pTarget)
        return;

    StartWaitingDisplay(strImagePath);
    // Without the frame nothing is asked and the wait stays until the user leaves the search. A frame that does not
    // read still goes out, without picture data, and the device's answer ends the wait.
    if (!QFileInfo::exists(strImagePath)) {
        KLOG_ERROR("fyndra picture is missing: %s", qPrintable(strImagePath));
        return;
    }
    QImage picture = Common::ReadPicture(strImagePath, "jpg");
    // Kept for the answer, whose rectangles are in pixels of the reduced picture. A picture that
    // could not be read leaves the factor at 1.
    m_fCompressScale = FyndraGeometry::ScaleImageDown(picture);
    KLOG_INFO("m_fCompressScale = %f", double(m_fCompressScale));

    const QByteArray jpeg = FyndraGeometry::ImageToJpegBuffer(picture);
    std::unique_ptr<char[]> pData;
    if (!jpeg.isEmpty()) {
        // The request merely points at these bytes. pData owns them until this method returns, so
        // it has to outlive the call to StartTargetSearch.
        pData.reset(new char[jpeg.size()]);
        std::copy(jpeg.cbegin(), jpeg.cend(), pData.get());
    }

    TargetSearchRequest_t request;
    request.pPicture = pData.get();
    request.iPictureSize = pData ? jpeg.size() : 0;
    request.strDeviceId = strDeviceID;
    // An answer from the logic thread waits in this thread's event queue, so the id is stored
    // before HandleTargetSearchResult compares it.
    m_iRequestId = pTarget->StartTargetSearch(request, iSessionId);
}

void CFyndraSearch::OnNotifyBodyFunctionState(const ITargetFunctionObserver::Param& param)
{
    if (param.eKind == TargetNotice_e::SearchResult)
        HandleTargetSearchResult(param);
}

void CFyndraSearch::EndWaiting()
{
    // The exchange makes the state signal go out only on a real change, while the enabling signal
    // below is sent at every call.
    if (std::exchange(m_bWaiting, false))
        emit SignalWiattingStateChange(false);
    m_pFrameTimer->stop();
    if (m_pMovie)
        m_pMovie->stop();
    m_pWaitingLabel->setPixmap({});
    m_pWaitingLabel->hide();
    emit SignalFyndraManuSearchEnable(true);
}

void CFyndraSearch::FailSearch(int iResult, int iSessionId)
{
    EndWaiting();
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to call the algorithm interface"), iResult, true, iSessionId));
    m_bPressing = false;
    update();
}

void CFyndraSearch::HandleTargetSearchResult(const Param& param)
{
    // Answers to other or abandoned searches are dropped. The second test is needed because a
    // notice numbered -1 would otherwise match the idle id -1.
    if (param.iSequence != m_iRequestId || m_iRequestId < 0)
        return;
    if (param.iResult != 0)
        return FailSearch(param.iResult, param.iSessionId);

    EndWaiting();
    if (const auto pTarget = TargetFunction())
        SetTargetResults(pTarget->GetTargetSearchResult(param.iSequence));
    // A press made during the wait is forgotten, so that the next paint does not work out the
    // selection from it.
    m_bPressing = false;
    update();
}

void CFyndraSearch::SetTargetResults(const std::vector<TargetSearchResult_t>& vecResults)
{
    // ResultToPicture divides by this factor. The results are appended below, so a second answer
    // without a Reset in between would add to the first one's targets, with indexes starting at 0
    // again.
    if (m_fCompressScale == 0.0f)
        return;
    const QSizeF scale = DisplayScale();
    int iIndex = 0;
    for (const TargetSearchResult_t& result : vecResults) {
        FyndraTarget_t target;
        target.iIndex = iIndex++;
        target.iType = int(result.eType);
        target.rcPicture = FyndraGeometry::ResultToPicture(result, m_fCompressScale);
        target.rcDisplay =
            FyndraGeometry::PictureToDisplay(target.rcPicture, float(scale.width()), float(scale.height()));
        m_targets.append(target);
    }
    // Largest first, so that pointing ends on the smallest target under the mouse.
    std::stable_sort(m_targets.begin(), m_targets.end(), [](const FyndraTarget_t& a, const FyndraTarget_t& b) {
        // Areas are compared in 64 bits to avoid overflow. Areas of 20000, 1600 and 90000 with
        // indexes 0, 1 and 2 end up in the order 2, 0, 1; equal areas keep the device's order.
        return qint64(a.rcDisplay.width()) * a.rcDisplay.height() > qint64(b.rcDisplay.width()) * b.rcDisplay.height();
    });
}

void CFyndraSearch::OnMovieTimeOut()
{
    if (!m_pMovie || m_pMovie->frameCount() < 1)
        return;
    // With 25 frames the index runs from 0 to 24, and 25 wraps to 0. It also advances when a jump
    // fails, so one bad frame does not hold up the animation.
    if (m_iAnimationFrame >= m_pMovie->frameCount())
        m_iAnimationFrame = 0;
    if (m_pMovie->jumpToFrame(m_iAnimationFrame))
        m_pWaitingLabel->setPixmap(
            m_pMovie->currentPixmap().scaled(m_pWaitingLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ++m_iAnimationFrame;
}

// Leaving

void CFyndraSearch::Reset()
{
    m_targets.clear();
    m_captureInfo = {};
    m_bEnabled = false;
    // Back to the state before a search: paintEvent draws the shade again until results or
    // SetTargets end the wait.
    if (!std::exchange(m_bWaiting, true))
        emit SignalWiattingStateChange(true);
    m_iAnimationFrame = 0;
    m_strImagePath.clear();
    HideTargetButtons();
    // A late answer to the search left behind must not land on the next frame.
    m_iRequestId = -1;
    m_pFrameTimer->stop();
    if (m_pMovie)
        m_pMovie->stop();
    m_pWaitingLabel->hide();
}

void CFyndraSearch::ResetView()
{
    Reset();
    // repaint() paints at once, while the flag is up. With update() the paint would come after the
    // flag had been taken down again.
    m_bClearing = true;
    repaint();
    m_bClearing = false;
    if (isVisible())
        hide();
}

// Pointing and choosing

void CFyndraSearch::mousePressEvent(QMouseEvent* pEvent)
{
    QWidget::mousePressEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    // Where targets overlap, several are marked as pressed; paintEvent then picks the one that the
    // search button belongs to.
    for (FyndraTarget_t& target : m_targets)
        target.bPressed = DisplayRectOf(target).contains(pEvent->pos());
    m_bPressing = true;
    update();
}

void CFyndraSearch::mouseMoveEvent(QMouseEvent* pEvent)
{
    QWidget::mouseMoveEvent(pEvent);
    // Ends the press, so that later paints keep the selection instead of working it out again for
    // whichever target the button moves to.
    m_bPressing = false;
    // The button stands out over the target's corner; the pointer on its way to it must not take it away.
    if (m_pSearchBtn->isVisible() && m_pSearchBtn->geometry().contains(pEvent->pos()))
        return update();

    bool bAny = false;
    // The last match keeps the button. With the pointer on a face inside a body, the larger body
    // comes first and the face then takes over. A selected target ends the loop and holds the
    // button even when the pointer is elsewhere.
    for (const FyndraTarget_t& target : qAsConst(m_targets)) {
        if (!DisplayRectOf(target).contains(pEvent->pos()) && !target.bSelected)
            continue;
        ShowTargetButton(target);
        bAny = true;
        if (target.bSelected)
            break;
    }
    if (!bAny)
        HideTargetButtons();
    update();
}

void CFyndraSearch::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A receiver of the exit signal may delete this overlay, so the second signal is sent only if
    // the object still exists.
    const QPointer<CFyndraSearch> self(this);
    if (pEvent->button() == Qt::RightButton)
        emit SingalExitFyndra();
    if (self)
        emit SingalMouseRelaseEvent();
}

void CFyndraSearch::SetButtonTarget(const FyndraTarget_t& target)
{
    m_pSearchBtn->show();
    m_pSearchBtn->SetTarget(target);
}

void CFyndraSearch::ShowTargetButton(const FyndraTarget_t& target)
{
    SetButtonTarget(target);
    const QRect display = DisplayRectOf(target);
    m_pSearchBtn->move(FyndraGeometry::SearchButtonPos(display.bottomRight(), m_videoRect.size()));
    ShowBadge(target, display);
}

void CFyndraSearch::ShowBadge(const FyndraTarget_t& target, const QRect& display)
{
    m_pTypeBadge->hide();
    // A target narrower than the badge gets none. For a target with right edge 299 and top 50, the
    // badge goes to (255, 50).
    if (display.width() < BadgeSize.width())
        return;
    m_pTypeBadge->move(display.topRight().x() - BadgeSize.width(), display.top());
    m_pTypeBadge->show();
    if (const char* szType = TargetTypeName(target.iType)) {
        m_pTypeLabel->setPixmap(
            WYGUI::SkinPixmap(RMX::GetSkinPath("MonitorUI/Fyndra", QString("Target%1.svg").arg(szType)),
                              {BadgeLabelSide, BadgeLabelSide}));
        m_pTypeLabel->setProperty("TargetType", szType);
        // A style sheet rule that depends on a property is not applied again when the property
        // changes; unpolishing and polishing forces that.
        m_pTypeLabel->style()->unpolish(m_pTypeLabel);
        m_pTypeLabel->style()->polish(m_pTypeLabel);
    }
}

void CFyndraSearch::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At opacity 0 the fill adds nothing visible, and returning early keeps frames and shade out
    // of this paint.
    if (m_bClearing) {
        painter.setOpacity(0);
        painter.fillRect(rect(), ClearGround);
        return;
    }

    if (!m_bWaiting) {
        painter.setPen(TargetGround);
        painter.fillRect(rect(), TargetGround);
        const int iButtonIndex = m_pSearchBtn->GetTarget().iIndex;
        for (FyndraTarget_t& target : m_targets) {
            const QRect display = DisplayRectOf(target);
            painter.setPen(QPen(TargetFrame, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(display);
            // The selection is settled while painting, and only after a press. If a press hits
            // body 0 and face 1 while the button is on the face, only the face is selected; a
            // press beside all targets clears every selection.
            if (m_bPressing)
                target.bSelected = target.iIndex == iButtonIndex && target.bPressed;
            if (target.bSelected)
                painter.fillRect(display, TargetSelected);
        }
    } else {
        painter.setPen(WaitingShade);
        painter.fillRect(rect(), WaitingShade);
    }
    QWidget::paintEvent(pEvent);
}

// Cutting out

QString CFyndraSearch::SaveCut(const QImage& cut) const
{
    // An empty path stands for both a null cut and a failed write, and SearchByButtonTarget then
    // sends no signal.
    if (cut.isNull())
        return {};
    const QString strPath = FyndraCacheFile("FyndraSearch_matting");
    if (!cut.save(strPath)) {
        KLOG_ERROR("save fyndra matting failed: %s", qPrintable(strPath));
        return {};
    }
    return strPath;
}

QString CFyndraSearch::SaveMattingPicture(const QRect& rect)
{
    if (m_strImagePath.isEmpty())
        return {};
    // Cuts from the file of the whole frame, not from the reduced picture, so the full resolution
    // is kept. This reverses PictureToDisplay except for rounding: at scale 0.5, edges 100 and 299
    // go back to 200 and 598, not 599.
    const QImage picture(m_strImagePath);
    const QSizeF scale = DisplayScale();
    if (picture.isNull() || scale.isEmpty())
        return {};

    const float sx = float(scale.width());
    const float sy = float(scale.height());
    QRect inPicture;
    inPicture.setLeft(Trunc(rect.left() / sx));
    inPicture.setRight(Trunc(rect.right() / sx));
    inPicture.setTop(Trunc(rect.top() / sy));
    inPicture.setBottom(Trunc(rect.bottom() / sy));
    return SaveCut(picture.copy(inPicture));
}

void CFyndraSearch::OnSearchBtnClick()
{
    // The rectangle must be in the coordinates that SaveMattingPicture expects, here those of the
    // overlay. A subclass that changes one of the two methods has to change the other as well.
    SearchByButtonTarget(m_pSearchBtn->GetTarget().rcDisplay);
}

void CFyndraSearch::SearchByButtonTarget(const QRect& cut)
{
    const QString strPath = SaveMattingPicture(cut);
    if (strPath.isEmpty()) {
        KLOG_ERROR("strImagePath is null");
        return;
    }
    emit SignalJumpFyndraSearch(m_pSearchBtn->GetTarget().iType, strPath);
}

} // namespace MonitorUI
