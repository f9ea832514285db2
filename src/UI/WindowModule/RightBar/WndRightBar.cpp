/*
 * Shows a live window's PTZ buttons one page at a time and turns presses on them into commands for
 * the PTZ control. Which buttons show follows from the column's height and the page number alone,
 * and is worked out again after a resize or a paging click. Commands leave through SignalPtzFunc,
 * which the constructor ties to the control. State comes back through OnNotifyUiChange, which only
 * changes check marks, so a report never becomes a new command. Toggles act on a click, while a
 * zoom runs from press to release. InitButtons must have made the buttons before a page can show
 * them.
 */
#include "WindowModule/RightBar/WndRightBar.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"
#include "base/Log.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>
#include <QScreen>

namespace WindowModule {

using DeviceFuncLogical::Ptz_Func_Def_e;
using MonitorUI::PtzAction_e;
using MonitorUI::PtzPlacement_e;

namespace {

constexpr int BtnSize = CWndBar::NormalThickness;
// A middle page gives two places to paging buttons. With only two places, every page after the
// first would start at the same function and paging would get nowhere.
constexpr int MinPerPage = 3;
constexpr int MaxPerPage = 6;
constexpr int WndInset = 36; // from the column's left and bottom edges to its window's corner
// Used only to choose the placement; the table itself is not measured here.
constexpr QSize TableRoom(240, 120);
constexpr int CornerRadius = 3;
constexpr int LineInset = 4;
constexpr int LineEnd = 28;

// Read both ways: from a button to its command, and from a reported function back to its button.
// The paging buttons have no entry, so they must be dealt with before Functions.at(), which throws
// for an unknown id.
const std::map<int, Ptz_Func_Def_e> Functions = {
    {PtzBtn_ZoomIn, Ptz_Func_Def_e::ZoomIn},   {PtzBtn_ZoomOut, Ptz_Func_Def_e::ZoomOut},
    {PtzBtn_Lock, Ptz_Func_Def_e::Lock},       {PtzBtn_Position3D, Ptz_Func_Def_e::Position3D},
    {PtzBtn_Preset, Ptz_Func_Def_e::Preset},   {PtzBtn_Tour, Ptz_Func_Def_e::Tour},
    {PtzBtn_Pattern, Ptz_Func_Def_e::Pattern}, {PtzBtn_Rotation, Ptz_Func_Def_e::Rotation},
    {PtzBtn_Wiper, Ptz_Func_Def_e::Wiper},     {PtzBtn_Light, Ptz_Func_Def_e::Light},
};

constexpr auto Toggle = BarButtonRow_t::Toggle;
// The order on a page comes from the ids, not from these rows. For Lock, Rotation, Wiper and Light
// the tool tip describes the unchecked state and must agree with the second text in SetBtnChecked.
// The macro names the class because the array stands outside it, and tr() looks texts up by class.
constexpr BarButtonRow_t ButtonRows[] = {
    {PtzBtn_PageUp, "BTN_PTZ_PRE_PAGE", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "PgUp"),
     "16_general_triangulararrow_up.svg"},
    {PtzBtn_PageDown, "BTN_PTZ_NXT_PAGE", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "PgDn"),
     "16_general_triangulararrow_down.svg"},
    {PtzBtn_ZoomIn, "BTN_PTZ_SCALE_ADD", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Zoom +"),
     "20_video_zoomin.svg"},
    {PtzBtn_ZoomOut, "BTN_PTZ_SCALE_SUB", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Zoom -"),
     "20_video_zoomout.svg"},
    {PtzBtn_Lock, "BTN_PTZ_LOCK", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Lock PTZ"), "20_general_unlock.svg",
     Toggle, "20_general_lock.svg"},
    {PtzBtn_Position3D, "BTN_PTZ_3D_LOCATION", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "3D Positioning"),
     "20_general_rectangleselect.svg", Toggle},
    {PtzBtn_Preset, "BTN_PTZ_PRESET", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Preset"), "20_general_flag.svg",
     Toggle},
    {PtzBtn_Tour, "BTN_PTZ_CRUISE", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Cruise among Preset Points"),
     "20_general_cruise.svg", Toggle},
    {PtzBtn_Pattern, "BTN_PTZ_TRACE", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Pattern"),
     "20_general_track.svg", Toggle},
    {PtzBtn_Rotation, "BTN_PTZ_ROTATE", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Start rotation"),
     "20_general_rotate.svg", Toggle},
    {PtzBtn_Wiper, "BTN_PTZ_RAINBRUSH", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Start wiper"),
     "20_general_wiper.svg", Toggle},
    {PtzBtn_Light, "BTN_PTZ_LIGHT", QT_TRANSLATE_NOOP("WindowModule::CWndRightBar", "Turn on light"),
     "20_general_light.svg", Toggle},
};

// These three need a place on the screen with their command, and send none when they are
// unchecked.
bool OpensTable(int iId)
{
    return iId == PtzBtn_Preset || iId == PtzBtn_Tour || iId == PtzBtn_Pattern;
}

/// Inside the button, its top and left lines left out.
bool IsCursorOver(const QAbstractButton& button)
{
    const QPoint cursor = button.mapFromGlobal(QCursor::pos());
    return cursor.y() >= 1 && cursor.y() <= button.height() && cursor.x() >= 1 && cursor.x() < button.width();
}

} // namespace

// Walks the consecutive ids from ZoomIn (2) to Light (11), so the function ids must stay one
// unbroken run. With five places, page 0 is 2 3 4 5 PageDown and page 1 is PageUp 6 7 8 PageDown.
// Page 2 would start at 9 but is pulled back to 8 to be full, which shows Pattern a second time.
std::vector<int> PtzPageButtons(int iPerPage, int iPage)
{
    // The first and the last page have one paging button, and the others two. The last page is always full.
    const int iLastPageStart = PtzBtn_Light - (iPerPage - 2);
    // Page 0 holds iPerPage - 1 functions and each middle page iPerPage - 2; the + 1 accounts for
    // the extra one on page 0.
    int iId = iPage == 0 ? PtzBtn_ZoomIn : PtzBtn_ZoomIn + 1 + iPage * (iPerPage - 2);
    const bool bLast = iId >= iLastPageStart;

    std::vector<int> ids;
    if (iPage > 0)
        ids.push_back(PtzBtn_PageUp);
    // The count includes the PageUp already in the list. A page number past the end gives the last
    // page again.
    for (iId = std::min(iId, iLastPageStart); int(ids.size()) < iPerPage; ++iId)
        ids.push_back(iId);
    // The loop has filled every place, so the last function gives way to PageDown and opens the
    // next page instead.
    if (!bLast)
        ids.back() = PtzBtn_PageDown;
    return ids;
}

// When the table fits beside the column, only the anchor is written and ePlacement keeps the value
// that the command came with.
void PlacePtzTable(const QRect& column, const QRect& screen, MonitorUI::PtzFuncExecInfo_t& command)
{
    // For a column at (1800, 500), 180 high, on a screen of 1920 by 1080, this gives (1836, 716).
    // 1836 + 240 passes the right edge at 1919, but 716 + 120 stays above 1079, so it is not the
    // corner case and the anchor moves up to (1836, 680), level with the column's foot.
    command.anchor = column.topLeft() + QPoint(WndInset, column.height() + WndInset);
    if (command.anchor.x() + TableRoom.width() <= screen.right())
        return;

    // Near the right edge the table hangs from the column's foot; in the corner it rises from the window's, left of
    // the column.
    const bool bCorner = command.anchor.y() + TableRoom.height() > screen.bottom();
    command.anchor -= bCorner ? QPoint(WndInset, 0) : QPoint(0, WndInset);
    command.ePlacement = bCorner ? PtzPlacement_e::NearCorner : PtzPlacement_e::NearRightEdge;
}

CWndRightBar::CWndRightBar(QWidget* pParent)
    : CWndBar(pParent), m_pPtzControl(std::make_shared<MonitorUI::CPtzCtrlInWndControl>())
{
    using MonitorUI::CPtzCtrlInWndControl;
    connect(this, &CWndRightBar::SignalPtzFunc, m_pPtzControl.get(), &CPtzCtrlInWndControl::ExecutePtzFunc);
    connect(m_pPtzControl.get(), &CPtzCtrlInWndControl::sgnPtz3DSiteStatus, this, &CWndRightBar::sgnPtz3DSiteStatus);
    connect(m_pPtzControl.get(), &CPtzCtrlInWndControl::sgnCruiseOrTrackStatus, this,
            &CWndRightBar::sgnCruiseOrTrackStatus);
    connect(m_pPtzControl.get(), &CPtzCtrlInWndControl::sgnNotifyUiChange, this, &CWndRightBar::OnNotifyUiChange);

    // A hidden widget gets its resize event only when it is about to show; until then the default
    // of three buttons a page holds.
    resize(BtnSize, m_iPerPage * BtnSize);
}

CWndRightBar::~CWndRightBar() = default;

void CWndRightBar::GetBtnList(int iKind, std::vector<int>& ids) const
{
    // A kind other than WholeColumn therefore gets an empty list, whatever ids held before.
    ids.clear();
    if (iKind != WholeColumn)
        return;
    for (const BarButtonRow_t& row : ButtonRows)
        ids.push_back(row.iId);
}

void CWndRightBar::InitButtons(const std::vector<int>& ids)
{
    for (const int iId : ids) {
        const BarButtonRow_t* pRow = FindButtonRow(ButtonRows, iId);
        // Skipping an existing button also keeps the zoom connections single; a second pair would
        // start each zoom twice.
        if (!pRow || GetButton(iId))
            continue;
        AddButton(*pRow)->hide();
        // A zoom lasts as long as the button is held, so it needs both ends of the press and not
        // the click.
        if (iId == PtzBtn_ZoomIn || iId == PtzBtn_ZoomOut) {
            connect(GetButton(iId), &QAbstractButton::pressed, this, [this, iId] { StartZoom(iId); });
            connect(GetButton(iId), &QAbstractButton::released, this, &CWndRightBar::StopZoom);
        }
    }
    ShowPageButtons();
}

void CWndRightBar::InitStyle()
{
    setObjectName("CWndRightBar");
    RMX::ApplyStyleSheet(this, "WindowModule/RightBar");
}

void CWndRightBar::SetWndInfo(int iWndIndex, int iSessionId, Vicore::CInterfaceSetManager* pFacade)
{
    SetWndIndex(iWndIndex);
    m_pPtzControl->SetSessionId(iSessionId);
    m_pPtzControl->SetInterfaceSetManager(pFacade);
    m_pPtzControl->SetPopupParent(this);
}

void CWndRightBar::SetCameraId(const std::string& strCameraId)
{
    m_pPtzControl->SetCameraId(strCameraId);
}

bool CWndRightBar::IsCursorInPtzTable() const
{
    return m_pPtzControl && m_pPtzControl->IsCursorInPtzTable();
}

// States

int CWndRightBar::SetBtnChecked(int iId, bool bChecked)
{
    // While checked, and while not.
    static const std::map<int, std::pair<const char*, const char*>> ToolTips = {
        {PtzBtn_Lock, {QT_TR_NOOP("Unlock PTZ"), QT_TR_NOOP("Lock PTZ")}},
        {PtzBtn_Rotation, {QT_TR_NOOP("Stop rotation"), QT_TR_NOOP("Start rotation")}},
        {PtzBtn_Wiper, {QT_TR_NOOP("Stop wiper"), QT_TR_NOOP("Start wiper")}},
        {PtzBtn_Light, {QT_TR_NOOP("Turn off light"), QT_TR_NOOP("Turn on light")}},
    };
    // The map holds source texts and tr() runs at each call, so the tip follows a change of
    // language. A button without an entry keeps the tip from its row.
    if (const auto tips = ToolTips.find(iId); tips != ToolTips.end())
        SetBtnToolTip(iId, tr(bChecked ? tips->second.first : tips->second.second));
    return CWndBar::SetBtnChecked(iId, bChecked);
}

void CWndRightBar::OnNotifyUiChange(Ptz_Func_Def_e eFunction, bool bOn)
{
    for (const auto& [iId, eButtonFunction] : Functions) {
        const QAbstractButton* pButton = GetButton(iId);
        if (!pButton || eButtonFunction != eFunction)
            continue;
        // A press on a table's own button closes the table; unchecked now, the button would open it again.
        const bool bUnderPointer = pButton->isVisible() && IsCursorOver(*pButton);
        // The tool tip stays: it follows the user's clicks only.
        if (!(OpensTable(iId) && bUnderPointer))
            CWndBar::SetBtnChecked(iId, bOn);
    }
}

// Commands

void CWndRightBar::OnBtnClicked(int iId)
{
    if (iId == PtzBtn_PageUp || iId == PtzBtn_PageDown) {
        // Each is shown only while there is a page in its direction.
        if (IsBtnVisible(iId))
            m_iPage += iId == PtzBtn_PageDown ? 1 : -1;
        return ShowPageButtons();
    }

    // The keys that follow go to the column, not to the window underneath.
    setFocus();
    // bChecked is the state after the click, so it says whether the function is to be switched on
    // or off.
    MonitorUI::PtzFuncExecInfo_t command{Functions.at(iId), PtzAction_e::Click, IsBtnChecked(iId)};
    // The zoom buttons end here, since their press and release have done the work. Unchecking a
    // table's button sends nothing, whereas unchecking Rotation, say, must go on to send the stop.
    if (!GetButton(iId)->isCheckable() || (OpensTable(iId) && !command.bChecked))
        return;
    if (OpensTable(iId))
        PlacePtzTable({mapToGlobal(QPoint()), size()}, screen()->geometry(), command);
    // This is for the tool tip, which must now name the opposite action.
    SetBtnChecked(iId, command.bChecked);
    emit SignalPtzFunc(command);
}

void CWndRightBar::StartZoom(int iId)
{
    // Set before the signal, so that slots already see IsZooming() as true, and kept so that the
    // release names the same function.
    m_eHeldZoom = Functions.at(iId);
    emit SignalPtzFunc({m_eHeldZoom, PtzAction_e::Press});
}

void CWndRightBar::StopZoom()
{
    // Both the release and a hide can end a zoom. The exchange clears the held function before the
    // signal goes out, so whichever comes second sends nothing.
    if (IsZooming())
        emit SignalPtzFunc({std::exchange(m_eHeldZoom, Ptz_Func_Def_e::None), PtzAction_e::Release});
}

void CWndRightBar::hideEvent(QHideEvent*)
{
    // A hidden button gets no release, and the camera would zoom on.
    StopZoom();
}

// Paging

void CWndRightBar::resizeEvent(QResizeEvent*)
{
    // Back to the first page; a height without room for a page leaves the buttons where they are.
    m_iPage = 0;
    // Counts whole buttons only; a remainder of the height stays empty below them.
    const int iPerPage = height() / BtnSize;
    m_bPaged = iPerPage >= MinPerPage && iPerPage <= MaxPerPage;
    if (!m_bPaged) {
        KLOG_ERROR("m_iShowBtnCnt is out range!");
        return;
    }
    m_iPerPage = iPerPage;
    ShowPageButtons();
}

void CWndRightBar::UpdateBtnPos()
{
    ShowPageButtons();
}

void CWndRightBar::ShowPageButtons()
{
    if (!m_bPaged)
        return;
    const std::vector<int> page = PtzPageButtons(m_iPerPage, m_iPage);
    // For a button of another page the search ends at page.end(), so it is moved just below the
    // last place and hidden.
    for (const auto& [iId, pButton] : Buttons()) {
        const auto place = std::find(page.begin(), page.end(), iId);
        pButton->move(0, int(place - page.begin()) * BtnSize);
        pButton->setVisible(place != page.end());
    }
    // The column paints the separator lines itself, and they come and go with the paging buttons.
    update();
}

void CWndRightBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GetBgColor());
    painter.drawRoundedRect(rect(), CornerRadius, CornerRadius);

    // Without antialiasing the one-pixel lines stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(WYGUI::WyStyleConfigMgr::Instance().GetNeutralStroke2Normal(), 1));
    const auto drawLine = [&](int y) { painter.drawLine(LineInset, y, LineEnd, y); };
    // The lines part the paging buttons from the functions. QRect::bottom() is the last pixel row
    // inside the button, so one line lies on PageUp's last row and the other on PageDown's first.
    if (IsBtnVisible(PtzBtn_PageUp))
        drawLine(GetButton(PtzBtn_PageUp)->geometry().bottom());
    if (IsBtnVisible(PtzBtn_PageDown))
        drawLine(GetButton(PtzBtn_PageDown)->y());
}

} // namespace WindowModule
