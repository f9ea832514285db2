/*
 * Divides a widget's area into numbered cells, keeps a window in each and paints the frames
 * between them. A split setter records either rows and columns or a layout, then ApplyWndCount
 * creates missing windows, parks those beyond the split and lays out the rest. Placing runs
 * through ShowInCell, which asks GetCellRect where a cell lies and IsShownInCell whether it is
 * visible in the current show mode. Marks for cells, alarms and tracking belong to indexes, not
 * windows, so they stay put when windows are exchanged. The split, show mode and focus index must
 * therefore be up to date before anything is laid out or painted.
 */
#include "WindowModule/Container/WindowContain.h"

#include "WindowModule/Container/CellGeometry.h"
#include "WindowModule/Factory/LocalVideoWindowFactory.h"
#include "WindowModule/Factory/PlaybackWindowFactory.h"
#include "WindowModule/Factory/PreviewWindowFactory.h"
#include "WindowModule/Split/CustomSplitButton.h"
#include "WindowModule/WindowConfig.h"
#include "widgets/Skin.h"

#include <QPainter>

#include <cmath>

namespace WindowModule {

namespace {
// Used as the pen width and as the amount by which repaint regions reach beyond a cell, so the two
// stay in step.
constexpr int FrameWidth = 2;
constexpr QRgb CellFrameColor = 0xFF343A46;
constexpr QRgb AlarmFrameColor = 0xFFFF3232;
constexpr QRgb TrackFrameColor = 0xFF0099BF;
} // namespace

CWindowContain::CWindowContain(QWidget* pParent) : CKeyboardWidget(pParent)
{
    m_layout.count = -1;
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    m_activateTimer.setSingleShot(true);
    connect(&m_activateTimer, &QTimer::timeout, this, &CWindowContain::OnShowFullScreenTimer);

    ReadSplitColors(ColorConfigPath(), m_splitColors);
    setObjectName("CWindowContain");
    RMX::ApplyStyleSheet(this, "WindowModule");
    // The properties must have their style values before the first window is placed.
    ensurePolished();
}

CWindowContain::~CWindowContain()
{
    // The windows are deleted by the widget base, when this part of the object can no longer take their events.
    for (QObject* pChild : children())
        pChild->disconnect(this);
}

void CWindowContain::SetWindowConfig(CWindowConfig* pConfig)
{
    // Kept as well as handed out, because windows created or adopted later get their settings from
    // here.
    m_pConfig = CWindowConfig::Share(pConfig);
    for (const CellEntry_t& entry : std::as_const(m_cells)) {
        if (entry.pWnd)
            entry.pWnd->SetWindowConfig(pConfig);
    }
}

// Splits

int CWindowContain::SetSplit(int rows, int cols, bool bRelayout)
{
    // Dividing avoids the overflow that rows * cols could suffer with huge arguments, and cols is
    // known to be at least 1 by this point.
    if (rows < 1 || cols < 1 || rows > MaxWndCount / cols)
        return WndResult_Failed;
    // QSize takes the width first, so columns come before rows. A valid size here makes
    // GetCellRect ignore m_layout.
    m_regularSplit = {cols, rows};
    ApplyWndCount(rows * cols, bRelayout);
    return WndResult_Ok;
}

int CWindowContain::SetSplitByCount(int iCount, bool bRelayout)
{
    return SetNormalSplitById(NormalSplitIdOf(iCount), bRelayout);
}

int CWindowContain::SetNormalSplitById(int id, bool bRelayout)
{
    return SetCustomSplit(m_splitConfig.GetNormalSplit(id), bRelayout);
}

int CWindowContain::SetCustomSplit(const WndSplitLayout_t* pLayout, bool bRelayout)
{
    // Rejected before anything is changed, so the current split survives a bad layout.
    // SetNormalSplitById relies on the null test, as it passes on its lookup result unchecked.
    if (!pLayout || !pLayout->IsValid())
        return WndResult_Failed;
    m_layout = *pLayout;
    // An invalid size is what sends GetCellRect to m_layout instead of the regular grid.
    m_regularSplit = {};
    ApplyWndCount(m_layout.count, bRelayout);
    return WndResult_Ok;
}

int CWindowContain::SetPairSplit()
{
    // Works on a copy, so the configured split itself keeps its shape.
    WndSplitLayout_t layout = m_splitConfig.GetMainSplits().front();
    layout.RemoveLastRow();
    layout.AddColumn();
    return SetCustomSplit(&layout);
}

void CWindowContain::GetSplitThumbnail(QPixmap& thumbnail)
{
    // A temporary button that is never shown; it does the drawing and is gone from this widget's
    // children when the method returns.
    QCustomSplitButton button(this);
    button.SetColors(m_splitColors);
    button.SetMode(QCustomSplitButton::CustomMode);
    button.SetSplitLayout(&m_layout);
    thumbnail = QPixmap::fromImage(button.GetThumbImage());
}

// Expects the caller to have stored the new shape already, because windows created here are placed
// at once by means of GetCellRect.
void CWindowContain::ApplyWndCount(int iWndCount, bool bRelayout)
{
    const ShowMode_e eShownBefore = m_eShowMode;
    m_iWndCount = iWndCount;
    // Leaves the enlarged view if the focused index lies below the number of cell entries. Entries
    // outlive a smaller split, so that number can exceed the new window count.
    if (m_iFocusIndex != NoWndIndex && m_iFocusIndex < m_cells.size())
        m_eShowMode = ShowMode_All;
    for (int i = 0; i < MaxWndCount; ++i) {
        // Looks for a missing entry, not a missing window: a cell emptied by RemoveWnd still has
        // its entry and is not refilled here.
        if (IsInSplit(i) && !m_cells.contains(i))
            CreateWndAt(i);
        else if (!IsInSplit(i))
            Park(GetWndByIndex(i));
    }
    update();
    // Without a relayout, windows that were already in the split keep their old place and size
    // until the next LayoutWnds.
    if (bRelayout)
        LayoutWnds();
    // Sent last, so that listeners find the new split in place.
    if (m_eShowMode != eShownBefore)
        emit sgnShowModeChanged(m_eShowMode);
}

// Layout

bool CWindowContain::IsShownInCell(int iWndIndex) const
{
    return IsInSplit(iWndIndex) && (m_eShowMode == ShowMode_All || iWndIndex == m_iFocusIndex);
}

void CWindowContain::LayoutWnds()
{
    // keys() returns a copy, so the loop does not depend on the map staying unchanged while
    // windows are moved and shown. Emptied cells give a null window, which Park ignores.
    for (const int iWndIndex : m_cells.keys())
        ShowInCell(iWndIndex, GetWndByIndex(iWndIndex));
    update();
    emit sgnWndReSize();
}

void CWindowContain::ShowInCell(int iWndIndex, CBaseWnd* pWnd)
{
    if (!pWnd || !IsShownInCell(iWndIndex))
        return Park(pWnd);

    const QRect place = InsetByVideoMargin(GetCellRect(iWndIndex));
    pWnd->resize(place.size());
    pWnd->MoveWnd(place.topLeft());
    pWnd->show();
    pWnd->SetWndHidden(false);
    if (m_bHiddenStreamNotice)
        pWnd->SetVideoHidden(false);
}

// Takes a window out of view without giving it up: it stays in its cell and remains a child, and
// ShowInCell undoes each step made here.
void CWindowContain::Park(CBaseWnd* pWnd) const
{
    if (!pWnd)
        return;
    if (m_bHiddenStreamNotice)
        pWnd->SetVideoHidden(true);
    pWnd->SetWndHidden(true);
    pWnd->hide();
    pWnd->resize(1, 1);
}

void CWindowContain::resizeEvent(QResizeEvent*)
{
    LayoutWnds();
    emit sgnWndReSize();
}

// Windows in cells

int CWindowContain::CreateWndAt(int iWndIndex)
{
    // An entry without a window passes this test, so this is how a cell emptied by RemoveWnd can
    // be filled again.
    if (iWndIndex < 0 || iWndIndex >= MaxWndCount || GetWndByIndex(iWndIndex))
        return WndResult_Failed;
    CBaseWnd* pWnd = EmptyWndFactory().CreateEmptyWnd(iWndIndex, this);
    if (!pWnd)
        return WndResult_Failed;

    // Through the virtual call, because the window's cell puts its index into the drops it takes.
    pWnd->SetWndIndex(iWndIndex);
    SetUpEmptyWnd(pWnd);
    PlaceWnd(iWndIndex, pWnd);
    connect(pWnd, &CBaseWnd::SignalWndGeneralEvent, this, &CWindowContain::OnWndGeneralEvent);
    // The alarm state belongs to the index, so a window created there has to be told about it.
    pWnd->SetAlarmWnd(IsAlarmWnd(iWndIndex));
    return WndResult_Ok;
}

// Asked anew for each window, because a host may hand its settings over after the container has been attached.
CBaseWindowFactory& CWindowContain::EmptyWndFactory() const
{
    // A factory set on the container wins over the configured kind. Without a configuration, or
    // with a kind not listed below, preview windows are made.
    if (m_pFactory)
        return *m_pFactory;
    switch (m_pConfig ? m_pConfig->GetWndKind() : WndType_Preview) {
    case WndType_Playback:
        return CPlaybackWindowFactory::Instance();
    case WndType_LocalVideo:
        return CLocalVideoWindowFactory::Instance();
    default:
        return CPreviewWindowFactory::Instance();
    }
}

void CWindowContain::SetUpEmptyWnd(CBaseWnd* pWnd) const
{
    pWnd->SetWindowConfig(m_pConfig.get());
    if (m_pConfig)
        pWnd->SetRClickTargetTypeEnabled(m_pConfig->IsTargetTypeBtnEnabled());
    if (m_pConfig && !m_pConfig->IsKeepEmbedded())
        pWnd->SetDragEnabled(false);
    if (!m_bRClickEnabled)
        pWnd->DisconnectRClickAction();
}

int CWindowContain::PlaceWnd(int iWndIndex, CBaseWnd* pWnd)
{
    if (!pWnd || iWndIndex < 0 || iWndIndex >= MaxWndCount)
        return WndResult_Failed;
    if (GetWndByIndex(iWndIndex)) {
        // A factory is reusing the cell's empty window, whose events go through the manager from now on.
        disconnect(pWnd, &CBaseWnd::SignalWndGeneralEvent, this, nullptr);
        return WndResult_Failed;
    }

    // Stored before the window is shown, so that anything reacting to its appearance already finds
    // it in the cell.
    m_cells[iWndIndex] = {pWnd->GetWndType(), pWnd};
    ConnectWndSignals(pWnd);
    pWnd->SetBackgroundColor(m_videoBgColor);
    if (pWnd->IsLiveWnd())
        pWnd->SetDefaultPixmap(m_videoBgPixmap);
    ShowInCell(iWndIndex, pWnd);
    // A window beyond the split keeps its hidden state and its 1 x 1 size, but is shown like the others.
    if (!IsInSplit(iWndIndex) && (m_eShowMode == ShowMode_All || iWndIndex == m_iFocusIndex))
        pWnd->show();
    return WndResult_Ok;
}

void CWindowContain::ConnectWndSignals(CBaseWnd* pWnd)
{
    // PlaceWnd and Adopt both come through here, and a second connection would deliver each event
    // twice. SignalWndGeneralEvent is left out on purpose of this list: it is connected
    // separately, for empty windows.
    constexpr auto Once = Qt::UniqueConnection;
    connect(pWnd, &CBaseWnd::SignalSingleWndEvent, this, &CWindowContain::OnSingleWndEvent, Once);
    connect(pWnd, &CBaseWnd::sgnKeyPressed, this, &CWindowContain::OnWndKeyPressEvent, Once);
    connect(pWnd, &CBaseWnd::sgnKeyReleased, this, &CWindowContain::OnWndKeyReleaseEvent, Once);
    connect(pWnd, &CBaseWnd::SignalKeyboardEvent, this, &CWindowContain::OnKeyboardEvent, Once);
}

int CWindowContain::RemoveWnd(int iWndIndex)
{
    CBaseWnd* pWnd = GetWndByIndex(iWndIndex);
    if (!pWnd)
        return WndResult_Failed;

    // Clears the entry but keeps the key, which stops ApplyWndCount from putting an empty window
    // into the cell.
    m_cells[iWndIndex] = {};
    pWnd->disconnect(this);
    // Takes the keyboard focus back before hide(), which would otherwise let Qt pass it to some
    // other widget.
    if (pWnd->isAncestorOf(focusWidget()) && focusWidget()->hasFocus())
        setFocus();
    pWnd->hide();
    // From here on the container no longer deletes the window; whoever asked for the removal has
    // to look after it.
    pWnd->setParent(nullptr);
    return WndResult_Ok;
}

WndType_e CWindowContain::GetWndTypeAt(int iWndIndex) const
{
    const CBaseWnd* pWnd = GetWndByIndex(iWndIndex);
    return pWnd ? pWnd->GetWndType() : WndType_None;
}

int CWindowContain::GetCellEntry(int iWndIndex, CellEntry_t& entry) const
{
    // Succeeds for an emptied cell too, so the entry's window may be null.
    if (!m_cells.contains(iWndIndex))
        return WndResult_Failed;
    entry = m_cells[iWndIndex];
    return WndResult_Ok;
}

int CWindowContain::SetCellEntry(int iWndIndex, const CellEntry_t& entry)
{
    if (!m_cells.contains(iWndIndex))
        return WndResult_Failed;
    // Replaces the record alone. Parent, signal connections, index and position of the window are
    // left as they are; Adopt is the method that handles those.
    m_cells[iWndIndex] = entry;
    return WndResult_Ok;
}

int CWindowContain::GetWndGeometry(int iWndIndex, QRect& rect, QPoint& pos) const
{
    if (!IsInSplit(iWndIndex) || !m_cells.contains(iWndIndex))
        return WndResult_Failed;
    const CBaseWnd* pWnd = GetWndByIndex(iWndIndex);
    if (!pWnd)
        return WndResult_EmptyCell;
    // rect() starts at (0, 0) in the window's own coordinates, so the place within the container
    // is given separately.
    rect = pWnd->rect();
    pos = pWnd->pos();
    return WndResult_Ok;
}

void CWindowContain::ClearAllWndTips()
{
    for (const CellEntry_t& entry : std::as_const(m_cells)) {
        if (entry.pWnd)
            entry.pWnd->ClearWndTip();
    }
}

bool CWindowContain::IsFyndraSearchEnabledAt(int iWndIndex) const
{
    const CBaseWnd* pWnd = GetWndByIndex(iWndIndex);
    return pWnd && pWnd->IsFyndraSearchEnabled();
}

// Exchanging

int CWindowContain::ExchangeWnd(int iFirst, int iSecond)
{
    // A disabled exchange counts as success, so the result does not tell whether the windows
    // changed places.
    if (!m_bExchangeEnabled)
        return WndResult_Ok;
    // Both entries are copied first, since the first Adopt overwrites one of the cells. value()
    // yields an empty entry for an unknown index without adding it to the map.
    const CellEntry_t first = m_cells.value(iFirst);
    const CellEntry_t second = m_cells.value(iSecond);
    if (!first.pWnd || !second.pWnd)
        return WndResult_Failed;

    Adopt(iFirst, second);
    Adopt(iSecond, first);
    return WndResult_Ok;
}

int CWindowContain::ExchangeWndWith(int iWndIndex, int iOtherIndex, CWindowContain* pOther)
{
    if (!m_bExchangeEnabled)
        return WndResult_Ok;
    if (!pOther || pOther == this || !GetWndByIndex(iWndIndex) || !pOther->GetWndByIndex(iOtherIndex))
        return WndResult_Failed;

    const CellEntry_t own = m_cells[iWndIndex];
    const CellEntry_t other = pOther->m_cells[iOtherIndex];
    Adopt(iWndIndex, other);
    pOther->Adopt(iOtherIndex, own);
    return WndResult_Ok;
}

// Needs an entry with a window, which both exchange methods check beforehand. A window that stays
// in the same container keeps its connections and just gets a new index and place.
void CWindowContain::Adopt(int iWndIndex, const CellEntry_t& entry)
{
    CBaseWnd* pWnd = entry.pWnd;
    if (QWidget* pFormer = pWnd->parentWidget(); pFormer != this) {
        // Only empty windows report through their container; the others would be heard twice.
        const bool bRelayed = disconnect(pWnd, &CBaseWnd::SignalWndGeneralEvent, pFormer, nullptr);
        // Must follow the disconnect above, whose result shows whether the former container
        // relayed the window's general events; dropping everything first would lose that answer.
        pWnd->disconnect(pFormer);
        // setParent() hides a widget, so the window stays invisible until ShowInCell below shows
        // it.
        pWnd->setParent(this);
        pWnd->SetWindowConfig(m_pConfig.get());
        ConnectWndSignals(pWnd);
        if (bRelayed)
            connect(pWnd, &CBaseWnd::SignalWndGeneralEvent, this, &CWindowContain::OnWndGeneralEvent);
    }
    m_cells[iWndIndex] = entry;
    pWnd->SetWndIndex(iWndIndex);
    ShowInCell(iWndIndex, pWnd);
    pWnd->MoveFloatWidgets();
}

// Focus and show mode

int CWindowContain::SetCurWndIndex(int iWndIndex)
{
    if (!IsInSplit(iWndIndex))
        return WndResult_Failed;
    // While one window is enlarged the request is ignored, yet reported as a success.
    if (m_eShowMode == ShowMode_All && iWndIndex != m_iFocusIndex) {
        // Computed while the old index is still known. If there was no focused cell in the split,
        // its region is the whole widget.
        update(GetCellFrameRegion(m_iFocusIndex) + GetCellFrameRegion(iWndIndex));
        m_iFocusIndex = iWndIndex;
    }
    return WndResult_Ok;
}

void CWindowContain::SetFocusWnd(int iWndIndex)
{
    if (!IsInSplit(iWndIndex) || iWndIndex == m_iFocusIndex)
        return;
    // The first focus is no change of focus, and is taken even while one window is enlarged.
    if (m_iFocusIndex == NoWndIndex) {
        m_iFocusIndex = iWndIndex;
        return update(GetCellFrameRegion(iWndIndex));
    }
    if (m_eShowMode != ShowMode_All)
        return;
    // Sent before the index changes, so a listener that asks the container still finds the old
    // focus.
    emit sgnScreenFoucsChanged(m_iFocusIndex, iWndIndex);
    SetCurWndIndex(iWndIndex);
}

int CWindowContain::MoveFocus(FocusDirection_e eDirection)
{
    if (m_iFocusIndex == NoWndIndex)
        return WndResult_Failed;

    // Only a square split has rows to move between.
    const int iSide = int(std::lround(std::sqrt(m_iWndCount)));
    // For 9 windows the side is 3, so Up from 4 leads to 1 and Down to 7. For 6 the root rounds to
    // 2, and 2 * 2 is not 6, so Up and Down do nothing.
    const int iRow = iSide * iSide == m_iWndCount ? iSide : 0;
    const int iDistance = eDirection == Focus_Up || eDirection == Focus_Down ? iRow : 1;
    // Left and Right follow the numbering: with 9 windows, Right from 2 goes to 3, the start of
    // the next row. Steps past either end are dropped below.
    const int iTarget = m_iFocusIndex + (eDirection == Focus_Up || eDirection == Focus_Left ? -iDistance : iDistance);
    if (iDistance == 0 || !IsInSplit(iTarget))
        return WndResult_Ok;

    SetCurWndIndex(iTarget);
    if (CBaseWnd* pWnd = GetWndByIndex(iTarget))
        pWnd->ClickWnd(iTarget, 0, 0);
    return WndResult_Ok;
}

int CWindowContain::GetShowMode(int& iMode) const
{
    if (m_iFocusIndex == NoWndIndex)
        return WndResult_Failed;
    // On success the mode itself is returned, not a result code. Without a focus, iMode is left
    // untouched.
    return iMode = m_eShowMode;
}

int CWindowContain::SetShowMode(ShowMode_e eMode)
{
    if (eMode == m_eShowMode)
        return WndResult_Ok;
    // With nothing to enlarge the area would go blank, and could not be clicked back.
    if (eMode == ShowMode_Single && !IsInSplit(m_iFocusIndex))
        return WndResult_Failed;
    m_eShowMode = eMode;
    LayoutWnds();
    emit sgnShowModeChanged(m_eShowMode);
    return WndResult_Ok;
}

int CWindowContain::SetShowModeAt(int iWndIndex, ShowMode_e eMode, bool bUpdate)
{
    if (!m_cells.contains(iWndIndex))
        return WndResult_Failed;
    if (eMode != m_eShowMode) {
        // Set directly, because SetCurWndIndex would refuse to move the focus while a window is
        // enlarged. If the mode is unchanged, the focus stays where it was.
        m_iFocusIndex = iWndIndex;
        m_eShowMode = eMode;
        if (bUpdate)
            LayoutWnds();
        emit sgnShowModeChanged(m_eShowMode);
    }
    return WndResult_Ok;
}

void CWindowContain::RestoreShowAll()
{
    if (!m_bDblClickEnlarge || m_eShowMode == ShowMode_All)
        return;
    SetShowMode(ShowMode_All);
    // Reported on behalf of the focused window, after the layout has been restored.
    OnWndGeneralEvent(m_iFocusIndex, WndEvent_ShowAllRestored);
}

// Geometry

QString CWindowContain::GetFrameMargin() const
{
    const QMargins& m = m_frameMargins;
    return QString("%1,%2,%3,%4").arg(m.top()).arg(m.right()).arg(m.bottom()).arg(m.left());
}

void CWindowContain::SetFrameMargin(const QString& strMargins)
{
    const auto part = [&](int i) { return strMargins.section(',', i, i).toInt(); };
    // The text runs top, right, bottom, left, while QMargins takes left, top, right, bottom.
    // "1,2,3,4" thus gives left 4, top 1, right 2, bottom 3. Missing or unreadable parts count as
    // 0.
    m_frameMargins = {part(3), part(0), part(1), part(2)};
}

void CWindowContain::SetTopSpace(int iSpace)
{
    m_iTopSpace = iSpace;
    LayoutWnds();
}

void CWindowContain::SetBottomSpace(int iSpace)
{
    m_iBottomSpace = iSpace;
    LayoutWnds();
}

QRect CWindowContain::GetGridRect() const
{
    // With an 800 x 600 widget, margins of 1 and a top space of 30, the grid starts at (1, 31) and
    // measures 798 x 568.
    return (rect() - m_frameMargins).adjusted(0, m_iTopSpace, 0, -m_iBottomSpace);
}

QRect CWindowContain::GetCellRect(int iWndIndex) const
{
    if (iWndIndex < 0)
        return {};
    // An enlarged window fills the grid whatever its index. Before the first split there are no
    // cells to divide by, so the grid is returned then too.
    if (m_eShowMode == ShowMode_Single || m_iWndCount == 0)
        return GetGridRect();
    if (m_regularSplit.isValid())
        return RegularCellRect(GetGridRect(), m_regularSplit.height(), m_regularSplit.width(), iWndIndex);
    return LayoutCellRect(GetGridRect(), m_layout, iWndIndex);
}

QRect CWindowContain::InsetByVideoMargin(const QRect& rect) const
{
    // Adding a number to empty margins sets all four sides. The strip left free around the window
    // is where its frame can be seen.
    return rect - (QMargins() + m_iVideoMargin);
}

QRegion CWindowContain::GetCellFrameRegion(int iWndIndex) const
{
    if (!IsInSplit(iWndIndex))
        return rect();
    const QRect cell = GetCellRect(iWndIndex);
    // A ring: with a video margin of 1, a cell of 100 x 80 gives a rectangle of 104 x 84 with a
    // hole of 98 x 78, which spares the video from repainting.
    return QRegion(cell + (QMargins() + FrameWidth)) - InsetByVideoMargin(cell);
}

bool CWindowContain::GetWndFrameRegion(int iWndIndex, QRegion& region) const
{
    if (IsInSplit(iWndIndex))
        region = GetCellFrameRegion(iWndIndex);
    return IsInSplit(iWndIndex);
}

// Frames

void CWindowContain::SetMark(Marks& marks, int iWndIndex, bool bMarked)
{
    if (!IsInSplit(iWndIndex))
        return;
    marks[iWndIndex] = bMarked;
    update(GetCellFrameRegion(iWndIndex));
}

void CWindowContain::ShowAllCellFrames()
{
    // Sets the bits beyond the current split as well, so cells that a larger split adds later have
    // frames at once.
    m_cellFrames.set();
    update();
}

void CWindowContain::HideAllCellFrames()
{
    m_cellFrames.reset();
    update();
}

void CWindowContain::SetFocusFrameVisible(bool bVisible)
{
    m_bFocusFrameVisible = bVisible;
    update(GetCellFrameRegion(m_iFocusIndex));
}

void CWindowContain::SetFrameLineColor(const QColor& color)
{
    m_focusColor = color;
    update();
}

void CWindowContain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const CellEntry_t& entry : std::as_const(m_cells)) {
        if (entry.pWnd && !entry.pWnd->isHidden())
            painter.fillRect(entry.pWnd->geometry(), m_videoBgColor);
    }

    // A set with at most one bit, so that the focus can go through PaintFrames like the other
    // marks.
    Marks focus;
    if (m_bFocusFrameVisible && IsInSplit(m_iFocusIndex))
        focus.set(m_iFocusIndex);
    // Later calls paint over earlier ones: on a cell with several marks, tracking covers focus,
    // focus covers alarm, and alarm covers the plain frame.
    PaintFrames(painter, m_cellFrames, CellFrameColor);
    PaintFrames(painter, m_alarmMarks, AlarmFrameColor);
    PaintFrames(painter, focus, m_focusColor);
    PaintFrames(painter, m_trackMarks, TrackFrameColor);
}

void CWindowContain::PaintFrames(QPainter& painter, const Marks& marks, const QColor& color) const
{
    painter.setPen(QPen(color, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int i = 0; i < m_iWndCount; ++i) {
        // In the enlarged view GetCellRect returns the same rectangle for each index, so without
        // the second test the marks of hidden cells would be drawn around the enlarged window.
        if (marks[i] && IsShownInCell(i))
            painter.drawRect(GetCellRect(i));
    }
}

} // namespace WindowModule
