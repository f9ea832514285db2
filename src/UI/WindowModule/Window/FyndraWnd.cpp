/*
 * Puts two layers over the window: a search overlay, built together with it, and a drawing cover,
 * built on first use, which may be a child or a window of its own. ShowCapture sizes the overlay
 * and starts the search; StartFrameMatting brings up the cover. A target picked on the one and a
 * rectangle drawn on the other both end in a window event whose SnapSearchInfo_t names the cut
 * picture and the search page. The event handlers keep both layers in step with the window, and
 * null is a normal state of m_pMatting.
 */
#include "WindowModule/Window/FyndraWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "WindowModule/Cover/WndCoverControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "base/Log.h"
#include "facade/ToolWnd.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>

namespace WindowModule {

using MonitorUI::CFrameMatting;
using MonitorUI::CFyndraSearch;

namespace {

/// The cover's video rectangle starts at its margin, so the cover lies that far up and left of the window.
const QPoint CoverOffset(-CFrameMatting::Margin, -CFrameMatting::Margin);
// Stands for a target type that leads to no search, which works as long as none of the three
// search events has the value 0.
constexpr auto NoEvent = Wnd_GeneralEvent_e(0);

/// The searches that a picked target leads to, by its type.
Wnd_GeneralEvent_e EventOfTargetType(int iType)
{
    switch (iType) {
    case MonitorUI::FyndraTarget_Face:
        return WndEvent_FaceSearchByPic;
    case MonitorUI::FyndraTarget_Body:
        return WndEvent_BodySearchByPic;
    case MonitorUI::FyndraTarget_Vehicle:
        return WndEvent_VehicleSearchByPic;
    default:
        return NoEvent;
    }
}

} // namespace

// Any other event gives an empty string, not a null pointer.
const char* SearchPageOf(Wnd_GeneralEvent_e eEvent)
{
    switch (eEvent) {
    case WndEvent_FaceSearchByPic:
        return SearchPage::Face;
    case WndEvent_BodySearchByPic:
        return SearchPage::Body;
    case WndEvent_VehicleSearchByPic:
        return SearchPage::Vehicle;
    default:
        return "";
    }
}

CFyndraWnd::CFyndraWnd(QWidget* pParent) : CBaseWnd(pParent)
{
    m_pSearch = new CFyndraSearch(this);
    connect(m_pSearch, &CFyndraSearch::SignalJumpFyndraSearch, this, &CFyndraWnd::OnJumpFyndraSearch);
    connect(m_pSearch, &CFyndraSearch::SignalFyndraManuSearchEnable, this, &CFyndraWnd::OnFyndraManuSearchEnable);
    connect(m_pSearch, &CFyndraSearch::SingalExitFyndra, this, &CFyndraWnd::OnExitFyndra);
    // An explicit hide keeps the overlay down when this window is shown, until ShowCapture turns
    // it on.
    m_pSearch->hide();

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pSearch);

    // The frame under the search starts no drag of its own and takes no window dropped on it.
    SetDragEnabled(false);
    // Queued, so that the cover is replaced from the event loop once showEvent has returned, not
    // in the middle of showing the window.
    connect(this, &CFyndraWnd::SignalUpdateMatting, this, &CFyndraWnd::OnUpdateMatting, Qt::QueuedConnection);
}

CFyndraWnd::~CFyndraWnd()
{
    // The tool window list has to drop the cover while the pointer is still good, since Qt deletes
    // the children after this body has run.
    if (m_pMatting)
        Vicore::CToolWnd::Instance().DelToolWnd(m_pMatting);
    KLOG_INFO("CFyndraWnd Destroy");
}

void CFyndraWnd::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    if (pManager && m_pSearch)
        m_pSearch->SetInterfaceSetManager(pManager);
}

void CFyndraWnd::SetSearchEnabled(bool bEnabled)
{
    if (m_pSearch)
        m_pSearch->SetSearchEnabled(bEnabled);
}

bool CFyndraWnd::IsSearchEnabled() const
{
    return m_pSearch && m_pSearch->IsSearchEnabled();
}

// The frame and its search

void CFyndraWnd::ShowCapture(const SnapSearchInfo_t& info, int)
{
    if (!m_pSearch)
        return;
    // resizeEvent passes over a hidden overlay, so its size may be out of date and is set before
    // the search starts.
    m_pSearch->setFixedSize(size());
    m_pSearch->SetVideoRect(rect());
    m_pSearch->SetOverlayVisible(true);
    SetCenterPixmap(QPixmap(info.strPicPath), CenterPixmap_FillWithoutTip);
    m_pSearch->SetCaptureSize(info.iWidth, info.iHeight);
    m_pSearch->SetCaptureInfo(info);
    m_pSearch->StartFyndarSeach(info.strPicPath, m_strDeviceId, m_iSessionId);
}

void CFyndraWnd::OnJumpFyndraSearch(int iObjectType, const QString& strPath)
{
    if (!m_pSearch)
        return;
    // A face target, for example, becomes WndEvent_FaceSearchByPic with SearchPage::Face; a type
    // that EventOfTargetType does not list ends here without an event.
    const Wnd_GeneralEvent_e eEvent = EventOfTargetType(iObjectType);
    if (eEvent == NoEvent)
        return;
    SnapSearchInfo_t info = m_pSearch->GetCaptureInfo();
    info.strCutPath = strPath;
    info.strPage = SearchPageOf(eEvent);
    EmitWndGeneralEvent(eEvent, QVariant::fromValue(info));
}

void CFyndraWnd::OnFyndraManuSearchEnable(bool bEnable)
{
    EmitWndGeneralEvent(WndEvent_FyndraManualEnabled, QVariant(bEnable));
}

void CFyndraWnd::ResetSearch()
{
    if (m_pMatting && m_pMatting->IsMattingActive())
        m_pMatting->ExitMatting();
    if (m_pSearch)
        m_pSearch->ResetView();
}

void CFyndraWnd::ReleaseViews()
{
    if (m_pSearch)
        m_pSearch->ResetInterfaceSetManager();
    // m_pMatting stays set, and the next CreateFrameMatting puts the same cover back on the list.
    if (m_pMatting)
        Vicore::CToolWnd::Instance().DelToolWnd(m_pMatting);
}

// Drawing by hand

void CFyndraWnd::PlaceCover()
{
    if (!m_pMatting)
        return;
    // With a margin of 10 and the window at (300,200) on the screen, a cover that is its own
    // window goes to (290,190), and its video rectangle then starts exactly at the window's
    // corner. A child cover takes the plain offset, because its position counts from the window.
    const QPoint global = mapToGlobal(CoverOffset);
    KLOG_DEBUG("frameMatting global (%d,%d)", global.x(), global.y());
    m_pMatting->move(m_pMatting->isWindow() ? global : CoverOffset);
}

// Builds and connects the cover only when there is none; sizing, placing, enabling and listing run
// on each call, so a reused cover is brought up to date as well.
void CFyndraWnd::CreateFrameMatting()
{
    if (!m_pMatting) {
        m_pMatting = new CFrameMatting(this, 1);
        // Where covers can be children the cover stays one, clipped to this window, and needs no compositor.
        if (!CWndCoverControl::CanEmbedCovers())
            m_pMatting->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        connect(m_pMatting, &CFrameMatting::SignalMattingExit, this, &CFyndraWnd::OnMattingExit);
        connect(m_pMatting, &CFrameMatting::SignalFaceSearch, this, &CFyndraWnd::OnFaceSearchByPic);
        connect(m_pMatting, &CFrameMatting::SignalVehicleSearch, this, &CFyndraWnd::OnVehicleSearchByPic);
        connect(m_pMatting, &CFrameMatting::SignalBodySearch, this, &CFyndraWnd::OnBodySearchByPic);
        // The event pointer is good only while the key press is being delivered, so the signal is
        // passed on at once and must not be queued.
        connect(m_pMatting, &CFrameMatting::SignalKeyPressed, this, &CFyndraWnd::SignalKeyPressed,
                Qt::DirectConnection);
    }

    m_pMatting->setFixedSize(CFrameMatting::GetCoverSize(size()));
    m_pMatting->SetVideoRect(QRect(QPoint(CFrameMatting::Margin, CFrameMatting::Margin), size()));
    PlaceCover();
    m_pMatting->SetMattingEnabled(true);
    m_pMatting->raise();
    m_pMatting->SetMattingActive();
    Vicore::CToolWnd::Instance().AddToolWnd(m_pMatting, this, CoverOffset);
}

void CFyndraWnd::StartFrameMatting()
{
    CreateFrameMatting();
    if (!m_pMatting)
        return;
    // OnMattingExit raises WndEvent_FyndraDrawingEnded for this type alone, so with another value
    // the drawing would end unannounced.
    m_pMatting->SetMattingType(2);
    m_pMatting->SetMenuMask(MonitorUI::MattingMenu_Searches);
}

void CFyndraWnd::ExitFrameMatting()
{
    if (m_pMatting && m_pMatting->IsMattingActive())
        m_pMatting->ExitMatting();
}

// Needs a cover, which both callers check for. The video rectangle is one pixel smaller each way
// than the window: 640 by 360 gives 639 by 359, starting at the margin.
void CFyndraWnd::ApplyMattingRect()
{
    PlaceCover();
    const QSize inner(width() - 1, height() - 1);
    m_pMatting->setFixedSize(CFrameMatting::GetCoverSize(inner));
    const QRect video(QPoint(CFrameMatting::Margin, CFrameMatting::Margin), inner);
    // The selection is scaled while the cover still holds its former video rectangle; SetVideoRect
    // replaces that only afterwards.
    m_pMatting->ScaleSelectRect(video);
    m_pMatting->SetVideoRect(video);
}

void CFyndraWnd::UpdateMattingRect()
{
    if (m_pMatting && m_pMatting->IsMattingActive())
        ApplyMattingRect();
}

// A hidden window's cover is only disabled; shown again, it gets a new cover in the old one's state.
void CFyndraWnd::OnUpdateMatting()
{
    if (!m_pMatting || !m_pMatting->IsMattingActive())
        return;

    // CreateFrameMatting builds a cover only when the member is null, so the old one is set aside
    // first and stays alive as the source for CopyFrom.
    CFrameMatting* pOld = std::exchange(m_pMatting, nullptr);
    CreateFrameMatting();
    if (m_pMatting) {
        // Size and state come from the old cover first; ApplyMattingRect then fits them to the
        // window's present size.
        m_pMatting->setFixedSize(pOld->size());
        m_pMatting->CopyFrom(pOld);
        m_pMatting->SetMattingEnabled(true);
        ApplyMattingRect();
    }
    Vicore::CToolWnd::Instance().DelToolWnd(pOld);
    pOld->SetMattingEnabled(false);
    // Deletion waits for the event loop, so a call still under way on the old cover can finish.
    pOld->deleteLater();
}

// The common end of the three drawn searches. The cover supplies the data of the selection, the
// overlay saves the cut picture and knows the capture time, so both have to exist.
void CFyndraWnd::SearchByDrawnRect(const QRect& rect, Wnd_GeneralEvent_e eEvent)
{
    if (!m_pMatting || !m_pSearch)
        return;

    SnapSearchInfo_t info = m_pMatting->GetSelectInfo();
    // Empty when nothing could be cut: the search page still opens and shows no picture.
    info.strCutPath = m_pSearch->SaveMattingPicture(rect);
    info.tmCapture = m_pSearch->GetCaptureInfo().tmCapture;
    info.strPage = SearchPageOf(eEvent);
    EmitWndGeneralEvent(eEvent, QVariant::fromValue(info));
}

void CFyndraWnd::OnMattingExit(int iMatType)
{
    if (iMatType == 2)
        EmitWndGeneralEvent(WndEvent_FyndraDrawingEnded);
}

// Events

void CFyndraWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!pEvent) {
        KLOG_INFO("dropEvent param is NULL");
        return;
    }
    const QMimeData* pData = pEvent->mimeData();
    const char* const formats[] = {DragFormat::TreeNode,    DragFormat::EventItem,  DragFormat::FavoriteNode,
                                   DragFormat::HistoryNode, DragFormat::SearchNode, DragFormat::LocalFile};
    // One listed format or a list of URLs is enough, such as files dragged from a file manager;
    // without data the drag is of no interest.
    const bool bOfInterest = pData
                             && (std::any_of(std::begin(formats), std::end(formats),
                                             [pData](const char* szFormat) { return pData->hasFormat(szFormat); })
                                 || pData->hasUrls());
    // A drag that began in this window is refused, whatever it carries.
    if (bOfInterest && pEvent->source() != this)
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
    // QWidget's handler is empty and leaves the answer given above as it is; calling it directly
    // passes over the handling in CBaseWnd.
    QWidget::dragEnterEvent(pEvent);
}

void CFyndraWnd::moveEvent(QMoveEvent* pEvent)
{
    // A cover that is a window of its own does not move along with its parent, so it is placed
    // again; a child cover just gets the same offset once more.
    PlaceCover();
    QWidget::moveEvent(pEvent);
}

void CFyndraWnd::resizeEvent(QResizeEvent* pEvent)
{
    CBaseWnd::resizeEvent(pEvent);
    UpdateMattingRect();
    // The overlay has a fixed size, so the layout cannot stretch it and it is resized by hand.
    if (m_pSearch && m_pSearch->IsOverlayVisible()) {
        m_pSearch->setFixedSize(size());
        m_pSearch->UpdateVideoRect(rect());
    }
}

void CFyndraWnd::showEvent(QShowEvent* pEvent)
{
    CBaseWnd::showEvent(pEvent);
    emit SignalUpdateMatting();
}

void CFyndraWnd::hideEvent(QHideEvent* pEvent)
{
    CBaseWnd::hideEvent(pEvent);
    // The cover is not exited here, so OnUpdateMatting still finds it active at the next show and
    // can carry its selection over.
    if (m_pMatting && m_pMatting->IsMattingActive())
        m_pMatting->SetMattingEnabled(false);
}

} // namespace WindowModule
