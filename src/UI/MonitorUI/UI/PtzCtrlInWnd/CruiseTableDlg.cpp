/*
 * Fills a pop-up table with a camera's tours and turns clicks on it into requests. The full lists
 * of tours and presets are kept beside the rows, so a click carries only an id and the tour is
 * looked up again. Start, Stop and edited tours all leave through sgnCruiseClicked; nothing here
 * changes the stored list in answer to a click. That list changes only in SetCruiseList, and the
 * mark behind Start and Stop is set through SetCruiseRunning.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/CruiseTableDlg.h"

#include "MonitorUI/UI/PtzCtrlInWnd/CruiseSetDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "base/Log.h"

namespace MonitorUI {

using DeviceFuncLogical::CruiseInfo_t;
using DeviceFuncLogical::PrePointInfo_t;

// The button mask given here has to match the buttons that SetUpButtons fills in: two for a tour,
// the first of them with a second look.
CCruiseTableDlg::CCruiseTableDlg(QWidget* pParent)
    : CPtzTableFrame({"CCruiseTableDlg", "btnAddCruise", "QCruiseTableDlg", DeviceFuncLogical::Ptz_Func_Def_e::Tour,
                      PtzBtn_First | PtzBtn_Second, MaxRows},
                     pParent)
{}

void CCruiseTableDlg::SetUpButtons(CPtzInWndTableDelegate& delegate)
{
    delegate.SetBtnNormalPixmap(IconPixmap("24_play.svg"), tr("Start"), PtzBtn_First);
    delegate.SetBtnCheckedPixmap(IconPixmap("24_stop.svg"), tr("Stop"), PtzBtn_First);
    delegate.SetBtnNormalPixmap(IconPixmap("24_modify.svg"), tr("Edit"), PtzBtn_Second);
}

// The list

void CCruiseTableDlg::SetCruiseList(const std::vector<CruiseInfo_t>& vecTours,
                                    const std::vector<PrePointInfo_t>& vecPresets)
{
    // All tours are stored, but only the first MaxRows get a row. With 10 tours, 8 rows appear,
    // while lookup by id and the search for a free id still see all 10.
    if (!m_pModel)
        return;
    m_vecTours = vecTours;
    m_vecPresets = vecPresets;
    ClearRows();
    const int iShown = std::min<int>(int(vecTours.size()), MaxRows);
    for (int i = 0; i < iShown; ++i)
        InsertRow(i, vecTours[i].id, QString::fromStdString(vecTours[i].name));
    UpdateHeight();
}

void CCruiseTableDlg::SetCruiseRunning(int iId, bool bRunning)
{
    // Touches only rows with this id. Marks on other rows stay, so when one tour replaces another
    // the caller has to unmark the old one as well.
    for (int iRow = 0; m_pModel && iRow < m_pModel->rowCount(); ++iRow) {
        const QModelIndex index = m_pModel->index(iRow, 0);
        if (index.data(PtzItemIdRole).toInt() == iId)
            m_pModel->setData(index, bRunning, PtzBtn1CheckedRole);
    }
}

std::string CCruiseTableDlg::GetCruiseName(int iId) const
{
    CruiseInfo_t tour;
    return GetCruiseById(iId, tour) ? tour.name : std::string();
}

int CCruiseTableDlg::GetRunningCruiseNumber() const
{
    for (int iRow = 0; m_pModel && iRow < m_pModel->rowCount(); ++iRow) {
        const QModelIndex index = m_pModel->index(iRow, 0);
        if (index.data(PtzBtn1CheckedRole).toBool())
            return index.data(PtzItemIdRole).toInt();
    }
    return -1;
}

bool CCruiseTableDlg::GetCruiseById(int iId, CruiseInfo_t& stuOut) const
{
    // On failure stuOut is left as it was, which OnItemBtnClicked relies on when it goes on with
    // an empty tour.
    for (const CruiseInfo_t& tour : m_vecTours) {
        if (tour.id == iId) {
            stuOut = tour;
            return true;
        }
    }
    return false;
}

int CCruiseTableDlg::FindMinUnusedCruiseId() const
{
    std::vector<int> ids;
    for (const CruiseInfo_t& tour : m_vecTours)
        ids.push_back(tour.id);
    return FindMinUnusedId(ids);
}

// The user's requests

void CCruiseTableDlg::EditTour(const CruiseInfo_t& stuTour, const QString& strTitle)
{
    CCruiseSetDlg editor;
    if (!strTitle.isEmpty())
        editor.SetTitle(strTitle);
    // The edited tour comes back through this signal and not through the result of exec, so the
    // connection has to exist before the editor runs.
    connect(&editor, &CCruiseSetDlg::SignalCruiseInfoChange, this, &CCruiseTableDlg::OnCruiseChanged);
    editor.SetCruiseInfo(stuTour, m_vecPresets);
    // exec runs its own event loop, in which this pop-up can be destroyed. The guarded pointer
    // tells whether members may still be used afterwards.
    const QPointer<CCruiseTableDlg> self(this);
    editor.exec();
    if (self)
        ShowAndFocus();
}

void CCruiseTableDlg::OnAddBtnClicked()
{
    if (!CheckUserRight(PtzRight_Control))
        return ShowNoRight();

    CruiseInfo_t tour;
    const int iId = FindMinUnusedCruiseId();
    // Ids run up to MaxRows: 8 still opens the editor, 9 is logged and nothing opens.
    if (iId > MaxRows) {
        KLOG_ERROR("FindMinUnusedCruiseId failed %d", iId);
        return;
    }
    tour.id = iId;
    EditTour(tour, tr("Add Tour between Points"));
}

void CCruiseTableDlg::OnCruiseChanged(const CruiseInfo_t& info)
{
    emit sgnCruiseClicked(Cruise_Set, info);
}

void CCruiseTableDlg::OnItemBtnClicked(const QVariant& id, int enumBtnType, bool bChecked)
{
    const int iId = id.toInt();
    CruiseInfo_t tour;
    switch (enumBtnType) {
    case PtzBtn_First:
        // Either right is enough to start or stop a tour, while editing needs the control right.
        if (!CheckUserRight(PtzRight_Control) && !CheckUserRight(PtzRight_Call))
            return ShowNoRight(tr("Failed to start tour") + tr(":"));
        // A checked button shows Stop, so the state at the click names the opposite request:
        // checked sends Cruise_Stop, unchecked Cruise_Start.
        if (GetCruiseById(iId, tour))
            emit sgnCruiseClicked(bChecked ? Cruise_Stop : Cruise_Start, tour);
        return;
    case PtzBtn_Second:
        if (!CheckUserRight(PtzRight_Control))
            return ShowNoRight();
        // Only the running tour is closed to editing; with tour 2 running, tour 3 can still be
        // opened.
        if (GetRunningCruiseNumber() == iId)
            return ShowNotice(tr("Tour is running. Cannot modify preset."));
        if (GetCruiseById(iId, tour))
            return EditTour(tour, {});
        // No stored tour has this id, so the editor starts with an empty tour that carries just
        // the number of the row.
        tour.id = iId;
        EditTour(tour, {});
        KLOG_ERROR("GetCruiseById failed %d", iId);
        return;
    default:
        return;
    }
}

} // namespace MonitorUI
